#pragma once
// The product-analytics client's stand-in: its start (key, user id, child-privacy control), each
// event and each user property set is appended as one JSON line to the analytics file in the data
// folder and written to the log. It reaches no network.
#include <cstdint>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

namespace Vendors {

class ProductAnalytics {
 public:
  static void Initialize(const std::string& apiKey, const std::optional<std::string>& userId, bool childPrivacy);
  static bool IsInitialized();
  static bool ChildPrivacy();
  static void LogEvent(const std::string& name, const nlohmann::ordered_json& properties, bool outOfSession);
  static void SetUserProperty(const std::string& name, int32_t value);
  static void SetUserProperty(const std::string& name, const std::string& value);
  static void SetUserProperties(const nlohmann::ordered_json& properties);
  // Back to a client that has not started.
  static void Reset();

  // The file the lines go to.
  static std::string FilePath();
};

}  // namespace Vendors
