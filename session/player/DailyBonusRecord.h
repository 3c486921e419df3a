#pragma once
// The daily-bonus record ("DailyBonus": "Day", "Week", "NextDayTime", "Rewards") as the popup, the
// start-up schedule and the offline account read it.
#include <cstdint>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "platform/system/Number.h"

namespace DailyBonusRecord {

// A whole number of the record, stored as a JSON number or as its text; none when the key is
// missing or its value does not read.
inline std::optional<int64_t> Number(const nlohmann::ordered_json& record, const char* key) {
  const auto it = record.is_object() ? record.find(key) : record.end();
  if (it == record.end()) return std::nullopt;
  if (it->is_number_integer()) return it->get<int64_t>();
  int64_t value = 0;
  if (it->is_string() && System::Number::TryParse(it->get<std::string>(), value)) return value;
  return std::nullopt;
}

}  // namespace DailyBonusRecord
