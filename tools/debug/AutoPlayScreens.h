#pragma once
// What the auto-player reads and presses of the running game: the scene, the popup in front and
// the schedule behind it, the UI locks, the main menu, the level's HUD, finale and result popups,
// the habitat and the player's progress. The game's screens stand behind it; tests play a small
// scripted world through it.
#include <cstdint>
#include <string>

namespace Harrowind::TQV {

// The popup classes the auto-player tells apart; Other for every other popup.
enum class AutoPlayPopup {
  None,
  LevelStart,      // the level-start popup or one derived from it
  LevelComplete,   // the level-complete popup
  TryAgain,        // the try-again popup
  OutOfMoves,      // the offer of more moves when a level runs out of them
  DailyBonus,
  EpisodeComplete,
  ForceComplete,   // the habitat's force-complete popup
  HabitatRewards,
  Story,
  CollectionCompleted,  // closes by itself once its reward is claimed
  OneTimeOffer,         // asks before it closes
  Other,
};

class AutoPlayScreens {
 public:
  virtual ~AutoPlayScreens() = default;

  virtual std::string ActiveScene() const = 0;
  // The loading screen is up over the scene: the map, its popups and the board take no press
  // until it has gone, and the scene under it may still be the one being left.
  virtual bool LoadingScreenUp() const = 0;

  // The top-most popup of the popup manager; None when none is open.
  virtual AutoPlayPopup TopPopup() const = 0;
  // Tells one open popup from another, also from one closed before it; 0 when none is open.
  virtual uintptr_t TopPopupId() const = 0;
  virtual int32_t ScheduledPopupCount() const = 0;
  // Through its back-button close when it has a back-button type, else its close-clicked operation.
  virtual void CloseTopPopup() = 0;
  // The popup base class's ClosePopup.
  virtual void ClosePopupDirectly() = 0;
  virtual bool TopCloseButtonInteractable() const = 0;
  // The top popup is an error popup (a lost connection): nothing goes on until it is pressed.
  virtual bool TopIsErrorPopup() const { return false; }
  virtual void PressTopCloseButton() = 0;

  virtual bool UILocked() const = 0;
  // One step of clearing the UI locks, in their order: a reward panel whose wait-until-tap button
  // takes input is tapped (and made non-interactable); a popup lock other than `lastPopup` is
  // remembered there and closed. False when no lock gave anything to do.
  virtual bool ClearOneUILock(uintptr_t& lastPopup) = 0;

  // The main menu and its play button both take input.
  virtual bool MainMenuTakesInput() const = 0;
  virtual void PressPlay() = 0;
  // Publishes the message that presses the level-start popup's start button.
  virtual void PressLevelStart() = 0;

  // The level HUD exists with its level panel enabled, and the goals toast that opens play is
  // not over the board.
  virtual bool LevelHudReady() const = 0;
  // The level controller is in end-game mode with a finale state neither None nor Finish.
  virtual bool FinaleRunning() const = 0;
  virtual void SkipFinale() = 0;
  virtual void ClaimLevelComplete() = 0;
  virtual void PressTryAgain() = 0;
  // Asks the running level to restart in place once its result popup is claimed or closed,
  // instead of going back to the map. False when the level cannot be played again so.
  virtual bool ReplayLevelInPlace() { return false; }
  // The restart asked for is neither made nor refused yet.
  virtual bool ReplayPending() const { return false; }
  // Turns the one-time offer down: its close once it may be pressed, then yes on its question.
  virtual void DeclineOneTimeOffer() {}

  virtual bool AutoFinishEnabled() const = 0;
  virtual void PressAutoFinish() = 0;

  virtual bool InEndGameLoopHabitat() const = 0;
  virtual bool EndGameLoopCompleted() const = 0;
  // At the level cap the end-game loop waits to be entered: Play's thank-you popup leads to the
  // loop's info popup, whose close enters its habitat.
  virtual bool EndGameLoopAhead() const { return false; }
  // The player's level progress has reached the level cap.
  virtual bool LevelCapReached() const = 0;

  virtual void ShowMessageBox(const std::string& title, const std::string& message) = 0;
};

}  // namespace Harrowind::TQV
