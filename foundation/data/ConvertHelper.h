#pragma once
// The one way texts from tables, tutorial steps and event state become numbers, flags and
// vectors: a missing or empty text gives the caller's default; a text that does not read gives 0
// (false for flags) and one error line. Numbers read in the invariant culture with blanks, a sign
// in front or behind, parentheses, thousands separators, an exponent and the currency sign; whole
// numbers read exactly (also above 2^53) and a fraction is cut toward zero. Also the short amount
// texts of rewards ("5k", "1.5k", "1,001").
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/engine/Vector2.h"

class ConvertHelper {
 public:
  static bool ToBool(std::string_view text, bool defaultValue = false);
  static int16_t ToShort(std::string_view text, int16_t defaultValue = 0);
  static int32_t ToInt32(std::string_view text, int32_t defaultValue = 0);
  static int64_t ToLong(std::string_view text, int64_t defaultValue = 0);
  static float ToFloat32(std::string_view text, float defaultValue = 0);
  static double ToDouble(std::string_view text, double defaultValue = 0);
  // Read in double precision: the game keeps no wider decimal type.
  static double ToDecimal(std::string_view text, double defaultValue = 0);
  // Truncated toward zero; values outside the type's range saturate, not-a-number gives 0.
  static int32_t CastToInt32(double value);
  static int64_t CastToInt64(double value);
  static Engine::Vector2 ToVector2(std::string_view x, std::string_view y);
  static std::string CurrencyToString(uint32_t amount);
  // The same short form for a reward's count on screen, without the two-digit padding: "2", "950",
  // "1,250", "1.5k".
  static std::string AmountToString(uint32_t amount);
};
