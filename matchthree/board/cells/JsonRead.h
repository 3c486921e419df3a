#pragma once
// Reading the level files' JSON: members are optional, numbers are truncated to whole numbers, and
// a member of the wrong kind is a malformed file (std::runtime_error).
#include <cstdint>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

#include "platform/system/EnumNames.h"

namespace Harrowind::TQV::MatchThree {

using Json = nlohmann::ordered_json;

// The member, or nullptr when obj is no object or lacks it (a null member counts as missing).
const Json* JsonMember(const Json& obj, std::string_view key);
// A number truncated toward zero and clamped to 32 bits; throws for anything else.
int32_t JsonToInt(const Json& value, std::string_view what);
// A number member read as JsonToInt does; fallback when missing.
int32_t JsonInt(const Json& obj, std::string_view key, int32_t fallback = 0);
float JsonFloat(const Json& obj, std::string_view key, float fallback = 0.0f);
bool JsonBool(const Json& obj, std::string_view key, bool fallback);
std::string JsonText(const Json& obj, std::string_view key, std::string_view fallback);
// The array member; throws when present but no array. nullptr when missing.
const Json* JsonArray(const Json& obj, std::string_view key);
// Throws unless item is an object.
const Json& RequireObject(const Json& item, std::string_view what);

// The lenient name reading of pieces: a text that is no name and no number gives value 0.
template <class E>
E EnumParseOrZero(std::string_view text) {
  E value{};
  if (!System::Enum::TryParse(text, value)) value = E{};
  return value;
}

}  // namespace Harrowind::TQV::MatchThree
