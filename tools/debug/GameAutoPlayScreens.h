#pragma once
// The auto-player's view of the running game: the scene manager, the popup manager and its
// schedule, the UI locks, the main menu, the level HUD, the level controller and the level
// result popups. Popups are told apart by the name the popup manager keeps them under, so the
// daily bonus, habitat and story popups are known before the game has them.
#include <string>

#include "platform/engine/Ref.h"
#include "tools/debug/AutoPlayScreens.h"

class LoadingSF;

namespace Engine {
class Button;
}

namespace Harrowind::TQV {

class GameAutoPlayScreens : public AutoPlayScreens {
 public:
  // The button exists, is active and enabled, and takes input.
  static bool IsInteractable(const Engine::Button* button);
  // What a popup of that class (its full name, as the popup manager keys it) is to the
  // auto-player: known by its address, the name's last part. The live events' level-start popups
  // are named after the regular one ("TravelEventLevelStartPopup") and count as level-start popups.
  static AutoPlayPopup PopupKind(const std::string& className);

  std::string ActiveScene() const override;
  bool LoadingScreenUp() const override;
  AutoPlayPopup TopPopup() const override;
  uintptr_t TopPopupId() const override;
  int32_t ScheduledPopupCount() const override;
  void CloseTopPopup() override;
  void ClosePopupDirectly() override;
  bool TopCloseButtonInteractable() const override;
  bool TopIsErrorPopup() const override;
  void PressTopCloseButton() override;
  bool UILocked() const override;
  bool ClearOneUILock(uintptr_t& lastPopup) override;
  bool MainMenuTakesInput() const override;
  void PressPlay() override;
  void PressLevelStart() override;
  bool LevelHudReady() const override;
  bool FinaleRunning() const override;
  void SkipFinale() override;
  void ClaimLevelComplete() override;
  void PressTryAgain() override;
  bool ReplayLevelInPlace() override;
  bool ReplayPending() const override;
  bool AutoFinishEnabled() const override;
  void PressAutoFinish() override;
  void DeclineOneTimeOffer() override;
  bool InEndGameLoopHabitat() const override;
  // The loop has played its limit of loops: Play only shows the loop-limit message.
  bool EndGameLoopCompleted() const override;
  bool EndGameLoopAhead() const override;
  bool LevelCapReached() const override;
  void ShowMessageBox(const std::string& title, const std::string& message) override;

 private:
  // The loading panel lives for the whole run once made: found once, then only asked whether
  // it is shown, instead of a walk of every component per tick.
  mutable Engine::Ref<LoadingSF> loadingPanel_;
};

}  // namespace Harrowind::TQV
