// The menu's life: creation, the start routine, entering on the world map's ready message, the
// start-up popups, the post-level story and the home HUD.
#include "session/ports/AnalyticsPort.h"
#include "ui/mainmenu/MainMenuPopup.h"
#include "ui/mainmenu/areas/MainMenuAreas.h"

#include <memory>
#include <string>
#include <utility>

#include "models/habitats/HabitatManager.h"
#include "models/habitats/HabitatMessages.h"
#include "platform/engine/Debug.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/rx/MessageBroker.h"
#include "session/account/AccountService.h"
#include "session/hub/ArgBundle.h"
#include "session/hub/GameData.h"
#include "session/hub/ITutorialManager.h"
#include "session/hub/UpdateUserProperties.h"
#include "session/hub/GameManager.h"
#include "session/player/LevelInfo.h"
#include "session/player/PlayerData.h"
#include "session/ports/ContentDownloadsPort.h"
#include "tuning/build/BuildInfo.h"
#include "tuning/localization/LanguageChange.h"
#include "tuning/titledata/TuningData.h"
#include "tuning/tables/Story.h"
#include "tuning/tables/TitleConstants.h"
#include "tuning/tables/WatchVideoLimit.h"
#include "ui/framework/actions/ActionNodeEvent.h"
#include "ui/framework/popups/UILockHandler.h"
#include "ui/framework/popups/UIPopupManager.h"
#include "ui/framework/scenes/SceneInitializers.h"
#include "ui/level/start/LevelStartTemplates.h"
#include "ui/mainmenu/schedule/StartupPopupController.h"

namespace Harrowind::TQV {

namespace {

UISystem::UIPopupManager* Popups() { return UISystem::UIPopupManager::Current(); }

}  // namespace

// A missing container reads as disabled, and the setter then does nothing.
bool MainMenuPopup::IsPlayButtonInputEnabled() const {
  return playButtonContainer && playButtonContainer->blocksRaycasts;
}
void MainMenuPopup::SetPlayButtonInputEnabled(bool on) {
  if (playButtonContainer) playButtonContainer->blocksRaycasts = on;
}
bool MainMenuPopup::IsMainMenuInputEnabled() const {
  return mainMenuInputBlocker && mainMenuInputBlocker->blocksRaycasts;
}
// Despite the member's name, true lets the menu take input: StartSequence passes false and
// OnSceneReady passes true. This switch is separate from the play button's, which opens on its own
// conditions.
void MainMenuPopup::SetMainMenuInputEnabled(bool on) {
  if (mainMenuInputBlocker) mainMenuInputBlocker->blocksRaycasts = on;
}

void MainMenuPopup::Awake() {
  SingletonMono::Awake();
  // A duplicate stops here, so it neither replaces the menu registered on GameManager nor listens
  // for downloads. Start makes the same test.
  if (Instance() != this) return;
  GameManager* app = GameManager::Instance();
  if (app != nullptr) app->mainMenuPopup = gameObject();
  if (UISystem::UIPopupManager* popups = Popups()) popups->dismissAllOpenPopups();
  if (auto* downloads = Ports::ContentDownloads().DownloadComplete()) {
    // A download can finish after the menu is gone, so the handler holds a reference that it
    // tests. The token is kept for OnDestroy, which removes the handler.
    const Engine::Ref<MainMenuPopup> self(this);
    downloadToken_ = downloads->Add([self](System::Guid guid, bool success) {
      if (self) self->OnRemoteDownloadComplete(guid, success);
    });
  }
  // The kid-safe mode is applied in several places: here for shop and leaderboard, in
  // StartSequence for the sale tag, and in RefreshHud for the player ID and the Facebook button.
  if (AccountService::KidSafeActive()) {
    for (const auto& tab : {tabLeaderBoard, tabLeaderBoard_EGL})
      if (tab) tab->SetActive(false);
    for (const auto& button : {shopButton, leaderboardButton})
      if (button) button->gameObject()->SetActive(false);
  }
}

void MainMenuPopup::Start() {
  if (Instance() != this) return;
  // The menu's visit starts a new analytics session and refreshes the user properties.
  Ports::Analytics().ResetAnalyticsSession("Main_Menu");
  Rx::MessageBroker::Default().Publish(UpdateUserProperties{true});
  StartRoutine(StartSequence());
}

// Everything up to the co_await runs in one go: input is closed, the play button is chosen and the
// messages are subscribed to. The routine then sleeps until OnStartupPopupsDone has raised
// startupDone_, which depends on the world map's message reaching OnSceneReady.
Engine::Routine MainMenuPopup::StartSequence() {
  SetMainMenuInputEnabled(false);
  SetPlayButtonInputEnabled(false);
  SetAnimationTrigger(baseAnimator.get(), "Open");
  SetAnimationTrigger(coinsHudAnimator.get(), "Open");
  if (tabSetting) tabSetting->SetActive(false);
  if (heartUnlimitedContainer) heartUnlimitedContainer->SetActive(true);
  // Has to come before CheckBossLevel and RefreshHud, which both work on CurrentHabitat.
  ReadCurrentHabitat();
  // Settles which button, frame and label are current, so that RefreshHud below writes to the
  // right label.
  if (!CheckBonusLevel()) CheckLevelDifficulty();
  WireButtons();
  // The handlers in this routine capture the menu directly. AddTo ties each subscription to the
  // menu's life, so none of them runs on a destroyed menu.
  Rx::MessageBroker::Default()
      .Receive<SeasonalDecorationEnter>()
      .Subscribe([this](const SeasonalDecorationEnter&) {
        if (bottomHud) bottomHud->SetActive(false);
        if (playButtonContainer)
          if (auto* rect = dynamic_cast<Engine::RectTransform*>(playButtonContainer->transform()))
            rect->SetAnchoredPosition({0.0f, 0.0f});
      })
      .AddTo(this);
  Rx::MessageBroker::Default()
      .Receive<LanguageChange::LanguageChanged>()
      .Subscribe([this](const LanguageChange::LanguageChanged&) {
        // The labels hold finished text, not keys, so a change of language has to build them
        // again.
        RefreshHud();
        CheckLeaderboardAvailable();
      })
      .AddTo(this);
  // The play button takes touches once the habitat behind it is shown; a habitat the map cannot
  // show sends no message, so then there is nothing to wait for.
  Rx::MessageBroker::Default()
      .Receive<HabitatProgress::HabitatInitializedEvent>()
      .Subscribe([this](const HabitatProgress::HabitatInitializedEvent&) { SetPlayButtonInputEnabled(true); })
      .AddTo(this);
  if (!HabitatManager::AwaitsHabitatMap()) SetPlayButtonInputEnabled(true);
  HomeButtonClick();
  // Inside the end-game loop's habitat its exit button offers the way out.
  const bool inLoop = HabitatManager::IsCurrentHabitat(std::string("EGL"));
  if (EGLExitButtonContainer) EGLExitButtonContainer->SetActive(inLoop);
  if (EGLExitButton && inLoop) {
    // Earlier listeners are removed first, so one tap opens one popup.
    EGLExitButton->onClick.RemoveAllListeners();
    EGLExitButton->onClick.AddListener([] {
      if (auto* popups = UISystem::UIPopupManager::Current())
        popups->ShowPopup("Harrowind.TQV.EndGameLoopExitPopup", nullptr, nullptr, false);
    });
  }
  CheckBossLevel();
  const auto& saleRuns = StartupPopupController::Hooks().isWeekendSaleRunning;
  // The hook may be unset, so it is tested before it is called. In kid-safe mode it isn't asked at
  // all.
  const bool saleActive = !AccountService::KidSafeActive() && saleRuns && saleRuns();
  if (saleActive) Engine::Debug::Log("Sale Active");
  if (saleTag) saleTag->SetActive(saleActive);
  CheckHabitatCompletion();
  Rx::MessageBroker::Default()
      .Receive<HabitatListViewEvents::HabitatListShowCompletedHabitat>()
      .Subscribe([this](const HabitatListViewEvents::HabitatListShowCompletedHabitat& e) { ShowCompletedHabitatView(e.habitatId); })
      .AddTo(this);
  // Has to be cleared before the subscription below. With nothing to grant or show, OnSceneReady
  // raises it within the same call, and clearing it afterwards would leave the wait below without
  // an end.
  startupDone_ = false;
  Rx::MessageBroker::Default()
      .Receive<SceneInitializerWorldMap::SceneInitializerWorldMapComplete>()
      .Subscribe([this](const SceneInitializerWorldMap::SceneInitializerWorldMapComplete&) { OnSceneReady(); })
      .AddTo(this);
  RefreshHud();
  // Both conditions are needed: the start-up popups can be done while the popup manager still
  // works through a schedule. A missing manager counts as having none.
  co_await Engine::Wait::Until([this] {
    const UISystem::UIPopupManager* popups = Popups();
    return startupDone_ && (popups == nullptr || !popups->IsScheduleRunning());
  });
  Rx::MessageBroker::Default().Publish(UpdateEventPanels{});
  // The prize wheel's level limits are those of the level the player goes on to.
  const GameData* hub = GameData::Instance();
  const TuningData* store = TuningData::InstanceOrNull();
  if (const auto limits = store ? store->Get<WatchVideoLimit>() : nullptr; limits && hub && hub->levelInfo)
    limits->AssaignDwimbleWheelLevelLimit(hub->levelInfo->SelectedLevelIndex() + 1);
}

void MainMenuPopup::OnSceneReady() {
  if (areasController) areasController->Initialize();
  SetMainMenuInputEnabled(true);
  // The delivered purchases are granted first; the start-up popups begin once they are, and an
  // empty queue goes on at once, before the menu counts as entered.
  if (processRestoredPurchases) {
    const Engine::Ref<MainMenuPopup> self(this);
    processRestoredPurchases([self] {
      if (MainMenuPopup* menu = self.get()) menu->OnRestoredPurchasesDone();
    });
  } else {
    OnRestoredPurchasesDone();
  }
  // From here on OnApplicationPause reacts when the player returns to the app.
  isEntered = true;
}

// Without a controller the menu goes on directly. If the callback weren't run in that case,
// startupDone_ would stay false and StartSequence would keep waiting.
void MainMenuPopup::OnRestoredPurchasesDone() {
  const Engine::Ref<MainMenuPopup> self(this);
  const auto done = [self] {
    if (MainMenuPopup* menu = self.get()) menu->OnStartupPopupsDone();
  };
  if (startupPopupController) startupPopupController->TriggerPopups(done);
  else done();
}

void MainMenuPopup::OnStartupPopupsDone() {
  // Releases the wait in StartSequence once no popup schedule is running.
  startupDone_ = true;
  if (GameManager* app = GameManager::Instance()) app->initialPopupsCompleted = true;
  CheckPostLevelStory();
  IsInitialized = true;
}

// Plays the story of the level just won or, if there is none to play, goes on to the sticker
// stories. With 9 as the highest completed level the key is "Post_Level10".
void MainMenuPopup::CheckPostLevelStory() {
  GameData* hub = GameData::Instance();
  if (hub == nullptr || !hub->levelInfo || !hub->playerData) return;
  const std::string key = "Post_Level" + std::to_string(hub->levelInfo->GetHighestLevelComplete() + 1);
  // True is taken as already seen, whatever the getter's name suggests, and keeps the story from
  // playing again.
  const bool seen = hub->playerData->GetStoryAvaliable(key);
  Engine::Debug::Log("Check Post Story : " + key + " = " + (seen ? "True" : "False"));
  const auto constants = TuningData::Instance().Get<TitleConstants>();
  // Without the constants the bound is 0, which any selected index from 0 up passes.
  const int32_t unlock = constants ? constants->BossNarativeUnlockLevel : 0;
  GameManager* app = GameManager::Instance();
  // The bound is exclusive: with an unlock level of 20, index 19 gives 20 and holds the story
  // back, while index 20 gives 21 and lets it through. CheckStory stands last because it is the
  // call that acts, so it runs only when all other conditions hold.
  if (!seen && unlock < hub->levelInfo->SelectedLevelIndex() + 1 && app != nullptr && app->CheckStory(key, nullptr)) return;
  CheckStickerStory([key] {
    if (ITutorialManager* tutorial = ITutorialManager::Current()) tutorial->Trigger(TutorialTriggerType::endStoryDialog, key);
  });
}

// The completion step runs the menu's onCompletedHabitat hook first and the caller's callback
// second. The callback runs even if the menu has gone by then. Without stickerStories both run at
// once, inside this call.
void MainMenuPopup::CheckStickerStory(std::function<void()> onComplete) {
  const Engine::Ref<MainMenuPopup> self(this);
  auto done = [self, onComplete] {
    if (self && self->onCompletedHabitat) self->onCompletedHabitat();
    if (onComplete) onComplete();
  };
  if (!stickerStories) {
    done();
    return;
  }
  stickerStories->CheckPlayRewardPresentations(done);
}

// Does nothing while episodeComplete is set. HideHomeHud has no such condition, so the HUD can be
// hidden at that time but not brought back.
void MainMenuPopup::ShowHomeHud() {
  if (episodeComplete) return;
  Engine::Debug::Log("Show Home Mode");
  if (baseAnimator) baseAnimator->SetBool("Show", true);
  // After CheckBonusLevel has swapped it, playButton is the bonus button, so it is that one which
  // is shown and hidden here.
  if (playButton) playButton->gameObject()->SetActive(true);
  SetPlayButtonInputEnabled(true);
  ActionNodeEvent::Broker().Publish(ActionNodeEvent::Execute{"show homeHud", this});
}

void MainMenuPopup::HideHomeHud() {
  if (baseAnimator) baseAnimator->SetBool("Show", false);
  if (playButton) playButton->gameObject()->SetActive(false);
  SetPlayButtonInputEnabled(false);
  ActionNodeEvent::Broker().Publish(ActionNodeEvent::Execute{"hide homeHud", this});
}

void MainMenuPopup::RefreshHud() {
  GameData* hub = GameData::Instance();
  PlayerData* player = hub != nullptr ? hub->playerData.get() : nullptr;
  if (starText && player != nullptr) {
    starText->text = std::to_string(player->GetCurrencyValue(PlayerData::CURRENCY_ST));
    if (auto* stars = player->StarsProperty()) {
      // The handler holds only the label, not the menu, and tests it before writing.
      const Engine::Ref<Engine::Text> label = starText;
      stars->Subscribe([label](const int32_t& value) {
            if (label) label->text = std::to_string(value);
          })
          .AddTo(this);
    }
  }
  // This can start the new-level transition, since RefreshPlayLabel ends in
  // PlayButtonTextTrasition, which uses up the flag for it.
  if (playButtonTxt) RefreshPlayLabel();
  const bool kidSafe = AccountService::KidSafeActive();
  if (playFabUserId) {
    playFabUserId->gameObject()->SetActive(!kidSafe);
    // The ID is read only when it may be shown. If the account has none, the caption stands alone.
    if (!kidSafe)
      playFabUserId->text = LevelStartTemplates::Localized("id_ui_41", "Player ID") + " " +
                            AccountService::Instance().AccountSettingsDisplay().value_or("");
  }
  if (buildInfoText) buildInfoText->text = BuildInfo::DisplayVersion();
  if (facebookConnect) facebookConnect->gameObject()->SetActive(!kidSafe);
}

// This also runs for a duplicate that stopped early in Awake. A token of 0 means that no download
// handler was added, so there is nothing to remove.
void MainMenuPopup::OnDestroy() {
  if (areasController) areasController->Release();
  habitatSubscriptions_->Dispose();
  if (auto* downloads = Ports::ContentDownloads().DownloadComplete(); downloads != nullptr && downloadToken_ != 0)
    downloads->Remove(downloadToken_);
  if (Instance() == this) {
    // The entry is cleared only if it still points at this object, so that a menu registered since
    // then keeps its place.
    if (GameManager* app = GameManager::Instance(); app != nullptr && app->mainMenuPopup.get() == gameObject())
      app->mainMenuPopup = nullptr;
  }
  SingletonMono::OnDestroy();
}

void MainMenuPopup::SetAnimationTrigger(Engine::Animator* animator, const std::string& trigger) {
  if (animator != nullptr) animator->SetTrigger(trigger);
}

namespace {

// due refers to the caller's own flag, which is copied and cleared before the presentation starts,
// so an arrival is shown at most once per raised flag, even if the presentation declines. A
// presentation that returns true takes over the callback; in all other cases it is called here, so
// the caller's sequence goes on.
void PlayArrival(bool& due, const MainMenuPopup::Presentation& presentation, std::function<void()> callback) {
  const GameManager* app = GameManager::Instance();
  const bool wanted = due;
  due = false;
  if (wanted && presentation && presentation(app != nullptr ? app->inLevelSpellBookCount : 0, callback)) return;
  if (callback) callback();
}

}  // namespace

void MainMenuPopup::AddSpellBookAnimation(std::function<void()> callback) {
  GameManager* app = GameManager::Instance();
  // Stands in when there is no GameManager. Both arms of the conditional below are bool variables,
  // so PlayArrival gets a reference to the real flag and clears that, not a copy. With this one it
  // finds false and goes straight to the callback.
  bool none = false;
  PlayArrival(app != nullptr ? app->showSpellBookCollectAnimation : none, spellBookPresentation, std::move(callback));
}

// Works as AddSpellBookAnimation does, with its own flag and presentation, so the two arrivals can
// be due independently.
void MainMenuPopup::AddMiniGameKeyAnimation(std::function<void()> callback) {
  GameManager* app = GameManager::Instance();
  bool none = false;
  PlayArrival(app != nullptr ? app->showMiniGameKeyCollectAimation : none, miniGameKeyPresentation, std::move(callback));
}

// Acts only on the return to the app, and only once the menu has been entered. While popups are
// scheduled nothing is published, so the event widgets aren't reserved in the middle of that
// sequence.
void MainMenuPopup::OnApplicationPause(bool paused) {
  if (paused || Instance() != this || !isEntered) return;
  const UISystem::UIPopupManager* popups = Popups();
  if (popups != nullptr && popups->IsScheduleRunning()) return;
  // A held lock means that another sequence has control of the UI, so the message is dropped with
  // a warning and not sent later.
  if (UILockHandler::IsLocked()) {
    Engine::Debug::LogWarning("[TRACE] reward routine is already running!!!");
    return;
  }
  Rx::MessageBroker::Default().Publish(ReserveEventWidgets{});
}

}  // namespace Harrowind::TQV
