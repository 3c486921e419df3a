// Numeric format strings over a decimal digit buffer, in the invariant culture: the standard
// specifiers and the custom picture formats, rounding half away from zero on decimal digits.
#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "platform/system/Exceptions.h"
#include "platform/system/Number.h"

namespace System::Number {
namespace {

// Largest scale GeneralText writes without an exponent when no precision is given: 1e14 has scale
// 15 and is written out, 1e15 has scale 16 and becomes "1E+15".
constexpr int kDoubleShortestMax = 15;
constexpr int kFloatShortestMax = 7;
// Custom pictures see a double already rounded to this many significant digits, so binary noise
// further down does not reach the text.
constexpr int kDoubleCustomPrecision = 15;
constexpr int kFloatCustomPrecision = 7;

// value = 0.d1d2d3... x 10^scale; digits hold no trailing zeros; empty digits mean zero.
struct Digits {
  std::string digits;
  int scale = 0;
  bool negative = false;
  // Decides what happens to the sign when rounding leaves zero: a decimal keeps it, so -0.001 as
  // "F2" gives "-0.00", while a whole number drops it.
  bool isFloat = false;
};

// The scale stays as it is because the digits count from the front: 1200 is "12" with scale 4.
// Zero is brought to one form, no digits and scale 0, which the other functions test for.
void StripTrailingZeros(Digits& n) {
  while (!n.digits.empty() && n.digits.back() == '0') n.digits.pop_back();
  if (n.digits.empty()) n.scale = 0;
}

// Reads "d.ddde[+-]x" as printed by to_chars or printf; a text without an exponent reads as e+0.
void FromScientific(Digits& n, std::string_view text) {
  const size_t e = text.find_first_of("eE");
  std::string mant(text.substr(0, e));
  int exp = 0;
  if (e != std::string_view::npos && e + 1 < text.size()) {
    // The plus sign is stepped over because from_chars does not accept one; a minus it reads
    // itself.
    const size_t at = e + 1 + (text[e + 1] == '+' ? 1 : 0);
    std::from_chars(text.data() + at, text.data() + text.size(), exp);
  }
  std::string ds;
  for (char c : mant)
    if (c >= '0' && c <= '9') ds += c;
  size_t lead = 0;
  while (lead < ds.size() && ds[lead] == '0') ++lead;
  n.digits = ds.substr(lead);
  // One digit stands before the point, hence the added 1: "1.25e+03" gives "125" with scale 4,
  // which is 0.125 x 10^4.
  n.scale = exp + 1 - static_cast<int>(lead);
  StripTrailingZeros(n);
}

Digits FromUnsigned(uint64_t v, bool negative) {
  Digits n;
  n.negative = negative;
  n.digits = std::to_string(v);
  if (v == 0) n.digits.clear();
  // Taken before the trailing zeros are stripped, or 1200 would end up with scale 2.
  n.scale = static_cast<int>(n.digits.size());
  StripTrailingZeros(n);
  return n;
}

Digits FromShortest(double v, bool isFloat) {
  Digits n;
  n.isFloat = true;
  n.negative = std::signbit(v);
  char buf[64];
  std::to_chars_result r;
  // A float has to be printed as a float: 0.1f widened to double would print as
  // 0.10000000149011612.
  if (isFloat)
    r = std::to_chars(buf, buf + sizeof buf, std::fabs(static_cast<float>(v)), std::chars_format::scientific);
  else
    r = std::to_chars(buf, buf + sizeof buf, std::fabs(v), std::chars_format::scientific);
  FromScientific(n, std::string_view(buf, static_cast<size_t>(r.ptr - buf)));
  return n;
}

Digits FromSignificant(double v, int significant) {
  Digits n;
  n.isFloat = true;
  n.negative = std::signbit(v);
  // Room for every digit asked for, the point, the sign and the exponent.
  const int decimals = std::max(significant, 1) - 1;
  std::string buf(static_cast<size_t>(decimals) + 32, '\0');
  const int len = std::snprintf(buf.data(), buf.size(), "%.*e", decimals, std::fabs(v));
  // snprintf returns the length it wanted, or a negative number on failure; the clamp keeps the
  // size within the buffer in both cases.
  buf.resize(static_cast<size_t>(std::clamp(len, 0, static_cast<int>(buf.size()) - 1)));
  FromScientific(n, buf);
  return n;
}

// Enough exact digits to round at `decimals` places after the point.
Digits FromExact(double v, int decimals) {
  Digits n;
  n.isFloat = true;
  n.negative = std::signbit(v);
  std::string buf(400 + static_cast<size_t>(std::max(decimals, 0)) + 40, '\0');
  // Prints 30 places more than asked, so that printf's own rounding falls far behind the digit
  // RoundAt looks at. With "F0", 2.5 arrives as "25" and becomes 3, where "%.0f" would print 2.
  // Places beyond the cap of 340 are filled with zeros by FixedText.
  const int len = std::snprintf(buf.data(), buf.size(), "%.*f", std::min(decimals + 30, 340), std::fabs(v));
  buf.resize(static_cast<size_t>(std::max(len, 0)));
  const size_t dot = buf.find('.');
  const std::string intPart = buf.substr(0, dot);
  const std::string frac = dot == std::string::npos ? "" : buf.substr(dot + 1);
  std::string all = intPart + frac;
  size_t lead = 0;
  while (lead < all.size() && all[lead] == '0') ++lead;
  n.digits = all.substr(lead);
  // Leading zeros lower the scale: 0.05 has one integer digit and two leading zeros, so it is "5"
  // with scale -1.
  n.scale = static_cast<int>(intPart.size()) - static_cast<int>(lead);
  StripTrailingZeros(n);
  return n;
}

// Keeps `pos` digits (counted from the first), rounding half away from zero.
void RoundAt(Digits& n, int pos) {
  // The first digit lies at least one place below the rounding place, so the value is under half a
  // unit and becomes zero.
  if (pos < 0) {
    n.digits.clear();
    n.scale = 0;
    if (!n.isFloat) n.negative = false;
    return;
  }
  int i = std::min<int>(pos, static_cast<int>(n.digits.size()));
  // Only the first dropped digit decides. A 9 that would be raised is dropped instead and the
  // carry moves left.
  if (i == pos && i < static_cast<int>(n.digits.size()) && n.digits[static_cast<size_t>(i)] >= '5') {
    while (i > 0 && n.digits[static_cast<size_t>(i) - 1] == '9') --i;
    if (i > 0) {
      n.digits[static_cast<size_t>(i) - 1]++;
    } else {
      // Every kept digit was a 9: 9.96 to one decimal keeps "99", which turns into "1" with scale
      // 2, that is 10.0.
      n.scale++;
      n.digits = "1";
      i = 1;
    }
  } else {
    while (i > 0 && n.digits[static_cast<size_t>(i) - 1] == '0') --i;
  }
  n.digits.resize(static_cast<size_t>(i));
  if (i == 0) {
    n.scale = 0;
    if (!n.isFloat) n.negative = false;
  }
}

char DigitAt(const Digits& n, int i) {
  return (i >= 0 && i < static_cast<int>(n.digits.size())) ? n.digits[static_cast<size_t>(i)] : '0';
}

// Integer part with optional grouping and `decimals` fraction digits.
std::string FixedText(const Digits& n, int decimals, bool group) {
  std::string intPart;
  if (n.scale > 0) {
    for (int i = 0; i < n.scale; ++i) intPart += DigitAt(n, i);
  } else {
    intPart = "0";
  }
  if (group) {
    std::string g;
    const int len = static_cast<int>(intPart.size());
    for (int i = 0; i < len; ++i) {
      // A comma goes in where the digits still to come are a multiple of three: in 1234567 before
      // the 2 and before the 5.
      if (i > 0 && (len - i) % 3 == 0) g += ',';
      g += intPart[static_cast<size_t>(i)];
    }
    intPart = g;
  }
  if (decimals > 0) {
    intPart += '.';
    for (int i = 0; i < decimals; ++i) intPart += DigitAt(n, n.scale + i);
  }
  return intPart;
}

std::string ExponentText(int exp, char e, int minDigits, bool positiveSign) {
  std::string out(1, e);
  if (exp < 0) {
    out += '-';
    exp = -exp;
  } else if (positiveSign) {
    out += '+';
  }
  std::string d = std::to_string(exp);
  while (static_cast<int>(d.size()) < minDigits) d.insert(d.begin(), '0');
  return out + d;
}

// Expects digits already rounded to decimals + 1 places, since anything further is simply not
// printed.
std::string ScientificText(const Digits& n, int decimals, char e, int expDigits) {
  std::string out(1, n.digits.empty() ? '0' : n.digits[0]);
  if (decimals > 0) {
    out += '.';
    for (int i = 1; i <= decimals; ++i) out += DigitAt(n, i);
  }
  // The scale counts from before the first digit, but the text has one digit ahead of the point:
  // 1250 has scale 4 and exponent 3.
  const int exp = n.digits.empty() ? 0 : n.scale - 1;
  return out + ExponentText(exp, e, expDigits, true);
}

std::string GeneralText(Digits n, int maxDigits, char e) {
  int digPos = n.scale;
  bool scientific = false;
  // 0.0001 has scale -3 and is still written out; 0.00001 has scale -4 and becomes "1E-05".
  if (digPos > maxDigits || digPos < -3) {
    digPos = 1;
    scientific = true;
  }
  std::string out;
  int i = 0;
  if (digPos > 0) {
    do {
      out += (i < static_cast<int>(n.digits.size())) ? n.digits[static_cast<size_t>(i++)] : '0';
    } while (--digPos > 0);
  } else {
    out += '0';
  }
  if (i < static_cast<int>(n.digits.size()) || digPos < 0) {
    out += '.';
    while (digPos < 0) {
      out += '0';
      digPos++;
    }
    while (i < static_cast<int>(n.digits.size())) out += n.digits[static_cast<size_t>(i++)];
  }
  if (scientific) out += ExponentText(n.digits.empty() ? 0 : n.scale - 1, e, 2, true);
  return out;
}

std::string WithSign(const Digits& n, std::string body) { return n.negative ? "-" + body : body; }

// The custom picture formats ("0,0", "#.#", "0.00;(0.00)", "0%", "0.0E+0").
size_t FindSection(std::string_view f, int section) {
  // Gives the index where a section starts. 0 also serves as the fallback when the section is
  // absent or empty, so callers then use the first one. Semicolons inside quotes or after a
  // back-slash do not separate sections.
  if (section == 0) return 0;
  size_t src = 0;
  for (;;) {
    if (src >= f.size()) return 0;
    const char ch = f[src++];
    if (ch == '\'' || ch == '"') {
      while (src < f.size() && f[src++] != ch) {
      }
    } else if (ch == '\\') {
      if (src < f.size()) src++;
    } else if (ch == ';') {
      if (--section != 0) continue;
      if (src < f.size() && f[src] != ';') return src;
      return 0;
    }
  }
}

// Works in two passes. The first measures the picture and rounds the number to its places; the
// second walks the picture again and writes the text. Rounding must come first because it can
// change the number of digits and even the section.
std::string CustomFormat(Digits n, std::string_view f) {
  // Zero takes the third section, a negative number the second, anything else the first.
  size_t section = FindSection(f, n.digits.empty() ? 2 : (n.negative ? 1 : 0));
  int digitCount, decimalPos, firstDigit, lastDigit, thousandPos, thousandCount, scaleAdjust;
  bool scientific, thousandSeps;
  for (;;) {
    digitCount = 0;
    decimalPos = -1;
    firstDigit = 0x7FFFFFFF;
    lastDigit = 0;
    scientific = false;
    thousandPos = -1;
    thousandCount = 0;
    thousandSeps = false;
    scaleAdjust = 0;
    size_t src = section;
    while (src < f.size()) {
      const char ch = f[src++];
      if (ch == ';') break;
      switch (ch) {
        case '#': digitCount++; break;
        case '0':
          if (firstDigit == 0x7FFFFFFF) firstDigit = digitCount;
          digitCount++;
          lastDigit = digitCount;
          break;
        case '.':
          if (decimalPos < 0) decimalPos = digitCount;
          break;
        case ',':
          // A comma means something only after a digit place and before the point. Commas in a row
          // at one place are counted together; an earlier comma with digit places after it means
          // grouping.
          if (digitCount > 0 && decimalPos < 0) {
            if (thousandPos >= 0) {
              if (thousandPos == digitCount) {
                thousandCount++;
                break;
              }
              thousandSeps = true;
            }
            thousandPos = digitCount;
            thousandCount = 1;
          }
          break;
        case '%': scaleAdjust += 2; break;
        case '\'':
        case '"':
          while (src < f.size() && f[src++] != ch) {
          }
          break;
        case '\\':
          if (src < f.size()) src++;
          break;
        case 'E':
        case 'e':
          // The letter starts an exponent only when a zero follows, directly or after a sign;
          // otherwise it is literal text.
          if ((src < f.size() && f[src] == '0') ||
              (src + 1 < f.size() && (f[src] == '+' || f[src] == '-') && f[src + 1] == '0')) {
            while (++src < f.size() && f[src] == '0') {
            }
            scientific = true;
          }
          break;
        default: break;
      }
    }
    if (decimalPos < 0) decimalPos = digitCount;
    // Commas directly before the point divide by a thousand each, so "0," shows 12345 as 12.
    // Elsewhere they ask for grouping, and "0,0,," does both: 1234567890 becomes "1,235".
    if (thousandPos >= 0) {
      if (thousandPos == decimalPos)
        scaleAdjust -= thousandCount * 3;
      else
        thousandSeps = true;
    }
    if (!n.digits.empty()) {
      n.scale += scaleAdjust;
      // The digits to keep are the integer digits plus the decimal places: 3.14159 in "0.00" has 1
      // + 3 - 1 = 3. With an exponent every digit place holds a significant digit.
      const int pos = scientific ? digitCount : n.scale + digitCount - decimalPos;
      RoundAt(n, pos);
      // A number that rounds to nothing is shown by the zero section: -0.001 in "0.00;(0.00);zero"
      // gives "zero". The rescan happens at most once, as the digits are now empty.
      if (n.digits.empty()) {
        const size_t s2 = FindSection(f, 2);
        if (s2 != section) {
          section = s2;
          continue;
        }
      }
    } else {
      if (!n.isFloat) n.negative = false;
      n.scale = 0;
    }
    break;
  }

  // Both become positions relative to the point. For "#0.0#" firstDigit is 1, the integer places
  // always shown, and lastDigit is -1, one decimal always shown.
  firstDigit = firstDigit < decimalPos ? decimalPos - firstDigit : 0;
  lastDigit = lastDigit > decimalPos ? decimalPos - lastDigit : 0;
  int digPos, adjust;
  if (scientific) {
    digPos = decimalPos;
    adjust = 0;
  } else {
    // digPos counts the integer places still to write. adjust is the surplus of integer digits
    // over places, or the lack when negative: 1234 in "0.0" gives digPos 4 and adjust 3.
    digPos = n.scale > decimalPos ? n.scale : decimalPos;
    adjust = n.scale - decimalPos;
  }
  std::vector<int> sepPos;
  int sepCtr = -1;
  if (thousandSeps) {
    const int totalDigits = digPos + (adjust < 0 ? adjust : 0);
    // Forced zeros count towards grouping as well. Seven digits give separators at 3 and 6 places
    // from the point, used from the last entry backwards.
    const int numDigits = firstDigit > totalDigits ? firstDigit : totalDigits;
    int total = 3;
    while (numDigits > total) {
      sepPos.push_back(total);
      ++sepCtr;
      total += 3;
    }
  }
  std::string sb;
  // Only the first section gets an automatic minus; a negative section brings its own marks. With
  // scale 0 the sign waits until the end, where an empty text gets none.
  if (n.negative && section == 0 && n.scale != 0) sb += '-';
  bool decimalWritten = false;
  size_t cur = 0;
  auto nextDigit = [&]() -> char { return cur < n.digits.size() ? n.digits[cur++] : '\0'; };
  auto maybeSep = [&]() {
    // Compares with digPos before it is lowered, so each caller must call this right after adding
    // a digit and before the decrement.
    if (thousandSeps && digPos > 1 && sepCtr >= 0 && digPos == sepPos[static_cast<size_t>(sepCtr)] + 1) {
      sb += ',';
      sepCtr--;
    }
  };
  size_t src = section;
  while (src < f.size()) {
    char ch = f[src++];
    if (ch == ';') break;
    // Surplus integer digits all come out ahead of the first place: 1234 in "0.0" writes 123 here
    // and leaves the 4 to the place itself.
    if (adjust > 0 && (ch == '#' || ch == '0' || ch == '.')) {
      while (adjust > 0) {
        const char d = nextDigit();
        sb += d != '\0' ? d : '0';
        maybeSep();
        digPos--;
        adjust--;
      }
    }
    switch (ch) {
      case '#':
      case '0': {
        char out;
        if (adjust < 0) {
          adjust++;
          // The number has no digit for this place. 5 in "#00" writes nothing for the first place,
          // a zero for the second, then the 5.
          out = digPos <= firstDigit ? '0' : '\0';
        } else {
          const char d = nextDigit();
          // Once the digits run out, zeros continue only up to the last forced decimal: 1.5 gives
          // "1.50" in "0.00" but "1.5" in "0.0#".
          out = d != '\0' ? d : (digPos > lastDigit ? '0' : '\0');
        }
        if (out != '\0') {
          sb += out;
          maybeSep();
        }
        digPos--;
        break;
      }
      case '.':
        if (digPos != 0 || decimalWritten) break;
        // The point appears only if a decimal will follow it, so 3 in "#.#" gives "3".
        if (lastDigit < 0 || (decimalPos < digitCount && cur < n.digits.size())) {
          sb += '.';
          decimalWritten = true;
        }
        break;
      case '%': sb += '%'; break;
      case ',': break;
      case '\'':
      case '"':
        while (src < f.size() && f[src] != ch) sb += f[src++];
        if (src < f.size()) src++;
        break;
      case '\\':
        if (src < f.size()) sb += f[src++];
        break;
      case 'E':
      case 'e': {
        bool positiveSign = false;
        int i = 0;
        if (scientific) {
          if (src < f.size() && f[src] == '0') {
            i++;
          } else if (src + 1 < f.size() && f[src] == '+' && f[src + 1] == '0') {
            positiveSign = true;
          } else if (src + 1 < f.size() && f[src] == '-' && f[src + 1] == '0') {
          } else {
            sb += ch;
            break;
          }
          while (++src < f.size() && f[src] == '0') i++;
          if (i > 10) i = 10;
          // The places before the point take up part of the scale: 1250 in "0.0E+0" has 4 - 1 = 3
          // and gives "1.3E+3".
          const int exp = n.digits.empty() ? 0 : n.scale - decimalPos;
          sb += ExponentText(exp, ch, i, positiveSign);
          // Cleared so that a later E in the same section is copied as text.
          scientific = false;
        } else {
          sb += ch;
          if (src < f.size()) {
            if (f[src] == '+' || f[src] == '-') sb += f[src++];
            while (src < f.size() && f[src] == '0') sb += f[src++];
          }
        }
        break;
      }
      default: sb += ch; break;
    }
  }
  if (n.negative && section == 0 && n.scale == 0 && !sb.empty()) sb.insert(sb.begin(), '-');
  return sb;
}

// Splits "N2" into 'N' and 2; anything else is a custom format.
bool ParseStandard(std::string_view f, char& letter, int& precision) {
  if (f.empty()) {
    letter = 'G';
    precision = -1;
    return true;
  }
  const char c = f[0];
  if (!((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'))) return false;
  if (f.size() == 1) {
    letter = c;
    precision = -1;
    return true;
  }
  // At most three digits may follow the letter, which bounds the precision at 999; "N1000" is
  // therefore read as a custom picture.
  if (f.size() > 4) return false;
  int p = 0;
  for (size_t i = 1; i < f.size(); ++i) {
    if (f[i] < '0' || f[i] > '9') return false;
    p = p * 10 + (f[i] - '0');
  }
  letter = c;
  precision = p;
  return true;
}

char Upper(char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c; }

[[noreturn]] void BadFormat(std::string_view f) {
  throw FormatException("Format specifier was invalid: " + std::string(f));
}

std::string StandardFixed(Digits n, char letter, int precision) {
  switch (letter) {
    case 'F':
    case 'N': {
      if (precision < 0) precision = 2;
      RoundAt(n, n.scale + precision);
      return WithSign(n, FixedText(n, precision, letter == 'N'));
    }
    case 'P': {
      if (precision < 0) precision = 2;
      // Moving the scale multiplies by a hundred without touching the digits, so 0.125 gives
      // "12.50 %". Zero has to keep scale 0.
      if (!n.digits.empty()) n.scale += 2;
      RoundAt(n, n.scale + precision);
      return WithSign(n, FixedText(n, precision, true) + " %");
    }
    case 'C': {
      if (precision < 0) precision = 2;
      RoundAt(n, n.scale + precision);
      const std::string body = "\xC2\xA4" + FixedText(n, precision, true);
      return n.negative ? "(" + body + ")" : body;
    }
    default: return {};
  }
}

// The magnitude and sign serve the decimal forms; twosComplement is used by X alone, which prints
// bits and no minus.
std::string FormatInteger(uint64_t magnitude, bool negative, std::string_view format, uint64_t twosComplement) {
  char letter;
  int precision;
  if (!ParseStandard(format, letter, precision)) return CustomFormat(FromUnsigned(magnitude, negative), format);
  const char up = Upper(letter);
  Digits n = FromUnsigned(magnitude, negative);
  switch (up) {
    case 'G':
      if (precision > 0 && static_cast<int>(n.digits.size()) > 0) {
        RoundAt(n, precision);
        return WithSign(n, GeneralText(n, precision, letter == 'g' ? 'e' : 'E'));
      }
      [[fallthrough]];
    case 'R':
    case 'D': {
      // The padding counts digits without the sign, so -5 as "D3" gives "-005".
      std::string d = std::to_string(magnitude);
      while (static_cast<int>(d.size()) < precision) d.insert(d.begin(), '0');
      return negative ? "-" + d : d;
    }
    case 'X': {
      char buf[32];
      std::snprintf(buf, sizeof buf, letter == 'x' ? "%llx" : "%llX", static_cast<unsigned long long>(twosComplement));
      std::string d = buf;
      while (static_cast<int>(d.size()) < precision) d.insert(d.begin(), '0');
      return d;
    }
    case 'E': {
      if (precision < 0) precision = 6;
      RoundAt(n, precision + 1);
      return WithSign(n, ScientificText(n, precision, letter == 'e' ? 'e' : 'E', 3));
    }
    case 'F':
    case 'N':
    case 'P':
    case 'C': return StandardFixed(n, up, precision);
    default: BadFormat(format);
  }
}

std::string FormatReal(double v, std::string_view format, bool isFloat) {
  // These values have no digits to lay out, so they return before the format is even looked at.
  if (std::isnan(v)) return "NaN";
  if (std::isinf(v)) return v > 0 ? "Infinity" : "-Infinity";
  // The plain form of a whole number well inside the shortest form's digits is its integer text:
  // names built from grid places format thousands of these.
  if (format.empty() && std::fabs(v) < 1e6 && v == std::trunc(v)) {
    // signbit rather than a comparison, so that negative zero gives "-0".
    std::string text = std::signbit(v) ? "-" : "";
    text += std::to_string(static_cast<int64_t>(std::fabs(v)));
    return text;
  }
  char letter;
  int precision;
  if (!ParseStandard(format, letter, precision))
    return CustomFormat(FromSignificant(v, isFloat ? kFloatCustomPrecision : kDoubleCustomPrecision), format);
  const char up = Upper(letter);
  const char e = (letter >= 'a' && letter <= 'z') ? 'e' : 'E';
  switch (up) {
    case 'R':
    case 'G': {
      if (up == 'G' && precision > 0) {
        Digits n = FromSignificant(v, precision);
        return WithSign(n, GeneralText(n, precision, e));
      }
      Digits n = FromShortest(v, isFloat);
      // The limit grows with the shortest digits, so a whole number that needs 17 digits is
      // written out and not pushed into exponent form.
      const int maxDigits = std::max(static_cast<int>(n.digits.size()), isFloat ? kFloatShortestMax : kDoubleShortestMax);
      return WithSign(n, GeneralText(n, maxDigits, e));
    }
    case 'E': {
      if (precision < 0) precision = 6;
      Digits n = FromSignificant(v, precision + 1);
      return WithSign(n, ScientificText(n, precision, e, 3));
    }
    case 'F':
    case 'N':
    case 'C': return StandardFixed(FromExact(v, precision < 0 ? 2 : precision), up, precision);
    // Percent shifts the point two places, so two more exact decimals are needed for the rounding.
    case 'P': return StandardFixed(FromExact(v, (precision < 0 ? 2 : precision) + 2), up, precision);
    default: BadFormat(format);
  }
}

}  // namespace

std::string FormatSigned(int64_t value, std::string_view format, int byteWidth) {
  // Negates in unsigned arithmetic, because the lowest int64_t has no positive counterpart and
  // negating it directly would overflow.
  const uint64_t magnitude = value < 0 ? (~static_cast<uint64_t>(value) + 1) : static_cast<uint64_t>(value);
  uint64_t bits = static_cast<uint64_t>(value);
  // Cuts the sign extension to the caller's type: an int8_t of -1 prints as FF in "X", not as
  // sixteen digits. Eight bytes are left out because a shift by 64 is undefined.
  if (byteWidth < 8) bits &= (uint64_t{1} << (byteWidth * 8)) - 1;
  return FormatInteger(magnitude, value < 0, format, bits);
}

std::string FormatUnsigned(uint64_t value, std::string_view format) { return FormatInteger(value, false, format, value); }

std::string FormatDouble(double value, std::string_view format) { return FormatReal(value, format, false); }

// Widening to double is exact; the flag makes FromShortest narrow the value again and selects the
// float digit limits.
std::string FormatFloat(float value, std::string_view format) { return FormatReal(static_cast<double>(value), format, true); }

}  // namespace System::Number
