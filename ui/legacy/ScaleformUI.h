/*
 * Turns typed requests, such as a new score or a popup's text, into named calls with an argument
 * list, and routes them through Send to the component that owns the screen. The component
 * references, the active mask and the call queue are shared by these paths, so showing a screen,
 * closing a popup and sending a call affect one another. A popup runs through a cycle: its details
 * are sent, ShowPopup records it and queues its display, HidePopup asks the movie to close, and
 * PopUpFinishedHiding clears the state and may reopen a remembered popup. Answers travel back
 * through flags that callers read and reset.
 */
#pragma once
// The screen facade through which level play and the session drive the legacy screens. It keeps
// the mask of active screens and gives input focus by a fixed depth per screen, creates, shows,
// hides and unloads the screen components on its own object, and delivers named calls: at once
// when the screen can take them and nothing waits, otherwise through a first-in, first-out queue
// tried once per frame that drops a call after 21 retries. It also holds the popup state and the
// flags the screens report the player's choices with.
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "foundation/core/SingletonMono.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Vector2.h"
#include "session/hub/IScaleformUI.h"
#include "ui/legacy/LevelWindows.h"
#include "ui/legacy/PopUps.h"
#include "ui/legacy/ScaleformCall.h"
#include "ui/legacy/ScreenComponents.h"

// The interface declares its own enums for states, menus, popups and results, while the screens
// use theirs. The overrides below bridge the two with plain numeric casts, so a value added or
// renumbered on one side must be changed on the other as well.
class ScaleformUI : public Harrowind::Utilities::SingletonMono<ScaleformUI>, public IScaleformUI {
 public:
  // The numbers are part of the contract: setScaleformState casts the interface's state to this
  // enum by value, and the log names in ScaleformUICalls.cpp are looked up by value. A new state
  // belongs at the end, together with its name there.
  enum class gameStates : int32_t {
    Loading = 0, MainMenu = 1, SettingsMenu = 2, WorldMap = 3, InGame = 4, CutScene = 5, LevelWindows = 6,
    HelpMenu1 = 7, NotificationsMenu = 8, DeleteMenu = 9, SocialMenu = 10, HelpMenuDone = 11, AboutMenu = 12,
    MessageCenter = 13, BoosterShop = 14, HelpMenu2 = 15, HelpMenu3 = 16, HelpMenu4 = 17, DressHUD = 18
  };
  static constexpr int32_t RetryMaxCount = 20;

  // The player chose to leave the level / to keep playing; set and read by level play.
  bool ShouldQuit = false;
  bool ShouldContinue = false;
  bool GetShouldQuit() const override { return ShouldQuit; }
  void SetShouldQuit(bool value) override { ShouldQuit = value; }
  bool GetShouldContinue() const override { return ShouldContinue; }
  void SetShouldContinue(bool value) override { ShouldContinue = value; }

  // --- screens (IScaleformUI)
  void CreateUI(UIScreen uiScreen) override;
  void PreloadUIScreens();
  void ShowUI(UIScreen screenToShow) override;
  void HideUI(UIScreen screenToHide) override;
  void HideAndUnloadUI(UIScreen uiScreen, bool unloadUI);
  void UnloadUI(UIScreen uiScreen) override;
  bool DoesUIExist(UIScreen uiScreen) const override;
  // Screen values are bits of the active mask, so one AND answers the question without a lookup.
  bool IsUIActive(UIScreen uiScreen) const override { return (static_cast<int32_t>(uiScreen) & activeUI) > 0; }
  // Takes several screens combined and is true as soon as one of them is active. With activeUI
  // 0b0110 and uiScreens 0b0011 the AND leaves 0b0010, so the answer is true although the lowest
  // bit's screen is inactive.
  bool IsUIActive(int32_t uiScreens) const { return (uiScreens & activeUI) > 0; }
  int32_t GetUIWithGreatestDepth() const;
  void EnableUIInput(bool enable, int32_t uiScreens);
  void EnableUIInput(bool enable, UIScreen uiScreen) override;
  bool IsUIInputEnabled(UIScreen uiScreen) const;
  bool WasUIHit(int32_t uiScreens) const;
  bool WasUIHit(UIScreen uiScreen) const;
  // Replaces the time left instead of adding to it, so a shorter value cuts a running block short.
  // HidePopup writes the same field.
  void BlockUITimer(float seconds) override { blockUITimer_ = seconds; }
  float BlockUITimer() const { return blockUITimer_; }

  // --- the call queue
  bool TryScaleformCall();
  void FlushCallQueue();
  // Drops the waiting calls but leaves the retry record alone. That is harmless to later calls,
  // because queueRetryID_ still owns the old call and a new one cannot be given the same address
  // while it does.
  void ClearCallQueue() override { queuedCalls_.clear(); }
  int32_t GetQueueCount() const { return static_cast<int32_t>(queuedCalls_.size()); }
  bool IsAddingMessages() const;
  // Appends a call to the queue.
  void QueueCall(UIScreen invoker, ScaleformCall::MethodType method, std::optional<ScaleformArgs> objs = std::nullopt);

  // --- named screen calls
  void UpdateHUDScore(int32_t amount);
  void SetHUDStarThreshold(int32_t star1, int32_t star2, int32_t star3);
  void UpdateLimitInfo(int32_t limitAmount);
  void SetLimitInfo(int32_t gameType, int32_t limitAmount);
  void PlayWinAnimation(const std::string& winString);
  void AddCoinsGameHUD(int32_t coinsToAdd);
  void HideBoosters(bool hide);
  void HideGameTip(bool showBoosterPanel);
  void UpdateLifeTimer(int32_t timeRemaining) override;
  void SetNumberMessages(int32_t numMsg) override;
  void HideMapBottomPanel(bool hide);
  void SetQuickNav(bool show, bool supressSound);
  void HidePopUpDressButton(bool hideButton);
  void ShowUpgradeLivesButton(bool showButton);
  void SetPopupDetails(PopUps::Popup popupType, PopUps::CurrencyType currencyType);
  void SetPopupDetails(PopUps::Popup popupType, const std::string& descriptionText);
  void SetPopupDetails(PopUps::Popup popupType, std::string descriptionText, std::string altText, bool enableAutoDismiss,
                       int32_t displayTimeSeconds);
  void SetDisplayTimer(int32_t seconds);
  void SetReqNumOfHammers(int32_t currentHammers, int32_t requiredHammers);
  void DisplayLevelMenu(LevelWindows::LevelMenu levelMenu, int32_t numberOfStars);
  // Needed because the interface has its own LevelMenu type; the number is carried over unchanged
  // to the overload that does the work.
  void DisplayLevelMenu(LevelMenu levelMenu, int32_t numberOfStars) override {
    DisplayLevelMenu(static_cast<LevelWindows::LevelMenu>(levelMenu), numberOfStars);
  }
  void ShowEndGameUI();
  void SetLevelType(int32_t levelType, const std::string& levelTypeName);
  void SetAvailableBoosters(const std::array<BoosterView, 3>& views) override;
  void HideTutorial(bool useDedicatedMovie);
  void AdvanceTutorial();
  void SetLoadingPercentage(int32_t percentage) override;
  void SetLoadingText(const std::string& loadText) override;
  void RegisterScaleformTouch(IScaleformCallInvoker& touchedUI);
  static int32_t ConvertToUIBoosterType(BoosterInfo::BoosterType type);
  // Accepts the interface's request and does nothing: this facade has no skip button call to send.
  void ShowSkipButton(bool, bool) override {}

  // --- game state and popups
  void setScaleformState(gameStates cS);
  // Goes through the gameStates overload so that the change is logged the same way whichever enum
  // the caller holds.
  void setScaleformState(ScaleformState state) override { setScaleformState(static_cast<gameStates>(state)); }
  void pushScaleformState(gameStates cS);
  void popScaleformState();
  gameStates getScaleformState() const { return gameState_; }
  gameStates getLastScaleformState() const { return lastState_; }
  // Opens a popup without an owner. IsPopupOwner then answers false for whoever asks, until a
  // popup is shown with an owner.
  void ShowPopup(PopUps::Popup popupType, int32_t analyticsLevel) { ShowPopup(popupType, nullptr, analyticsLevel); }
  void ShowPopup(PopUps::Popup popupType, const void* owner, int32_t analyticsLevel);
  void ShowFeatureDisabledUI() { ShowPopup(PopUps::Popup::MessageWindow, 0); }
  bool HidePopup() override;
  void PopUpFinishedHiding();
  std::string GetActivePopup() const;
  // Also true after activePopup_ has gone back to None while hidingPopup_ is set. Callers that
  // wait for popups to be gone therefore keep waiting through that tail, which the overloads
  // taking a popup do not cover.
  bool IsPopupActive() const override { return activePopup_ != PopUps::Popup::None || hidingPopup_; }
  bool IsPopupActive(PopUps::Popup popup) const { return activePopup_ == popup; }
  // Compares by number because the two popup enums are unrelated types to the compiler.
  bool IsPopupActive(Popup popup) const override { return static_cast<int32_t>(activePopup_) == static_cast<int32_t>(popup); }
  bool IsPopupAnimFinished() const override { return isPopupAnimFinished_; }
  PopUps::Popup ActivePopup() const { return activePopup_; }
  PopUps::Popup ReturnToPopup() const { return returnToPopup_; }
  void SetReturnToPopup(PopUps::Popup value) { returnToPopup_ = value; }
  const void* PopupOwner() const { return popupOwner_; }
  // The null test matters: an ownerless popup stores null, so without it a caller passing null
  // would be told it owns that popup, or owns one when none is open.
  bool IsPopupOwner(const void* owner) const override { return owner != nullptr && popupOwner_ == owner; }
  bool HidingPopup() const { return hidingPopup_; }

  // --- flags
  bool LoadingNewScene() const override { return loadingNewScene_; }
  void SetLoadingNewScene(bool value) override { loadingNewScene_ = value; }
  bool IsVeilVisible() const { return veilVisible_; }
  void SetIsVeilVisible(bool value) { veilVisible_ = value; }
  bool IsTutorialVisible() const { return tutorialShowing_; }
  void SetIsTutorialVisible(bool value) { tutorialShowing_ = value; }
  bool ReturnToLevelSelect = false;
  bool ReturnToLevelSelectFromPurchase = false;
  bool ShouldReturnToPurchaseWindow = false;
  bool ResumeTimer = false;
  bool GetResumeTimer() const override { return ResumeTimer; }
  void SetResumeTimer(bool value) override { ResumeTimer = value; }
  bool GetShouldReturnToPurchaseWindow() const override { return ShouldReturnToPurchaseWindow; }
  bool ShouldUpgradeLives = false;
  bool showingCurrencyShop = false;
  bool showingExitApp = false;
  // Passed through from the screens: the defaults while the screen's component is missing.
  bool ShouldSkip() const override { return popUps_ ? popUps_->shouldSkip : false; }
  // A write made while the component is missing is lost, not kept for when it appears. The same
  // holds for the other setters that pass through to a screen, so callers must set these flags
  // after the screen exists.
  void SetShouldSkip(bool value) override { if (popUps_) popUps_->shouldSkip = value; }
  bool IsQuitRequested() const override { return gameHUD_ ? gameHUD_->isQuitRequested : false; }
  void SetIsQuitRequested(bool value) override { if (gameHUD_) gameHUD_->isQuitRequested = value; }
  int32_t BoosterIndexClicked() const override { return gameHUD_ ? gameHUD_->boosterIndexClicked : -1; }
  void SetBoosterIndexClicked(int32_t value) override { if (gameHUD_) gameHUD_->boosterIndexClicked = value; }
  void OnBoosterClicked(int32_t slot) override { if (gameHUD_) gameHUD_->OnBoosterClicked(slot); }
  void ObjectiveCompleteSound() override { if (gameHUD_) gameHUD_->ObjectiveCompleteSound(0); }
  void OnWinAnimationComplete() override { if (gameHUD_) gameHUD_->OnWinAnimationComplete(0); }
  bool IsWinComplete() const { return gameHUD_ ? gameHUD_->isWinComplete : false; }
  void SetIsWinComplete(bool value) { if (gameHUD_) gameHUD_->isWinComplete = value; }
  bool IsMessageCenterRequested() const { return mapHUD_ ? mapHUD_->isMessageCenterRequested : false; }
  void SetIsMessageCenterRequested(bool value) { if (mapHUD_) mapHUD_->isMessageCenterRequested = value; }
  bool IsLifeUIRequested() const { return mapHUD_ ? mapHUD_->isLifeUIRequested : false; }
  void SetIsLifeUIRequested(bool value) { if (mapHUD_) mapHUD_->isLifeUIRequested = value; }
  bool IsYesBtnClicked() const { return popUps_ ? popUps_->yesBtnClicked : false; }
  bool IsNoBtnClicked() const { return popUps_ ? popUps_->noBtnClicked : false; }
  PopUps::ResultType PopupResult() const { return popUps_ ? popUps_->result : PopUps::ResultType::None; }
  // ShowPopup calls this first, so that the answer given to the previous popup is not taken for an
  // answer to the new one.
  void ResetPopupResult() override { if (popUps_) popUps_->result = PopUps::ResultType::None; }
  PopupResultType GetPopupResult() const override { return static_cast<PopupResultType>(PopupResult()); }
  PopUps::Popup PopupDisplayed() const { return popUps_ ? popUps_->popupDisplayed : PopUps::Popup::None; }
  PopUps::Popup PopupHidden() const { return popUps_ ? popUps_->popupHidden : PopUps::Popup::None; }
  bool LevelWindowsShouldQuit() const { return levelWindows_ ? levelWindows_->shouldQuit : false; }

  // The screen components, none while missing.
  GameHUD* gameHUD() const { return gameHUD_; }
  MapHUD* mapHUD() const { return mapHUD_; }
  LevelWindows* levelWindows() const { return levelWindows_; }
  LoadingUI* loadingUI() const { return loadingUI_; }
  PopUps* popUps() const { return popUps_; }
  Tutorial* tutorial() const { return tutorial_; }

 protected:
  void Update() override;

 private:
  void CheckLoadedUI();
  ScreenComponent* Component(UIScreen screen) const;
  // Hands the call to the screen at once or queues it; the rule says when it may go at once.
  enum class Rule { HUD, Movie, Presence };
  // The rule follows the target in the calls made here: the game and map HUDs use HUD, the popups,
  // level windows and tutorial use Movie, and the loading screen uses Presence. Nothing is
  // returned, so a caller cannot tell whether the call went out or was queued.
  void Send(UIScreen target, Rule rule, ScaleformCall::MethodType method, std::optional<ScaleformArgs> objs = std::nullopt);
  // Runs the screen's named call; a throwing operation or an unfitting argument list is logged
  // and the call counts as made.
  bool Deliver(ScreenComponent& component, const ScaleformCall& call);

  // One bit per active screen. PopUpFinishedHiding clears the popup bit here directly, so code
  // that changes the mask must leave the other bits as they are.
  int32_t activeUI = 0;
  // Three entries share the depth 10, so the depth alone does not order those screens; the
  // greatest is 180, in the last entry.
  std::array<int32_t, 9> UIDepths{10, 10, 140, 45, 150, 10, 110, 145, 180};
  // The six references may be empty at times, since screens are created and unloaded while the
  // game runs. Test them before use, as the accessors above do.
  Engine::Ref<GameHUD> gameHUD_;
  Engine::Ref<MapHUD> mapHUD_;
  Engine::Ref<LevelWindows> levelWindows_;
  Engine::Ref<LoadingUI> loadingUI_;
  Engine::Ref<PopUps> popUps_;
  Engine::Ref<Tutorial> tutorial_;
  // Shared ownership lets the retry record below keep a call alive after it has left this queue.
  std::vector<std::shared_ptr<ScaleformCall>> queuedCalls_;
  std::shared_ptr<const ScaleformCall> queueRetryID_;  // held, so its identity stays its own
  // Counts the retries of the call held in queueRetryID_, so the two belong together and a
  // different call needs a fresh count.
  int32_t queueRetryCount_ = 0;
  bool preloadedUI_ = false;
  // Set when a popup has finished hiding and input was switched off, to have input given back
  // later instead of in the same step.
  bool enableUIWhenReady_ = false;
  float blockUITimer_ = 0.0f;
  bool wasTouching_ = false;
  Engine::Vector2 lastTouchPoint_{};
  bool veilVisible_ = false;
  bool tutorialShowing_ = false;
  bool loadingNewScene_ = false;

  PopUps::Popup activePopup_ = PopUps::Popup::None;
  // The popup to open again once the active one has finished hiding. It is used once and then
  // cleared, and it is dropped if it names the popup that is just closing.
  PopUps::Popup returnToPopup_ = PopUps::Popup::None;
  // An identity to compare against, never dereferenced here. It is not owned, and
  // PopUpFinishedHiding resets it to null.
  const void* popupOwner_ = nullptr;
  bool hidingPopup_ = false;
  // Starts true because no popup is open yet. ShowPopup makes it false and PopUpFinishedHiding
  // makes it true again.
  bool isPopupAnimFinished_ = true;
  // Remembered so that a currency shop reopened through returnToPopup_ can be given its currency
  // again.
  PopUps::CurrencyType currencyShopType_ = PopUps::CurrencyType::Coins;
  gameStates gameState_ = gameStates::Loading;
  // A single saved state, not a stack: a second push overwrites what the first one saved.
  gameStates lastState_ = gameStates::Loading;
};
