#pragma once
// The action graph's tolerant text conversions, behind the text variable's views. A missing or
// empty text gives the caller's default; other texts are trimmed and read in the invariant
// culture with blanks, a sign in front or behind, parentheses, group separators, a decimal
// point, an exponent and the currency sign. A text that does not read logs one error line
// ("Wrong format of value for int : <text>") and gives 0 (false), not the default. Whole numbers
// read exactly, fractions are cut toward zero and numbers beyond the target width saturate: the
// same rules as ConvertHelper, to which these forward.
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/engine/Vector2.h"

namespace ActionBehaviour {

class Convert {
 public:
  static bool ToBool(std::string_view text, bool defaultValue);
  static int16_t ToShort(std::string_view text, int16_t defaultValue);
  static int32_t ToInt32(std::string_view text, int32_t defaultValue);
  static int64_t ToLong(std::string_view text, int64_t defaultValue);
  static float ToFloat32(std::string_view text, float defaultValue);
  static double ToDouble(std::string_view text, double defaultValue);
  // Read in double precision: the game keeps no wider decimal type.
  static double ToDecimal(std::string_view text, double defaultValue);

  // Cut toward zero; out of range saturates, not-a-number gives 0.
  static int32_t CastToInt32(double value);
  static int64_t CastToInt64(double value);

  static Engine::Vector2 ToVector2(std::string_view x, std::string_view y);
  // "12k", "1.5k" for round thousands and hundreds from 1000 up, else "{0:0,0}" ("05", "1,550").
  static std::string CurrencyToString(uint32_t value);
};

}  // namespace ActionBehaviour
