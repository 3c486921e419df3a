#pragma once
// The one file every analytics stand-in writes to: "analytics.jsonl" in the data folder, one JSON
// object a line, each also written to the log, so that an operator reads what every service was
// sent in one place.
#include <cstdint>
#include <string>

#include <nlohmann/json.hpp>

namespace Vendors {

class AnalyticsSink {
 public:
  // --analytics: none leaves the services absent (nothing is written); fail makes their start throw.
  enum class Mode : int32_t { Normal = 0, None = 1, Fail = 2 };
  static void SetMode(Mode mode);
  static Mode CurrentMode();

  static void Append(const nlohmann::ordered_json& entry);
  static std::string FilePath();
};

}  // namespace Vendors
