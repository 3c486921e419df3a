#include "services/AnalyticsServices.h"

#include "backend/loader/StartupServices.h"
#include "foundation/core/SingletonMono.h"
#include "platform/engine/GameObject.h"
#include "platform/vendors/AnalyticsSink.h"
#include "services/ads/AdjustController.h"
#include "services/ads/AppsFlyerObjectScript.h"
#include "services/analytics/AmplitudeWrapper.h"
#include "services/analytics/CindralDataAnalytics.h"
#include "services/analytics/FirebaseEvents.h"
#include "services/analytics/FirebaseService.h"
#include "session/ports/EventsPort.h"
#include "tuning/store/TuningData.h"
#include "services/analytics/SessionHolder.h"
#include "session/hub/SessionServices.h"

namespace AnalyticsServices {

void Install(SessionServices& services) {
  services.originType = []() -> std::string {
    const SessionHolder* holder = SessionHolder::instance.get();
    return holder != nullptr ? holder->origin_type : std::string();
  };
  services.sessionInterstitialsShown = []() -> int32_t {
    const SessionHolder* holder = SessionHolder::instance.get();
    return holder != nullptr ? holder->sessionInt_ads_shown : 0;
  };
  services.logEventWithinSession = [](const std::string& eventName, std::map<std::string, std::string>& properties) {
    AmplitudeWrapper* hub = AmplitudeWrapper::instance.get();
    if (hub == nullptr) return;
    AmplitudeWrapper::Properties typed;
    for (const auto& [key, value] : properties) typed.emplace(key, value);
    hub->LogEventWithinSession(eventName, std::move(typed));
  };
  services.logRevenueEvent = [](const Vendors::TestStore::Product& product, const std::string& pack, double usdPrice,
                                double localPrice, const std::string& currency, const std::string& receipt,
                                const std::map<std::string, std::string>& properties) {
    AmplitudeWrapper* hub = AmplitudeWrapper::instance.get();
    if (hub == nullptr) return;
    AmplitudeWrapper::Properties typed;
    for (const auto& [key, value] : properties) typed.emplace(key, value);
    hub->LogRevenueEvent(product, pack, 1, usdPrice, localPrice, currency, receipt, typed);
  };
  services.setOriginDescription = [](const std::string& description) {
    if (SessionHolder* holder = SessionHolder::instance.get()) holder->origin_description = description;
  };
  services.logTutorialComplete = [](const std::string& tutorialName) {
    if (AmplitudeWrapper* hub = AmplitudeWrapper::instance.get()) hub->Log_UA_TutorialCompleteEvent(tutorialName);
  };
  services.countInterstitialShown = [] {
    if (SessionHolder* holder = SessionHolder::instance.get()) ++holder->sessionInt_ads_shown;
  };
  services.resetAnalyticsSession = [](const std::string& originType) {
    if (SessionHolder* holder = SessionHolder::instance.get()) {
      holder->ResetSessionData();
      holder->SetOriginType(originType);
    }
  };
  services.levelLoading = [](const std::string& levelName) { Harrowind::FirebaseService::FirebaseService::SetCustomKey("LevelName", levelName); };
  services.logSpendCredits = [](int32_t amount, const std::string& itemName, const std::string& currencyCode) {
    if (AmplitudeWrapper* hub = AmplitudeWrapper::instance.get()) hub->Log_SpendCredits(amount, itemName, currencyCode);
  };
  services.boosterCreated = [](int32_t blockType) {
    if (SessionHolder* holder = SessionHolder::instance.get()) holder->boosterCreated(static_cast<EBlockType>(blockType));
  };
  services.levelCompletePopupOpened = [] {
    SessionHolder* holder = SessionHolder::instance.get();
    if (!holder) return;
    holder->origin_description = "Level_Complete";
    holder->IncreaseInterstitialCouter(Ports::LiveEvents().CurrentLevelEvent());
  };
  services.playerLoaded = [] {
    // The tuning has loaded by now: its revision goes to the crash reports.
    if (const auto* tuning = Harrowind::TQV::TuningData::InstanceOrNull(); tuning && tuning->TuningRevision &&
                                                                            tuning->TuningRevision->revision)
      Harrowind::FirebaseService::FirebaseService::SetCustomKey("TuningRevision", *tuning->TuningRevision->revision);
    if (SessionHolder* holder = SessionHolder::instance.get()) {
      holder->StartCoinTracking();
      holder->UpdateLastPurchaseDate();
      holder->UpdateGoldCartPurchaseEndDate();
    }
    // Offline no data-loader message comes: the first hand-over stands for it.
    if (CindralDataAnalytics* inHouse = CindralDataAnalytics::_instance.get(); inHouse && !inHouse->FlushRoutineRunning())
      inHouse->OnPlayerDataLoaded(true);
  };
}

void Install(StartupServices& services) {
  services.checkFirebaseDependencies = [](std::function<void(bool, const std::string&)> done) {
    const bool available = Vendors::AnalyticsSink::CurrentMode() != Vendors::AnalyticsSink::Mode::Fail;
    done(available, available ? "Available" : "UnavailableOther");
  };
  services.installCampaign = []() -> std::optional<std::string> {
    const AmplitudeWrapper* hub = AmplitudeWrapper::instance.get();
    if (!hub || !hub->appsFlyer) return std::nullopt;
    return hub->appsFlyer->Campaign;
  };
  services.installCampaignId = []() -> std::optional<std::string> {
    const AmplitudeWrapper* hub = AmplitudeWrapper::instance.get();
    if (!hub || !hub->appsFlyer) return std::nullopt;
    return hub->appsFlyer->CampaignId;
  };
}

Engine::GameObject* PlaceInScene() {
  if (AmplitudeWrapper::instance) return AmplitudeWrapper::instance->gameObject();
  Engine::GameObject* object = Engine::GameObject::Create("Analytics");
  auto* appsFlyer = object->AddComponent<KTZ::InternalTools::AppsFlyerObjectScript>();
  auto* hub = object->AddComponent<AmplitudeWrapper>();
  hub->appsFlyer = appsFlyer;
  HW::Core::AdjustController::SelectAdjustSettings();
  object->AddComponent<HW::Core::AdjustController>();
  object->AddComponent<CindralDataAnalytics>();
  object->AddComponent<SessionHolder>();
  auto* events = object->AddComponent<FirebaseEvents>();
  events->m_SingletonType = Harrowind::Utilities::SingletonType::DontDestroyOnLoad;
  object->AddComponent<FirebaseWrapper>();
  return object;
}

}  // namespace AnalyticsServices
