/*
 * Fills the popup's texts and step markers when it opens, and starts the level when play is
 * tapped. The texts come from the bundle, the level data and the running streak event, and each
 * source may be absent. Both the close button and the play button go through CloseAnimation, which
 * ends in DestroyPanel once the animator is done.
 */
#include "events/screens/StreakEventPopup.h"

#include <string>

#include "events/engine/TQVEventManager.h"
#include "platform/engine/Time.h"
#include "session/hub/GameData.h"
#include "session/hub/GameManager.h"
#include "session/player/LevelInfo.h"
#include "tuning/tables/LevelList.h"
#include "ui/framework/popups/CloseThroughAnimator.h"
#include "session/ports/AudioPort.h"

namespace {



using Harrowind::TQV::EventSystem::TQVEventManager;
using Harrowind::TQV::EventSystem::TQVEventType;

std::string Localized(const std::string& id, const std::string& fallback) {
  GameManager* app = GameManager::Instance();
  return app != nullptr ? app->GetlocalizeString(id, fallback).value_or(fallback) : fallback;
}

}  // namespace

void StreakEventPopup::OnShow() {
  if (baseAnimator) baseAnimator->SetTrigger("Open");
  InitializePopup();
}

void StreakEventPopup::InitializePopup() {
  if (levelNumber) {
    GameData* hub = GameData::Instance();
    // A highest completed level of 4 gives 6 here; without level data the number is 1. A title
    // from the bundle replaces the whole text further down.
    const int32_t next = hub != nullptr && hub->levelInfo ? hub->levelInfo->GetHighestLevelComplete() + 2 : 1;
    levelNumber->text = Localized("id_ui_47", "Level") + " " + std::to_string(next);
    const std::string title = argBundle ? argBundle->GetString("Title", "") : std::string();
    if (!title.empty()) levelNumber->text = title;
  }
  if (Desc) {
    const auto* streak = TQVEventManager::Get(TQVEventType::Streak);
    const std::optional<std::string> key = streak ? streak->Description() : std::nullopt;
    // The event's key serves as its own fallback, so an untranslated description shows the key.
    if (key) Desc->text = Localized(*key, *key);
  }
  if (playButton) playButton->onClick.AddListener([this] { OnPlayClick(); });
}

// The markers are set here along with the close button, and only when listeners are being added.
// With 2 steps reached, indexes 0 and 1 are on and the others off; without an event all are off.
void StreakEventPopup::CloseButtonListner(Engine::Button* button, bool add) {
  if (!add) return;
  if (button != nullptr) button->onClick.AddListener([this] { CloseAnimation(); });
  const auto* streak = TQVEventManager::Get(TQVEventType::Streak);
  const int32_t reached = streak ? streak->currStep() : 0;
  for (size_t i = 0; i < levels.size(); ++i)
    if (levels[i]) levels[i]->SetActive(static_cast<int32_t>(i) < reached);
}

// When the delayed close takes over, this call stops there. The method's name is passed along, and
// MethodByName must keep resolving that same constant to this method.
void StreakEventPopup::CloseAnimation() {
  if (TryDelayedClose(Const_CloseAnimation, -1.0f, true)) return;
  Harrowind::TQV::CloseThroughAnimator(baseAnimator.get(), [this] { DestroyPanel(); });
}

void StreakEventPopup::DestroyPanel() { UIBasePopup::ClosePopupClicked(); }

void StreakEventPopup::OnPlayClick() {
  // The listeners go first, so a second tap while the popup closes cannot start the level again.
  if (playButton) playButton->onClick.RemoveAllListeners();
  if (GameManager* app = GameManager::Instance()) app->levelStartTime = Engine::Time::realtimeSinceStartup();
  CloseAnimation();
  Ports::Audio().PlayButtonSound();
  // The record stays empty when the bundle has no usable "LevelData". It then tests false: the
  // popup closes and no level is loaded.
  Harrowind::TQV::LevelList::Record level;
  if (argBundle) argBundle->GetObject("LevelData").TryGet(level);
  if (GameData* hub = GameData::Instance(); hub != nullptr && level) hub->LoadSceneFromScaleform(level, false, false);
}

// Names not known here go on to the base popup, which keeps its own methods reachable.
std::function<void()> StreakEventPopup::MethodByName(const std::string& name) {
  if (name == Const_CloseAnimation) return [this] { CloseAnimation(); };
  if (name == "DestroyPanel") return [this] { DestroyPanel(); };
  return UIBasePopup::MethodByName(name);
}
