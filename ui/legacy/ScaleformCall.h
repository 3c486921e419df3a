/*
 * Ties each legacy screen operation to the text it is delivered under, and packs it with its
 * target and arguments so that it can wait in a queue. ScaleformUI::Deliver turns methodToCall
 * into its name with System::Enum::ToString and hands that name to the target's component, with a
 * pointer to objs when there is a list. The screen names serve the log lines written there.
 */
#pragma once
// One named call for one legacy screen, as the screen facade queues it: the screen, the call's
// name (the enumerator's name is the text sent, such as "updateScore") and its boxed arguments.
// A call has no equality of its own; the queue tells calls apart by identity.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "platform/system/EnumNames.h"
#include "session/hub/IScaleformUI.h"
#include "ui/legacy/ScaleformOperations.h"

DW_ENUM_NAMES(IScaleformUI::UIScreen, {IScaleformUI::UIScreen::None, "None"}, {IScaleformUI::UIScreen::GameHUD, "GameHUD"},
              {IScaleformUI::UIScreen::MapHUD, "MapHUD"}, {IScaleformUI::UIScreen::PopUps, "PopUps"},
              {IScaleformUI::UIScreen::LevelWindows, "LevelWindows"}, {IScaleformUI::UIScreen::Loading, "Loading"},
              {IScaleformUI::UIScreen::GameQuickNav, "GameQuickNav"}, {IScaleformUI::UIScreen::Tutorial, "Tutorial"})

namespace Scaleform {

// The spelling is a contract: ScaleformOperations::Find matches the exact, case-sensitive key, so
// renaming an enumerator without renaming the key in a panel's table makes that lookup return
// null.
DW_ENUM(MethodType, int32_t, updateScore, setStarValue, updateLives, updateLifeTimer, setObjectiveInfo, updateObjectiveInfo,
        setBoosterInfo, updateBoosterInfo, setLimitInfo, updateLimitValue, displayPopup, hidePopup, showTutorial,
        hideTutorial, displayMenu, setEndGamePanelDetails, setLivesTimerDetails, setNumMessages, setLevelType,
        setVariableText, setText, addMessageEntry, setAvailableBoosters, addHighScore, setPopupDetails, setIAPDetails,
        setIconPanelDetails, showSkipButton, setTweensDisabled, removeSelectedMessages, setFailDetails, setButtonState,
        setMapCamera, setLoadingPercentage, setLoadingText, showFriendIcon, haltButtonInput, setLimitBoost, setQuickNav,
        setSocialLoginState, setNotificationState, playWinAnimation, setAudioButtons, registerTouch, activeUpdateLoop,
        showVantorItem, addStoreEntry, clearDataProvider, toggleGifted, finishRestore, enableScrollList,
        startDisplayTimer, setInputEnabled, displayHighscoreFriendMessage, clearHighScoreList, addCoins, hideBoosters,
        hideBottomPanel, setNumberOfBerries, showBuyInfo, showShopBar, setCurrencyPanelDetails, hideMenuFromCorvane,
        setHammerTimerDetails, showExitButton, showPlayButtons, showHelpOnly, setTimeToNextChallenge,
        setEpisodeCompleteDetails, advanceTutorial, highlightDressButton, hideGameTip, hideDressButton, refreshDLC,
        hideFacebookCard, setReqNumOfHammers, setWhatsNewDetails, showNewStuffButton, backButton, showLoseProgressText,
        showUpgradeLivesBtn, setStarterPackDetails, updateStarterPackTimer, setStarterPackTimeLeft,
        hideRestorePurchaseButton, setupMapHUD, hideStarterPackButton)

}  // namespace Scaleform

struct ScaleformCall {
  using MethodType = Scaleform::MethodType;

  ScaleformCall(IScaleformUI::UIScreen invoker, MethodType method) : invoker(invoker), methodToCall(method) {}
  // An empty list is not the same as none: Deliver passes a pointer to an empty vector for the one
  // and no argument for the other, though ScaleformOperations counts both as zero arguments.
  ScaleformCall(IScaleformUI::UIScreen invoker, MethodType method, std::optional<ScaleformArgs> objs)
      : invoker(invoker), methodToCall(method), objs(std::move(objs)) {}
  // Returns the call itself for chaining; on a temporary, the reference lasts only until the end
  // of the full expression.
  ScaleformCall& UsingDedicatedMovie(bool value) {
    dedicatedMovie = value;
    return *this;
  }

  // The screen that receives the call, not the one that sent it.
  IScaleformUI::UIScreen invoker;
  MethodType methodToCall;
  std::optional<ScaleformArgs> objs;  // none: the call has no argument array
  bool dedicatedMovie = true;
};
