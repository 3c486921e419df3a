// The start-up schedule's run: its steps in their fixed order and bands, and its completion.
#include "ui/mainmenu/schedule/StartupPopupController.h"

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "models/habitats/HabitatCompletion.h"
#include "models/habitats/HabitatMessages.h"
#include "platform/engine/Application.h"
#include "platform/engine/Debug.h"
#include "platform/engine/PlayerPrefs.h"
#include "platform/engine/Ref.h"
#include "platform/rx/MessageBroker.h"
#include "platform/system/Version.h"
#include "foundation/data/DateUtils.h"
#include "foundation/data/TimestampHelper.h"
#include "session/account/AccountService.h"
#include "session/hub/ArgBundle.h"
#include "session/hub/GameData.h"
#include "session/ports/EventsPort.h"
#include "session/hub/GameManager.h"
#include "session/player/DailyBonusRecord.h"
#include "session/player/PlayerData.h"
#include "session/ports/AdvertsPort.h"
#include "session/ports/AnalyticsPort.h"
#include "tuning/titledata/TuningData.h"
#include "session/player/LevelInfo.h"
#include "tuning/habitats/HabitatList.h"
#include "tuning/tables/DailyLoginReward.h"
#include "tuning/tables/LevelList.h"
#include "tuning/tables/InterstitialLimit.h"
#include "tuning/tables/TitleConstants.h"
#include "tuning/tables/LeaderboardsData.h"
#include "tuning/tables/MiniGameTuning.h"
#include "tuning/tables/TuningManifest.h"
#include "ui/framework/popups/InvisibleTask.h"
#include "ui/framework/popups/UIPopupManager.h"
#include "ui/mainmenu/MainMenuPopup.h"
#include "ui/mainmenu/news/TitleNewsManager.h"
#include "session/ports/StorePort.h"

namespace Harrowind::TQV {

namespace {

// Null while there is no current popup manager, so each caller tests the result before it queues
// or shows anything.
UISystem::UIPopupManager* Popups() { return UISystem::UIPopupManager::Current(); }

// The upgrade news of the running version, when it has a message to show.
std::optional<TuningManifest::UpgradeNewsMessage> DueUpgradeNews() {
  // The shared pointer keeps the manifest alive while the news is looked up by the running
  // application version. News with an empty message counts as no news, so a caller that gets a
  // value has text to show.
  const std::shared_ptr<const TuningManifest> manifest = TuningData::Instance().TuningManifest;
  if (!manifest) return std::nullopt;
  std::optional<TuningManifest::UpgradeNewsMessage> news = manifest->GetUpgradeNews(Engine::Application::version());
  if (!news || news->message.empty()) return std::nullopt;
  return news;
}

}  // namespace

// The counter lives in the game manager, not in this component, so the steps and the static
// helpers share one sequence. Without a manager it reads 0 and writes are dropped, so NextPriority
// then hands out 0 each time.
int32_t StartupPopupController::popupPriority() {
  const GameManager* app = GameManager::Instance();
  return app != nullptr ? app->initialPopupPriority : 0;
}

void StartupPopupController::SetPopupPriority(int32_t value) {
  if (GameManager* app = GameManager::Instance()) app->initialPopupPriority = value;
}

// Returns the value from before the raise: with the counter at 101 the caller gets 101 and the
// next caller gets 102.
int32_t StartupPopupController::NextPriority() {
  const int32_t priority = popupPriority();
  SetPopupPriority(priority + 1);
  return priority;
}

// The flag is set at the end of TriggerScheduledPopups, so the answer holds steady during a run.
// Without a game manager every arrival counts as the first.
bool StartupPopupController::FirstArrival() {
  const GameManager* app = GameManager::Instance();
  return app == nullptr || !app->initialPopupsShown;
}

// TriggerScheduledPopups sets the counter only for the later bands and takes the first band from
// whatever it holds. Without this reset the first band of the next arrival would carry on from
// where the last band stopped, at 151 or above after a full run.
void StartupPopupController::OnDisable() { SetPopupPriority(StartupPriority); }

// The callback must be stored before the schedule is built, because an empty schedule completes
// inside the call below.
void StartupPopupController::TriggerPopups(std::function<void()> onComplete) {
  onCompletedCallback = std::move(onComplete);
  TriggerScheduledPopups();
}

void StartupPopupController::TriggerScheduledPopups() {
  // Read once, before the flag is raised further down, so that all the branches of this run agree.
  const bool firstArrival = FirstArrival();
  // A deep link that takes over the arrival skips every step in this block. The flag, the start of
  // the schedule and the completion below still run, so the menu gets its callback either way.
  if (!CheckProcessDeepLinks()) {
    CheckTitleNewsAndSupport();
    CheckEndGameLoopNotices();
    CheckWelcomeBack();
    // The priority is an argument, so a number is used up here even when no hook is set.
    CheckSpellBookLeaderboardWinRewards(0, NextPriority());

    // The counter is set, not raised, so where this band starts does not depend on how many
    // entries the first one queued: after three entries it goes from 3 straight to 50.
    SetPopupPriority(EGLPriority);
    CheckEndGameLoopWins();

    // The band constant is 100 and the first entry gets 101. If the event hook takes no number and
    // both animations are due, the spell books get 101 and the mini-game key 102.
    SetPopupPriority(RewardsPriority + 1);
    CheckEventRewardAnimations();
    CheckSpellBookAnimation();
    CheckMiniGameKeyAnimation();
    // Interstitials belong to returns to the map within a run. The steps reserved for the first
    // arrival are in the next band.
    if (!firstArrival) CheckInterstitial();

    SetPopupPriority(PopupPriority + 1);
    if (firstArrival) CheckPromoteNewVersion();
    CheckSurveys();
    if (firstArrival) {
      CheckFeaturedSale();
      CheckFirstArrivalEventInfo();
      CheckCoinsCouponhint();
      CheckGoldCart();
      // An absent setting reads as 0, so the daily bonus is offered unless the stored value is
      // something other than 0.
      if (Engine::PlayerPrefs::GetInt("KidsSafeEnabled", 0) == 0) CheckDailyBonusPopup();
      CheckOneTimeOffers();
    }
    CheckProfilePrompt();
    ShowGoldCartOnLevelUp();
    CheckKeyCollectionPopup();
    CheckHabitatAutoComplete();
    ShowGoogleInAppReviewInLevelUp();
  }

  // Raised only after the steps, because CheckWelcomeBack asks FirstArrival again by itself and
  // would never find a gift due if the flag were already set. An arrival taken by a deep link
  // raises it too, so later arrivals skip the first-arrival steps.
  if (GameManager* app = GameManager::Instance()) app->initialPopupsShown = true;
  // The completion handler may run long after this call, so it holds a Ref and tests it instead of
  // capturing the raw pointer. If the controller is gone, the handler does nothing.
  const Engine::Ref<StartupPopupController> self(this);
  const auto onComplete = [self](bool interrupted) {
    if (StartupPopupController* controller = self.get()) controller->OnCompletedSchedule(interrupted);
  };
  UISystem::UIPopupManager* popups = Popups();
  // A false result means that nothing was started, so the completion has to be run here or the
  // menu would wait for its callback. A missing manager takes the same way.
  if (popups == nullptr || !popups->ShowScheduledPopups(onComplete)) {
    // The manager keeps a handler it was given for an empty schedule; this one has run already.
    if (popups != nullptr) popups->ForgetScheduleComplete();
    OnCompletedSchedule(false);
  }
  Engine::Debug::Log("[Trace] Popup Priority " + std::to_string(popupPriority()));
}

void StartupPopupController::CheckOneTimeOffers() {
  std::shared_ptr<ArgBundle> offer = Ports::Store().GetOneTimeOfferArgBundle();
  UISystem::UIPopupManager* popups = Popups();
  if (!offer || popups == nullptr) return;
  // Read without raising, because the popup goes out through ShowPopUpAuto at the current
  // priority. The counter is moved on afterwards, for example from 155 to 156, so the next step
  // does not share the number.
  const int32_t priority = popupPriority();
  popups->ShowPopUpAuto("Harrowind.TQV.OneTimeOfferPopup", std::move(offer), priority, true, nullptr, nullptr);
  if (priority != -1) SetPopupPriority(priority + 1);
}

void StartupPopupController::OnCompletedSchedule(bool interrupted) {
  Engine::Debug::Log(std::string("[Trace] ScheduledPopups Completed ") + (interrupted ? "True" : "False"));
  if (onCompletedCallback) {
    // The callback is moved to a local and the member emptied before the call. The callback may
    // then call TriggerPopups and store a new one without losing it, and a second completion finds
    // nothing to run. The explicit null is needed because a moved-from std::function has no
    // specified content.
    std::function<void()> callback = std::move(onCompletedCallback);
    onCompletedCallback = nullptr;
    callback();
  }
  // Sent after the callback and also when none was waiting, so subscribers hear of each completed
  // schedule.
  Rx::MessageBroker::Default().Publish(ScheduleCompleted{});
}

// --- steps of the first band

StartupPopupController::StepHooks& StartupPopupController::Hooks() {
  // One static set, built on first use, is shared by all controllers. It is returned by reference
  // so the app can fill in entries, and the steps test an entry before calling it.
  static StepHooks hooks;
  return hooks;
}

void StartupPopupController::CheckTitleNewsAndSupport() {
  const StepHooks& hooks = Hooks();
  GameData* hub = GameData::Instance();
  TitleNewsManager* newsManager = hub != nullptr ? hub->titleNewsManager.get() : nullptr;
  // News and support items are processed first, so the questions below are asked of the updated
  // state.
  if (newsManager != nullptr) newsManager->ProcessUnseenNews();
  if (hooks.processPlayerSupportItems) hooks.processPlayerSupportItems();
  const bool grants = hooks.hasUnclaimedSupportItems && hooks.hasUnclaimedSupportItems();
  // With a news manager only its answer counts. The hook is asked only when there is no manager,
  // and an empty hook means no news.
  const bool news = newsManager != nullptr ? newsManager->IsUnseenNews() : hooks.hasUnseenNews && hooks.hasUnseenNews();
  UISystem::UIPopupManager* popups = Popups();
  // One popup serves both support grants and news, so either is enough. Returning here uses up no
  // priority.
  if ((!grants && !news) || popups == nullptr) return;
  auto args = std::make_shared<ArgBundle>();
  if (newsManager != nullptr) {
    for (const TitleNews::Data& item : newsManager->GetPlayerUnseenNews()) {
      // Only the first item with this id gets the claim listener, since the loop stops after it.
      // Other news leaves the arguments empty, and the popup is queued all the same.
      if (item.NewsId != "WinterHoliday2022") continue;
      // Id and reward are copied because the listener outlives the loop and the item it refers to.
      const std::string id = item.NewsId;
      const std::string reward = item.Item;
      args->PutListner("OnClaimed", [id, reward](const ArgBundle&) {
        std::map<std::string, std::string> properties{{"NewsId", id}, {"Reward", reward}};
        Ports::Analytics().LogEventWithinSession("Free_Christmas_gift", properties);
      });
      break;
    }
  }
  popups->SchedulePopUp("Harrowind.TQV.CustomerSupportPopup", NextPriority(), nullptr, nullptr, args);
}

void StartupPopupController::OnApplicationPause(bool pauseStatus) {
  // The engine calls this both on leaving and on coming back; only the return, with false, goes
  // on.
  if (pauseStatus) return;
  GameData* hub = GameData::Instance();
  if (hub == nullptr || !hub->titleNewsManager) return;
  hub->titleNewsManager->ProcessUnseenNews();
  UISystem::UIPopupManager* popups = Popups();
  if (!hub->titleNewsManager->IsUnseenNews() || popups == nullptr) return;
  const int32_t priority = popupPriority();
  // Goes through ShowPopUpAuto and not the arrival schedule, since the player may come back long
  // after that has been started. Only news is looked at here, not support grants.
  popups->ShowPopUpAuto("Harrowind.TQV.CustomerSupportPopup", nullptr, priority, false, nullptr, nullptr);
  SetPopupPriority(priority + 1);
}

bool StartupPopupController::WelcomeBackDue(double days) {
  const TuningData* tuning = TuningData::InstanceOrNull();
  const auto table = tuning != nullptr ? tuning->Get<WelcomeBackData>() : nullptr;
  // Only the first row's wait decides, and the comparison is strict: with a wait of 7 days,
  // exactly 7.0 is not due and 7.5 is. The empty test must come before front(), which is undefined
  // on an empty list.
  return table && !table->welcomeBackRewards.empty() && days > table->welcomeBackRewards.front().WaitTimeDays;
}

bool StartupPopupController::CheckWecomeBack(double& days) {
  // Written before the early return, so the caller gets 0 when there is no player data. Otherwise
  // the value keeps its fraction: 36 hours give 1.5.
  days = 0.0;
  const GameData* hub = GameData::Instance();
  if (hub == nullptr || !hub->playerData) return false;
  days = (PlayerData::currentLoginTime() - hub->playerData->lastPlayerLogin).TotalDays();
  return WelcomeBackDue(days);
}

void StartupPopupController::CheckEndGameLoopNotices() {
  // The number is taken only when the hook is set, but then whether or not the hook queues
  // anything.
  if (const auto& check = Hooks().checkEndGameLoopNotices) check(NextPriority());
}

// Once per run: a long enough absence queues the welcome-back gift, which uploads the login time
// when it is done; otherwise the login time is uploaded at once.
void StartupPopupController::CheckWelcomeBack() {
  GameData* hub = GameData::Instance();
  double days = 0.0;
  UISystem::UIPopupManager* popups = Popups();
  // The order matters: the days are filled in by the last test, which is reached only on a first
  // arrival with a popup manager.
  if (FirstArrival() && popups != nullptr && CheckWecomeBack(days)) {
    auto args = std::make_shared<ArgBundle>();
    args->PutFloat("TotalDays", static_cast<float>(days));
    popups->SchedulePopUp("Harrowind.TQV.WelcomeBackPopup", NextPriority(), nullptr, nullptr, args);
    // Leaves before the login time is set, because the queued popup does that when it is done.
    return;
  }
  // Reached on later arrivals too, and on a first one where no gift is due or no popup manager
  // exists.
  if (hub != nullptr && hub->playerData) hub->playerData->SetWelcomeBackLoginTime();
}

// No weekly leaderboard rewards before the leaderboards come.
void StartupPopupController::CheckSpellBookLeaderboardWinRewards(int32_t version, int32_t priority) {
  if (const auto& check = Hooks().checkSpellBookLeaderboardWinRewards) check(version, priority);
}

// --- steps of the later bands

void StartupPopupController::CheckEndGameLoopWins() {
  if (const auto& check = Hooks().checkEndGameLoopWins) check();
}

void StartupPopupController::CheckEventRewardAnimations() {
  if (const auto& check = Hooks().checkEventRewardAnimations) check();
}

void StartupPopupController::NewLevelUnlocked() {
  if (const auto& check = Hooks().newLevelUnlocked) check();
}

void StartupPopupController::CheckSpellBookAnimation() {
  const GameManager* app = GameManager::Instance();
  if (app == nullptr || !app->showSpellBookCollectAnimation) return;
  InvisibleTask::ShowTaskPopup("Collecting SpellBooks", NextPriority(), [](InvisibleTask& task) {
    // The task owns its listeners, so they may hold it by reference.
    task.AddOpenListener([&task] {
      // The menu is looked up when the task opens, not when it is queued, because it may have
      // closed in between. Without a menu the task still has to be marked done, or nothing would
      // end it.
      MainMenuPopup* menu = MainMenuPopup::Instance();
      if (menu == nullptr) {
        task.Done();
        return;
      }
      menu->AddSpellBookAnimation([&task] { task.Done(); });
    });
  });
}

void StartupPopupController::CheckMiniGameKeyAnimation() {
  const GameManager* app = GameManager::Instance();
  if (app == nullptr || !app->showMiniGameKeyCollectAimation) return;
  // The key's fly-in may outlive its task (a scene change closes the schedule): it holds the task
  // weakly and finds it gone.
  auto task = std::make_shared<InvisibleTask>("Collecting MiniGameKey", NextPriority(), nullptr, nullptr);
  // The listener is stored in the task itself, so a shared pointer captured there would form a
  // cycle and keep the task alive for good.
  const std::weak_ptr<InvisibleTask> held = task;
  task->AddOpenListener([held] {
    MainMenuPopup* menu = MainMenuPopup::Instance();
    if (menu == nullptr) {
      if (const auto live = held.lock()) live->Done();
      return;
    }
    menu->AddMiniGameKeyAnimation([held] {
      // The menu is looked up again when the animation ends, and it is told so even if the task no
      // longer exists.
      if (MainMenuPopup* live = MainMenuPopup::Instance()) live->MiniGameEnd();
      if (const auto owner = held.lock()) owner->Done();
    });
  });
  InvisibleTask::ShowTaskPopup(std::move(task));
}

void StartupPopupController::CheckInterstitial() {
  // The tests run from the global switch through the purchase and ad limits to the player's
  // progress and spending. A priority is taken only when all have passed.
  const auto constants = TuningData::Instance().Get<TitleConstants>();
  if (!constants || !constants->EnableInterstitial) {
    Engine::Debug::Log("Interstitial Ads Disabled");
    return;
  }
  GameManager* app = GameManager::Instance();
  if (app != nullptr && app->showRemoveAdSale == GameManager::RemoveAdSaleBought) {
    Engine::Debug::Log("Remove Ads Purchased");
    return;
  }
  Ports::IAdverts& adverts = Ports::Adverts();
  if (!adverts.CheckAdLimit()) return;
  const GameData* hub = GameData::Instance();
  // The selected index counts from 0 and the tuning from 1: index 9 is level 10, and missing level
  // data gives level 1.
  const int32_t level = (hub != nullptr && hub->levelInfo ? hub->levelInfo->SelectedLevelIndex() : 0) + 1;
  const auto limits = TuningData::Instance().Get<InterstitialLimit>();
  const int32_t coins = hub != nullptr && hub->playerData ? hub->playerData->TotalCoins() : 0;
  const int32_t boosters = app != nullptr ? app->GetTotalBoosterCount() : 0;
  const int32_t limit = limits ? limits->GetLimit(level, coins, boosters) : InterstitialLimit::DefaultLimit;
  const int32_t opportunities = adverts.InterstitialOpportunities();
  // Both conditions must hold. With an unlock level of 20 and a limit of 3, level 25 with two
  // opportunities is refused and with three goes on.
  if (level < constants->InterstitialUnlockLevel || opportunities < limit) {
    Engine::Debug::Log("Interstitial Ad not Available" + std::to_string(limit));
    return;
  }
  const int32_t lastIAPdays = adverts.DaysSinceLastPurchase();
  // Recent buyers are spared: with a limit of 7 days, a purchase 3 days ago refuses the ad and one
  // 7 days ago does not.
  if (lastIAPdays < constants->InterstitialNonPayerLimitDays) {
    Engine::Debug::Log("Interstitial Ad not Available for Spender" + std::to_string(lastIAPdays));
    return;
  }
  // Level and cap are copied into the listeners, so the later report names the level that was
  // selected when the ad was queued.
  const int32_t levelCap = constants->LevelCap;
  InvisibleTask::ShowTaskPopup("Interstial_Ads", NextPriority(), [level, levelCap](InvisibleTask& task) {
    task.AddOpenListener([&task, level, levelCap] {
      Engine::Debug::Log("Showing Interstital Ads");
      Ports::Adverts().ShowInterstitial(
          "DefaultInterstitial", "Harrowind::TQV::StartupPopupController",
          [level, levelCap](const ArgBundle&) { OnInterstitialShown(level, levelCap); },
          [](const ArgBundle&) { Engine::Debug::Log("Int Failed"); });
      // The task ends as soon as the ad has been requested and does not wait for its outcome. The
      // two ad listeners therefore must not touch the task.
      task.Done();
    });
  });
}

void StartupPopupController::OnInterstitialShown(int32_t level, int32_t levelCap) {
  // Done only once an ad was shown, so a failed one keeps the opportunities gathered so far.
  Ports::Adverts().ResetInterstitialOpportunities();
  Engine::Debug::Log("Interstitial Success");
  GameData* hub = GameData::Instance();
  PlayerData* player = hub != nullptr ? hub->playerData.get() : nullptr;
  // Called before the player's total is read for the event below, so the report is made after this
  // ad has been recorded.
  if (player != nullptr) player->InterstitialShown();
  if (GameManager* app = GameManager::Instance()) app->ShowRemoveAdPopup();
  std::map<std::string, std::string> properties;
  // Below the cap the level tells where the player is; from the cap on, the end-game event's step
  // does. With a cap of 500, level 499 sends level_id and level 500 sends event_steps, which is 0
  // when no end-game loop is current.
  if (level < levelCap) {
    properties["level_id"] = std::to_string(level);
  } else {
    const auto event = Ports::LiveEvents().CurrentLevelEvent();
    properties["event_steps"] = std::to_string(event && event->isEndGameLoop ? event->currentStep : 0);
  }
  properties["Total_Interstitial_Shown"] = std::to_string(player != nullptr ? player->totalInterstitialShown : 0);
  properties["Session_Interstitial_Shown"] =
      std::to_string(Ports::Adverts().InterstitialShownThisSession());
  Ports::Analytics().LogEventWithinSession("Interstitial_Ad_Watched", properties);
}

void StartupPopupController::CheckPromoteNewVersion() {
  const std::optional<TuningManifest::UpgradeNewsMessage> news = DueUpgradeNews();
  UISystem::UIPopupManager* popups = Popups();
  if (!news || popups == nullptr) return;
  auto args = std::make_shared<ArgBundle>();
  args->PutString("Message", news->message);
  args->PutString("Title", news->title);
  // The condition looks the news up afresh instead of reusing the value above, so it follows a
  // manifest that changes while the entry waits. The text itself is fixed when the entry is
  // queued.
  popups->SchedulePopUp(
      "Harrowind.TQV.PromoteNewVersionPopup", NextPriority(), [] { return DueUpgradeNews().has_value(); }, nullptr,
      args);
}

void StartupPopupController::CheckSurveys() {
  if (AccountService::KidSafeActive()) return;
  const std::string appVersion = Engine::Application::version();
  System::Version version;
  // The running version is parsed once before the loop. If it cannot be read, no survey is offered
  // at all, including those that depend on price.
  if (!System::Version::TryParse(appVersion, version)) {
    Engine::Debug::LogError("Wrong format of the version, '" + appVersion + "'");
    return;
  }
  const auto table = TuningData::Instance().Get<SurveyData>();
  GameData* hub = GameData::Instance();
  const GameManager* app = GameManager::Instance();
  UISystem::UIPopupManager* popups = Popups();
  if (!table || hub == nullptr || !hub->playerData || !hub->levelInfo || popups == nullptr) return;
  for (const SurveyData::Data& survey : table->surveydataList) {
    // Inactive surveys and those the player has already viewed are passed over before any
    // condition is tested.
    if (!survey.Status || hub->playerData->GetSurveyViewed(survey.SurveyId)) continue;
    std::string popup;
    if (survey.Condition == "Level" && hub->levelInfo->SelectedLevelIndex() >= survey.ConditionValue) {
      Engine::Debug::Log("Survey " + appVersion);
      System::Version wanted;
      // Level surveys also need a running version at or above the one they name; a survey version
      // that does not parse yields no popup. Price surveys have no version test.
      if (System::Version::TryParse(survey.AppVersion, wanted) && version >= wanted) popup = "Harrowind.TQV.SurveyPopup";
    } else if (survey.Condition == "Price" && app != nullptr && app->cumulativePrice >= static_cast<double>(survey.ConditionValue)) {
      popup = "Harrowind.TQV.SurveyMvpPopup";
    }
    // Still empty when the condition is unknown or not met.
    if (popup.empty()) continue;
    auto args = std::make_shared<ArgBundle>();
    args->PutObject("SurveyData", survey, true);
    // The loop goes on after a match, so several surveys can be queued in one run, each with its
    // own priority in table order.
    popups->SchedulePopUp(popup, NextPriority(), nullptr, nullptr, args);
  }
}

// The store schedules the featured sale's popup.
void StartupPopupController::CheckFeaturedSale() {
  if (const auto& check = Hooks().checkFeaturedSale) check();
}

void StartupPopupController::CheckFirstArrivalEventInfo() {
  if (const auto& check = Hooks().checkFirstArrivalEventInfo) check();
}

// The store's coins coupon runs its expiry tests.
void StartupPopupController::CheckCoinsCouponhint() {
  if (const auto& check = Hooks().checkCoinsCouponhint) check();
}

// Due once "NextDayTime" lies before this login; a record whose time does not read offers nothing.
bool StartupPopupController::IsDailyBonusDue() {
  GameData* hub = GameData::Instance();
  if (hub == nullptr || !hub->playerData || !hub->playerData->IsDailyBonusEnabled()) return false;
  // The record's value may be missing or unreadable, which is why the result is optional and is
  // tested before use.
  const std::optional<int64_t> next = DailyBonusRecord::Number(hub->playerData->dailyBonus, "NextDayTime");
  if (!next) {
    Engine::Debug::LogWarning("Daily bonus: the stored NextDayTime does not read");
    return false;
  }
  // Compared with the login time and not the current clock, so a bonus day that begins during play
  // waits for a newer login time. Equal times are due: with a next time of 1000, a login at 1000
  // gets the bonus and one at 999 does not.
  return *next <= TimestampHelper::GetTimestamp(PlayerData::currentLoginTime());
}

void StartupPopupController::CheckDailyBonusPopup() {
  UISystem::UIPopupManager* popups = Popups();
  if (popups == nullptr || !IsDailyBonusDue()) return;
  popups->SchedulePopUp("Harrowind.TQV.DailyBonusPopup", NextPriority(), nullptr, nullptr, nullptr);
}

// A new key window is announced once the player is past the mini-game's unlock level, while no
// window is open and no pause runs.
void StartupPopupController::CheckKeyCollectionPopup() {
  UISystem::UIPopupManager* popups = Popups();
  GameData* hub = GameData::Instance();
  const auto tuning = TuningData::Instance().Get<MiniGameTuning>();
  if (popups == nullptr || hub == nullptr || !hub->playerData || !tuning) return;
  if (tuning->Boards.empty()) {
    Engine::Debug::LogWarning("MiniGameTuning has no boards: no key window");
    return;
  }
  const auto levels = hub->GetLevelInfo();
  // One-based, as the unlock level below expects; missing level data counts as level 1.
  const int32_t level = (levels ? levels->selectedLevelIndex : 0) + 1;
  // Server time is used, so changing the device clock does not move the key windows.
  const int64_t now = DateUtils::ToUnixTime(AccountService::Instance().GetCurrentServerTime());
  const KeyCollectionData& window = hub->playerData->GetKeyCollectionData();
  // The unlock level itself is not enough: with an unlock level of 10, index 9 gives level 10 and
  // is refused, while index 10 gives level 11 and passes. A next event time that is set means a
  // pause is still running.
  if (tuning->UnlockLevel >= level || window.isEventActive(now) || window.NextEventTime(now)) return;
  popups->SchedulePopUp("Harrowind.TQV.KeyCollectionPopup", NextPriority(), nullptr, nullptr, nullptr);
}

void StartupPopupController::CheckHabitatAutoComplete() {
  GameData* hub = GameData::Instance();
  if (hub == nullptr || !hub->playerData || !hub->levelInfo) return;
  const HabitatProgress& progress = hub->playerData->HabitatProgress;
  const std::string id = progress.CurrentHabitat.value_or("");
  const TuningData* store = TuningData::InstanceOrNull();
  const auto habitats = store ? store->HabitatList() : nullptr;
  const Habitat* habitat = habitats ? habitats->GetHabitat(id) : nullptr;
  const auto levels = store ? store->Get<LevelList>() : nullptr;
  // Index of the next level to play: with 14 as the highest completed index, episodes[15] is
  // looked at.
  const int32_t next = hub->levelInfo->GetHighestLevelComplete() + 1;
  // The order of the tests protects the later ones: the habitat's end level exists before it is
  // dereferenced, the index is in range before it is used, and the episode is not null before its
  // name is read. Progress of 1.0 means the habitat is already complete and is not finished again.
  const bool due = habitat != nullptr && habitat->HasCompleteLevel() && levels && next >= 0 &&
                   static_cast<size_t>(next) < levels->episodes.size() && progress.GetHabitatProgressPercentage(id) < 1.0f &&
                   levels->episodes[static_cast<size_t>(next)] &&
                   levels->episodes[static_cast<size_t>(next)]->lvName == *habitat->CompleteLevel;
  if (!due) {
    // With nothing to complete, the area button is told to refresh at once, since no completion
    // will follow to do it.
    Rx::MessageBroker::Default().Publish(AreaButtonEvents::UpdateAreaButton{});
    return;
  }
  // Copied because the task opens later and should not depend on a pointer into the tuning table.
  const std::string habitatId = habitat->Id;
  InvisibleTask::ShowTaskPopup("Collecting MiniGameKey", NextPriority(), [habitatId](InvisibleTask& task) {
    // CompleteHabitat runs the callback before it returns, so the reference to the task is still
    // valid when Done is called.
    task.AddOpenListener([&task, habitatId] { CompleteHabitat(habitatId, [&task] { task.Done(); }); });
  });
}

void StartupPopupController::CompleteHabitat(const std::string& activeHabitatId, std::function<void()> callback) {
  HabitatCompletion::CompleteHabitat(activeHabitatId, false, [activeHabitatId](HabitatCompletion::SaveResult result) {
    // A refused save keeps the local completion and plays nothing; nothing is retried here.
    if (result == HabitatCompletion::SaveResult::Saved) OnHabitatCompleted(activeHabitatId);
  });
  // Runs whatever the save's result, so the schedule does not wait for the answer. The completion
  // effects start separately, from the handler above.
  if (callback) callback();
}

void StartupPopupController::OnHabitatCompleted(const std::string& habitat) {
  MainMenuPopup* menu = MainMenuPopup::Instance();
  if (menu != nullptr) menu->HideHomeHud();
  GameData* hub = GameData::Instance();
  const TuningData* store = TuningData::InstanceOrNull();
  const auto habitats = store ? store->HabitatList() : nullptr;
  const Habitat* tuning = habitats ? habitats->GetHabitat(habitat) : nullptr;
  const HabitatProgress::Data* record =
      hub != nullptr && hub->playerData ? hub->playerData->HabitatProgress.GetHabitatProgress(habitat) : nullptr;
  auto bundle = std::make_shared<ArgBundle>();
  bundle->PutBool("Automatic", true);
  // The views get this listener through the bundle and report the end of the presentation with it.
  // Without a map the same event is published directly further down, so subscribers are told on
  // either path.
  bundle->PutListner("OnComplete", [habitat](const ArgBundle&) {
    Rx::MessageBroker::Default().Publish(HabitatProgress::HabitatCompletedEvent{habitat});
  });
  // Sent before either path goes on, so subscribers hear of the forced completion ahead of the
  // completed event.
  Rx::MessageBroker::Default().Publish(HabitatProgress::HabitatForceCompletedEvent{habitat});
  if (menu == nullptr || !menu->habitatScreens || tuning == nullptr || record == nullptr) {
    // No map to play the props on: the habitat counts as completed at once.
    Rx::MessageBroker::Default().Publish(HabitatProgress::HabitatCompletedEvent{habitat});
    return;
  }
  menu->habitatScreens->SetShowEffect(true);
  menu->habitatScreens->CreateViewsForActionsCompleted(*tuning, record->ActionsCompleted, bundle, 0.5f);
}

// No in-app review request before the store's review flow comes.
void StartupPopupController::ShowGoogleInAppReviewInLevelUp() {
  GameData* hub = GameData::Instance();
  GameManager* app = GameManager::Instance();
  // The index counts from 0, so 9 stands for the tenth level; any other selection makes no
  // request.
  if (hub == nullptr || !hub->levelInfo || app == nullptr || hub->levelInfo->SelectedLevelIndex() != 9) return;
  Engine::Debug::Log("vud_edezad inside ShowGoogleInAppReviewInLevelUp trigering GoogleInAppReviewRequest -> ");
  app->GoogleInAppReviewRequest();
}

}  // namespace Harrowind::TQV
