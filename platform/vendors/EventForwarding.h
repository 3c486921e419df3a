#pragma once
// The event-forwarding service's stand-in (the analytics of the crash-reporting vendor): each event
// with its text parameters is appended as one JSON line to the analytics file and written to the
// log. It reaches no network.
#include <string>
#include <utility>
#include <vector>

namespace Vendors {

class EventForwarding {
 public:
  using Parameter = std::pair<std::string, std::string>;
  static void LogEvent(const std::string& name, const std::vector<Parameter>& parameters);
};

}  // namespace Vendors
