/*
 * Gathers an event's parameters into one JSON object and passes it to the analytics sink.
 */
#include "platform/vendors/EventForwarding.h"

#include "platform/vendors/AnalyticsSink.h"

namespace Vendors {

void EventForwarding::LogEvent(const std::string& name, const std::vector<Parameter>& parameters) {
  nlohmann::ordered_json values = nlohmann::ordered_json::object();
  // A repeated key keeps its last value.
  for (const auto& [key, value] : parameters) values[key] = value;
  AnalyticsSink::Append({{"service", "event-forwarding"}, {"kind", "event"}, {"name", name}, {"parameters", values}});
}

}  // namespace Vendors
