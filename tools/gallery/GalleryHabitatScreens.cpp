// The habitat behind the main menu, part built: its props, its characters in their places.
#include <string>
#include <vector>

#include "habitats/display/HabitatMapController.h"
#include "session/hub/GameData.h"
#include "session/player/PlayerData.h"
#include "tools/gallery/GalleryScreens.h"
#include "tools/gallery/GalleryStage.h"

namespace Dwimbles::Gallery {

namespace {

using Harrowind::TQV::HabitatMapController;

HabitatProgress* Progress() {
  GameData* hub = GameData::Instance();
  return hub != nullptr && hub->playerData ? &hub->playerData->HabitatProgress : nullptr;
}

// The current habitat shown again with these actions built (in the record only: nothing saved).
Engine::Routine ShowBuilt(GalleryStage& stage, std::vector<std::string> actions) {
  HabitatProgress* progress = Progress();
  HabitatMapController* map = HabitatMapController::Instance();
  if (progress == nullptr || map == nullptr || !progress->CurrentHabitat) co_return;
  auto& record = progress->Habitats[*progress->CurrentHabitat];
  for (const std::string& id : actions) record.AddCompleted(id);
  map->InitializeHabitatView(progress->CurrentHabitat);
  co_await stage.Until([map] { return map->IsInitialized; }, "the habitat shown again");
  // The characters' walk to their places and the props' one-by-one showing.
  co_await stage.Seconds(4.0f);
}

std::vector<std::string> HalfBuilt() { return {"gh_floor", "gh_bench", "gh_lamp", "gh_glass", "gh_plants"}; }
std::vector<std::string> AllBuilt() {
  return {"gh_floor", "gh_bench", "gh_lamp", "gh_glass", "gh_plants", "gh_fountain", "gh_flowers", "gh_swing"};
}

void Unbuild() {
  HabitatProgress* progress = Progress();
  if (progress == nullptr || !progress->CurrentHabitat) return;
  progress->Habitats[*progress->CurrentHabitat].Clear();
  if (HabitatMapController* map = HabitatMapController::Instance()) map->InitializeHabitatView(progress->CurrentHabitat);
}

}  // namespace

void AddHabitatScreens(GalleryScreens& screens) {
  screens.Add({"habitat_half_built", "The habitat behind the menu, half built, its dwimbles in their places", GalleryPlace::Menu,
               [](GalleryStage& stage) -> Engine::Routine {
                 co_await ShowBuilt(stage, HalfBuilt());
               },
               Unbuild});
  screens.Add({"habitat_built", "The habitat behind the menu, every action built", GalleryPlace::Menu,
               [](GalleryStage& stage) -> Engine::Routine {
                 co_await ShowBuilt(stage, AllBuilt());
               },
               Unbuild});
}

}  // namespace Dwimbles::Gallery
