/*
 * Turns boxed values into JSON by testing the exact boxed type, so one outside the tested set,
 * such as uint32_t, becomes null rather than being converted.
 */
#include "platform/system/ObjectJson.h"

#include "platform/system/Number.h"

namespace System {

nlohmann::ordered_json ObjectToJson(const Object& value) {
  if (value.Is<int32_t>()) return value.Get<int32_t>();
  if (value.Is<int64_t>()) return value.Get<int64_t>();
  if (value.Is<float>()) return value.Get<float>();
  if (value.Is<double>()) return value.Get<double>();
  if (value.Is<bool>()) return value.Get<bool>();
  if (value.Is<std::string>()) return value.Get<std::string>();
  return nullptr;
}

// Texts, flags and floating-point numbers are answered before the JSON fallback, whose dump would
// quote a text, write a flag in lower case and show 1.1f widened to a double.
std::string ObjectToText(const Object& value) {
  if (value.Is<std::string>()) return value.Get<std::string>();
  if (value.Is<bool>()) return value.Get<bool>() ? "True" : "False";
  if (value.Is<float>()) return Number::ToString(value.Get<float>());
  if (value.Is<double>()) return Number::ToString(value.Get<double>());
  const nlohmann::ordered_json json = ObjectToJson(value);
  return json.is_null() ? "null" : json.dump();
}

nlohmann::ordered_json PropertiesToJson(const std::map<std::string, Object>& properties) {
  nlohmann::ordered_json out = nlohmann::ordered_json::object();
  for (const auto& [key, value] : properties) out[key] = ObjectToJson(value);
  return out;
}

}  // namespace System
