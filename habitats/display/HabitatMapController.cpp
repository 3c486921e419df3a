/*
 * Connects the player's saved progress to the habitat on the map. Start asks the display view to
 * load the current habitat; when its callback comes, the stored actions are applied, the map is
 * marked initialised and the event goes out. Awake hands HabitatManager a handler that leads back
 * here, so a completed habitat brings in the next one by the same path. The remaining calls pass
 * through to the display view, with empty answers when there is none.
 */
#include "habitats/display/HabitatMapController.h"

#include <utility>

#include "models/habitats/HabitatManager.h"
#include "platform/rx/MessageBroker.h"
#include "session/hub/GameData.h"
#include "session/player/PlayerData.h"
#include "tuning/habitats/HabitatList.h"
#include "tuning/titledata/TuningData.h"
#include "ui/framework/presentation/AnimationComponents.h"

namespace Harrowind::TQV {

namespace {

// Null unless there is a hub with player data. The pointer leads into that data, so callers here
// fetch it when needed and do not store it.
HabitatProgress* Progress() {
  GameData* hub = GameData::Instance();
  return hub && hub->playerData ? &hub->playerData->HabitatProgress : nullptr;
}

}  // namespace

void HabitatMapController::Awake() {
  SingletonMono::Awake();
  // A second map must not take over the handlers of the first.
  if (Instance() != this) return;
  // The habitat's items animate in by the map's flag while the map lives.
  CustomAnimations::RegisterHabitatMap(this, &showEffect);
  const Engine::Ref<HabitatMapController> self(this);
  HabitatManager::SetMapController(
      [self](const std::string& id) {
        if (self) self->HabitatCompleted(id);
      },
      [self] { return self && self->IsInitialized; });
}

void HabitatMapController::Start() {
  const HabitatProgress* progress = Progress();
  InitializeHabitatView(progress ? progress->CurrentHabitat : std::nullopt);
}

void HabitatMapController::OnDestroy() {
  if (Instance() == this) HabitatManager::SetMapController(nullptr, nullptr);
  SingletonMono::OnDestroy();
}

void HabitatMapController::InitializeHabitatView(const std::optional<std::string>& habitatId) {
  activeHabitatId = habitatId.value_or(std::string());
  if (!displayView || !habitatId) return;
  const std::string id = *habitatId;
  const Engine::Ref<HabitatMapController> self(this);
  displayView->InitializeBackground(id, [self, id] {
    // The callback may come after the map is gone, so it checks the reference before it touches a
    // member.
    if (!self) return;
    HabitatProgress* progress = Progress();
    const TuningData* store = TuningData::InstanceOrNull();
    const auto list = store ? store->HabitatList() : nullptr;
    const Habitat* habitat = list ? list->GetHabitat(self->activeHabitatId) : nullptr;
    if (progress) {
      const HabitatProgress::Data empty;
      // Comes before the lookup, so a habitat opened for the first time has a record to read;
      // actions already stored for a habitat stay.
      progress->AddHabitatProgress(self->activeHabitatId, &empty, false);
      const HabitatProgress::Data* record = progress->GetHabitatProgress(self->activeHabitatId);
      if (habitat && record && self->displayView)
        self->displayView->CreateViewsForActionsCompleted(*habitat, record->ActionsCompleted, false, nullptr, kInitialDelay, true);
    }
    // Set before the event, so a listener that asks for the flag sees it true. Both steps also
    // happen without a habitat or progress; only the props are skipped.
    self->IsInitialized = true;
    Rx::MessageBroker::Default().Publish(HabitatProgress::HabitatInitializedEvent{id});
  });
}

void HabitatMapController::CreateViewsForActionsCompleted(const Habitat& habitat, const std::vector<std::string>& completed,
                                                          std::shared_ptr<ArgBundle> bundle, float delay) {
  // The construction effect is on and this is no initial setup, so characters that arrive
  // celebrate, unlike at the first showing above.
  if (displayView) displayView->CreateViewsForActionsCompleted(habitat, completed, true, std::move(bundle), delay, false);
}

void HabitatMapController::CompleteHabitatPlayback(const std::string& habitatId) {
  if (displayView) displayView->CompleteHabitatPlayback(habitatId);
}

Engine::Vector2 HabitatMapController::GetIconPosition(const std::string& actionId) const {
  return displayView ? displayView->GetIconPosition(actionId) : Engine::Vector2{};
}

std::optional<std::string> HabitatMapController::GetLocalizedActionName(const std::string& actionId) const {
  return displayView ? displayView->GetLocalizedActionName(actionId) : std::nullopt;
}

std::optional<std::string> HabitatMapController::GetStoryKey(const std::string& actionId) const {
  return displayView ? displayView->GetStoryKey(actionId) : std::nullopt;
}

}  // namespace Harrowind::TQV
