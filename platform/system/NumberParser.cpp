// Number text to values under number styles, in the invariant culture. Whole numbers are built from
// the digits exactly; decimals are converted once from the collected digits (correctly rounded).
#include <charconv>
#include <cmath>
#include <limits>
#include <string>

#include "platform/system/Exceptions.h"
#include "platform/system/Number.h"
#include "platform/system/String.h"

namespace System::Number {
namespace {

constexpr std::string_view kCurrency = "\xC2\xA4";

// In the decimal form "0.050" becomes digits "5" with exponent -2, and "1200" becomes "12" with
// exponent 2. Zero is empty digits with exponent 0, its sign still held in negative. In the hex
// form digits holds the hex text as written, leading zeros included, and exponent stays 0.
struct Parsed {
  bool negative = false;
  std::string digits;  // significant digits, leading zeros dropped
  int64_t exponent = 0;  // value = digits x 10^exponent
  bool hex = false;
};

bool IsWhite(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

// Advances p only on a full match. A text that ends partway through what compares unequal, and p
// must not exceed s.size(), or substr throws.
bool Match(std::string_view s, size_t& p, std::string_view what) {
  if (s.substr(p, what.size()) == what) {
    p += what.size();
    return true;
  }
  return false;
}

// The grammar of the styles; false when the text is not a number of that form.
bool Scan(std::string_view s, NumberStyles st, Parsed& out) {
  size_t p = 0;
  const size_t n = s.size();
  // These flags carry over from the leading loop to the trailing one, so in "-5-" the second sign
  // is not consumed and the end check refuses the text.
  bool signSeen = false, parens = false, currency = false;
  // Hex text takes only white space around its digits: no sign, point or prefix. "0x1F" fails
  // because the scan stops at the x.
  if (HasStyle(st, NumberStyles::AllowHexSpecifier)) {
    if (HasStyle(st, NumberStyles::AllowLeadingWhite))
      while (p < n && IsWhite(s[p])) ++p;
    const size_t start = p;
    while (p < n && std::isxdigit(static_cast<unsigned char>(s[p]))) ++p;
    if (p == start) return false;
    out.hex = true;
    out.digits = std::string(s.substr(start, p - start));
    if (HasStyle(st, NumberStyles::AllowTrailingWhite))
      while (p < n && IsWhite(s[p])) ++p;
    return p == n;
  }
  // Leading part: white, sign, parenthesis, currency sign, in any order.
  for (;;) {
    if (p < n && IsWhite(s[p]) && HasStyle(st, NumberStyles::AllowLeadingWhite)) {
      ++p;
    } else if (!signSeen && !parens && p < n && (s[p] == '+' || s[p] == '-') &&
               HasStyle(st, NumberStyles::AllowLeadingSign)) {
      signSeen = true;
      out.negative = s[p] == '-';
      ++p;
    } else if (!signSeen && !parens && p < n && s[p] == '(' && HasStyle(st, NumberStyles::AllowParentheses)) {
      parens = true;
      out.negative = true;
      ++p;
    } else if (!currency && HasStyle(st, NumberStyles::AllowCurrencySymbol) && Match(s, p, kCurrency)) {
      currency = true;
    } else {
      // Stopping here is not a failure. Whatever was not consumed must turn out to be digits, or
      // the checks below refuse it.
      break;
    }
  }
  // Kept apart from digits because "0" and "0.00" are valid numbers that leave digits empty.
  bool anyDigit = false, decimal = false;
  std::string digits;
  int64_t exponent = 0;
  while (p < n) {
    const char c = s[p];
    if (c >= '0' && c <= '9') {
      anyDigit = true;
      // Leading zeros are dropped; every fraction digit, kept or not, moves the point.
      if (!(digits.empty() && c == '0')) digits += c;
      if (decimal) exponent -= 1;
      ++p;
    } else if (c == '.' && !decimal && HasStyle(st, NumberStyles::AllowDecimalPoint)) {
      decimal = true;
      ++p;
    } else if (c == ',' && anyDigit && !decimal && HasStyle(st, NumberStyles::AllowThousands)) {
      // Group widths are not checked: "1,0,00" reads as 1000. A comma before the first digit or
      // after the point ends the digits instead.
      ++p;
    } else {
      break;
    }
  }
  if (!anyDigit) return false;
  if (p < n && (s[p] == 'e' || s[p] == 'E') && HasStyle(st, NumberStyles::AllowExponent)) {
    // q looks ahead, and p moves only once an exponent digit is found. In "5e" or "5e+", p stays
    // at the e, which nothing later consumes, so the text is refused.
    size_t q = p + 1;
    bool expNeg = false;
    if (q < n && (s[q] == '+' || s[q] == '-')) {
      expNeg = s[q] == '-';
      ++q;
    }
    if (q < n && s[q] >= '0' && s[q] <= '9') {
      int64_t e = 0;
      while (q < n && s[q] >= '0' && s[q] <= '9') {
        // Once e reaches 1,000,000 further digits are consumed but not added, so e stays at or
        // below 9,999,999 and cannot overflow however long the exponent is.
        if (e < 1'000'000) e = e * 10 + (s[q] - '0');
        ++q;
      }
      // Adds to the shift already made by fraction digits: "1.5e3" has -1 from the fraction, ends
      // at 2, and reads as 15 x 10^2.
      exponent += expNeg ? -e : e;
      p = q;
    }
  }
  // Trailing part: white, sign, closing parenthesis, currency sign.
  for (;;) {
    if (p < n && IsWhite(s[p]) && HasStyle(st, NumberStyles::AllowTrailingWhite)) {
      ++p;
    } else if (!signSeen && !parens && p < n && (s[p] == '+' || s[p] == '-') &&
               HasStyle(st, NumberStyles::AllowTrailingSign)) {
      signSeen = true;
      out.negative = s[p] == '-';
      ++p;
    } else if (parens && p < n && s[p] == ')') {
      // Clearing the flag marks the parenthesis as closed; one still set after the loop, as in
      // "(5", fails the text.
      parens = false;
      ++p;
    } else if (!currency && HasStyle(st, NumberStyles::AllowCurrencySymbol) && Match(s, p, kCurrency)) {
      currency = true;
    } else {
      break;
    }
  }
  if (parens || p != n) return false;
  // Moving trailing zeros into the exponent is what lets "1.0" count as whole: "10" with -1
  // becomes "1" with 0. Magnitude relies on this to treat a negative exponent as a real fraction.
  while (!digits.empty() && digits.back() == '0') {
    digits.pop_back();
    exponent += 1;
  }
  out.digits = digits;
  out.exponent = digits.empty() ? 0 : exponent;
  return true;
}

// Format means the text does not fit the styles' grammar; Overflow means it does, but the target
// type cannot hold the value.
enum class Status { Ok, Format, Overflow };

// Magnitude of an integral number; Overflow for fractions and values past 2^64 - 1.
Status Magnitude(const Parsed& p, uint64_t& mag) {
  mag = 0;
  if (p.hex) {
    std::string_view d = p.digits;
    while (d.size() > 1 && d[0] == '0') d.remove_prefix(1);
    // Sixteen hex digits fill 64 bits exactly, so the loop below cannot overflow. Leading zeros
    // are removed first so that they do not count towards the limit.
    if (d.size() > 16) return Status::Overflow;
    for (char c : d) {
      const int v = (c >= '0' && c <= '9') ? c - '0' : (std::tolower(static_cast<unsigned char>(c)) - 'a' + 10);
      mag = mag * 16 + static_cast<uint64_t>(v);
    }
    return Status::Ok;
  }
  if (p.digits.empty()) return Status::Ok;
  if (p.exponent < 0) return Status::Overflow;  // a non-zero fraction
  // 2^64 - 1 has 20 digits, so anything longer is out of range. This also bounds the zero-pushing
  // loop below, which could otherwise face an exponent in the millions. Values of exactly 20
  // digits are left to push.
  if (static_cast<int64_t>(p.digits.size()) + p.exponent > 20) return Status::Overflow;
  constexpr uint64_t kMax = std::numeric_limits<uint64_t>::max();
  auto push = [&](int d) {
    // Tests before multiplying, since unsigned arithmetic would wrap unnoticed. With mag at
    // 1844674407370955161, a 5 is accepted and gives 2^64 - 1, while a 6 is refused.
    if (mag > (kMax - static_cast<uint64_t>(d)) / 10) return false;
    mag = mag * 10 + static_cast<uint64_t>(d);
    return true;
  };
  for (char c : p.digits)
    if (!push(c - '0')) return Status::Overflow;
  for (int64_t i = 0; i < p.exponent; ++i)
    if (!push(0)) return Status::Overflow;
  return Status::Ok;
}

// Goes through Scan, then Magnitude, then a range check for T. result is written only just before
// returning Ok, so a failed parse leaves the caller's value alone.
template <typename T>
Status ParseIntegral(std::string_view text, NumberStyles styles, T& result) {
  Parsed p;
  if (!Scan(text, styles, p)) return Status::Format;
  uint64_t mag = 0;
  const Status s = Magnitude(p, mag);
  if (s != Status::Ok) return s;
  if (p.hex) {
    constexpr int bits = static_cast<int>(sizeof(T) * 8);
    // Shifting a 64-bit value by 64 is undefined, so the check is compiled only for narrower
    // types.
    if constexpr (bits < 64) {
      if ((mag >> bits) != 0) return Status::Overflow;
    }
    using U = std::make_unsigned_t<T>;
    // Hex gives the bit pattern, not a magnitude: "FF" read as int8_t is -1.
    result = static_cast<T>(static_cast<U>(mag));
    return Status::Ok;
  }
  if constexpr (std::is_signed_v<T>) {
    // The negative side reaches one further: for int8_t the limit is 127, or 128 after a minus
    // sign.
    const uint64_t limit = static_cast<uint64_t>(std::numeric_limits<T>::max()) + (p.negative ? 1u : 0u);
    if (mag > limit) return Status::Overflow;
    // Negates in unsigned arithmetic, because the magnitude of the smallest int64_t, 2^63, has no
    // positive int64_t to negate.
    result = p.negative ? static_cast<T>(static_cast<int64_t>(~mag + 1)) : static_cast<T>(mag);
  } else {
    // "-0" is still accepted for unsigned types.
    if (p.negative && mag != 0) return Status::Overflow;
    if (mag > static_cast<uint64_t>(std::numeric_limits<T>::max())) return Status::Overflow;
    result = static_cast<T>(mag);
  }
  return Status::Ok;
}

// Fallback for text that Scan refuses. Signed names need AllowLeadingSign, and the sign of a NaN
// is ignored.
bool NamedReal(std::string_view text, NumberStyles styles, double& result) {
  std::string t(text);
  if (HasStyle(styles, NumberStyles::AllowLeadingWhite)) t = String::TrimStart(t);
  if (HasStyle(styles, NumberStyles::AllowTrailingWhite)) t = String::TrimEnd(t);
  const bool allowSign = HasStyle(styles, NumberStyles::AllowLeadingSign);
  if (String::EqualsIgnoreCase(t, "Infinity") || t == "\xE2\x88\x9E" ||
      (allowSign && (String::EqualsIgnoreCase(t, "+Infinity") || t == "+\xE2\x88\x9E"))) {
    result = std::numeric_limits<double>::infinity();
    return true;
  }
  if (allowSign && (String::EqualsIgnoreCase(t, "-Infinity") || t == "-\xE2\x88\x9E")) {
    result = -std::numeric_limits<double>::infinity();
    return true;
  }
  if (String::EqualsIgnoreCase(t, "NaN") || (allowSign && (String::EqualsIgnoreCase(t, "+NaN") || String::EqualsIgnoreCase(t, "-NaN")))) {
    result = std::numeric_limits<double>::quiet_NaN();
    return true;
  }
  return false;
}

// Unlike the integral path, a magnitude out of range is not a failure: it gives infinity or zero
// and returns true.
template <typename T>
bool ParseReal(std::string_view text, NumberStyles styles, T& result) {
  if (HasStyle(styles, NumberStyles::AllowHexSpecifier)) return false;
  Parsed p;
  if (!Scan(text, styles, p)) {
    double named = 0;
    if (!NamedReal(text, styles, named)) return false;
    result = static_cast<T>(named);
    return true;
  }
  T value = 0;
  if (!p.digits.empty()) {
    // Exponent plus digit count places the decimal point: a sum of k means a value from 10^(k-1)
    // up to 10^k. "1e400" gives 401 and is infinity without conversion; both cut-offs lie well
    // outside the range of double.
    if (p.exponent + static_cast<int64_t>(p.digits.size()) > 400) {
      value = std::numeric_limits<T>::infinity();
    } else if (p.exponent + static_cast<int64_t>(p.digits.size()) < -400) {
      value = 0;
    } else {
      // "-1.5e-3" is rebuilt as "15e-4", so signs, commas and currency never reach from_chars and
      // rounding happens once, directly to T.
      const std::string s = p.digits + "e" + std::to_string(p.exponent);
      const auto r = std::from_chars(s.data(), s.data() + s.size(), value);
      if (r.ec == std::errc::result_out_of_range) {
        // from_chars leaves the value alone; overflow reads as infinity, underflow as zero
        value = (p.exponent > 0) ? std::numeric_limits<T>::infinity() : T(0);
      } else if (r.ec != std::errc()) {
        return false;
      }
    }
  }
  // The sign goes on last, so "-0" gives negative zero and "-1e400" negative infinity.
  result = p.negative ? -value : value;
  return true;
}

}  // namespace

// The overloads reduce the status to a bool; a caller that needs the reason for a failure asks
// IsOverflowFailure.
bool TryParse(std::string_view t, NumberStyles s, int64_t& r) { return ParseIntegral(t, s, r) == Status::Ok; }
bool TryParse(std::string_view t, NumberStyles s, uint64_t& r) { return ParseIntegral(t, s, r) == Status::Ok; }
bool TryParse(std::string_view t, NumberStyles s, int32_t& r) { return ParseIntegral(t, s, r) == Status::Ok; }
bool TryParse(std::string_view t, NumberStyles s, uint32_t& r) { return ParseIntegral(t, s, r) == Status::Ok; }
bool TryParse(std::string_view t, NumberStyles s, int16_t& r) { return ParseIntegral(t, s, r) == Status::Ok; }
bool TryParse(std::string_view t, NumberStyles s, uint16_t& r) { return ParseIntegral(t, s, r) == Status::Ok; }
bool TryParse(std::string_view t, NumberStyles s, int8_t& r) { return ParseIntegral(t, s, r) == Status::Ok; }
bool TryParse(std::string_view t, NumberStyles s, uint8_t& r) { return ParseIntegral(t, s, r) == Status::Ok; }
bool TryParse(std::string_view t, NumberStyles s, double& r) { return ParseReal(t, s, r); }
bool TryParse(std::string_view t, NumberStyles s, float& r) { return ParseReal(t, s, r); }

// Only meaningful after TryParse has failed with the same text and styles: if the grammar accepts
// the text, the range must have been the cause. "1.5" read as a whole number therefore counts as
// overflow. Reals report false, since range never fails them.
bool IsOverflowFailure(std::string_view text, NumberStyles styles, bool isFloat) {
  if (isFloat) return false;
  Parsed p;
  return Scan(text, styles, p);
}

// Never returns; overflow is expected to come from IsOverflowFailure.
void ThrowParseFailure(std::string_view text, bool overflow) {
  if (overflow) throw OverflowException("Value was either too large or too small: " + std::string(text));
  throw FormatException("Input string was not in a correct format: '" + std::string(text) + "'");
}

}  // namespace System::Number
