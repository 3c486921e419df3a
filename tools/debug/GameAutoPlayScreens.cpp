/*
 * Lets an auto-player see and work the game's screens: the questions report what is up, and the
 * actions click a button, publish a message or set a flag. Popups, menu, HUD and level are looked
 * up afresh on each call, as they come and go between ticks; the loading panel's reference is
 * kept. The actions for claiming, trying again, finishing early and declining an offer check the
 * top popup's kind once more, so a late call does nothing on another screen.
 */
#include "tools/debug/GameAutoPlayScreens.h"

#include <algorithm>
#include <map>
#include <string>

#include "events/engine/TQVEventManager.h"
#include "events/kinds/TQVEndGameLoop.h"
#include "models/habitats/HabitatManager.h"
#include "habitats/views/HabitatPopups.h"
#include "matchthree/play/MatchThreeFinale.h"
#include "matchthree/play/MatchThreeGame.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/ui/Button.h"
#include "platform/rx/MessageBroker.h"
#include "session/account/AccountService.h"
#include "session/hub/GameData.h"
#include "session/hub/LoadingScreen.h"
#include "ui/framework/popups/MessageBox.h"
#include "ui/framework/popups/MessageBoxHelper.h"
#include "ui/framework/popups/UILockHandler.h"
#include "ui/framework/popups/UIPopupManager.h"
#include "ui/framework/rewardpanels/UIRewardPanelHandler.h"
#include "ui/legacy/LoadingSF.h"
#include "ui/level/hud/GameHUDSF.h"
#include "ui/level/loss/LevelTryagainPopup.h"
#include "ui/level/start/GoalsToasty.h"
#include "ui/level/start/LevelStartPopup.h"
#include "ui/level/win/LevelCompletePopup.h"
#include "ui/mainmenu/MainMenuPopup.h"
#include "collectibles/MiniGamePopups.h"

namespace Harrowind::TQV {

namespace {

// Null both when no popup manager is current and when it reports no popup; the callers treat the
// two alike.
UISystem::UIBasePopup* Top() {
  UISystem::UIPopupManager* manager = UISystem::UIPopupManager::Current();
  return manager != nullptr ? manager->getTopMostPopup(false) : nullptr;
}

// The level controller of the running level, as the level keeps it: a search of every component
// would cost a walk of the scene each tick.
MatchThree::MatchThreeGame* LevelController() {
  // A controller whose object is inactive counts as no level, so the finale and replay calls do
  // nothing then.
  MatchThree::MatchThreeGame* game = MatchThree::MatchThreeGame::Instance();
  return game != nullptr && game->gameObject()->activeInHierarchy() ? game : nullptr;
}

// None means there is no popup at all; a popup the table does not know is Other. A result other
// than None therefore proves the pointer is not null.
AutoPlayPopup KindOf(const UISystem::UIBasePopup* popup) {
  return popup != nullptr ? GameAutoPlayScreens::PopupKind(popup->ClassName()) : AutoPlayPopup::None;
}

}  // namespace

// The class name is first turned into the popup's address, and the table is keyed by that address,
// so a new entry must use the address and not the class name.
AutoPlayPopup GameAutoPlayScreens::PopupKind(const std::string& className) {
  const std::string address = UISystem::UIPopupManager::GetPopupAddress(className);
  static const std::map<std::string, AutoPlayPopup, std::less<>> kinds = {
      {"LevelStartPopup", AutoPlayPopup::LevelStart},
      {"LevelCompletePopup", AutoPlayPopup::LevelComplete},
      {"LevelTryagainPopup", AutoPlayPopup::TryAgain},
      {"OutofMovesPopup", AutoPlayPopup::OutOfMoves},
      {"DailyBonusPopup", AutoPlayPopup::DailyBonus},
      {"EpisodeCompletePopup", AutoPlayPopup::EpisodeComplete},
      {"ForceCompletePopup", AutoPlayPopup::ForceComplete},
      {"HabitatRewardsPopup", AutoPlayPopup::HabitatRewards},
      {"StoryPopup", AutoPlayPopup::Story},
      {"CollectionCompletedPopup", AutoPlayPopup::CollectionCompleted},
      {"OneTimeOfferPopup", AutoPlayPopup::OneTimeOffer},
  };
  if (const auto it = kinds.find(address); it != kinds.end()) return it->second;
  // Variants of the start popup are matched by their ending: an address such as
  // "EventLevelStartPopup" is not in the table but still counts as LevelStart.
  return address.ends_with("LevelStartPopup") ? AutoPlayPopup::LevelStart : AutoPlayPopup::Other;
}

// All the conditions must hold, since a button can be enabled while its object is hidden. Null is
// allowed and gives false, so callers can pass an unset reference.
bool GameAutoPlayScreens::IsInteractable(const Engine::Button* button) {
  return button != nullptr && button->gameObject()->activeInHierarchy() && button->enabled() &&
         button->IsInteractable();
}

std::string GameAutoPlayScreens::ActiveScene() const { return Engine::SceneManager::GetActiveScene().name(); }

bool GameAutoPlayScreens::LoadingScreenUp() const {
  // A load is under way until its screen starts to hide; the panel stays up through its last
  // fill of the bar and turns itself off after.
  const ::GameData* data = ::GameData::Instance();
  const LoadingScreen* load = data != nullptr ? data->load() : nullptr;
  if (load != nullptr && load->LoadingNewScene()) return true;
  // The scene is searched only while the reference is empty. Having found the panel does not mean
  // it is showing, so its active state is asked on each call.
  if (!loadingPanel_) loadingPanel_ = Engine::Object::FindObjectOfType<LoadingSF>(true);
  return loadingPanel_ && loadingPanel_->gameObject()->activeInHierarchy();
}

AutoPlayPopup GameAutoPlayScreens::TopPopup() const {
  return KindOf(Top());
}

bool GameAutoPlayScreens::TopIsErrorPopup() const {
  const UISystem::UIBasePopup* top = Top();
  const UISystem::UIPopupManager* manager = UISystem::UIPopupManager::Current();
  if (top == nullptr || manager == nullptr) return false;
  // The manager's error list holds addresses, so the class name has to be translated before the
  // search.
  const std::string address = UISystem::UIPopupManager::GetPopupAddress(top->ClassName());
  return std::find(manager->errorPopups.begin(), manager->errorPopups.end(), address) != manager->errorPopups.end();
}

// By the popup's instance number, never its address: a popup opened where a closed one was (the
// second of two habitat rewards) would be taken for the first and never be closed.
uintptr_t GameAutoPlayScreens::TopPopupId() const {
  const UISystem::UIBasePopup* popup = Top();
  // 0 stands for no popup. The cast may change how a negative number looks, but equal ids stay
  // equal, and comparing is what ClearOneUILock does with them.
  return popup != nullptr ? static_cast<uintptr_t>(popup->GetInstanceID()) : 0;
}

// Without a popup manager nothing can be waiting, so the count is 0.
int32_t GameAutoPlayScreens::ScheduledPopupCount() const {
  UISystem::UIPopupManager* manager = UISystem::UIPopupManager::Current();
  return manager != nullptr ? manager->ScheduledPopupCount() : 0;
}

// Tries the gentlest way out first: the mini-game's skip button, then the back button's own
// handling where the popup has one, and otherwise the close click.
void GameAutoPlayScreens::CloseTopPopup() {
  UISystem::UIBasePopup* popup = Top();
  if (popup == nullptr) return;
  // The mini-game's offer is skipped, which ends the key window and brings the play button back.
  if (auto* start = popup->gameObject()->GetComponent<MiniGameStartPopup>(); start != nullptr && start->skipButton) {
    start->skipButton->onClick.Invoke();
    return;
  }
  if (popup->BackButtonType != UISystem::EBackButtonType::None) popup->CloseOnBackButton();
  else popup->ClosePopupClicked();
}

// Goes straight to the popup's own close, passing by the skip button and the back-button handling
// that CloseTopPopup goes through.
void GameAutoPlayScreens::ClosePopupDirectly() {
  if (UISystem::UIBasePopup* popup = Top()) popup->ClosePopup();
}

bool GameAutoPlayScreens::TopCloseButtonInteractable() const {
  UISystem::UIBasePopup* popup = Top();
  return popup != nullptr && IsInteractable(popup->closeButton.get());
}

// Clicks without asking whether the button takes input; TopCloseButtonInteractable answers that
// question.
void GameAutoPlayScreens::PressTopCloseButton() {
  UISystem::UIBasePopup* popup = Top();
  if (popup != nullptr && popup->closeButton) popup->closeButton->onClick.Invoke();
}

bool GameAutoPlayScreens::UILocked() const { return UILockHandler::IsLocked(); }

// Deals with at most one lock a call and returns true when it acted, so the game can react before
// the next call. The caller keeps lastPopup between calls: it holds the id of the popup closed
// last, which is passed over while its lock is still there. With locks from popups 41 and 42 and
// lastPopup at 41, the call closes 42 and stores 42.
bool GameAutoPlayScreens::ClearOneUILock(uintptr_t& lastPopup) {
  const std::vector<UILockHandler*> list = UILockHandler::locks();
  // A reward panel waiting for its tap is tapped first.
  for (UILockHandler* lock : list) {
    auto* panel = lock != nullptr ? lock->gameObject()->GetComponent<UI::UIRewardPanelHandler>() : nullptr;
    if (panel == nullptr || !IsInteractable(panel->buttonWaitUntilTap.get())) continue;
    Engine::Button* tap = panel->buttonWaitUntilTap.get();
    tap->onClick.Invoke();
    // Turned off after the tap, so the next call passes this panel by and can reach the other
    // locks.
    tap->SetInteractable(false);
    return true;
  }
  for (UILockHandler* lock : list) {
    if (lock == nullptr) continue;
    auto* popup = lock->gameObject()->GetComponent<UISystem::UIBasePopup>();
    // A lock that belongs to no popup cannot be closed here, so it is skipped and never makes the
    // call return true.
    if (popup == nullptr || static_cast<uintptr_t>(popup->GetInstanceID()) == lastPopup) continue;
    lastPopup = static_cast<uintptr_t>(popup->GetInstanceID());
    if (popup->BackButtonType != UISystem::EBackButtonType::None) popup->CloseOnBackButton();
    else popup->ClosePopupClicked();
    return true;
  }
  return false;
}

namespace {

// The keys are complete: the menu offers the mini-game in place of the play button.
bool MiniGameOffered(const MainMenuPopup& menu) {
  // The frame must be showing as well as the button being ready, as either alone does not mean the
  // offer stands.
  return menu.miniGameButtonFrame && menu.miniGameButtonFrame->activeInHierarchy() &&
         GameAutoPlayScreens::IsInteractable(menu.miniGameButton.get());
}

}  // namespace

bool GameAutoPlayScreens::MainMenuTakesInput() const {
  const MainMenuPopup* menu = MainMenuPopup::Instance();
  // The offer takes the play button's place, so waiting for the play button alone would hold the
  // auto-player up for as long as the offer stands.
  return menu != nullptr && menu->IsMainMenuInputEnabled() && (menu->IsPlayButtonInputEnabled() || MiniGameOffered(*menu));
}

// Leads to one of two screens. After the mini-game's offer, CloseTopPopup finds the skip button,
// and the next press can reach the level.
void GameAutoPlayScreens::PressPlay() {
  MainMenuPopup* menu = MainMenuPopup::Instance();
  if (menu == nullptr) return;
  // The mini-game's start popup opens; the player skips it and plays on.
  if (MiniGameOffered(*menu)) menu->miniGameButton->onClick.Invoke();
  else menu->OnClickedPlay();
}

void GameAutoPlayScreens::PressLevelStart() {
  // The start is announced as a message, so no popup is looked up and nothing is checked here.
  Rx::MessageBroker::Default().Publish(LevelStartPopup::PressStartLevelButton{});
}

bool GameAutoPlayScreens::LevelHudReady() const {
  const GameHUDSF* hud = GameHUDSF::Instance();
  // The goals toast opens play over the board, up to the end of its closing; a level ended under
  // it would never be seen.
  return hud != nullptr && hud->levelHudPanel && hud->levelHudPanel->enabled() && !GoalsToasty::AnyShown();
}

bool GameAutoPlayScreens::FinaleRunning() const {
  const MatchThree::MatchThreeGame* game = LevelController();
  // The state machine is asked only for a level that has an end-game mode and has created the
  // machine.
  if (game == nullptr || !game->HasEndGameMode() || !game->FinaleStateFSM) return false;
  const MatchThree::FinaleState state = game->FinaleStateFSM->GetState();
  // Both ends of the sequence count as not running: None before it begins and Finish once it is
  // over.
  return state != MatchThree::FinaleState::None && state != MatchThree::FinaleState::Finish;
}

void GameAutoPlayScreens::SkipFinale() {
  if (MatchThree::MatchThreeGame* game = LevelController()) game->SkipFinale();
}

void GameAutoPlayScreens::ClaimLevelComplete() {
  UISystem::UIBasePopup* top = Top();
  // Also covers an empty screen, as KindOf gives None for null, so the pointer can be used below.
  if (KindOf(top) != AutoPlayPopup::LevelComplete) return;
  if (auto* popup = top->gameObject()->GetComponent<LevelCompletePopup>()) popup->Claim();
}

void GameAutoPlayScreens::PressTryAgain() {
  UISystem::UIBasePopup* top = Top();
  if (KindOf(top) != AutoPlayPopup::TryAgain) return;
  if (auto* popup = top->gameObject()->GetComponent<LevelTryagainPopup>(); popup != nullptr && popup->tryAgain)
    popup->tryAgain->onClick.Invoke();
}

// Only sets a flag on the running level, which ReplayPending reads back. False means no level is
// active and nothing was set.
bool GameAutoPlayScreens::ReplayLevelInPlace() {
  MatchThree::MatchThreeGame* game = LevelController();
  if (game == nullptr) return false;
  game->replayLevel = true;
  return true;
}

bool GameAutoPlayScreens::ReplayPending() const {
  const MatchThree::MatchThreeGame* game = LevelController();
  return game != nullptr && game->replayLevel;
}

namespace {

// The force-complete popup on top, or none.
ForceCompletePopup* TopForceComplete() {
  // AutoFinishEnabled and PressAutoFinish both go through this lookup, so they agree on which
  // popup they mean.
  UISystem::UIBasePopup* top = Top();
  return KindOf(top) == AutoPlayPopup::ForceComplete ? top->gameObject()->GetComponent<ForceCompletePopup>() : nullptr;
}

}  // namespace

bool GameAutoPlayScreens::AutoFinishEnabled() const {
  const ForceCompletePopup* popup = TopForceComplete();
  return popup != nullptr && IsInteractable(popup->autoFinishButton.get());
}

void GameAutoPlayScreens::PressAutoFinish() {
  if (ForceCompletePopup* popup = TopForceComplete(); popup != nullptr && popup->autoFinishButton) popup->autoFinishButton->onClick.Invoke();
}

// Declining can take several calls: one clicks the offer's close button, and a later one, once the
// question is up, answers yes.
void GameAutoPlayScreens::DeclineOneTimeOffer() {
  UISystem::UIBasePopup* top = Top();
  if (KindOf(top) != AutoPlayPopup::OneTimeOffer) return;
  // The question stands outside the popup stack, over the offer.
  if (::MessageBox* box = Engine::Object::FindObjectOfType<::MessageBox>()) {
    if (IsInteractable(box->YesButton.get())) box->YesButton->onClick.Invoke();
    // Returns even when the yes button is not ready yet, so the offer's close button is not
    // clicked again beneath the question.
    return;
  }
  if (IsInteractable(top->closeButton.get())) top->closeButton->onClick.Invoke();
}

namespace {

// May give null, which the callers read as no loop: it is then neither entered, completed nor
// ahead.
EventSystem::TQVEndGameLoop* Loop() {
  return EventSystem::TQVEventManager::Get<EventSystem::TQVEndGameLoop>(EventSystem::TQVEventType::EndGameLoop);
}

}  // namespace

bool GameAutoPlayScreens::InEndGameLoopHabitat() const {
  return Loop() != nullptr && HabitatManager::IsCurrentHabitat("EGL");
}

bool GameAutoPlayScreens::EndGameLoopCompleted() const {
  const EventSystem::TQVEndGameLoop* loop = Loop();
  return loop != nullptr && loop->IsExceededLimit();
}

bool GameAutoPlayScreens::EndGameLoopAhead() const {
  // The thank-you popup offers the loop only outside the kid-safe mode, and its info popup enters
  // only a loop that is not running yet and has its leaderboard.
  const EventSystem::TQVEndGameLoop* loop = Loop();
  // The null check has to stand before the two calls on the loop; a loop already activated is no
  // longer ahead.
  return LevelCapReached() && !AccountService::KidSafeActive() && loop != nullptr && !loop->IsActivated() && loop->IsValid();
}

bool GameAutoPlayScreens::LevelCapReached() const {
  ::GameData* data = ::GameData::Instance();
  const auto levels = data != nullptr ? data->GetLevelInfo() : nullptr;
  // Without game data or level info the cap counts as not reached, which makes EndGameLoopAhead
  // false as well.
  return levels != nullptr && levels->ReachedLevelCap();
}

void GameAutoPlayScreens::ShowMessageBox(const std::string& title, const std::string& message) {
  MessageBoxHelper::Show(title, message, nullptr);
}

}  // namespace Harrowind::TQV
