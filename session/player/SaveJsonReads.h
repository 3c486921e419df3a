#pragma once
// Lenient reads of the small records' JSON forms in the local save: a value of another kind reads
// as the default instead of failing the record, so one hand-edited member never loses the rest.
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

#include <nlohmann/json.hpp>

namespace SaveJsonReads {

// A number cut towards zero to 32 bits; 0 for anything else or out of range.
inline int32_t Whole(const nlohmann::ordered_json& value) {
  if (!value.is_number()) return 0;
  const double d = value.is_number_float() ? std::trunc(value.get<double>()) : static_cast<double>(value.get<int64_t>());
  if (!(d >= std::numeric_limits<int32_t>::min() && d <= std::numeric_limits<int32_t>::max())) return 0;
  return static_cast<int32_t>(d);
}

inline bool Flag(const nlohmann::ordered_json& value) { return value.is_boolean() && value.get<bool>(); }

inline std::string Text(const nlohmann::ordered_json& value) { return value.is_string() ? value.get<std::string>() : std::string(); }

// The object's member when it is an array; nothing otherwise.
inline const nlohmann::ordered_json* Array(const nlohmann::ordered_json& node, const char* name) {
  if (!node.is_object()) return nullptr;
  const auto it = node.find(name);
  return it != node.end() && it->is_array() ? &*it : nullptr;
}

}  // namespace SaveJsonReads
