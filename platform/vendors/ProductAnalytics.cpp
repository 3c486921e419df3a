/*
 * Turns the analytics client's calls into entries for AnalyticsSink, whose file it shares. Only
 * Initialize looks at the mode here and changes the kept state, which the two getters report and
 * Reset clears.
 */
#include "platform/vendors/ProductAnalytics.h"

#include <stdexcept>

#include "platform/vendors/AnalyticsSink.h"

namespace Vendors {

namespace {

struct State {
  bool initialized = false;
  bool childPrivacy = false;
};

State& Current() {
  static State state;
  return state;
}

}  // namespace

std::string ProductAnalytics::FilePath() { return AnalyticsSink::FilePath(); }

void ProductAnalytics::Initialize(const std::string& apiKey, const std::optional<std::string>& userId, bool childPrivacy) {
  if (AnalyticsSink::CurrentMode() == AnalyticsSink::Mode::None) return;
  if (AnalyticsSink::CurrentMode() == AnalyticsSink::Mode::Fail) throw std::runtime_error("the analytics client failed to start");
  // Reached only when the mode is neither None nor Fail, so in those modes the client goes on
  // reporting the state it had before.
  Current() = {true, childPrivacy};
  // The key is configuration, not a secret of the player's; only whether one is set is written.
  nlohmann::ordered_json entry{{"service", "product-analytics"}, {"kind", "initialize"}, {"keySet", !apiKey.empty()},
                               {"childPrivacy", childPrivacy}};
  // Without a user id the key is left out, which keeps a missing id apart from an empty one.
  if (userId) entry["userId"] = *userId;
  AnalyticsSink::Append(entry);
}

bool ProductAnalytics::IsInitialized() { return Current().initialized; }
bool ProductAnalytics::ChildPrivacy() { return Current().childPrivacy; }

void ProductAnalytics::LogEvent(const std::string& name, const nlohmann::ordered_json& properties, bool outOfSession) {
  // Properties that are no object, such as null or an array, are written as {}, so a reader can
  // rely on finding an object there.
  AnalyticsSink::Append({{"service", "product-analytics"},
                         {"kind", "event"},
                         {"name", name},
                         {"outOfSession", outOfSession},
                         {"properties", properties.is_object() ? properties : nlohmann::ordered_json::object()}});
}

void ProductAnalytics::SetUserProperty(const std::string& name, int32_t value) {
  AnalyticsSink::Append({{"kind", "userProperty"}, {"name", name}, {"value", value}});
}

void ProductAnalytics::SetUserProperty(const std::string& name, const std::string& value) {
  AnalyticsSink::Append({{"kind", "userProperty"}, {"name", name}, {"value", value}});
}

void ProductAnalytics::SetUserProperties(const nlohmann::ordered_json& properties) {
  // Writes one entry per property, each value keeping its JSON type: {"a": 1, "b": "x"} gives two
  // entries, and an empty object none.
  for (const auto& [name, value] : properties.items()) AnalyticsSink::Append({{"kind", "userProperty"}, {"name", name}, {"value", value}});
}

void ProductAnalytics::Reset() { Current() = {}; }

}  // namespace Vendors
