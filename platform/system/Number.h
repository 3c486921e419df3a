#pragma once
// Invariant-culture number text both ways, as the game's data and screens expect: printing whole
// numbers and decimals (decimals print their shortest round-trip text, "1.1", "1E+15"), the
// standard ("N0", "F2", "X2", "P0", "D3", "E", "G", "R", "C") and custom ("0,0", "#.#", "0.00",
// "00") numeric format strings, and parsing with number styles ("any" allows blanks, signs in
// front or behind, parentheses, thousands separators, a decimal point, an exponent and the
// currency sign). Whole numbers are parsed exactly, never through a double.
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>

namespace System {

enum class NumberStyles : int {
  None = 0,
  AllowLeadingWhite = 1,
  AllowTrailingWhite = 2,
  AllowLeadingSign = 4,
  AllowTrailingSign = 8,
  AllowParentheses = 16,
  AllowDecimalPoint = 32,
  AllowThousands = 64,
  AllowExponent = 128,
  AllowCurrencySymbol = 256,
  AllowHexSpecifier = 512,
  Integer = 7,
  HexNumber = 515,
  Number = 111,
  Float = 167,
  Currency = 383,
  Any = 511,
};
constexpr NumberStyles operator|(NumberStyles a, NumberStyles b) {
  return static_cast<NumberStyles>(static_cast<int>(a) | static_cast<int>(b));
}
constexpr bool HasStyle(NumberStyles s, NumberStyles flag) {
  return (static_cast<int>(s) & static_cast<int>(flag)) != 0;
}

namespace Number {

// Formats with a .NET numeric format string; an empty format is the plain text ("G").
std::string FormatSigned(int64_t value, std::string_view format, int byteWidth = 8);
std::string FormatUnsigned(uint64_t value, std::string_view format);
std::string FormatDouble(double value, std::string_view format);
std::string FormatFloat(float value, std::string_view format);

template <typename T>
std::string ToString(T value, std::string_view format = {}) {
  if constexpr (std::is_same_v<T, bool>) {
    return value ? "True" : "False";
  } else if constexpr (std::is_same_v<T, float>) {
    return FormatFloat(value, format);
  } else if constexpr (std::is_floating_point_v<T>) {
    return FormatDouble(static_cast<double>(value), format);
  } else if constexpr (std::is_signed_v<T>) {
    return FormatSigned(static_cast<int64_t>(value), format, static_cast<int>(sizeof(T)));
  } else {
    static_assert(std::is_unsigned_v<T>, "ToString takes numbers");
    return FormatUnsigned(static_cast<uint64_t>(value), format);
  }
}

// Parsing. TryParse gives false for a text that does not read or does not fit the type; Parse
// raises FormatException or OverflowException.
bool TryParse(std::string_view text, NumberStyles styles, int64_t& result);
bool TryParse(std::string_view text, NumberStyles styles, uint64_t& result);
bool TryParse(std::string_view text, NumberStyles styles, int32_t& result);
bool TryParse(std::string_view text, NumberStyles styles, uint32_t& result);
bool TryParse(std::string_view text, NumberStyles styles, int16_t& result);
bool TryParse(std::string_view text, NumberStyles styles, uint16_t& result);
bool TryParse(std::string_view text, NumberStyles styles, int8_t& result);
bool TryParse(std::string_view text, NumberStyles styles, uint8_t& result);
bool TryParse(std::string_view text, NumberStyles styles, double& result);
bool TryParse(std::string_view text, NumberStyles styles, float& result);

// Default styles as the language's own parsers have them: Integer for whole numbers,
// Float | AllowThousands for decimals.
template <typename T>
constexpr NumberStyles DefaultStyles() {
  return std::is_floating_point_v<T> ? (NumberStyles::Float | NumberStyles::AllowThousands) : NumberStyles::Integer;
}

template <typename T>
bool TryParse(std::string_view text, T& result) {
  return TryParse(text, DefaultStyles<T>(), result);
}

// Raises FormatException for a text that does not read, OverflowException when it does not fit.
void ThrowParseFailure(std::string_view text, bool overflow);
bool IsOverflowFailure(std::string_view text, NumberStyles styles, bool isFloat);

template <typename T>
T Parse(std::string_view text, NumberStyles styles = DefaultStyles<T>()) {
  T value{};
  if (!TryParse(text, styles, value)) ThrowParseFailure(text, IsOverflowFailure(text, styles, std::is_floating_point_v<T>));
  return value;
}

}  // namespace Number
}  // namespace System
