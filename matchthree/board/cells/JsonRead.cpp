/*
 * Reads optional members of level JSON into C++ values under one policy. JsonMember folds a
 * non-object, a missing key and a null into nullptr, which the typed readers turn into their
 * fallback, while a member of the wrong kind ends in Malformed. Whole numbers saturate at the
 * 32-bit limits instead of wrapping.
 */
#include "matchthree/board/cells/JsonRead.h"

#include <cmath>
#include <limits>
#include <stdexcept>

namespace Harrowind::TQV::MatchThree {

namespace {
int32_t TruncateToInt(double value) {
  // NaN compares false against both limits, so without this test it would reach the cast, which is
  // undefined for a value that does not fit.
  if (std::isnan(value)) return 0;
  if (value >= static_cast<double>(std::numeric_limits<int32_t>::max())) return std::numeric_limits<int32_t>::max();
  if (value <= static_cast<double>(std::numeric_limits<int32_t>::min())) return std::numeric_limits<int32_t>::min();
  return static_cast<int32_t>(value);
}

[[noreturn]] void Malformed(std::string_view key, std::string_view expected) {
  throw std::runtime_error("level JSON: \"" + std::string(key) + "\" is not " + std::string(expected));
}
}  // namespace

const Json* JsonMember(const Json& obj, std::string_view key) {
  if (!obj.is_object()) return nullptr;
  const auto it = obj.find(key);
  if (it == obj.end() || it->is_null()) return nullptr;
  // Points into obj, so it is valid only while obj lives and is not changed.
  return &*it;
}

int32_t JsonToInt(const Json& value, std::string_view what) {
  // Has to come before is_number_integer, which also accepts unsigned values: read as int64_t,
  // 18446744073709551615 would turn into -1 instead of clamping to 2147483647.
  if (value.is_number_unsigned()) {
    const auto v = value.get<uint64_t>();
    return v > static_cast<uint64_t>(std::numeric_limits<int32_t>::max()) ? std::numeric_limits<int32_t>::max()
                                                                          : static_cast<int32_t>(v);
  }
  if (value.is_number_integer()) return TruncateToInt(static_cast<double>(value.get<int64_t>()));
  if (value.is_number()) return TruncateToInt(value.get<double>());
  Malformed(what, "a number");
}

int32_t JsonInt(const Json& obj, std::string_view key, int32_t fallback) {
  const Json* member = JsonMember(obj, key);
  return member == nullptr ? fallback : JsonToInt(*member, key);
}

float JsonFloat(const Json& obj, std::string_view key, float fallback) {
  const Json* member = JsonMember(obj, key);
  if (member == nullptr) return fallback;
  if (!member->is_number()) Malformed(key, "a number");
  return member->get<float>();
}

bool JsonBool(const Json& obj, std::string_view key, bool fallback) {
  const Json* member = JsonMember(obj, key);
  if (member == nullptr) return fallback;
  if (!member->is_boolean()) Malformed(key, "true or false");
  return member->get<bool>();
}

std::string JsonText(const Json& obj, std::string_view key, std::string_view fallback) {
  const Json* member = JsonMember(obj, key);
  if (member == nullptr) return std::string(fallback);
  if (member->is_string()) return member->get<std::string>();
  // Whole numbers are accepted as text, so 7 gives "7"; fractions, booleans, arrays and objects
  // are malformed.
  if (member->is_number_integer()) return std::to_string(member->get<int64_t>());
  Malformed(key, "a text");
}

const Json* JsonArray(const Json& obj, std::string_view key) {
  const Json* member = JsonMember(obj, key);
  if (member != nullptr && !member->is_array()) Malformed(key, "an array");
  return member;
}

const Json& RequireObject(const Json& item, std::string_view what) {
  if (!item.is_object()) Malformed(what, "an object");
  return item;
}

}  // namespace Harrowind::TQV::MatchThree
