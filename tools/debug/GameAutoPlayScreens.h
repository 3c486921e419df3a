#pragma once
// The auto-player's view of the running game: the scene manager, the popup manager and its
// schedule, the UI locks, the main menu, the level HUD, the level controller and the level
// result popups. Popups the game does not have yet (daily bonus, habitat, story) read as Other.
#include "tools/debug/AutoPlayScreens.h"

namespace Engine {
class Button;
}

namespace Harrowind::TQV {

class GameAutoPlayScreens : public AutoPlayScreens {
 public:
  // The button exists, is active and enabled, and takes input.
  static bool IsInteractable(const Engine::Button* button);

  std::string ActiveScene() const override;
  bool LoadingScreenUp() const override;
  AutoPlayPopup TopPopup() const override;
  uintptr_t TopPopupId() const override;
  int32_t ScheduledPopupCount() const override;
  void CloseTopPopup() override;
  void ClosePopupDirectly() override;
  bool TopCloseButtonInteractable() const override;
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
  bool AutoFinishEnabled() const override { return false; }
  void PressAutoFinish() override {}
  bool InEndGameLoopHabitat() const override { return false; }
  bool EndGameLoopCompleted() const override { return false; }
  bool LevelCapReached() const override;
  void ShowMessageBox(const std::string& title, const std::string& message) override;
};

}  // namespace Harrowind::TQV
