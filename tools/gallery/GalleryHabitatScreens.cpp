// The habitats behind the main menu: the first one half and fully built, and the later ones and
// the end-game garden with everything built, each with its dwimbles in their places.
#include <optional>
#include <string>
#include <vector>

#include "habitats/display/HabitatMapController.h"
#include "habitats/views/AreaButton.h"
#include "habitats/views/BuildHabitatView.h"
#include "habitats/views/HabitatListView.h"
#include "session/player/AccountAnswer.h"
#include "ui/mainmenu/MainMenuPopup.h"
#include "session/hub/ArgBundle.h"
#include "session/hub/GameData.h"
#include "session/player/PlayerData.h"
#include "tools/gallery/GalleryScreens.h"
#include "tools/gallery/GalleryStage.h"
#include "tuning/habitats/HabitatList.h"
#include "tuning/titledata/TuningData.h"

namespace Dwimbles::Gallery {

namespace {

using Harrowind::TQV::HabitatMapController;
using Harrowind::TQV::MainMenuPopup;

// Points straight into the player's data, so what callers write changes the live record. Null
// means there is no game data or no player yet.
HabitatProgress* Progress() {
  GameData* hub = GameData::Instance();
  return hub != nullptr && hub->playerData ? &hub->playerData->HabitatProgress : nullptr;
}

// The habitat the player was in before a state showed another one.
std::optional<std::string>& Home() {
  // One slot shared by ShowBuilt and ShowEpisodes, which fill it, and Leave, which reads it. An
  // empty value is a real answer: the player was in no habitat.
  static std::optional<std::string> home;
  return home;
}

// The habitat shown with its first `count` actions built (in the record only: nothing is saved);
// a negative count builds every action.
Engine::Routine ShowBuilt(GalleryStage& stage, std::string habitatId, int count) {
  HabitatProgress* progress = Progress();
  HabitatMapController* map = HabitatMapController::Instance();
  const auto list = Harrowind::TQV::TuningData::Instance().HabitatList();
  const auto* habitat = list ? list->GetHabitat(habitatId) : nullptr;
  // Everything is looked up before the first change, so a missing piece ends the routine with the
  // player's record untouched.
  if (progress == nullptr || map == nullptr || habitat == nullptr) co_return;
  // The old habitat has to be noted before the next line replaces it, or Leave would have nothing
  // to go back to.
  Home() = progress->CurrentHabitat;
  progress->CurrentHabitat = habitatId;
  // The lookup creates an empty record when the player has none for this habitat.
  auto& record = progress->Habitats[habitatId];
  // Actions are added in the order of the sets until the record holds `count` of them, so those
  // done earlier count too. With an empty record and a count of 5, the size goes from 0 to 5 and
  // the remaining actions are passed over; with -1 the size is never looked at.
  for (const auto& set : habitat->Sets)
    for (const auto& action : set.Actions)
      if (count < 0 || static_cast<int>(record.ActionsCompleted.size()) < count) record.AddCompleted(action.Id);
  // The view is set up after the record is filled, so that it shows the actions just added.
  map->InitializeHabitatView(habitatId);
  co_await stage.Until([map] { return map->IsInitialized; }, "the habitat shown");
  // The props shown one by one, the dwimbles' walk to their places.
  co_await stage.Seconds(4.0f);
}

// Undoes ShowBuilt: empties the shown habitat's record, goes back to the noted habitat and sets up
// the map again.
void Leave() {
  HabitatProgress* progress = Progress();
  if (progress == nullptr) return;
  // This has to come before the next line, while the current habitat is still the one that was
  // shown; after it, the wrong record would be emptied.
  if (progress->CurrentHabitat) progress->Habitats[*progress->CurrentHabitat].Clear();
  progress->CurrentHabitat = Home();
  if (HabitatMapController* map = HabitatMapController::Instance()) map->InitializeHabitatView(progress->CurrentHabitat);
}

// The current habitat two tasks short, with more stars than finishing it takes.
Engine::Routine OpenForceComplete(GalleryStage& stage) {
  HabitatProgress* progress = Progress();
  GameData* hub = GameData::Instance();
  const auto list = Harrowind::TQV::TuningData::Instance().HabitatList();
  // Any missing link, whether the list, the progress or a current habitat, ends in the same null,
  // so the next line has a single pointer to test. A habitat found also proves that the progress
  // is there.
  const auto* habitat = list && progress && progress->CurrentHabitat ? list->GetHabitat(*progress->CurrentHabitat) : nullptr;
  if (habitat == nullptr || hub == nullptr || !hub->playerData) co_return;
  auto& record = progress->Habitats[habitat->Id];
  // The ids of all the sets go into one flat list, because the last two tasks may lie in different
  // sets.
  std::vector<std::string> all;
  for (const auto& set : habitat->Sets)
    for (const auto& action : set.Actions) all.push_back(action.Id);
  // Leaves the last two actions open: of 10, indexes 0 to 7 are completed. Adding 2 to the index,
  // instead of taking it from the unsigned size, keeps a habitat with fewer than two actions from
  // wrapping round; the loop then just doesn't run.
  for (size_t i = 0; i + 2 < all.size(); ++i) record.AddCompleted(all[i]);
  // The stars come in the form of an account answer, applied to the local player data before the
  // popup opens with its balance.
  ApplyAccountAnswer(*hub->playerData, AccountAnswer().WithCurrency(PlayerData::CURRENCY_ST, 30, 0, 0, 0));
  co_await stage.OpenPopup("ForceCompletePopup", GalleryStage::Arg("Habitat", habitat->Id));
  co_await stage.Seconds(1.0f);
}

// Leave isn't used here, because OpenForceComplete neither moved the player to another habitat nor
// noted one in Home. Emptying the record and taking the stars back to zero is enough.
void LeaveForceComplete() {
  HabitatProgress* progress = Progress();
  GameData* hub = GameData::Instance();
  if (progress != nullptr && progress->CurrentHabitat) progress->Habitats[*progress->CurrentHabitat].Clear();
  if (hub != nullptr && hub->playerData) ApplyAccountAnswer(*hub->playerData, AccountAnswer().WithCurrency(PlayerData::CURRENCY_ST, 0, 0, 0, 0));
}

// Asked anew at each use, since the view may not exist yet while the habitat is being set up.
Harrowind::TQV::BuildHabitatView* BuildView() { return Harrowind::TQV::BuildHabitatView::instance(); }

// The first habitat with its floor built and stars to spend: its task icons are on show.
Engine::Routine ShowTasks(GalleryStage& stage) {
  // The stars are given before the habitat is set up, so the task icons appear with the balance
  // already in place.
  if (GameData* hub = GameData::Instance(); hub != nullptr && hub->playerData)
    ApplyAccountAnswer(*hub->playerData, AccountAnswer().WithCurrency(PlayerData::CURRENCY_ST, 12, 0, 0, 0));
  // One built action is the floor; the tasks after it are then the ones to offer.
  co_await ShowBuilt(stage, "Greenhouse", 1);
  // An existing view isn't enough: the wait goes on until it has at least one icon, which the
  // screens built on this one press or show.
  co_await stage.Until([] { return BuildView() != nullptr && !BuildView()->GetDecorationViews().empty(); }, "the task icons");
  co_await stage.Seconds(1.5f);
}

Engine::Routine ExpandTask(GalleryStage& stage) {
  // Starts from the same state as the task icons screen, and so shares its closing function.
  co_await ShowTasks(stage);
  // The task is found by its id. If the view or the task is missing, nothing is pressed and the
  // icons stay folded.
  if (auto* view = BuildView())
    if (auto* task = view->FindDecorationView("gh_bench")) GalleryStage::Press(task->expandButton.get());
  co_await stage.Seconds(1.5f);
}

// Takes the stars back to zero first, so the habitat that Leave sets up again is shown with none
// to spend.
void LeaveTasks() {
  if (GameData* hub = GameData::Instance(); hub != nullptr && hub->playerData)
    ApplyAccountAnswer(*hub->playerData, AccountAnswer().WithCurrency(PlayerData::CURRENCY_ST, 0, 0, 0, 0));
  Leave();
}

Engine::Routine OpenEpisodeProgress(GalleryStage& stage) {
  co_await ShowTasks(stage);
  auto* area = Engine::Object::FindObjectOfType<Harrowind::TQV::AreaButton>();
  if (area != nullptr) GalleryStage::Press(area->areaButton.get());
  // The press just asks for the popup, so the routine waits until it is the top one before it
  // counts the last second.
  co_await stage.Until([] { return GalleryStage::TopPopupIs("EpisodeProgress"); }, "the episode progress");
  co_await stage.Seconds(1.0f);
}

// The first habitat finished and the second one's unlock presented on the episodes list.
Engine::Routine ShowEpisodes(GalleryStage& stage) {
  HabitatProgress* progress = Progress();
  MainMenuPopup* menu = MainMenuPopup::Instance();
  // The list is fetched before its tab is opened, so the search has to take in objects that are
  // still hidden.
  auto* list = Engine::Object::FindObjectOfType<Harrowind::TQV::HabitatListView>(true);
  if (progress == nullptr || menu == nullptr || list == nullptr) co_return;
  // Nothing has changed up to this point, so the early return above leaves both Home and the
  // progress as they were.
  Home() = progress->CurrentHabitat;
  progress->HabitatsCompleted = {"Greenhouse"};
  progress->CurrentHabitat = "Pond";
  // The second habitat gets one finished action, in a record made on the spot if there was none.
  progress->Habitats["Pond"].AddCompleted("pd_water");
  // The first habitat's item is refreshed while the tab is still closed, so it already reads as
  // finished when the list comes up.
  list->UpdateHabitatProgress(list->GetItem("Greenhouse"), "Greenhouse");
  // The list runs the unlock once its tab shows: the lock shakes open, the current mark moves on.
  GalleryStage::Press(menu->mapButton.get());
  // The tab gets half a second to open before the unlock is handed to the list.
  co_await stage.Seconds(0.5f);
  // The habitat to unlock comes first, then the one whose completion opens it.
  list->PresentUnlockHabitat("Pond", "Greenhouse");
  co_await stage.Seconds(4.0f);
}

// Takes back the finished habitat and the second one's record, returns to the home tab, and leaves
// the current habitat to Leave. Home was filled by ShowEpisodes for that last step.
void LeaveEpisodes() {
  if (HabitatProgress* progress = Progress()) {
    progress->HabitatsCompleted.clear();
    progress->Habitats.erase("Pond");
  }
  if (MainMenuPopup* menu = MainMenuPopup::Instance()) GalleryStage::Press(menu->homeButotn.get());
  Leave();
}

}  // namespace

// Routines that change the player's progress or stars are paired here with the closing function
// that knows what they touched. A new screen has to pick the matching one, as Leave doesn't reset
// stars and LeaveForceComplete doesn't set up the map.
void AddHabitatScreens(GalleryScreens& screens) {
  // Five actions are built here, counted across the sets from the first one on.
  screens.Add({"habitat_half_built", "The first habitat behind the menu, half built, its dwimbles in their places",
               GalleryPlace::Menu, [](GalleryStage& stage) -> Engine::Routine { co_await ShowBuilt(stage, "Greenhouse", 5); },
               Leave});
  screens.Add({"habitat_built", "The first habitat with every action built", GalleryPlace::Menu,
               [](GalleryStage& stage) -> Engine::Routine { co_await ShowBuilt(stage, "Greenhouse", -1); }, Leave});
  screens.Add({"habitat_pond_built", "The second habitat, the pond, with every action built", GalleryPlace::Menu,
               [](GalleryStage& stage) -> Engine::Routine { co_await ShowBuilt(stage, "Pond", -1); }, Leave});
  screens.Add({"habitat_treehouse_built", "The third habitat, the treehouse, with every action built", GalleryPlace::Menu,
               [](GalleryStage& stage) -> Engine::Routine { co_await ShowBuilt(stage, "Treehouse", -1); }, Leave});
  screens.Add({"habitat_garden_built", "The end-game loop's garden with every action built", GalleryPlace::Menu,
               [](GalleryStage& stage) -> Engine::Routine { co_await ShowBuilt(stage, "EGL_Garden", -1); }, Leave});
  screens.Add({"habitat_task_icons", "The task icons over the first habitat, with its area button and badge", GalleryPlace::Menu,
               ShowTasks, LeaveTasks});
  screens.Add({"habitat_task_expanded", "A task icon expanded: its price and buy button", GalleryPlace::Menu, ExpandTask,
               LeaveTasks});
  screens.Add({"habitat_episode_progress", "The episode progress popup with the tasks that can be built", GalleryPlace::Menu,
               OpenEpisodeProgress, LeaveTasks});
  screens.Add({"habitat_episodes", "The episodes list: the first habitat done, the second just unlocked, the third locked",
               GalleryPlace::Menu, ShowEpisodes, LeaveEpisodes});
  // Opens a popup and changes no progress, so it has no closing function; the same goes for the
  // episode-complete and rewards popups.
  screens.Add({"habitat_earn_stars", "The earn-stars popup of a task too dear", GalleryPlace::Menu,
               [](GalleryStage& stage) -> Engine::Routine { co_await stage.OpenPopup("EarnStarsPopup"); }});
  screens.Add({"habitat_episode_complete", "The episode-complete popup of a finished habitat", GalleryPlace::Menu,
               [](GalleryStage& stage) -> Engine::Routine {
                 co_await stage.OpenPopup("EpisodeCompletePopup");
                 co_await stage.Seconds(2.5f);
               }});
  screens.Add({"habitat_force_complete", "The force-complete popup at the end level: the stars needed and the balance",
               GalleryPlace::Menu, OpenForceComplete, LeaveForceComplete});
  screens.Add({"habitat_rewards", "The habitat rewards popup: the bundle's coins and boosters and the habitat's dwimble",
               GalleryPlace::Menu, [](GalleryStage& stage) -> Engine::Routine {
                 // The reward is named by its id in a bundle with a single argument.
                 co_await stage.OpenPopup("HabitatRewardsPopup", GalleryStage::Arg("Reward", "HabitatBundle"));
                 co_await stage.Seconds(2.0f);
               }});
}

}  // namespace Dwimbles::Gallery
