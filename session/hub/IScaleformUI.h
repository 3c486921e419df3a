#pragma once
// What the session asks of the legacy screen facade: the facade component of the legacy screen
// layer implements this, and the session hub finds it on its own object. The session never sees
// the screens themselves, only their flags.
#include <array>
#include <cstdint>
#include <string>

#include "tuning/sheets/BoosterType.h"

class IScaleformUI {
 public:
  // Bit flags of the legacy screens.
  enum class UIScreen : int32_t {
    None = 0, GameHUD = 1, MapHUD = 2, PopUps = 4, LevelWindows = 8, Loading = 16, GameQuickNav = 32, Tutorial = 128
  };
  enum class ScaleformState : int32_t { Loading = 0, MainMenu = 1 };
  // The legacy popups the session asks about.
  enum class Popup : int32_t {
    OutOfLivesTimer = 4, LevelGate = 6, IntroMessage = 10, MessageWindow = 11, ConfirmationDialog = 12, StarterPack = 26
  };
  // The popup screen's answer.
  enum class PopupResultType : int32_t { None = 0, Yes = 1, No = 2, Ok = 3, Cancel = 4 };
  // The legacy level window's menus.
  enum class LevelMenu : int32_t { LevelSelect = 0, LevelComplete = 1, FailedObjective = 2, FailedQuit = 3 };

  struct BoosterView {
    Harrowind::TQV::BoosterType BoosterType = Harrowind::TQV::BoosterType::Eldermoss;
    int32_t RemainingUses = 0;
    bool Disabled = false;
    std::string UnlockLevel;
  };

  virtual ~IScaleformUI() = default;

  virtual bool ShouldSkip() const = 0;
  virtual void SetShouldSkip(bool value) = 0;
  virtual void ShowSkipButton(bool show, bool dedicatedMovie) = 0;
  // True when a popup hide started.
  virtual bool HidePopup() = 0;
  virtual void EnableUIInput(bool enable, UIScreen screen) = 0;
  virtual void BlockUITimer(float seconds) = 0;
  virtual bool LoadingNewScene() const = 0;
  virtual void SetLoadingNewScene(bool value) = 0;
  virtual void SetIsQuitRequested(bool value) = 0;
  virtual bool IsUIActive(UIScreen screen) const = 0;
  virtual bool IsPopupActive(Popup popup) const = 0;
  // Whether any legacy popup is open.
  virtual bool IsPopupActive() const = 0;
  virtual bool IsPopupAnimFinished() const = 0;
  virtual void UpdateLifeTimer(int32_t seconds) = 0;
  virtual void SetAvailableBoosters(const std::array<BoosterView, 3>& views) = 0;
  virtual void SetNumberMessages(int32_t count) = 0;
  virtual void setScaleformState(ScaleformState state) = 0;
  virtual void SetLoadingText(const std::string& text) = 0;
  virtual void SetLoadingPercentage(int32_t percent) = 0;
  virtual void CreateUI(UIScreen screen) = 0;
  virtual void ShowUI(UIScreen screen) = 0;
  virtual void HideUI(UIScreen screen) = 0;
  virtual void UnloadUI(UIScreen screen) = 0;
  virtual bool DoesUIExist(UIScreen screen) const = 0;
  virtual void ClearCallQueue() = 0;
  // The level screens' mailbox to level play: the player gives up. Level play reads it once per
  // frame and clears what it handled.
  virtual bool GetShouldQuit() const { return false; }
  virtual void SetShouldQuit(bool /*value*/) {}
  // The player continues after buying moves: level play adds the bought moves.
  virtual bool GetShouldContinue() const { return false; }
  virtual void SetShouldContinue(bool /*value*/) {}
  // The game HUD's quit button was pressed; false without the HUD.
  virtual bool IsQuitRequested() const { return false; }
  // The popup screen's result; None without the popup screen. The reset puts back None.
  virtual PopupResultType GetPopupResult() const { return PopupResultType::None; }
  virtual void ResetPopupResult() {}
  // The last popup was opened by this owner.
  virtual bool IsPopupOwner(const void* /*owner*/) const { return false; }
  // The level timer may run again after a purchase window.
  virtual bool GetResumeTimer() const { return false; }
  virtual void SetResumeTimer(bool /*value*/) {}
  virtual bool GetShouldReturnToPurchaseWindow() const { return false; }
  virtual void DisplayLevelMenu(LevelMenu /*menu*/, int32_t /*stars*/) {}
  virtual void ShowLoseProgressText(bool /*show*/) {}
  virtual void SetLimitBoost(bool /*on*/) {}
  // The in-level HUD's reports to its legacy screen: a booster slot tapped (level play polls it
  // each frame and puts back -1), an objective met, the win animation over.
  virtual void OnBoosterClicked(int32_t /*slot*/) {}
  virtual int32_t BoosterIndexClicked() const { return -1; }
  virtual void SetBoosterIndexClicked(int32_t /*slot*/) {}
  virtual void ObjectiveCompleteSound() {}
  virtual void OnWinAnimationComplete() {}
};
