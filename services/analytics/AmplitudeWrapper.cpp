#include "services/analytics/AmplitudeWrapper.h"

#include <exception>
#include <utility>

#include "backend/offline/LocalFileAccountService.h"
#include "platform/engine/Debug.h"
#include "platform/engine/PlayerPrefs.h"
#include "platform/rx/MessageBroker.h"
#include "platform/system/DateTime.h"
#include "platform/system/ObjectJson.h"
#include "platform/vendors/ProductAnalytics.h"
#include "platform/vendors/TestSocialNetwork.h"
#include "services/analytics/FirebaseEvents.h"
#include "session/account/AccountService.h"
#include "session/hub/GameManager.h"
#include "social/FacebookManager.h"
#include "services/analytics/KeptInstance.h"

namespace {

std::string Now() { return System::DateTime::Now().ToString(); }

}  // namespace

AmplitudeWrapper::AmplitudeWrapper()
    : cindralEventNames{"level_complete_fail", "buy_5_moves", "EGL_levelStart", "EGL_level_complete_fail", "CoinCoupon_Show",
                        "EGL_Activated", "GoldCart_Daily_Reward", "level_retry", "EGL_level_complete", "Ad_Watched",
                        "Booster_Used", "Coins_Collected", "EGL_level_complete_quit", "EGL_Dodididu_Wheel_WatchAd",
                        "EGL_restarted", "level_start", "CoinCoupon_Claim", "Coins_Deducted", "EGL_Coins_Deducted",
                        "EGL_level_retry", "Booster_Purchase", "level_complete"} {}

bool AmplitudeWrapper::KidSafe() { return AccountService::KidSafeActive(); }

void AmplitudeWrapper::Awake() {
  if (!Analytics::KeepOnlyInstance(instance, this)) return;
  const Engine::Ref<AmplitudeWrapper> self(this);
  Rx::MessageBroker::Default()
      .Receive<Harrowind::LocalFileService::LocalFileAccountService::LoginSuccessEvent>()
      .Subscribe([self](const auto& login) {
        if (self) self->InitializeAmplitude(std::nullopt, std::nullopt, std::nullopt, login.newlyCreated, 0);
      })
      .AddTo(this);
  Rx::MessageBroker::Default()
      .Receive<UpdateUserProperties>()
      .Subscribe([self](const UpdateUserProperties&) {
        if (self) self->logUserProperties({});
      })
      .AddTo(this);
}

void AmplitudeWrapper::OnDestroy() {
  if (instance.get() == this) instance = nullptr;
}

void AmplitudeWrapper::InitializeAmplitude(const std::optional<std::string>& userid,
                                           const std::optional<std::string>& loginProvider,
                                           const std::optional<std::string>& originationProvider, bool newlyCreated,
                                           int32_t coins_balance) {
  NewlyCreatedAccount = newlyCreated;
  const bool kidSafe = KidSafe();
  try {
    Vendors::ProductAnalytics::Initialize(Engine::PlayerPrefs::GetString(ApiKeySetting, DefaultApiKey), userid, kidSafe);
  } catch (const std::exception& e) {
    Engine::Debug::LogError(std::string("Exception in Amplitude Initialize") + e.what());
    return;
  }
  try {
    if (newlyCreated) {
      Vendors::ProductAnalytics::SetUserProperty("Install_date", Now());
      Vendors::ProductAnalytics::SetUserProperty("KidSafe_Enabled", kidSafe ? "1" : "0");
      LogNonKidSafeEvent("install", Properties{{"event_time", Now()}, {"KidSafe_Enabled", std::string(kidSafe ? "1" : "0")}});
      SignupEvent();
    }
    Properties login{{"event_time", Now()}, {"coins_balance", coins_balance}};
    if (loginProvider) login["provider"] = *loginProvider;
    if (originationProvider) login["origination"] = *originationProvider;
    LogEventWithinSession("login", std::move(login));
    SessionStart();
  } catch (const std::exception& e) {
    Engine::Debug::LogError(std::string("Exception in Amplitude Initialize") + e.what());
  }
}

void AmplitudeWrapper::LogEventWithinSession(const std::string& name, std::optional<Properties> properties) {
  if (!Vendors::ProductAnalytics::IsInitialized() || KidSafe()) return;
  if (properties) {
    // The caller's own values are kept.
    properties->try_emplace("event_time", Now());
    if (!ABtestId.empty()) properties->try_emplace("ABTestId", ABtestId);
    if (!ABtestName.empty()) properties->try_emplace("ABTestName", ABtestName);
  }
  Vendors::ProductAnalytics::LogEvent(name, properties ? System::PropertiesToJson(*properties) : nlohmann::ordered_json(), false);
}

void AmplitudeWrapper::LogEventOutofSession(const std::string& name, const std::optional<Properties>& properties) {
  if (!Vendors::ProductAnalytics::IsInitialized() || KidSafe()) return;
  Vendors::ProductAnalytics::LogEvent(name, properties ? System::PropertiesToJson(*properties) : nlohmann::ordered_json(), true);
}

void AmplitudeWrapper::LogNonKidSafeEvent(const std::string& name, const std::optional<Properties>& properties) {
  if (!Vendors::ProductAnalytics::IsInitialized()) return;
  Vendors::ProductAnalytics::LogEvent(name, properties ? System::PropertiesToJson(*properties) : nlohmann::ordered_json(), false);
}

void AmplitudeWrapper::LogFirebaseEvent(const std::string& name, const std::optional<Properties>& properties,
                                        bool sendWithKidSafeActive) {
  if (KidSafe() && !sendWithKidSafeActive) return;
  if (FirebaseEvents* events = FirebaseEvents::Instance()) events->LogEvent(name, properties);
}

void AmplitudeWrapper::LogFacebookEvents(const std::string& name, const std::optional<Properties>& properties,
                                         bool sendWithKidSafeActive) {
  FacebookManager::Instance().LogFacebookEvents(name, properties, sendWithKidSafeActive);
}

void AmplitudeWrapper::LogUAEvent(const std::string& name, const std::optional<Properties>& properties) {
  LogFirebaseEvent(name, properties, false);
  LogFacebookEvents(name, properties, false);
}

// The forwarded login is behavioural: gated in kid-safe mode.
void AmplitudeWrapper::Log_UA_LoginEvent() {
  FacebookManager::Instance().facebookLoginEvent();
  LogFirebaseEvent("login", Properties{}, false);
}

void AmplitudeWrapper::Log_UA_FirstOpenEvent() {
  const Properties app{{"APP", Engine::PlayerPrefs::GetString(AppNameSetting, DefaultAppName)}};
  LogFacebookEvents("fb_mobile_complete_registration", std::nullopt, false);
  LogFirebaseEvent("Tqv_first_open", app, true);
  LogFirebaseEvent("first_open", app, true);
}

void AmplitudeWrapper::SignupEvent() {
  LogFirebaseEvent("sign_up", Properties{}, false);
  Log_UA_FirstOpenEvent();
}

// The forwarded tutorial event is behavioural: gated in kid-safe mode.
void AmplitudeWrapper::Log_UA_TutorialCompleteEvent(const std::string& tutorialName) {
  FacebookManager::Instance().logTutorialComplete();
  LogFirebaseEvent("tutorial", Properties{{"TutorialName", tutorialName}}, false);
}

// The forwarded advert revenue is behavioural: gated in kid-safe mode.
void AmplitudeWrapper::Log_UA_AdrevenueEvent(double netPayout, const std::string& currency) {
  FacebookManager::Instance().logAdRevenue(netPayout, currency);
  if (KidSafe()) return;
  if (FirebaseEvents* events = FirebaseEvents::Instance())
    events->logAdrevenue(netPayout, currency, Properties{{"value", netPayout}, {"currency", currency}});
}

void AmplitudeWrapper::LogBoosterEvent(Properties properties, bool isPurchased) {
  if (isPurchased) {
    properties["Purchased"] = true;
    LogEventWithinSession("Booster_Purchase", std::move(properties));
    return;
  }
  LogEventWithinSession("Booster_Used", std::move(properties));
}

void AmplitudeWrapper::CoinsEvent(const std::string& name, const char* amountKey, int32_t amount, int32_t totalBefore,
                                  int32_t totalAfter, int32_t level_id, const std::string& origin,
                                  const std::string& originDesc) {
  if (!Vendors::ProductAnalytics::IsInitialized() || KidSafe()) return;
  nlohmann::ordered_json properties{{amountKey, amount}, {"balance_Coins_after", totalAfter}, {"balance_Coins_before", totalBefore}};
  if (!origin.empty()) properties["origin_type"] = origin;
  if (!originDesc.empty()) properties["origin_description"] = originDesc;
  if (level_id != 0) properties["level_id"] = level_id;
  Vendors::ProductAnalytics::LogEvent(name, properties, false);
}

void AmplitudeWrapper::LogCoinsCollectd(int32_t earnedCoins, int32_t totalBefore, int32_t totalAfter, int32_t level_id,
                                        const std::string& origin, const std::string& originDesc) {
  CoinsEvent("Coins_Collected", "earned_Coins", earnedCoins, totalBefore, totalAfter, level_id, origin, originDesc);
}

void AmplitudeWrapper::LogCoinsDetucted(int32_t coinsDetucted, int32_t totalBefore, int32_t totalAfter, int32_t level_id,
                                        const std::string& origin, const std::string& originDesc) {
  CoinsEvent("Coins_Deducted", "deduct_Coins", coinsDetucted, totalBefore, totalAfter, level_id, origin, originDesc);
}

void AmplitudeWrapper::logUserProperties(const Properties& userObj) {
  if (!Vendors::ProductAnalytics::IsInitialized() || KidSafe()) return;
  Properties boosters;
  if (const GameManager* app = GameManager::Instance()) app->AddBoosterCountinAmpEvent(boosters);
  nlohmann::ordered_json properties = System::PropertiesToJson(boosters);
  for (const auto& [key, value] : userObj) properties[key] = System::ObjectToJson(value);
  Vendors::ProductAnalytics::SetUserProperties(properties);
}

void AmplitudeWrapper::SessionStart() {
  if (KidSafe()) return;
  if (Vendors::TestSocialNetwork::IsInitialized()) Vendors::TestSocialNetwork::ActivateApp();
}
