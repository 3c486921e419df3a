#pragma once
// Stand-ins of the two attribution services: the install-and-deep-link service and the session
// service. Each start, event and setting is appended as one JSON line to the analytics file and
// written to the log; neither reaches the network. Keys and tokens are not written, only whether
// one was given.
#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

namespace Vendors {

class DeepLinkAttribution {
 public:
  static void SetAnonymized(bool anonymized);
  static void SetDebugLog(bool on);
  // Throws under --analytics fail; does nothing under none.
  static void Initialize(const std::string& devKey, const std::string& appId, bool conversionReceiver);
  static void Start();
  static bool IsStarted();
  static bool Anonymized();
  static void LogEvent(const std::string& name, const std::map<std::string, std::string>& values);
  // The service's own log.
  static void WriteLog(const std::string& tag, const std::string& text);
  // A callback text as a map; nothing when it is no JSON object.
  static std::optional<nlohmann::ordered_json> ParseCallback(const std::string& text);
  static void Reset();
};

class SessionAttribution {
 public:
  struct Config {
    std::string appToken;
    int32_t environment = 1;  // sandbox 0, production 1
    bool allowSuppressLogLevel = true;
    int32_t logLevel = 1;     // verbose
    bool readAdServicesInfo = true;
    bool readAdvertisingId = true;
    std::string externalDeviceId;
  };
  struct Event {
    std::string token;
    std::optional<std::pair<double, std::string>> revenue;
    std::vector<std::pair<std::string, std::string>> callbackParameters;
  };

  static void AddSessionCallbackParameter(const std::string& key, const std::string& value);
  // Throws under --analytics fail; does nothing under none.
  static void Start(const Config& config);
  static bool IsStarted();
  static int32_t StartCount();
  static void SetDeviceToken(const std::string& token);
  static void TrackEvent(const Event& event);
  // What the player's data may be used for by advertising partners: the enabled state (unset
  // when absent) and granular options (partner, key, value).
  struct ThirdPartySharing {
    std::optional<bool> isEnabled;
    std::vector<std::array<std::string, 3>> granularOptions;
    void addGranularOption(const std::string& partner, const std::string& key, const std::string& value) {
      granularOptions.push_back({partner, key, value});
    }
  };
  static void TrackThirdPartySharing(const ThirdPartySharing& sharing);
  // The reports of this run, in order.
  static const std::vector<ThirdPartySharing>& ThirdPartySharingReports();
  static void Reset();
};

}  // namespace Vendors
