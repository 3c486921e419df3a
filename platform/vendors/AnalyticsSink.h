#pragma once
// The one file every analytics stand-in writes to: "analytics.jsonl" in the data folder, one JSON
// object a line, each also written to the log, so that an operator reads what every service was
// sent in one place.
#include <string>

#include <nlohmann/json.hpp>

namespace Vendors {

class AnalyticsSink {
 public:
  static void Append(const nlohmann::ordered_json& entry);
  static std::string FilePath();
};

}  // namespace Vendors
