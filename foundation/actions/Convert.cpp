#include "foundation/actions/Convert.h"

#include <cmath>
#include <limits>

#include "platform/engine/Debug.h"
#include "platform/system/Format.h"
#include "platform/system/Number.h"
#include "platform/system/String.h"

namespace ActionBehaviour {
namespace {

using System::NumberStyles;

template <typename T>
T Truncate(double value) {
  if (std::isnan(value)) return 0;
  value = std::trunc(value);
  if (value <= static_cast<double>(std::numeric_limits<T>::min())) return std::numeric_limits<T>::min();
  if (value >= static_cast<double>(std::numeric_limits<T>::max())) return std::numeric_limits<T>::max();
  return static_cast<T>(value);
}

void LogWrongFormat(const char* typeWord, const std::string& text) {
  Engine::Debug::LogError(std::string("Wrong format of value for ") + typeWord + " : " + text);
}

template <typename T>
T Whole(std::string_view text, T defaultValue, const char* typeWord) {
  if (text.empty()) return defaultValue;
  const std::string trimmed = System::String::Trim(text);
  double number = 0.0;
  if (System::Number::TryParse(trimmed, NumberStyles::Any, number)) return Truncate<T>(number);
  T whole = 0;
  if (System::Number::TryParse(trimmed, NumberStyles::Integer, whole)) return whole;
  LogWrongFormat(typeWord, trimmed);
  return 0;
}

template <typename T>
T Real(std::string_view text, T defaultValue, const char* typeWord) {
  if (text.empty()) return defaultValue;
  const std::string trimmed = System::String::Trim(text);
  T number = 0;
  if (System::Number::TryParse(trimmed, NumberStyles::Any, number)) return number;
  LogWrongFormat(typeWord, trimmed);
  return 0;
}

}  // namespace

bool Convert::ToBool(std::string_view text, bool defaultValue) {
  if (text.empty()) return defaultValue;
  const std::string trimmed = System::String::Trim(text);
  if (System::String::EqualsIgnoreCase(trimmed, "true")) return true;
  if (System::String::EqualsIgnoreCase(trimmed, "false")) return false;
  LogWrongFormat("bool", trimmed);
  return false;
}

int16_t Convert::ToShort(std::string_view text, int16_t defaultValue) { return Whole<int16_t>(text, defaultValue, "short"); }
int32_t Convert::ToInt32(std::string_view text, int32_t defaultValue) { return Whole<int32_t>(text, defaultValue, "int"); }
int64_t Convert::ToLong(std::string_view text, int64_t defaultValue) { return Whole<int64_t>(text, defaultValue, "long"); }
float Convert::ToFloat32(std::string_view text, float defaultValue) { return Real<float>(text, defaultValue, "float"); }
double Convert::ToDouble(std::string_view text, double defaultValue) { return Real<double>(text, defaultValue, "double"); }
double Convert::ToDecimal(std::string_view text, double defaultValue) { return Real<double>(text, defaultValue, "decimal"); }

int32_t Convert::CastToInt32(double value) { return Truncate<int32_t>(value); }
int64_t Convert::CastToInt64(double value) { return Truncate<int64_t>(value); }

Engine::Vector2 Convert::ToVector2(std::string_view x, std::string_view y) {
  return Engine::Vector2(ToFloat32(x, 0.0f), ToFloat32(y, 0.0f));
}

std::string Convert::CurrencyToString(uint32_t value) {
  if (value >= 1000 && value % 1000 == 0) return System::Format("{0}k", static_cast<float>(value / 1000));
  if (value >= 1000 && value % 100 == 0) return System::Format("{0:#.#}k", static_cast<float>(value) / 1000.0f);
  return System::Format("{0:0,0}", value);
}

}  // namespace ActionBehaviour
