#pragma once
// The popup screen's component: the popup kinds and results the whole legacy layer uses, and the
// flags with which the popup screen reports the player's choices.
#include <cstdint>
#include <string>

#include "ui/legacy/ScreenComponents.h"

class PopUps : public ScreenComponent {
 public:
  enum class Popup : int32_t {
    CurrencyShop = 0, Settings = 1, MessageCenter = 2, GetMoreLives = 3, OutOfLivesTimer = 4, PurchaseWindow = 5,
    LevelGate = 6, ItemsHelp = 7, LevelGateCompleted = 8, EpisodeComplete = 9, IntroMessage = 10, MessageWindow = 11,
    ConfirmationDialog = 12, LevelTypesWindow = 13, UnlockBoosters = 14, TutorialMessage = 15, HelpMenu = 16,
    EULA = 23, WhatsNew = 24, Facebook = 25, StarterPack = 26, OutOfMoves = 27, EndGame = 28, None = 99
  };
  enum class ResultType : int32_t { None = 0, Yes = 1, No = 2, Ok = 3, Cancel = 4, Retry = 5, Replay = 6, Record = 7, Skip = 8 };
  enum class CurrencyType : int32_t { Coins = 0, Premium = 1 };

  bool shouldQuit = false, shouldContinue = false, closePopupRequested = false, shouldAskFriends = false,
       shouldEarnItems = false, shouldPlayLevel = false, shouldRemoveObstacle = false, shouldBuyIAP = false,
       shouldSkip = false, yesBtnClicked = false, noBtnClicked = false, returnToAbout = false, skipSave = false;
  ResultType result = ResultType::None;
  Popup popupDisplayed = Popup::None;
  Popup popupHidden = Popup::None;

  IScaleformUI::UIScreen UIType() const override { return IScaleformUI::UIScreen::PopUps; }

  void OnOKBtnClicked(int32_t placeholder);
  void OnCancelBtnClicked(int32_t placeholder);

 protected:
  IScaleformPanel* Panel() const override;
  std::string MissingPanelMessage(const std::string& formed) const override { return "Method: '" + formed + "' ppsf is null"; }
};
