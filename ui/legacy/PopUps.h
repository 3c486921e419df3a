/*
 * Declares the component that stands between the popup panel and its parent: handlers take the
 * panel's presses, and public fields carry the outcome to whoever polls them. Calls in the other
 * direction go by method name to the panel that Panel() returns.
 */
#pragma once
// The popup screen's component: the popup kinds and results the whole legacy layer uses, and the
// flags with which the popup screen reports the player's choices.
#include <cstdint>
#include <memory>
#include <string>

#include "ui/legacy/ScreenComponents.h"

class ISocialManager;

class PopUps : public ScreenComponent {
 public:
  // The numbers 17 to 22 are left out; in the panel's Menus table those positions are credits and
  // information pages. 27 and 28 name different screens in the two lists, so a Popup value is not
  // interchangeable with a menu number throughout.
  enum class Popup : int32_t {
    CurrencyShop = 0, Settings = 1, MessageCenter = 2, GetMoreLives = 3, OutOfLivesTimer = 4, PurchaseWindow = 5,
    LevelGate = 6, ItemsHelp = 7, LevelGateCompleted = 8, EpisodeComplete = 9, IntroMessage = 10, MessageWindow = 11,
    ConfirmationDialog = 12, LevelTypesWindow = 13, UnlockBoosters = 14, TutorialMessage = 15, HelpMenu = 16,
    EULA = 23, WhatsNew = 24, Facebook = 25, StarterPack = 26, OutOfMoves = 27, EndGame = 28, None = 99
  };
  enum class ResultType : int32_t { None = 0, Yes = 1, No = 2, Ok = 3, Cancel = 4, Retry = 5, Replay = 6, Record = 7, Skip = 8 };
  // The panel uses the same numbers when it picks a shop list: 0 for coins, 1 for berries.
  enum class CurrencyType : int32_t { Coins = 0, Premium = 1 };

  // The handlers only ever raise these flags. A reader has to lower one after acting on it, or an
  // old press would count again.
  bool shouldQuit = false, shouldContinue = false, closePopupRequested = false, shouldAskFriends = false,
       shouldEarnItems = false, shouldPlayLevel = false, shouldRemoveObstacle = false, shouldBuyIAP = false,
       shouldSkip = false, yesBtnClicked = false, noBtnClicked = false, returnToAbout = false, skipSave = false;
  ResultType result = ResultType::None;
  Popup popupDisplayed = Popup::None;
  Popup popupHidden = Popup::None;

  IScaleformUI::UIScreen UIType() const override { return IScaleformUI::UIScreen::PopUps; }

  // The popup screen's presses: each plays its sound and records what the facade reads.
  void PlayButtonSound(int32_t param);
  void CancelButtonSound(int32_t param);
  void CloseMenu(int32_t param);
  void DeleteGame(int32_t param);
  void OnFacebookButtonClicked(bool param);
  void DisableNotifications(bool param);
  void InviteFriends(int32_t param);
  void OnGetMoreLivesBtnClicked(int32_t placeholder);
  void OnScreenMessageClicked(int32_t placeholder);
  void OnPlayLevelBtnClicked(int32_t placeholder);
  void OnHammersCompleteBtnClicked(int32_t placeholder);
  void OnNextBtnClicked(int32_t placeholder);
  void OnOKBtnClicked(int32_t placeholder);
  void OnCancelBtnClicked(int32_t placeholder);
  void ShowwingExitApp();
  void OnLevelGateBuyBtnClicked(int32_t placeholder);
  void OnEarnVantorItemsBtnClicked(int32_t placeholder);
  void OnMenuEnterScene(int32_t param);
  void ForgetPendingPurchaseID(int32_t param);
  void OnDressBtnClicked(int32_t param);
  void OnUpgradeLivesBtnClicked(int32_t param);
  // The panel calls these four like the other handlers; their empty bodies mean the press has no
  // effect here.
  void HelpMenuCloseSwrve(int32_t) {}
  void CopySupportID(int32_t) {}
  void OnPrivacyBtnClicked(int32_t) {}
  void OnTermsBtnClicked(int32_t) {}

 protected:
  IScaleformPanel* Panel() const override;
  std::shared_ptr<ISocialManager> socialManager_;  // fetched from the session hub on first use
  std::string MissingPanelMessage(const std::string& formed) const override { return "Method: '" + formed + "' ppsf is null"; }
};
