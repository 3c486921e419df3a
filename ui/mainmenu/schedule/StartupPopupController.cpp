// The start-up schedule's run: its steps in their fixed order and bands, and its completion.
#include "ui/mainmenu/schedule/StartupPopupController.h"

#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "platform/engine/Application.h"
#include "platform/engine/Debug.h"
#include "platform/engine/PlayerPrefs.h"
#include "platform/engine/Ref.h"
#include "platform/rx/MessageBroker.h"
#include "platform/system/Version.h"
#include "foundation/data/TimestampHelper.h"
#include "session/account/AccountService.h"
#include "session/hub/ArgBundle.h"
#include "session/hub/SessionServices.h"
#include "session/hub/GameData.h"
#include "session/hub/GameManager.h"
#include "session/player/DailyBonusRecord.h"
#include "session/player/PlayerData.h"
#include "tuning/store/TuningData.h"
#include "session/player/LevelInfo.h"
#include "tuning/tables/DailyLoginReward.h"
#include "tuning/tables/LeaderboardsData.h"
#include "tuning/tables/TuningManifest.h"
#include "ui/framework/popups/InvisibleTask.h"
#include "ui/framework/popups/UIPopupManager.h"
#include "ui/mainmenu/MainMenuPopup.h"

namespace Harrowind::TQV {

namespace {

UISystem::UIPopupManager* Popups() { return UISystem::UIPopupManager::Current(); }

// The upgrade news of the running version, when it has a message to show.
std::optional<TuningManifest::UpgradeNewsMessage> DueUpgradeNews() {
  const std::shared_ptr<const TuningManifest> manifest = TuningData::Instance().TuningManifest;
  if (!manifest) return std::nullopt;
  std::optional<TuningManifest::UpgradeNewsMessage> news = manifest->GetUpgradeNews(Engine::Application::version());
  if (!news || news->message.empty()) return std::nullopt;
  return news;
}

}  // namespace

int32_t StartupPopupController::popupPriority() {
  const GameManager* app = GameManager::Instance();
  return app != nullptr ? app->initialPopupPriority : 0;
}

void StartupPopupController::SetPopupPriority(int32_t value) {
  if (GameManager* app = GameManager::Instance()) app->initialPopupPriority = value;
}

int32_t StartupPopupController::NextPriority() {
  const int32_t priority = popupPriority();
  SetPopupPriority(priority + 1);
  return priority;
}

bool StartupPopupController::FirstArrival() {
  const GameManager* app = GameManager::Instance();
  return app == nullptr || !app->initialPopupsShown;
}

void StartupPopupController::OnDisable() { SetPopupPriority(StartupPriority); }

void StartupPopupController::TriggerPopups(std::function<void()> onComplete) {
  onCompletedCallback = std::move(onComplete);
  TriggerScheduledPopups();
}

void StartupPopupController::TriggerScheduledPopups() {
  const bool firstArrival = FirstArrival();
  if (!CheckProcessDeepLinks()) {
    CheckTitleNewsAndSupport();
    CheckEndGameLoopNotices();
    CheckWelcomeBack();
    CheckSpellBookLeaderboardWinRewards(0, NextPriority());

    SetPopupPriority(EGLPriority);
    CheckEndGameLoopWins();

    SetPopupPriority(RewardsPriority + 1);
    CheckEventRewardAnimations();
    CheckSpellBookAnimation();
    CheckMiniGameKeyAnimation();
    if (!firstArrival) CheckInterstitial();

    SetPopupPriority(PopupPriority + 1);
    if (firstArrival) CheckPromoteNewVersion();
    CheckSurveys();
    if (firstArrival) {
      CheckFeaturedSale();
      CheckFirstArrivalEventInfo();
      CheckCoinsCouponhint();
      CheckGoldCart();
      if (Engine::PlayerPrefs::GetInt("KidsSafeEnabled", 0) == 0) CheckDailyBonusPopup();
      CheckOneTimeOffers();
    }
    CheckProfilePrompt();
    ShowGoldCartOnLevelUp();
    CheckKeyCollectionPopup();
    CheckHabitatAutoComplete();
    ShowGoogleInAppReviewInLevelUp();
  }

  if (GameManager* app = GameManager::Instance()) app->initialPopupsShown = true;
  const Engine::Ref<StartupPopupController> self(this);
  const auto onComplete = [self](bool interrupted) {
    if (StartupPopupController* controller = self.get()) controller->OnCompletedSchedule(interrupted);
  };
  UISystem::UIPopupManager* popups = Popups();
  if (popups == nullptr || !popups->ShowScheduledPopups(onComplete)) {
    // The manager keeps a handler it was given for an empty schedule; this one has run already.
    if (popups != nullptr) popups->onScheduleComplete = nullptr;
    OnCompletedSchedule(false);
  }
  Engine::Debug::Log("[Trace] Popup Priority " + std::to_string(popupPriority()));
}

void StartupPopupController::CheckOneTimeOffers() {
  const auto& ask = SessionServices::Current().getOneTimeOfferArgBundle;
  std::shared_ptr<ArgBundle> offer = ask ? ask() : nullptr;
  UISystem::UIPopupManager* popups = Popups();
  if (!offer || popups == nullptr) return;
  const int32_t priority = popupPriority();
  popups->ShowPopUpAuto("Harrowind.TQV.OneTimeOfferPopup", std::move(offer), priority, true, nullptr, nullptr);
  if (priority != -1) SetPopupPriority(priority + 1);
}

void StartupPopupController::OnCompletedSchedule(bool interrupted) {
  Engine::Debug::Log(std::string("[Trace] ScheduledPopups Completed ") + (interrupted ? "True" : "False"));
  if (onCompletedCallback) {
    std::function<void()> callback = std::move(onCompletedCallback);
    onCompletedCallback = nullptr;
    callback();
  }
  Rx::MessageBroker::Default().Publish(ScheduleCompleted{});
}

// --- steps of the first band

// No deep links or promotion codes reach the game before the attribution service comes.
bool StartupPopupController::CheckProcessDeepLinks() { return false; }

StartupPopupController::StepHooks& StartupPopupController::Hooks() {
  static StepHooks hooks;
  return hooks;
}

void StartupPopupController::CheckTitleNewsAndSupport() {
  const StepHooks& hooks = Hooks();
  if (hooks.processPlayerSupportItems) hooks.processPlayerSupportItems();
  const bool grants = hooks.hasUnclaimedSupportItems && hooks.hasUnclaimedSupportItems();
  const bool news = hooks.hasUnseenNews && hooks.hasUnseenNews();
  UISystem::UIPopupManager* popups = Popups();
  if ((!grants && !news) || popups == nullptr) return;
  popups->SchedulePopUp("Harrowind.TQV.CustomerSupportPopup", NextPriority(), nullptr, nullptr, std::make_shared<ArgBundle>());
}

bool StartupPopupController::WelcomeBackDue(double days) {
  const TuningData* tuning = TuningData::InstanceOrNull();
  const auto table = tuning != nullptr ? tuning->Get<WelcomeBackData>() : nullptr;
  return table && !table->welcomeBackRewards.empty() && days > table->welcomeBackRewards.front().WaitTimeDays;
}

bool StartupPopupController::CheckWecomeBack(double& days) {
  days = 0.0;
  const GameData* hub = GameData::Instance();
  if (hub == nullptr || !hub->playerData) return false;
  days = (PlayerData::currentLoginTime() - hub->playerData->lastPlayerLogin).TotalDays();
  return WelcomeBackDue(days);
}

// No end-game loop before its live event comes.
void StartupPopupController::CheckEndGameLoopNotices() {}

// Once per run: a long enough absence queues the welcome-back gift, which uploads the login time
// when it is done; otherwise the login time is uploaded at once.
void StartupPopupController::CheckWelcomeBack() {
  GameData* hub = GameData::Instance();
  double days = 0.0;
  UISystem::UIPopupManager* popups = Popups();
  if (FirstArrival() && popups != nullptr && CheckWecomeBack(days)) {
    auto args = std::make_shared<ArgBundle>();
    args->PutFloat("TotalDays", static_cast<float>(days));
    popups->SchedulePopUp("Harrowind.TQV.WelcomeBackPopup", NextPriority(), nullptr, nullptr, args);
    return;
  }
  if (hub != nullptr && hub->playerData) hub->playerData->SetWelcomeBackLoginTime();
}

// No weekly leaderboard rewards before the leaderboards come.
void StartupPopupController::CheckSpellBookLeaderboardWinRewards(int32_t /*version*/, int32_t /*priority*/) {}

// --- steps of the later bands

void StartupPopupController::CheckEndGameLoopWins() {}

// No live event has reward animations before the live events come.
void StartupPopupController::CheckEventRewardAnimations() {}

void StartupPopupController::CheckSpellBookAnimation() {
  const GameManager* app = GameManager::Instance();
  if (app == nullptr || !app->showSpellBookCollectAnimation) return;
  InvisibleTask::ShowTaskPopup("Collecting SpellBooks", NextPriority(), [](InvisibleTask& task) {
    // The task owns its listeners, so they may hold it by reference.
    task.AddOpenListener([&task] {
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
  InvisibleTask::ShowTaskPopup("Collecting MiniGameKey", NextPriority(), [](InvisibleTask& task) {
    task.AddOpenListener([&task] {
      MainMenuPopup* menu = MainMenuPopup::Instance();
      if (menu == nullptr) {
        task.Done();
        return;
      }
      menu->AddMiniGameKeyAnimation([&task] {
        if (MainMenuPopup* live = MainMenuPopup::Instance()) live->MiniGameEnd();
        task.Done();
      });
    });
  });
}

// No interstitial is offered before the advert service comes.
void StartupPopupController::CheckInterstitial() {}

void StartupPopupController::CheckPromoteNewVersion() {
  const std::optional<TuningManifest::UpgradeNewsMessage> news = DueUpgradeNews();
  UISystem::UIPopupManager* popups = Popups();
  if (!news || popups == nullptr) return;
  auto args = std::make_shared<ArgBundle>();
  args->PutString("Message", news->message);
  args->PutString("Title", news->title);
  popups->SchedulePopUp(
      "Harrowind.TQV.PromoteNewVersionPopup", NextPriority(), [] { return DueUpgradeNews().has_value(); }, nullptr,
      args);
}

void StartupPopupController::CheckSurveys() {
  if (AccountService::KidSafeActive()) return;
  const std::string appVersion = Engine::Application::version();
  System::Version version;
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
    if (!survey.Status || hub->playerData->GetSurveyViewed(survey.SurveyId)) continue;
    std::string popup;
    if (survey.Condition == "Level" && hub->levelInfo->SelectedLevelIndex() >= survey.ConditionValue) {
      Engine::Debug::Log("Survey " + appVersion);
      System::Version wanted;
      if (System::Version::TryParse(survey.AppVersion, wanted) && version >= wanted) popup = "Harrowind.TQV.SurveyPopup";
    } else if (survey.Condition == "Price" && app != nullptr && app->cumulativePrice >= static_cast<double>(survey.ConditionValue)) {
      popup = "Harrowind.TQV.SurveyMvpPopup";
    }
    if (popup.empty()) continue;
    auto args = std::make_shared<ArgBundle>();
    args->PutObject("SurveyData", survey, true);
    popups->SchedulePopUp(popup, NextPriority(), nullptr, nullptr, args);
  }
}

// No featured sale before the sales calendar comes.
void StartupPopupController::CheckFeaturedSale() {}

// No info popups before the live events come.
void StartupPopupController::CheckFirstArrivalEventInfo() {}

// No coins coupon before the store's offers come.
void StartupPopupController::CheckCoinsCouponhint() {}

// No gold cart before the store's offers come.
void StartupPopupController::CheckGoldCart() {}

// Due once "NextDayTime" lies before this login; a record whose time does not read offers nothing.
bool StartupPopupController::IsDailyBonusDue() {
  GameData* hub = GameData::Instance();
  if (hub == nullptr || !hub->playerData || !hub->playerData->IsDailyBonusEnabled()) return false;
  const std::optional<int64_t> next = DailyBonusRecord::Number(hub->playerData->dailyBonus, "NextDayTime");
  if (!next) {
    Engine::Debug::LogWarning("Daily bonus: the stored NextDayTime does not read");
    return false;
  }
  return *next <= TimestampHelper::GetTimestamp(PlayerData::currentLoginTime());
}

void StartupPopupController::CheckDailyBonusPopup() {
  UISystem::UIPopupManager* popups = Popups();
  if (popups == nullptr || !IsDailyBonusDue()) return;
  popups->SchedulePopUp("Harrowind.TQV.DailyBonusPopup", NextPriority(), nullptr, nullptr, nullptr);
}

// No profile popup before the profile comes.
void StartupPopupController::CheckProfilePrompt() {}

void StartupPopupController::ShowGoldCartOnLevelUp() {}

// No key-collection window before the mini-games come.
void StartupPopupController::CheckKeyCollectionPopup() {}

// No habitat is completed on its own before the habitats come.
void StartupPopupController::CheckHabitatAutoComplete() {}

// No in-app review request before the store's review flow comes.
void StartupPopupController::ShowGoogleInAppReviewInLevelUp() {
  GameData* hub = GameData::Instance();
  GameManager* app = GameManager::Instance();
  if (hub == nullptr || !hub->levelInfo || app == nullptr || hub->levelInfo->SelectedLevelIndex() != 9) return;
  Engine::Debug::Log("vud_edezad inside ShowGoogleInAppReviewInLevelUp trigering GoogleInAppReviewRequest -> ");
  app->GoogleInAppReviewRequest();
}

}  // namespace Harrowind::TQV
