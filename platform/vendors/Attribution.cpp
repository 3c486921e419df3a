/*
 * Records what two attribution services are told, each with its own state in a function-local
 * static, and hands every recorded call to AnalyticsSink as a JSON entry. The started flags steer
 * the flow: a start call sets one, and events logged before that are dropped without an entry.
 * Under mode None the start calls return early, so the flags stay false and later events vanish
 * too. Settings such as the anonymized flag and the session parameters are copied into the start
 * entry, so they must be set before Start to appear there.
 */
#include "platform/vendors/Attribution.h"

#include <stdexcept>

#include "platform/engine/Debug.h"
#include "platform/vendors/AnalyticsSink.h"

namespace Vendors {

namespace {

struct DeepLinkState {
  bool started = false;
  bool anonymized = false;
  bool debugLog = false;
};
// Built on first use, so a call made during another file's static initialization still finds a
// constructed state.
DeepLinkState& DeepLink() {
  static DeepLinkState state;
  return state;
}

struct SessionState {
  bool started = false;
  int32_t starts = 0;
  std::map<std::string, std::string> sessionParameters;
  std::vector<SessionAttribution::ThirdPartySharing> sharing;
};
SessionState& Session() {
  static SessionState state;
  return state;
}

// The mode is read anew at each call, so a change of mode takes effect at the next start without a
// reset.
bool Absent() { return AnalyticsSink::CurrentMode() == AnalyticsSink::Mode::None; }
void ThrowWhenFailing(const char* what) {
  if (AnalyticsSink::CurrentMode() == AnalyticsSink::Mode::Fail) throw std::runtime_error(std::string(what) + " failed to start");
}

constexpr const char* kDeepLink = "attribution-install";
constexpr const char* kSession = "attribution-session";

}  // namespace

void DeepLinkAttribution::SetAnonymized(bool anonymized) {
  // Stored as well as written, because Start and LogEvent stamp the flag on their own entries;
  // events logged earlier keep the old value.
  DeepLink().anonymized = anonymized;
  AnalyticsSink::Append({{"service", kDeepLink}, {"kind", "anonymize"}, {"value", anonymized}});
}

void DeepLinkAttribution::SetDebugLog(bool on) { DeepLink().debugLog = on; }

void DeepLinkAttribution::Initialize(const std::string& devKey, const std::string& appId, bool conversionReceiver) {
  if (Absent()) return;
  // Comes before the append, so a failed start leaves no "initialize" entry behind.
  ThrowWhenFailing("the install attribution");
  AnalyticsSink::Append({{"service", kDeepLink},
                         {"kind", "initialize"},
                         {"keySet", !devKey.empty()},
                         {"appId", appId},
                         {"conversionReceiver", conversionReceiver}});
}

void DeepLinkAttribution::Start() {
  if (Absent()) return;
  // This flag is what lets LogEvent through; Initialize alone does not set it.
  DeepLink().started = true;
  AnalyticsSink::Append({{"service", kDeepLink}, {"kind", "start"}, {"anonymized", DeepLink().anonymized}});
}

bool DeepLinkAttribution::IsStarted() { return DeepLink().started; }
bool DeepLinkAttribution::Anonymized() { return DeepLink().anonymized; }

void DeepLinkAttribution::LogEvent(const std::string& name, const std::map<std::string, std::string>& values) {
  if (!DeepLink().started) return;
  // Begun as an explicit object so that an event without values is written with {} and not null.
  nlohmann::ordered_json properties = nlohmann::ordered_json::object();
  for (const auto& [key, value] : values) properties[key] = value;
  AnalyticsSink::Append({{"service", kDeepLink},
                         {"kind", "event"},
                         {"name", name},
                         {"anonymized", DeepLink().anonymized},
                         {"properties", properties}});
}

void DeepLinkAttribution::WriteLog(const std::string& tag, const std::string& text) {
  if (DeepLink().debugLog) Engine::Debug::Log("[Attribution] " + tag + " " + text);
}

std::optional<nlohmann::ordered_json> DeepLinkAttribution::ParseCallback(const std::string& text) {
  // The false turns parse exceptions off: malformed text yields a discarded value instead. Text
  // such as [1] parses well but is an array, so the next check turns it away too.
  nlohmann::ordered_json parsed = nlohmann::ordered_json::parse(text, nullptr, false);
  if (parsed.is_discarded() || !parsed.is_object()) return std::nullopt;
  return parsed;
}

// Puts the anonymized and debug log settings back to false along with the started flag, so they
// must be set again after it.
void DeepLinkAttribution::Reset() { DeepLink() = {}; }

void SessionAttribution::AddSessionCallbackParameter(const std::string& key, const std::string& value) {
  // Needs no started service. A repeated key replaces the earlier value, and a key added after
  // Start shows only in the entry of the next Start.
  Session().sessionParameters[key] = value;
}

void SessionAttribution::Start(const Config& config) {
  if (Absent()) return;
  ThrowWhenFailing("the session attribution");
  Session().started = true;
  // Counts each start that got past both checks: two such calls give 2, while a call under None or
  // one that throws leaves the count as it was.
  ++Session().starts;
  nlohmann::ordered_json parameters = nlohmann::ordered_json::object();
  for (const auto& [key, value] : Session().sessionParameters) parameters[key] = value;
  // Only environment 0 is written as sandbox; every other number, 2 for instance, comes out as
  // production.
  AnalyticsSink::Append({{"service", kSession},
                         {"kind", "start"},
                         {"tokenSet", !config.appToken.empty()},
                         {"environment", config.environment == 0 ? "sandbox" : "production"},
                         {"logLevel", config.logLevel},
                         {"externalDeviceId", config.externalDeviceId},
                         {"sessionParameters", parameters}});
}

bool SessionAttribution::IsStarted() { return Session().started; }
int32_t SessionAttribution::StartCount() { return Session().starts; }

void SessionAttribution::SetDeviceToken(const std::string& token) {
  if (!Session().started) return;
  AnalyticsSink::Append({{"service", kSession}, {"kind", "deviceToken"}, {"tokenSet", !token.empty()}});
}

void SessionAttribution::TrackEvent(const Event& event) {
  // Events for a service that never started go nowhere, as the service's own client does.
  if (!Session().started) return;
  nlohmann::ordered_json entry{{"service", kSession}, {"kind", "event"}, {"name", event.token}};
  // The key is left out when there is no revenue, so a reader can tell that from an amount of 0.
  if (event.revenue) entry["revenue"] = {{"amount", event.revenue->first}, {"currency", event.revenue->second}};
  nlohmann::ordered_json parameters = nlohmann::ordered_json::object();
  // The parameters come as a list and may repeat a key; the last one wins, so (a, 1) then (a, 2)
  // is written as a: 2.
  for (const auto& [key, value] : event.callbackParameters) parameters[key] = value;
  entry["properties"] = parameters;
  AnalyticsSink::Append(entry);
}

void SessionAttribution::TrackThirdPartySharing(const ThirdPartySharing& sharing) {
  // Kept whether or not the service has started, and in every mode.
  Session().sharing.push_back(sharing);
  nlohmann::ordered_json entry{{"service", kSession}, {"kind", "third_party_sharing"}};
  // An unset state writes no "enabled" key, which keeps it apart from an explicit false.
  if (sharing.isEnabled) entry["enabled"] = *sharing.isEnabled;
  nlohmann::ordered_json options = nlohmann::ordered_json::array();
  for (const auto& [partner, key, value] : sharing.granularOptions)
    options.push_back({{"partner", partner}, {"key", key}, {"value", value}});
  entry["granular"] = options;
  AnalyticsSink::Append(entry);
}

// Returns the live list, not a copy: a later report may move its elements, and Reset empties it,
// so don't hold iterators across either.
const std::vector<SessionAttribution::ThirdPartySharing>& SessionAttribution::ThirdPartySharingReports() {
  return Session().sharing;
}

void SessionAttribution::Reset() { Session() = {}; }

}  // namespace Vendors
