/*
 * Turns cell and setting texts into numbers, flags and vectors, and reward amounts into short
 * texts. The public readers pass through Whole or Real, which settle the empty text, trim, parse
 * and log a failure. Whole numbers go on to ReadWhole, which tries an exact integer before a
 * double and brings the result into range with Saturate, also used by the two casts.
 */
#include "foundation/data/ConvertHelper.h"

#include <cmath>
#include <limits>

#include "platform/engine/Debug.h"
#include "platform/system/Format.h"
#include "platform/system/Number.h"
#include "platform/system/String.h"

namespace {

using System::NumberStyles;

template <typename T>
T Saturate(double v) {
  // NaN compares false with both bounds below and would reach the cast, which is undefined for it.
  if (std::isnan(v)) return 0;
  v = std::trunc(v);
  if (v <= static_cast<double>(std::numeric_limits<T>::min())) return std::numeric_limits<T>::min();
  // For int64_t the maximum rounds up to 2^63 as a double, so the test needs >=: 2^63 itself does
  // not fit the type.
  if (v >= static_cast<double>(std::numeric_limits<T>::max())) return std::numeric_limits<T>::max();
  return static_cast<T>(v);
}

// A whole number exactly when the text is one; otherwise the number read as a double and cut.
template <typename T>
bool ReadWhole(const std::string& text, T& out) {
  int64_t exact = 0;
  if (System::Number::TryParse(text, NumberStyles::Any, exact)) {
    // The saturated value stands only when the number is out of range: 70000 as int16_t stays
    // 32767. In range the integer itself is stored, because a double would turn 9007199254740993
    // into 9007199254740992.
    out = Saturate<T>(static_cast<double>(exact));
    if (exact >= std::numeric_limits<T>::min() && exact <= std::numeric_limits<T>::max()) out = static_cast<T>(exact);
    return true;
  }
  double d = 0;
  if (System::Number::TryParse(text, NumberStyles::Any, d)) {
    out = Saturate<T>(d);
    return true;
  }
  return System::Number::TryParse(text, NumberStyles::Integer, out);
}

template <typename T>
T Whole(std::string_view text, T defaultValue, const char* typeWord) {
  // Tested before trimming, so a text of blanks does not take the default. A text that fails to
  // read gives 0, not the default.
  if (text.empty()) return defaultValue;
  const std::string t = System::String::Trim(text);
  T value = 0;
  if (ReadWhole(t, value)) return value;
  Engine::Debug::LogError(std::string("Wrong format of value for ") + typeWord + " : " + t);
  return 0;
}

template <typename T>
T Real(std::string_view text, T defaultValue, const char* typeWord) {
  if (text.empty()) return defaultValue;
  const std::string t = System::String::Trim(text);
  T value = 0;
  if (System::Number::TryParse(t, NumberStyles::Any, value)) return value;
  Engine::Debug::LogError(std::string("Wrong format of value for ") + typeWord + " : " + t);
  return 0;
}

}  // namespace

bool ConvertHelper::ToBool(std::string_view text, bool defaultValue) {
  if (text.empty()) return defaultValue;
  const std::string t = System::String::Trim(text);
  if (System::String::EqualsIgnoreCase(t, "true")) return true;
  if (System::String::EqualsIgnoreCase(t, "false")) return false;
  Engine::Debug::LogError("Wrong format of value for bool : " + t);
  return false;
}

int16_t ConvertHelper::ToShort(std::string_view text, int16_t defaultValue) { return Whole<int16_t>(text, defaultValue, "short"); }
int32_t ConvertHelper::ToInt32(std::string_view text, int32_t defaultValue) { return Whole<int32_t>(text, defaultValue, "int"); }
int64_t ConvertHelper::ToLong(std::string_view text, int64_t defaultValue) { return Whole<int64_t>(text, defaultValue, "long"); }
float ConvertHelper::ToFloat32(std::string_view text, float defaultValue) { return Real<float>(text, defaultValue, "float"); }
double ConvertHelper::ToDouble(std::string_view text, double defaultValue) { return Real<double>(text, defaultValue, "double"); }
double ConvertHelper::ToDecimal(std::string_view text, double defaultValue) { return Real<double>(text, defaultValue, "decimal"); }

int32_t ConvertHelper::CastToInt32(double value) { return Saturate<int32_t>(value); }
int64_t ConvertHelper::CastToInt64(double value) { return Saturate<int64_t>(value); }

Engine::Vector2 ConvertHelper::ToVector2(std::string_view x, std::string_view y) {
  return Engine::Vector2(ToFloat32(x, 0), ToFloat32(y, 0));
}

std::string ConvertHelper::CurrencyToString(uint32_t amount) {
  // 3000 gives "3k" and 1000000 gives "1000k". The quotient is at most 4,294,967, which a float
  // holds exactly.
  if (amount >= 1000 && amount % 1000 == 0) return System::Format("{0}k", static_cast<float>(amount / 1000));
  if (amount >= 1000 && amount % 100 == 0) return System::Format("{0:#.#}k", static_cast<float>(amount) / 1000.0f);
  // The rest is written in full with at least two digits: 1250 gives "1,250", 7 gives "07".
  return System::Format("{0:0,0}", amount);
}

std::string ConvertHelper::AmountToString(uint32_t amount) {
  if (amount >= 1000) return CurrencyToString(amount);
  return std::to_string(amount);
}
