/*
 * Carries the game's analytics calls to the components that do the work: events to the hub,
 * session state to the session holder, load times to the in-house client and crash keys to the
 * Firebase service. Components are looked up at each call through their instance pointers, so the
 * service holds no state and may be created before the scene objects. Crash keys and the
 * difficulty log need none of these components.
 */
#include "services/AnalyticsService.h"

#include "session/ports/EventsPort.h"

#include <utility>

#include "matchthree/mechanics/history/DifficultyAssistant.h"
#include "platform/vendors/AnalyticsSink.h"
#include "services/ads/AppsFlyerObjectScript.h"
#include "services/analytics/AmplitudeWrapper.h"
#include "services/analytics/CindralDataAnalytics.h"
#include "services/analytics/FirebaseService.h"
#include "services/analytics/SessionHolder.h"
#include "session/ports/AnalyticsPort.h"
#include "tuning/titledata/TuningData.h"

namespace {

AmplitudeWrapper* Hub() { return AmplitudeWrapper::instance.get(); }
SessionHolder* Holder() { return SessionHolder::instance.get(); }

// Copies plain string properties into the hub's own property type, keys unchanged; the caller's
// map is left as it was.
AmplitudeWrapper::Properties Typed(const Ports::IAnalytics::StringProperties& properties) {
  AmplitudeWrapper::Properties typed;
  for (const auto& [key, value] : properties) typed.emplace(key, value);
  return typed;
}

}  // namespace

// The three parts are independent: missing tuning, session holder or in-house client skips just
// its own part. The hand-over to the in-house client is also skipped while its flush routine runs,
// so a repeated call then does not announce the player data again.
void AnalyticsService::PlayerLoaded() {
  // The tuning has loaded by now: its revision goes to the crash reports.
  if (const auto* tuning = Harrowind::TQV::TuningData::InstanceOrNull();
      tuning && tuning->TuningRevision && tuning->TuningRevision->revision)
    Harrowind::FirebaseService::FirebaseService::SetCustomKey("TuningRevision", *tuning->TuningRevision->revision);
  if (SessionHolder* holder = Holder()) {
    holder->StartCoinTracking();
    holder->UpdateLastPurchaseDate();
    holder->UpdateGoldCartPurchaseEndDate();
  }
  // Offline no data-loader message comes: the first hand-over stands for it.
  if (CindralDataAnalytics* inHouse = CindralDataAnalytics::_instance.get(); inHouse && !inHouse->FlushRoutineRunning())
    inHouse->OnPlayerDataLoaded(true);
}

void AnalyticsService::LogEventWithinSession(const std::string& eventName, const StringProperties& properties) {
  if (AmplitudeWrapper* hub = Hub()) hub->LogEventWithinSession(eventName, Typed(properties));
}

void AnalyticsService::LogRevenueEvent(const Vendors::TestStore::Product& product, const std::string& pack, double usdPrice,
                                       double localPrice, const std::string& currency, const std::string& receipt,
                                       const StringProperties& properties) {
  if (AmplitudeWrapper* hub = Hub()) hub->LogRevenueEvent(product, pack, 1, usdPrice, localPrice, currency, receipt, Typed(properties));
}

void AnalyticsService::SetOriginDescription(const std::string& description) {
  if (SessionHolder* holder = Holder()) holder->origin_description = description;
}

// An empty string can mean either that no origin was set or that there is no session holder.
std::string AnalyticsService::OriginType() const {
  const SessionHolder* holder = Holder();
  return holder != nullptr ? holder->origin_type : std::string();
}

void AnalyticsService::AppendDifficultyLog(StringProperties& properties) {
  Harrowind::TQV::DifficultyAssistant::AppendAmpLog(properties);
}

void AnalyticsService::ResetAnalyticsSession(const std::string& originType) {
  if (SessionHolder* holder = Holder()) {
    // The reset comes first, so the new origin type stands whatever the reset clears. It also
    // empties the booster counts and the origin description, so a description for the new session
    // must be set after this call.
    holder->ResetSessionData();
    holder->SetOriginType(originType);
  }
}

void AnalyticsService::LevelLoading(const std::string& levelName) {
  Harrowind::FirebaseService::FirebaseService::SetCustomKey("LevelName", levelName);
}

void AnalyticsService::LogSpendCredits(int32_t amount, const std::string& itemName, const std::string& currencyCode) {
  if (AmplitudeWrapper* hub = Hub()) hub->Log_SpendCredits(amount, itemName, currencyCode);
}

void AnalyticsService::BoosterCreated(int32_t blockType) {
  // The port passes a plain number and the cast checks no range, so callers must pass a valid
  // EBlockType value. For example, 2 is counted under "Row_Rocket_Bomb" and 27 under "Heart_Bomb".
  if (SessionHolder* holder = Holder()) holder->boosterCreated(static_cast<EBlockType>(blockType));
}

void AnalyticsService::LevelCompletePopupOpened() {
  SessionHolder* holder = Holder();
  if (!holder) return;
  // Later events of this session can be traced to the completed level until the next reset clears
  // the description.
  holder->origin_description = "Level_Complete";
  // Raises the counter that AdvertsService reads as the interstitial opportunities and can set
  // back to 0; the current level event is handed along.
  holder->IncreaseInterstitialCouter(Ports::LiveEvents().CurrentLevelEvent());
}

void AnalyticsService::LogLevelEvent(const std::string& name, Properties properties) {
  // These properties already have the hub's type, so they are moved on without the conversion that
  // string properties need.
  if (AmplitudeWrapper* hub = Hub()) hub->LogEventWithinSession(name, std::move(properties));
}

void AnalyticsService::LogBoosterEvent(Properties properties) {
  if (AmplitudeWrapper* hub = Hub()) hub->LogBoosterEvent(std::move(properties), false);
}

void AnalyticsService::LogUAEvent(const std::string& name, const Properties& properties) {
  if (AmplitudeWrapper* hub = Hub()) hub->LogUAEvent(name, properties);
}

void AnalyticsService::LogTutorialComplete(const std::string& tutorialName) {
  if (AmplitudeWrapper* hub = Hub()) hub->Log_UA_TutorialCompleteEvent(tutorialName);
}

void AnalyticsService::LogLevelLoadEvent(double seconds, int32_t level) {
  if (CindralDataAnalytics* inHouse = CindralDataAnalytics::_instance.get())
    inHouse->logLevelLoadEvent(static_cast<float>(seconds), level);
}

void AnalyticsService::AddCreatedPowerTiles(Properties& properties) {
  // Without a session holder the properties stay as they came, and the event can still be sent.
  if (const SessionHolder* holder = Holder()) holder->AddBombCreatedAmpEvent(properties);
}

bool AnalyticsService::CheckFirebaseDependencies(std::function<void(bool available, const std::string& status)> done) {
  // Any sink mode but Fail counts as available.
  const bool available = Vendors::AnalyticsSink::CurrentMode() != Vendors::AnalyticsSink::Mode::Fail;
  // The callback runs inside this call, not later, so the caller must be ready for the answer
  // before asking. It must not be empty, since calling an empty std::function throws.
  done(available, available ? "Available" : "UnavailableOther");
  return true;
}

std::optional<std::string> AnalyticsService::InstallCampaign() const {
  const AmplitudeWrapper* hub = Hub();
  // No value here means that the hub or its attribution component is absent, which differs from a
  // campaign that is present but blank.
  if (!hub || !hub->appsFlyer) return std::nullopt;
  return hub->appsFlyer->Campaign;
}

std::optional<std::string> AnalyticsService::InstallCampaignId() const {
  const AmplitudeWrapper* hub = Hub();
  if (!hub || !hub->appsFlyer) return std::nullopt;
  return hub->appsFlyer->CampaignId;
}
