#pragma once
// The install-and-deep-link attribution service: started once by the analytics hub with the
// account's kid-safe state (anonymised then, and sending only the events marked as allowed), it
// keeps the install's conversion payload and the last deep-link payload for the start-up steps.
#include <map>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "platform/engine/Cloneable.h"
#include "platform/engine/Component.h"
#include "platform/system/Object.h"

namespace KTZ::InternalTools {

class AppsFlyerObjectScript : public Engine::Cloneable<AppsFlyerObjectScript, Engine::MonoBehaviour> {
 public:
  using Properties = std::map<std::string, System::Object>;
  using Payload = nlohmann::ordered_json;

  // Settings; the app id defaults to the game's store id, the developer key to none.
  static constexpr const char* DevKeySetting = "attribution-dev-key";
  static constexpr const char* AppIdSetting = "attribution-app-id";
  static constexpr const char* DefaultAppId = "com.dwimbles.thistlewick";

  std::string devKey;
  std::string appID;
  bool getConversionData = true;
  std::optional<Payload> DeepLinkEventArgs;
  std::optional<Payload> ConversionArgs;
  std::string Campaign;
  std::string CampaignId;

  AppsFlyerObjectScript();

  void Initialize(bool kidSafe);
  void LogEvent(const std::string& eventName, const std::optional<Properties>& ampValues);
  void LogNonKidSafeEvent(const std::string& eventName, const Properties& ampValues);
  void LogRevenueEvent(const std::string& currency, const std::string& price, const Properties& ampValues);
  void ClearDeepLinks();
  static std::optional<Payload> GetDeepLinkValue(const std::optional<Payload>& args, const std::string& parameter);

  // The service's conversion-data receiver.
  void onConversionDataSuccess(const std::string& conversionData);
  void onConversionDataFail(const std::string& error);
  void onAppOpenAttribution(const std::string& attributionData);
  void onAppOpenAttributionFailure(const std::string& error);
  // The service's deep-link handler: a deep-link event carries its map; any other event clears it.
  void OnDeepLinkReceived(bool isDeepLinkEvent, const std::optional<Payload>& deepLink);

  bool KidSafeActive() const { return kidSafeActive_; }

  // Every property as text, "null" for an absent value.
  static std::map<std::string, std::string> Convert(const std::optional<Properties>& ampValues);

 private:
  bool kidSafeActive_ = false;
};

}  // namespace KTZ::InternalTools
