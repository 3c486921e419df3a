#pragma once
// A boxed value as JSON and as text, for the analytics property maps: whole numbers, 64-bit
// whole numbers, decimals, flags and texts; any other value (or none) is null, as text "null".
#include <map>
#include <string>

#include <nlohmann/json.hpp>

#include "platform/system/Object.h"

namespace System {

nlohmann::ordered_json ObjectToJson(const Object& value);
std::string ObjectToText(const Object& value);
nlohmann::ordered_json PropertiesToJson(const std::map<std::string, Object>& properties);

}  // namespace System
