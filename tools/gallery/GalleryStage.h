#pragma once
// What the gallery's state routines stand on: waits that say what they wait for, the two starting
// places reached through the game's own road (the menu's play button, the level-start popup's
// play button, the loading screen, the goals toast), popups opened by class as the game opens
// them, button presses, and the player's boosters as a level-start popup reads them.
#include <cstdint>
#include <functional>
#include <string>

#include "platform/engine/Object.h"
#include "platform/engine/Routine.h"
#include "session/hub/ArgBundle.h"
#include "session/hub/BoosterInfo.h"
#include "ui/framework/popups/UIPopupManager.h"

class PlayerData;

namespace Engine {
class Button;
}

namespace Dwimbles::Gallery {

class GalleryStage {
 public:
  // What the running state waits for now, for the report of a state that never showed.
  const std::string& waitingFor() const { return waitingFor_; }

  // Waits until the condition holds, checked once a frame.
  Engine::Routine Until(std::function<bool()> condition, std::string what);
  // Game time passes (open animations end, counters settle).
  Engine::Routine Seconds(float seconds);

  // The world map's menu on its home tab with no popup open; from a level through the settings'
  // way back to the map.
  Engine::Routine ReachMenu();
  // The first level just begun: from the menu through the play buttons (a level in play is left
  // for the map first), until the board has settled and the goals toast is gone.
  Engine::Routine ReachLevel();
  // The level editor with its board and block library built; opened once, it stays for the run
  // (the process is in level-design mode from then on), so its states come last.
  Engine::Routine ReachEditor();
  // From the menu: the level-start popup opened by the play button, its open animation over.
  Engine::Routine OpenLevelStart();
  // Opens the popup by class as the game does and waits for its open animation.
  Engine::Routine OpenPopup(std::string popupClass, ArgBundle args = ArgBundle());
  // The level in play given up with no moves left: straight to the try-again popup, as a player
  // who declines more moves.
  Engine::Routine LoseLevel();

  // A popup's bundle of one entry ("Promocode_Id" = "GALLERY").
  static ArgBundle Arg(const std::string& key, const std::string& value);
  static ArgBundle Arg(const std::string& key, const char* value) { return Arg(key, std::string(value)); }
  static ArgBundle Arg(const std::string& key, bool value);
  static ArgBundle Arg(const std::string& key, int32_t value);

  // Clicks the button (its listeners, as a tap does).
  static void Press(Engine::Button* button);

  // The popup on top when it is of the class, else null.
  template <typename T>
  static T* Showing() {
    UISystem::UIPopupManager* popups = UISystem::UIPopupManager::Current();
    return popups != nullptr && popups->isShowingPopupOfType<T>() ? Engine::Object::FindObjectOfType<T>() : nullptr;
  }
  // The running session's player; none before the session has one.
  static PlayerData* Player();
  static bool NoPopup();
  // The popup on top is of the class ("LevelSettingsPopup").
  static bool TopPopupIs(const std::string& popupClass);
  static bool MenuReady();
  static bool LevelReady();

  // The gallery's own conditions after a first start: no tutorial starts again and the consent
  // counts as given (as a player who accepted it).
  static void EndFirstStart();

  // The player's pre-level and in-level boosters: unlocked, each with `count` in the inventory
  // (none: unlocked and used up).
  static void UnlockBoosters(int32_t count);

  // The player as one who has completed the first `levels` levels, on a copy of the progress that
  // `RestoreProgress` puts back.
  static void PlayAsPast(int32_t levels);
  static void RestoreProgress();

 private:
  std::string waitingFor_;
};

// A state that opens the popup of the class and lets it settle.
template <const char* PopupClass>
Engine::Routine OpenPopupState(GalleryStage& stage) {
  co_await stage.OpenPopup(PopupClass);
  co_await stage.Seconds(0.8f);
}

}  // namespace Dwimbles::Gallery
