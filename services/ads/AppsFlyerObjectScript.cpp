/*
 * Passes the game's events to the install attribution service and keeps what that service reports
 * back. The constructor reads the keys, Initialize fixes the kid-safe state and starts the
 * service, and the logging methods then turn properties into text before sending them. In the
 * other direction, the on... receivers parse callback text into ConversionArgs and
 * DeepLinkEventArgs, which GetDeepLinkValue can search afterwards. An empty optional in either
 * field means that no readable payload is held.
 */
#include "services/ads/AppsFlyerObjectScript.h"

#include "platform/engine/Debug.h"
#include "platform/engine/PlayerPrefs.h"
#include "platform/system/ObjectJson.h"
#include "platform/vendors/Attribution.h"

namespace KTZ::InternalTools {

using Vendors::DeepLinkAttribution;

// The settings are read once, here, so a setting changed later does not reach an existing object.
// Both fields are public and Initialize reads them, so a value assigned before that call is the
// one used.
AppsFlyerObjectScript::AppsFlyerObjectScript()
    : devKey(Engine::PlayerPrefs::GetString(DevKeySetting, "")),
      appID(Engine::PlayerPrefs::GetString(AppIdSetting, DefaultAppId)) {}

void AppsFlyerObjectScript::Initialize(bool kidSafe) {
  kidSafeActive_ = kidSafe;
  // Anonymising comes before Initialize and Start so that the service is already in that state
  // when it begins.
  if (kidSafe) DeepLinkAttribution::SetAnonymized(true);
  DeepLinkAttribution::SetDebugLog(false);
  DeepLinkAttribution::Initialize(devKey, appID, getConversionData);
  DeepLinkAttribution::Start();
}

std::map<std::string, std::string> AppsFlyerObjectScript::Convert(const std::optional<Properties>& ampValues) {
  std::map<std::string, std::string> values;
  if (!ampValues) return values;
  // A property without a value keeps its key and travels as "null": {"Days": 3, "Missing": empty}
  // becomes {"Days": "3", "Missing": "null"}.
  for (const auto& [key, value] : *ampValues) values[key] = value.HasValue() ? System::ObjectToText(value) : "null";
  return values;
}

void AppsFlyerObjectScript::LogEvent(const std::string& eventName, const std::optional<Properties>& ampValues) {
  if (kidSafeActive_) return;
  DeepLinkAttribution::LogEvent(eventName, Convert(ampValues));
}

// Does not look at kidSafeActive_, so the event goes out in both modes; callers choose this method
// for events allowed to kid-safe accounts.
void AppsFlyerObjectScript::LogNonKidSafeEvent(const std::string& eventName, const Properties& ampValues) {
  DeepLinkAttribution::LogEvent(eventName, Convert(ampValues));
}

void AppsFlyerObjectScript::LogRevenueEvent(const std::string& currency, const std::string& price, const Properties& ampValues) {
  if (kidSafeActive_) return;
  std::map<std::string, std::string> values{{"af_currency", currency}, {"af_revenue", price}, {"af_quantity", "1"}};
  // The caller's properties are written last and win over the defaults: an "af_quantity" of 3 in
  // ampValues replaces the "1" set above.
  for (auto& [key, value] : Convert(ampValues)) values[key] = std::move(value);
  DeepLinkAttribution::LogEvent("af_purchase", values);
}

// Campaign and CampaignId are left as they were; just the two payloads are dropped.
void AppsFlyerObjectScript::ClearDeepLinks() {
  DeepLinkEventArgs.reset();
  ConversionArgs.reset();
}

std::optional<AppsFlyerObjectScript::Payload> AppsFlyerObjectScript::GetDeepLinkValue(const std::optional<Payload>& args,
                                                                                     const std::string& parameter) {
  if (!args || !args->is_object()) return std::nullopt;
  // The top level wins over "click_event", even when the value found there is a JSON null. The
  // result is a copy, independent of args.
  if (const auto found = args->find(parameter); found != args->end()) return *found;
  if (const auto click = args->find("click_event"); click != args->end() && click->is_object())
    if (const auto inner = click->find(parameter); inner != click->end()) return *inner;
  return std::nullopt;
}

namespace {
// A JSON string comes back without its quotes, and other values as their JSON text, so the number
// 42 gives "42".
std::string Text(const nlohmann::ordered_json& value) { return value.is_string() ? value.get<std::string>() : value.dump(); }
}  // namespace

void AppsFlyerObjectScript::onConversionDataSuccess(const std::string& conversionData) {
  DeepLinkAttribution::WriteLog("didReceiveConversionData", conversionData);
  ConversionArgs = DeepLinkAttribution::ParseCallback(conversionData);
  // An unreadable payload replaces the earlier ConversionArgs with nothing, but returns before
  // Campaign and CampaignId are touched, so those keep their last values.
  if (!ConversionArgs) {
    Engine::Debug::LogWarning("The install attribution payload does not read as a map; it is left empty");
    return;
  }
  Engine::Debug::Log("didReceiveConversionData set");
  if (const auto campaign = ConversionArgs->find("campaign"); campaign != ConversionArgs->end()) Campaign = Text(*campaign);
  if (const auto id = ConversionArgs->find("campaign_id"); id != ConversionArgs->end()) CampaignId = Text(*id);
}

void AppsFlyerObjectScript::onConversionDataFail(const std::string& error) {
  DeepLinkAttribution::WriteLog("didReceiveConversionDataWithError", error);
}

void AppsFlyerObjectScript::onAppOpenAttribution(const std::string& attributionData) {
  DeepLinkAttribution::WriteLog("onAppOpenAttribution", attributionData);
  Engine::Debug::Log("onAppOpenAttribution " + attributionData);
  DeepLinkEventArgs = DeepLinkAttribution::ParseCallback(attributionData);
  if (!DeepLinkEventArgs) {
    Engine::Debug::LogWarning("The app-open attribution payload does not read as a map; it is left empty");
    return;
  }
  Engine::Debug::Log("onAppOpenAttribution set");
  Engine::Debug::LogError("An AppOpen");
}

void AppsFlyerObjectScript::onAppOpenAttributionFailure(const std::string& error) {
  DeepLinkAttribution::WriteLog("onAppOpenAttributionFailure", error);
  Engine::Debug::Log("onAppOpenAttributionFailure " + error);
}

void AppsFlyerObjectScript::OnDeepLinkReceived(bool isDeepLinkEvent, const std::optional<Payload>& deepLink) {
  Engine::Debug::Log("OnDeepLinkReceived");
  if (!isDeepLinkEvent) {
    DeepLinkEventArgs.reset();
    return;
  }
  // A deep-link event without a usable map is stored as an empty object, not as an empty optional,
  // so it can still be told apart from no event.
  DeepLinkEventArgs = deepLink && deepLink->is_object() ? deepLink : std::optional<Payload>(Payload::object());
  Engine::Debug::Log("OnDeepLinkReceived set" + DeepLinkEventArgs->dump());
  for (const auto& [key, value] : DeepLinkEventArgs->items()) Engine::Debug::Log("OnDeepLink" + key + "__" + Text(value));
}

}  // namespace KTZ::InternalTools
