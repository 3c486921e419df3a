/*
 * Moves the player in and out of event habitats: eventHabitat holds the one entered, stackHabitats
 * the ways back, and the player's progress carries the matching current id. SwitchHabitat does
 * both directions, a null habitat meaning return. It settles the state first, then publishes the
 * transition, and then either schedules a world map reload or calls the screens' hooks. The hooks
 * are kept outside the manager, so destroying it does not clear them.
 */
#include "models/habitats/HabitatManager.h"

#include "foundation/core/Timer.h"
#include "platform/engine/Debug.h"
#include "platform/rx/MessageBroker.h"
#include "session/hub/GameData.h"
#include "session/hub/LoadingScreen.h"
#include "session/player/PlayerData.h"
#include "session/player/Preferences.h"
#include "tuning/habitats/HabitatList.h"
#include "tuning/helpers/LevelHelper.h"
#include "tuning/titledata/TuningData.h"

namespace Harrowind::TQV {

namespace {

struct ViewHooks {
  std::function<void()> buildView;
  std::function<void(const std::string&)> mapController;
  std::function<bool()> mapInitialized;
};

ViewHooks& Views() {
  static ViewHooks views;
  return views;
}

HabitatProgress* Progress() {
  GameData* hub = GameData::Instance();
  return hub && hub->playerData ? &hub->playerData->HabitatProgress : nullptr;
}

// Returns a copy, so a published transition does not point into the tuning list.
std::optional<Habitat> Lookup(const std::optional<std::string>& id) {
  const TuningData* store = TuningData::InstanceOrNull();
  const auto list = store ? store->HabitatList() : nullptr;
  const Habitat* habitat = list && id ? list->GetHabitat(*id) : nullptr;
  return habitat ? std::optional<Habitat>(*habitat) : std::nullopt;
}

void ReloadWorldMap() {
  GameData* hub = GameData::Instance();
  if (!hub) return;
  // Checked when the deferred call runs, a frame after the switch: a scene load under way by then
  // is not doubled.
  if (const LoadingScreen* screen = hub->load(); screen && screen->LoadingNewScene()) return;
  hub->LoadSceneFromScaleform("WorldMap", false, true);
}

}  // namespace

void HabitatManager::SetBuildView(std::function<void()> habitatCompleted) { Views().buildView = std::move(habitatCompleted); }

void HabitatManager::SetMapController(std::function<void(const std::string&)> habitatCompleted,
                                      std::function<bool()> isInitialized) {
  Views().mapController = std::move(habitatCompleted);
  Views().mapInitialized = std::move(isInitialized);
}

bool HabitatManager::HasBuildView() { return static_cast<bool>(Views().buildView); }

bool HabitatManager::AwaitsHabitatMap() {
  const ViewHooks& views = Views();
  // A map controller registered without an isInitialized hook counts as not yet initialized.
  if (!views.mapController || (views.mapInitialized && views.mapInitialized())) return false;
  const HabitatProgress* progress = Progress();
  const std::optional<Habitat> current = Lookup(progress ? progress->CurrentHabitat : std::nullopt);
  return current && current->asset && current->asset->RuntimeKeyIsValid();
}

void HabitatManager::AnswerLevelHelper() {
  // Captures no manager; the instance is looked up at each call, so the hook still answers after
  // the manager is destroyed.
  LevelHelper::SetCurrentHabitatHook([](const std::string& groupId) { return IsCurrentHabitat(groupId); });
}

bool HabitatManager::IsCurrentHabitat(const std::optional<std::string>& groupId) {
  // Without a manager or an event habitat the current group is the empty string, which matches a
  // missing groupId.
  const HabitatManager* manager = InstanceOrNull();
  const std::string current = manager && manager->eventHabitat ? manager->eventHabitat->GroupId : std::string();
  return current == groupId.value_or(std::string());
}

// Touches only the manager: the progress keeps its current habitat id and no transition is
// published.
void HabitatManager::Clear() {
  eventHabitat.reset();
  stackHabitats.clear();
}

bool HabitatManager::ReturnToBack(bool reload) {
  Engine::Debug::Log("[ HabitatManager ] ReturnToBack");
  return SwitchHabitat(nullptr, nullptr, reload);
}

bool HabitatManager::SwitchHabitat(const Habitat* habitat, const HabitatProgress::Data* record, bool reload) {
  // Without this check, entering Loop from Loop would stack Loop as its own way back. It comes
  // before any change, so the fail counter stays too.
  if (eventHabitat && habitat && eventHabitat->Id == habitat->Id) {
    Engine::Debug::LogWarning("[ HabitatManager ] tried the same habitat to current habitat");
    return false;
  }
  Engine::Debug::Log("[ HabitatManager ] SwitchHabitat: " + (habitat ? habitat->Id : std::string()));
  eventHabitat = habitat ? std::make_shared<const Habitat>(*habitat) : nullptr;
  if (GameData* hub = GameData::Instance(); hub && hub->Prefs()) hub->Prefs()->SetLevelFailCounter(0);

  HabitatProgress* progress = Progress();
  Transition transition;
  // Must be read before CurrentHabitat is overwritten below.
  transition.from = Lookup(progress ? progress->CurrentHabitat : std::nullopt);
  // With B and Loop stacked under Spooky, the first return pops Loop and, as B remains, makes it
  // the event habitat again. The second pops B and leaves eventHabitat null.
  if (!habitat && !stackHabitats.empty()) {
    const std::shared_ptr<const Habitat> back = stackHabitats.back();
    stackHabitats.pop_back();
    if (progress) progress->CurrentHabitat = back->Id;
    transition.to = *back;
    // A habitat under another one on the stack was itself an event habitat.
    if (!stackHabitats.empty()) eventHabitat = back;
  } else if (habitat) {
    // The first entry stacks the episode habitat if one is found, not the one shown: with A shown
    // but its level won, B becomes the way back. Later entries stack the current habitat.
    std::optional<Habitat> keep = transition.from;
    if (stackHabitats.empty()) {
      if (const Habitat* episode = HabitatProgress::FindEpisodeHabitat()) keep = *episode;
    }
    // Nothing known to return to is not stacked: returning then changes nothing.
    if (keep) stackHabitats.push_back(std::make_shared<const Habitat>(*keep));
    if (progress) {
      progress->CurrentHabitat = habitat->Id;
      // Without a record, progress already held for this habitat stays as it is.
      if (record) progress->AddHabitatProgress(habitat->Id, record, true);
    }
    transition.to = *habitat;
  }

  if (!HasBuildView()) return reload;
  // Sent after the state has changed, so a subscriber asking the manager gets the new habitat.
  Rx::MessageBroker::Default().Publish(transition);
  if (reload) {
    if (transition.to) Utilities::Timer::DoNextFrame(ReloadWorldMap);
    return true;
  }
  const std::string current = progress && progress->CurrentHabitat ? *progress->CurrentHabitat : std::string();
  // Copies: a screen's answer may replace the hooks.
  const ViewHooks views = Views();
  // The map gets its habitat id before the build view is rebuilt; the id is empty when there is no
  // current habitat.
  if (views.mapController) views.mapController(current);
  if (views.buildView) views.buildView();
  return false;
}

}  // namespace Harrowind::TQV
