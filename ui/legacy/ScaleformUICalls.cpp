// The facade's named screen calls and its popup and game-state operations.
#include <array>
#include <map>
#include <utility>

#include "platform/engine/Debug.h"
#include "platform/engine/SceneManager.h"
#include "session/hub/GameData.h"
#include "session/player/LevelInfo.h"
#include "session/player/PlayerData.h"
#include "ui/legacy/ScaleformUI.h"

namespace {
using Screen = IScaleformUI::UIScreen;
using Method = ScaleformCall::MethodType;

// Finds the log name by the state's number, so the order of the names must match the enum. State 4
// gives "InGame". A negative value becomes huge as size_t and fails the range test just as 19
// does, so both are printed as plain numbers instead of reading outside the array.
std::string StateName(ScaleformUI::gameStates state) {
  static const std::array<const char*, 19> kNames = {
      "Loading", "MainMenu", "SettingsMenu", "WorldMap", "InGame", "CutScene", "LevelWindows", "HelpMenu1",
      "NotificationsMenu", "DeleteMenu", "SocialMenu", "HelpMenuDone", "AboutMenu", "MessageCenter", "BoosterShop",
      "HelpMenu2", "HelpMenu3", "HelpMenu4", "DressHUD"};
  const auto index = static_cast<size_t>(state);
  return index < kNames.size() ? kNames[index] : std::to_string(static_cast<int32_t>(state));
}
}  // namespace

void ScaleformUI::UpdateHUDScore(int32_t amount) { Send(Screen::GameHUD, Rule::HUD, Method::updateScore, ScaleformArgs{amount}); }
// The three thresholds travel as positional arguments, so their order must stay as it is.
void ScaleformUI::SetHUDStarThreshold(int32_t star1, int32_t star2, int32_t star3) {
  Send(Screen::GameHUD, Rule::HUD, Method::setStarValue, ScaleformArgs{star1, star2, star3});
}
void ScaleformUI::UpdateLimitInfo(int32_t limitAmount) {
  Send(Screen::GameHUD, Rule::HUD, Method::updateLimitValue, ScaleformArgs{limitAmount});
}
void ScaleformUI::SetLimitInfo(int32_t gameType, int32_t limitAmount) {
  Send(Screen::GameHUD, Rule::HUD, Method::setLimitInfo, ScaleformArgs{gameType, limitAmount});
}
void ScaleformUI::PlayWinAnimation(const std::string& winString) {
  Send(Screen::GameHUD, Rule::HUD, Method::playWinAnimation, ScaleformArgs{winString});
}
void ScaleformUI::AddCoinsGameHUD(int32_t coinsToAdd) { Send(Screen::GameHUD, Rule::HUD, Method::addCoins, ScaleformArgs{coinsToAdd}); }
void ScaleformUI::HideBoosters(bool hide) { Send(Screen::GameHUD, Rule::HUD, Method::hideBoosters, ScaleformArgs{hide}); }
void ScaleformUI::HideGameTip(bool showBoosterPanel) {
  Send(Screen::GameHUD, Rule::HUD, Method::hideGameTip, ScaleformArgs{showBoosterPanel});
}

// Tells the map HUD the time and whether lives are full, and repeats the time to the popup that
// shows it.
void ScaleformUI::UpdateLifeTimer(int32_t timeRemaining) {
  bool full = false;
  // Without a hub or player data the lives count as not full, and the timer is still sent.
  if (GameData* hub = GameData::Instance(); hub && hub->playerData) {
    // Unlimited lives are reported as not full, whatever the count says.
    full = hub->playerData->UnlimitedLives() ? false : hub->playerData->isAtMaxLives();
  }
  Send(Screen::MapHUD, Rule::HUD, Method::updateLifeTimer, ScaleformArgs{timeRemaining, full});
  // Limited to the popup with the countdown, so that timer ticks do not pile up calls for a popup
  // screen that is showing something else or is absent.
  if (activePopup_ == PopUps::Popup::OutOfLivesTimer) {
    Send(Screen::PopUps, Rule::Movie, Method::updateLifeTimer, ScaleformArgs{timeRemaining});
  }
}
void ScaleformUI::SetNumberMessages(int32_t numMsg) { Send(Screen::MapHUD, Rule::HUD, Method::setNumMessages, ScaleformArgs{numMsg}); }
void ScaleformUI::HideMapBottomPanel(bool hide) { Send(Screen::MapHUD, Rule::HUD, Method::hideBottomPanel, ScaleformArgs{hide}); }

// Acts on whichever HUD exists, the game HUD first. With neither present nothing is queued, so the
// request has no effect on a HUD created later. The sound argument is ignored.
void ScaleformUI::SetQuickNav(bool show, bool /*supressSound*/) {
  if (gameHUD_) {
    HideBoosters(show);
  } else if (mapHUD_) {
    HideMapBottomPanel(show);
  }
}

void ScaleformUI::HidePopUpDressButton(bool hideButton) {
  Send(Screen::PopUps, Rule::Movie, Method::hideDressButton, ScaleformArgs{hideButton});
}
void ScaleformUI::ShowUpgradeLivesButton(bool showButton) {
  Send(Screen::PopUps, Rule::Movie, Method::showUpgradeLivesBtn, ScaleformArgs{showButton});
}
void ScaleformUI::SetPopupDetails(PopUps::Popup popupType, PopUps::CurrencyType currencyType) {
  Send(Screen::PopUps, Rule::Movie, Method::setCurrencyPanelDetails,
       ScaleformArgs{static_cast<int32_t>(popupType), static_cast<int32_t>(currencyType)});
}
// A message window takes the long overload because its text has to move to the second text
// argument; other popups get the text first and an empty second one.
void ScaleformUI::SetPopupDetails(PopUps::Popup popupType, const std::string& descriptionText) {
  if (popupType == PopUps::Popup::MessageWindow) {
    SetPopupDetails(popupType, descriptionText, "", false, 0);
    return;
  }
  Send(Screen::PopUps, Rule::Movie, Method::setPopupDetails,
       ScaleformArgs{static_cast<int32_t>(popupType), descriptionText, std::string()});
}
// Takes the texts by value because it may swap them before sending.
void ScaleformUI::SetPopupDetails(PopUps::Popup popupType, std::string descriptionText, std::string altText,
                                  bool enableAutoDismiss, int32_t displayTimeSeconds) {
  // These two popups receive a lone text in the alternative slot: ("Hello", "") is sent as ("",
  // "Hello"). If the caller supplies an alternative text, both stay where they are.
  if ((popupType == PopUps::Popup::MessageWindow || popupType == PopUps::Popup::ConfirmationDialog) && altText.empty()) {
    altText = std::exchange(descriptionText, std::string());
  }
  // A time below 1 falls back to 5 seconds, so 0 gives 5 while 8 stays 8. The timer call is issued
  // before the details, and if both have to wait the queue keeps that order.
  if (enableAutoDismiss) SetDisplayTimer(displayTimeSeconds < 1 ? 5 : displayTimeSeconds);
  Send(Screen::PopUps, Rule::Movie, Method::setPopupDetails,
       ScaleformArgs{static_cast<int32_t>(popupType), descriptionText, altText});
}
void ScaleformUI::SetDisplayTimer(int32_t seconds) { Send(Screen::PopUps, Rule::Movie, Method::startDisplayTimer, ScaleformArgs{seconds}); }
void ScaleformUI::SetReqNumOfHammers(int32_t currentHammers, int32_t requiredHammers) {
  Send(Screen::PopUps, Rule::Movie, Method::setReqNumOfHammers, ScaleformArgs{currentHammers, requiredHammers});
}

// Prepares the level data, asks the level windows for the menu, then shows the screen and records
// the new state. If the hub, the level info or the current level is missing it returns before
// changing anything, so the previous screen and state remain.
void ScaleformUI::DisplayLevelMenu(LevelWindows::LevelMenu levelMenu, int32_t numberOfStars) {
  GameData* hub = GameData::Instance();
  if (!hub || !hub->levelInfo) return;
  const Harrowind::TQV::LevelList::Data* level = hub->levelInfo->CurrentLevelData();
  if (!level) return;  // the selection is past the level list
  hub->skipCutscene = false;
  if (levelMenu == LevelWindows::LevelMenu::LevelSelect) {
    // Opening level select fulfils a pending wish to return there, so both flags are cleared to
    // keep it from being acted on again.
    ReturnToLevelSelect = false;
    ReturnToLevelSelectFromPurchase = false;
    static const char* const kTypes[] = {"ScoreAttack", "TimeAttack", "Mud", "Alchemy", "GrowCrops", "Feed", "Collect", "BossAttack"};
    int32_t type = 0;
    for (int32_t i = 0; i < 8; ++i) {
      // The position in the list is the type: "Mud" gives 2. A level without a type, or with one
      // not listed, keeps 0 and is treated as "ScoreAttack".
      if (level->lvType && *level->lvType == kTypes[i]) type = i;
    }
    // The boosters of the previous selection are cleaned up before those for this level are added,
    // and this happens ahead of displayMenu so that the level type is requested before the menu
    // that shows it.
    hub->CleanupPregameBoosters();
    SetLevelType(type, kTypes[type]);
    hub->AddPregameBoostersToSFUI();
  }
  // The last argument is false here and true in ShowEndGameUI, which otherwise sends the same
  // call.
  Send(Screen::LevelWindows, Rule::Movie, Method::displayMenu,
       ScaleformArgs{static_cast<int32_t>(levelMenu), numberOfStars, false});
  // Comes after the send, which may only have queued the call if the screen was not ready.
  ShowUI(Screen::LevelWindows);
  setScaleformState(gameStates::LevelWindows);
}

// Opens the keep-playing menu with no stars. Unlike DisplayLevelMenu it needs no level data and
// leaves the game state as it was.
void ScaleformUI::ShowEndGameUI() {
  Send(Screen::LevelWindows, Rule::Movie, Method::displayMenu,
       ScaleformArgs{static_cast<int32_t>(LevelWindows::LevelMenu::KeepPlaying), 0, true});
  ShowUI(Screen::LevelWindows);
}

// Only the name reaches the screen; the number is accepted but not used.
void ScaleformUI::SetLevelType(int32_t /*levelType*/, const std::string& levelTypeName) {
  Send(Screen::LevelWindows, Rule::Movie, Method::setLevelType, ScaleformArgs{levelTypeName});
}

// Values 0 to 3 pass unchanged and anything else becomes 5: 2 stays 2, while 4 and -1 both give 5.
int32_t ScaleformUI::ConvertToUIBoosterType(BoosterInfo::BoosterType type) {
  const int32_t value = static_cast<int32_t>(type);
  return value >= 0 && value <= 3 ? value : 5;
}

// Flattens the three boosters into 12 arguments, four for each in the order type, remaining uses,
// disabled, unlock level. The second booster thus starts at index 4, and a changed order or count
// would shift what the screen reads.
void ScaleformUI::SetAvailableBoosters(const std::array<BoosterView, 3>& views) {
  ScaleformArgs args;
  for (const BoosterView& view : views) {
    args.emplace_back(ConvertToUIBoosterType(view.BoosterType));
    args.emplace_back(view.RemainingUses);
    args.emplace_back(view.Disabled);
    args.emplace_back(view.UnlockLevel);
  }
  Send(Screen::LevelWindows, Rule::Movie, Method::setAvailableBoosters, std::move(args));
}

void ScaleformUI::HideTutorial(bool /*useDedicatedMovie*/) {
  // The flags drop at once, even if the hide call still has to wait in the queue, so callers stop
  // treating the tutorial as visible immediately.
  veilVisible_ = false;
  tutorialShowing_ = false;
  Send(Screen::Tutorial, Rule::Movie, Method::hideMenuFromCorvane);
}
void ScaleformUI::AdvanceTutorial() { Send(Screen::Tutorial, Rule::Movie, Method::advanceTutorial); }

void ScaleformUI::SetLoadingPercentage(int32_t percentage) {
  Send(Screen::Loading, Rule::Presence, Method::setLoadingPercentage, ScaleformArgs{percentage});
}
void ScaleformUI::SetLoadingText(const std::string& loadText) {
  Send(Screen::Loading, Rule::Presence, Method::setLoadingText, ScaleformArgs{loadText});
}

// Calls the touched screen directly when nothing is waiting; otherwise the registration joins the
// queue so that it does not overtake earlier calls. The queued form keeps just the screen's type,
// not the reference passed in.
void ScaleformUI::RegisterScaleformTouch(IScaleformCallInvoker& touchedUI) {
  if (queuedCalls_.empty()) {
    const ScaleformArgs args{int32_t{0}};
    touchedUI.CallScaleformMethod("registerTouch", &args);
  } else {
    QueueCall(touchedUI.UIType(), Method::registerTouch, ScaleformArgs{int32_t{0}});
  }
}

// --- game state

void ScaleformUI::setScaleformState(gameStates cS) {
  gameState_ = cS;
  Engine::Debug::Log("New ScaleformState=" + StateName(cS));
}
// From WorldMap, pushing InGame saves WorldMap; pushing MessageCenter next saves InGame and
// WorldMap is forgotten.
void ScaleformUI::pushScaleformState(gameStates cS) {
  lastState_ = gameState_;
  gameState_ = cS;
  Engine::Debug::Log("PUSH ScaleformState=" + StateName(cS));
}
// The saved state is kept after the pop, so popping twice in a row gives the same state both
// times.
void ScaleformUI::popScaleformState() {
  gameState_ = lastState_;
  Engine::Debug::Log("POP ScaleformState=" + StateName(gameState_));
}

// --- popups

void ScaleformUI::ShowPopup(PopUps::Popup popupType, const void* owner, int32_t /*analyticsLevel*/) {
  ResetPopupResult();
  popupOwner_ = owner;
  activePopup_ = popupType;
  ShowUI(Screen::PopUps);
  // Queued even when the screen could take it now, so it lines up behind calls already waiting,
  // such as the details sent for this popup.
  QueueCall(Screen::PopUps, Method::displayMenu, ScaleformArgs{static_cast<int32_t>(activePopup_)});
  if (!popUps_) {
    ShowUI(Screen::PopUps);
  } else {
    // Withdraws a close request left from an earlier popup, which would otherwise still stand
    // against the new one.
    popUps_->closePopupRequested = false;
    if (!popUps_->isVisible) popUps_->isVisible = true;
  }
  isPopupAnimFinished_ = false;
}

// Only starts the closing. The hide call skips the queue, and activePopup_ and the owner stay set
// until PopUpFinishedHiding runs. False means there was no popup component to ask; true does not
// say that the movie accepted the call.
bool ScaleformUI::HidePopup() {
  if (!popUps_) return false;
  Deliver(*popUps_, ScaleformCall(Screen::PopUps, Method::hideMenuFromCorvane));
  blockUITimer_ = 0.4f;
  return true;
}

// Completes the close: clears the popup state, holds input back and, if a popup was remembered,
// opens it.
void ScaleformUI::PopUpFinishedHiding() {
  if (!popUps_) return;
  // Must run before activePopup_ is cleared below, as it compares with the popup that is closing.
  // Without it that popup would reopen itself.
  if (returnToPopup_ == activePopup_) returnToPopup_ = PopUps::Popup::None;
  hidingPopup_ = true;
  popupOwner_ = nullptr;
  activePopup_ = PopUps::Popup::None;
  isPopupAnimFinished_ = true;
  EnableUIInput(false, Screen::None);
  enableUIWhenReady_ = true;
  activeUI &= ~static_cast<int32_t>(Screen::PopUps);
  if (returnToPopup_ == PopUps::Popup::None) return;
  // Sent before ShowPopup queues the display, so that the shop has its currency when it opens.
  if (returnToPopup_ == PopUps::Popup::CurrencyShop) SetPopupDetails(PopUps::Popup::CurrencyShop, currencyShopType_);
  // The level gate's hammer count would read the map zone before the first locked gate, and
  // that gate is always the first: there is no zone to read, so the popup opens without it.
  ShowPopup(returnToPopup_, 0);
  // Cleared only now, because the steps above still read it. Leaving it set would reopen the popup
  // after the next close.
  returnToPopup_ = PopUps::Popup::None;
}

// A popup without an entry is returned as its number, and no open popup gives "None", so the
// result is not empty.
std::string ScaleformUI::GetActivePopup() const {
  static const std::map<PopUps::Popup, const char*> kNames = {
      {PopUps::Popup::CurrencyShop, "CurrencyShop"}, {PopUps::Popup::Settings, "Settings"},
      {PopUps::Popup::MessageCenter, "MessageCenter"}, {PopUps::Popup::GetMoreLives, "GetMoreLives"},
      {PopUps::Popup::OutOfLivesTimer, "OutOfLivesTimer"}, {PopUps::Popup::PurchaseWindow, "PurchaseWindow"},
      {PopUps::Popup::LevelGate, "LevelGate"}, {PopUps::Popup::ItemsHelp, "ItemsHelp"},
      {PopUps::Popup::LevelGateCompleted, "LevelGateCompleted"}, {PopUps::Popup::EpisodeComplete, "EpisodeComplete"},
      {PopUps::Popup::IntroMessage, "IntroMessage"}, {PopUps::Popup::MessageWindow, "MessageWindow"},
      {PopUps::Popup::ConfirmationDialog, "ConfirmationDialog"}, {PopUps::Popup::LevelTypesWindow, "LevelTypesWindow"},
      {PopUps::Popup::UnlockBoosters, "UnlockBoosters"}, {PopUps::Popup::TutorialMessage, "TutorialMessage"},
      {PopUps::Popup::HelpMenu, "HelpMenu"}, {PopUps::Popup::EULA, "EULA"}, {PopUps::Popup::WhatsNew, "WhatsNew"},
      {PopUps::Popup::Facebook, "Facebook"}, {PopUps::Popup::StarterPack, "StarterPack"},
      {PopUps::Popup::OutOfMoves, "OutOfMoves"}, {PopUps::Popup::EndGame, "EndGame"}, {PopUps::Popup::None, "None"}};
  auto it = kNames.find(activePopup_);
  return it != kNames.end() ? it->second : std::to_string(static_cast<int32_t>(activePopup_));
}
