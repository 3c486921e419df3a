// Date-time text in the invariant culture: standard and custom patterns, both ways.
#include <charconv>
#include <climits>
#include <cstdint>
#include <optional>

#include "platform/system/DateTime.h"
#include "platform/system/Exceptions.h"
#include "platform/system/String.h"
#include "platform/system/detail/CustomFormatText.h"

namespace System {
namespace {

// Both month tables are read with Month() - 1 when writing. When reading, Name() returns the same
// zero-based index and Run adds 1, so the order of entries is the calendar itself.
constexpr const char* kMonthNames[12] = {"January", "February", "March",     "April",   "May",      "June",
                                         "July",    "August",   "September", "October", "November", "December"};
constexpr const char* kMonthAbbr[12] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
// The day tables start at Sunday because FormatCustom indexes them with the numeric value of
// GetDayOfWeek().
constexpr const char* kDayNames[7] = {"Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"};
constexpr const char* kDayAbbr[7] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};

using Detail::BadFormat;

// The digits of v, zeros in front up to `width`, after a minus sign when negative. Written into a
// short text at once: dates are formatted many times in a save.
std::string Pad(int64_t v, int width) {
  char digits[24];
  // Negating in unsigned arithmetic also works for the smallest int64_t, whose positive
  // counterpart does not fit the signed type. The 24 characters above hold the 20 digits a
  // uint64_t can need.
  const uint64_t magnitude = v < 0 ? 0 - static_cast<uint64_t>(v) : static_cast<uint64_t>(v);
  const char* const end = std::to_chars(digits, digits + sizeof digits, magnitude).ptr;
  const int count = static_cast<int>(end - digits);
  std::string s;
  if (v < 0) s += '-';
  if (count < width) s.append(static_cast<size_t>(width - count), '0');
  s.append(digits, static_cast<size_t>(count));
  return s;
}

// The caller must pass an i inside f: the count starts at 1 without a look at f[i]. The length of
// a run picks the form, so "MMM" is one token and not three.
size_t RunLength(std::string_view f, size_t i) {
  size_t n = 1;
  while (i + n < f.size() && f[i + n] == f[i]) ++n;
  return n;
}

// Expands a one-letter standard pattern; false for a custom pattern.
bool StandardPattern(char c, std::string& pattern, bool& toUtc) {
  toUtc = false;
  switch (c) {
    case 'd': pattern = "MM/dd/yyyy"; return true;
    case 'D': pattern = "dddd, dd MMMM yyyy"; return true;
    case 'f': pattern = "dddd, dd MMMM yyyy HH:mm"; return true;
    case 'F': pattern = "dddd, dd MMMM yyyy HH:mm:ss"; return true;
    case 'g': pattern = "MM/dd/yyyy HH:mm"; return true;
    case 'G': pattern = "MM/dd/yyyy HH:mm:ss"; return true;
    case 'm':
    case 'M': pattern = "MMMM dd"; return true;
    case 'o':
    case 'O': pattern = "yyyy'-'MM'-'dd'T'HH':'mm':'ss'.'fffffffK"; return true;
    case 'r':
    // The quotes are needed: a bare M in GMT would be read as a month. toUtc makes ToString
    // convert the value first, so that the hour fits the zone name.
    case 'R': pattern = "ddd, dd MMM yyyy HH':'mm':'ss 'GMT'"; toUtc = true; return true;
    case 's': pattern = "yyyy'-'MM'-'dd'T'HH':'mm':'ss"; return true;
    case 't': pattern = "HH:mm"; return true;
    case 'T': pattern = "HH:mm:ss"; return true;
    case 'u': pattern = "yyyy'-'MM'-'dd HH':'mm':'ss'Z'"; return true;
    case 'U': pattern = "dddd, dd MMMM yyyy HH:mm:ss"; toUtc = true; return true;
    case 'y':
    case 'Y': pattern = "yyyy MMMM"; return true;
    default: return false;
  }
}

// The sign is taken off before dividing, so hours and minutes come from a positive count. An
// offset of -330 minutes gives "-5" for length 1, "-05" for length 2 and "-05:30" from length 3
// on.
std::string OffsetText(int64_t offsetTicks, int tokenLength) {
  const bool neg = offsetTicks < 0;
  const int64_t mins = (neg ? -offsetTicks : offsetTicks) / TimeSpan::TicksPerMinute;
  std::string out = neg ? "-" : "+";
  if (tokenLength == 1) return out + std::to_string(mins / 60);
  out += Pad(mins / 60, 2);
  if (tokenLength >= 3) out += ":" + Pad(mins % 60, 2);
  return out;
}

std::string FormatCustom(const DateTime& d, std::string_view f) {
  std::string out;
  out.reserve(f.size() + 8);
  size_t i = 0;
  while (i < f.size()) {
    // Literal text is tried before letters, since the switch below has no case for a quote or a
    // backslash.
    if (Detail::TakeLiteral(f, i, out)) continue;
    const char c = f[i];
    const size_t n = RunLength(f, i);
    switch (c) {
      case 'd':
        // Runs of one or two letters are numbers, three the short name, four or more the full
        // name. On the first of the month "d" gives "1" and "dd" gives "01".
        if (n <= 2) out += Pad(d.Day(), static_cast<int>(n));
        else out += (n == 3 ? kDayAbbr : kDayNames)[static_cast<int>(d.GetDayOfWeek())];
        i += n;
        break;
      case 'f':
      case 'F': {
        if (n > 7) BadFormat();
        // Ticks within a second have seven digits, so padding to seven and cutting at n truncates
        // and does not round: 1234567 ticks under "fff" give "123".
        std::string digits = Pad(d.Ticks() % TimeSpan::TicksPerSecond, 7).substr(0, n);
        if (c == 'F') {
          while (!digits.empty() && digits.back() == '0') digits.pop_back();
          // With no digit left, a point written just before goes too, so "ss.FFFFFFF" on a whole
          // second ends in "00" and not in "00.".
          if (digits.empty() && !out.empty() && out.back() == '.') out.pop_back();
        }
        out += digits;
        i += n;
        break;
      }
      case 'g': out += "A.D."; i += n; break;
      case 'h': {
        int h = d.Hour() % 12;
        // The twelve-hour clock has no zero: hours 0 and 12 both show as 12, and 13 shows as 1.
        if (h == 0) h = 12;
        out += Pad(h, n >= 2 ? 2 : 1);
        i += n;
        break;
      }
      case 'H': out += Pad(d.Hour(), n >= 2 ? 2 : 1); i += n; break;
      case 'm': out += Pad(d.Minute(), n >= 2 ? 2 : 1); i += n; break;
      case 's': out += Pad(d.Second(), n >= 2 ? 2 : 1); i += n; break;
      case 'M':
        if (n <= 2) out += Pad(d.Month(), static_cast<int>(n));
        else out += (n == 3 ? kMonthAbbr : kMonthNames)[d.Month() - 1];
        i += n;
        break;
      case 't': {
        const bool pm = d.Hour() >= 12;
        out += n == 1 ? (pm ? "P" : "A") : (pm ? "PM" : "AM");
        i += n;
        break;
      }
      case 'y': {
        const int y = d.Year();
        // The year 2005 gives "5" for y, "05" for yy, "2005" for yyy and yyyy, and "02005" for
        // yyyyy.
        if (n == 1) out += std::to_string(y % 100);
        else if (n == 2) out += Pad(y % 100, 2);
        else out += Pad(y, static_cast<int>(n));
        i += n;
        break;
      }
      case 'z': {
        // A Utc value has offset zero whatever the machine's zone is; Local and Unspecified values
        // both take LocalOffset().
        const int64_t off = d.Kind() == DateTimeKind::Utc ? 0 : d.LocalOffset().Ticks();
        out += OffsetText(off, static_cast<int>(std::min<size_t>(n, 3)));
        i += n;
        break;
      }
      // Unlike z, this writes nothing for an Unspecified value. It steps by one letter and not by
      // the run, so each K stands for itself.
      case 'K':
        if (d.Kind() == DateTimeKind::Utc) out += "Z";
        else if (d.Kind() == DateTimeKind::Local) out += OffsetText(d.LocalOffset().Ticks(), 3);
        i += 1;
        break;
      case '%':
        // The percent sign writes nothing and lets the next character be read as a custom letter.
        // That makes "%d" the day number, where "d" alone is a standard pattern. It needs a
        // character after it, and not a second percent sign.
        if (i + 1 >= f.size() || f[i + 1] == '%') BadFormat();
        i += 1;
        break;
      default:
        out += c;
        i += 1;
        break;
    }
  }
  return out;
}

// What Run gathers from the text and Build turns into a date. The defaults stand for parts the
// pattern does not name, so "yyyy-MM" reads as the first of the month at midnight.
struct ParsedParts {
  int year = 1, month = 1, day = 1, hour = 0, minute = 0, second = 0;
  // Ticks below one second, 0 to 9999999.
  int64_t fraction = 0;
  int pm = -1;  // -1 none, 0 am, 1 pm
  bool hasZone = false;
  // Tells a literal Z from a numeric offset, even one of zero: under RoundtripKind only the Z
  // keeps the result in UTC.
  bool zoneIsZ = false;
  // Ticks that local time is ahead of UTC; Build subtracts them.
  int64_t offset = 0;
  // Set by a year, a month or a day number, but not by a day name. While it is false, Build puts
  // the time on today's date.
  bool hasDate = false;
};

// Walks pattern and text side by side: Run holds the place in the pattern, p_ the place in the
// text. Both strings are views, so their owners must outlive the parser.
class PatternParser {
 public:
  PatternParser(std::string_view text, std::string_view format) : s_(text), f_(format) {}

  // False can leave r partly filled, so the caller must drop it then. True needs the whole text to
  // be used up, which stops a short pattern from accepting the start of a longer text.
  bool Run(ParsedParts& r) {
    size_t i = 0;
    while (i < f_.size()) {
      const char c = f_[i];
      const size_t n = RunLength(f_, i);
      switch (c) {
        case 'y':
          if (n <= 2) {
            int y;
            if (!Digits(n == 1 ? 1 : 2, 2, y)) return false;
            // Two-digit years fall between 1950 and 2049: 49 gives 2049 and 50 gives 1950.
            r.year = y + (y <= 49 ? 2000 : 1900);
          } else if (!Digits(static_cast<int>(n), static_cast<int>(std::max<size_t>(n, 4)), r.year)) {
            return false;
          }
          r.hasDate = true;
          i += n;
          break;
        case 'M':
          if (n <= 2) {
            if (!Digits(static_cast<int>(n), 2, r.month)) return false;
          } else if (!Name(n == 3 ? kMonthAbbr : kMonthNames, 12, r.month)) {
            return false;
          } else {
            r.month += 1;
          }
          r.hasDate = true;
          i += n;
          break;
        case 'd':
          if (n <= 2) {
            if (!Digits(static_cast<int>(n), 2, r.day)) return false;
            r.hasDate = true;
          } else {
            int ignored;
            if (!Name(n == 3 ? kDayAbbr : kDayNames, 7, ignored)) return false;
          }
          i += n;
          break;
        case 'H':
          if (!Digits(n >= 2 ? 2 : 1, 2, r.hour)) return false;
          i += n;
          break;
        case 'h':
          if (!Digits(n >= 2 ? 2 : 1, 2, r.hour)) return false;
          // Twelve counts as zero here so that Build can add 12 for PM without a special case:
          // 12:05 AM becomes 0:05 and 12:05 PM becomes 12:05.
          if (r.hour == 12) r.hour = 0;
          i += n;
          break;
        case 'm':
          if (!Digits(n >= 2 ? 2 : 1, 2, r.minute)) return false;
          i += n;
          break;
        case 's':
          if (!Digits(n >= 2 ? 2 : 1, 2, r.second)) return false;
          i += n;
          break;
        case 'f':
        case 'F': {
          if (n > 7) return false;
          const size_t start = p_;
          int64_t v = 0;
          while (p_ < s_.size() && p_ - start < n && IsDigit(s_[p_])) v = v * 10 + (s_[p_++] - '0');
          const size_t got = p_ - start;
          // f needs exactly n digits, F takes up to n and may find none.
          if (c == 'f' && got != n) return false;
          // Scales what was read to seven digits, that is to ticks: "25" is multiplied by ten five
          // times and becomes 2500000.
          for (size_t k = got; k < 7; ++k) v *= 10;
          r.fraction = v;
          i += n;
          break;
        }
        case 't': {
          // A failed Literal leaves p_ in place, so the second test starts at the same character
          // as the first.
          if (Literal(n == 1 ? "A" : "AM", true)) r.pm = 0;
          else if (Literal(n == 1 ? "P" : "PM", true)) r.pm = 1;
          else return false;
          i += n;
          break;
        }
        case 'z':
          if (!Offset(r, n >= 3)) return false;
          i += n;
          break;
        case 'K':
          // The zone is optional under K. When neither Z nor a sign follows, hasZone stays false
          // and the styles decide in Build.
          if (Literal("Z", true)) {
            r.hasZone = true;
            r.zoneIsZ = true;
          } else if (p_ < s_.size() && (s_[p_] == '+' || s_[p_] == '-')) {
            if (!Offset(r, true)) return false;
          }
          i += 1;
          break;
        case '\'':
        case '"': {
          const size_t end = f_.find(c, i + 1);
          if (end == std::string_view::npos) return false;
          if (!Literal(f_.substr(i + 1, end - i - 1), false)) return false;
          i = end + 1;
          break;
        }
        case '\\':
          if (i + 1 >= f_.size() || !Literal(f_.substr(i + 1, 1), false)) return false;
          i += 2;
          break;
        case '%':
          i += 1;
          break;
        case '.':
          // A point before an F fraction is optional when no digit follows it.
          if (i + 1 < f_.size() && f_[i + 1] == 'F' && !(p_ + 1 < s_.size() && s_[p_] == '.' && IsDigit(s_[p_ + 1]))) {
            if (p_ < s_.size() && s_[p_] == '.') ++p_;
            // The F run is skipped with its point, leaving the fraction at zero. For "12:00:00Z"
            // under "HH:mm:ss.FFFFFFFK" the text still stands at Z when K is reached.
            i += 1;
            while (i < f_.size() && f_[i] == 'F') ++i;
            break;
          }
          if (!Literal(".", false)) return false;
          i += 1;
          break;
        default:
          if (c == ' ' && p_ < s_.size() && s_[p_] == ' ') {
            ++p_;
          } else if (!Literal(f_.substr(i, 1), false)) {
            return false;
          }
          i += 1;
          break;
      }
    }
    return p_ == s_.size();
  }

 private:
  static bool IsDigit(char c) { return c >= '0' && c <= '9'; }

  // Takes as many digits as it can up to maxDigits. On failure out is untouched but p_ may have
  // moved, so callers give up and do not try another reading.
  bool Digits(int minDigits, int maxDigits, int& out) {
    const size_t start = p_;
    int v = 0;
    while (p_ < s_.size() && static_cast<int>(p_ - start) < maxDigits && IsDigit(s_[p_])) {
      // A run of digits past what an int holds is no date part.
      if (v > (INT_MAX - 9) / 10) return false;
      // v is at most 214748363 here, so the result is at most 2147483639 and fits.
      v = v * 10 + (s_[p_++] - '0');
    }
    if (static_cast<int>(p_ - start) < minDigits) return false;
    out = v;
    return true;
  }

  bool Literal(std::string_view lit, bool ignoreCase) {
    if (s_.size() - p_ < lit.size()) return false;
    const std::string_view part = s_.substr(p_, lit.size());
    if (ignoreCase ? !String::EqualsIgnoreCase(part, lit) : part != lit) return false;
    p_ += lit.size();
    return true;
  }

  // Compares without regard to case and takes the longest name that fits. "march 1" against the
  // full names gives index 2 and moves p_ by five.
  bool Name(const char* const* names, int count, int& index) {
    int best = -1;
    size_t bestLen = 0;
    for (int k = 0; k < count; ++k) {
      const std::string_view nm = names[k];
      if (s_.size() - p_ >= nm.size() && nm.size() > bestLen && String::EqualsIgnoreCase(s_.substr(p_, nm.size()), nm)) {
        best = k;
        bestLen = nm.size();
      }
    }
    if (best < 0) return false;
    p_ += bestLen;
    index = best;
    return true;
  }

  // Minutes may follow a colon in any case; without a colon they are read only when needMinutes is
  // set. So "+02:30" and "+0230" both pass for zzz, while zz also takes "+02".
  bool Offset(ParsedParts& r, bool needMinutes) {
    if (p_ >= s_.size() || (s_[p_] != '+' && s_[p_] != '-')) return false;
    const bool neg = s_[p_++] == '-';
    int h = 0, m = 0;
    if (!Digits(1, 2, h)) return false;
    if (p_ < s_.size() && s_[p_] == ':') {
      ++p_;
      if (!Digits(2, 2, m)) return false;
    } else if (needMinutes) {
      if (!Digits(2, 2, m)) return false;
    }
    if (h > 14 || m > 59) return false;
    r.hasZone = true;
    r.zoneIsZ = false;
    r.offset = (int64_t{h} * 60 + m) * TimeSpan::TicksPerMinute * (neg ? -1 : 1);
    return true;
  }

  std::string_view s_;
  std::string_view f_;
  size_t p_ = 0;
};

std::optional<DateTime> Build(const ParsedParts& r, DateTimeStyles styles) {
  int hour = r.hour;
  // An hour already at 12 or above is kept, so "14 PM" read with H does not become 26.
  if (r.pm == 1 && hour < 12) hour += 12;
  if (r.month < 1 || r.month > 12 || r.year < 1 || r.year > 9999 || hour > 23 || r.minute > 59 || r.second > 59) return std::nullopt;
  // Comes after the check of year and month, because DaysInMonth is asked about exactly those two.
  if (r.day < 1 || r.day > DateTime::DaysInMonth(r.year, r.month)) return std::nullopt;
  int64_t ticks = DateTime::DateToTicks(r.year, r.month, r.day) +
                  (int64_t{hour} * 3600 + r.minute * 60 + r.second) * TimeSpan::TicksPerSecond + r.fraction;
  if (!r.hasDate) ticks = DateTime::Today().Date().Ticks() + ticks % TimeSpan::TicksPerDay;
  if (r.hasZone) {
    const int64_t utc = ticks - r.offset;
    // Taking the offset off can leave the range of dates: midnight on 0001-01-01 at +01:00 would
    // lie an hour before the first tick.
    if (utc < 0 || utc > DateTime::MaxTicks) return std::nullopt;
    const DateTime u(utc, DateTimeKind::Utc);
    // AdjustToUniversal is tested first and so wins over RoundtripKind. With neither, or with a
    // numeric offset under RoundtripKind, the result is local time.
    if (HasStyle(styles, DateTimeStyles::AdjustToUniversal)) return u;
    if (HasStyle(styles, DateTimeStyles::RoundtripKind) && r.zoneIsZ) return u;
    return u.ToLocalTime();
  }
  // From here on the text named no zone. AssumeUniversal wins if AssumeLocal is set as well; with
  // neither, the kind stays Unspecified.
  if (HasStyle(styles, DateTimeStyles::AssumeUniversal)) {
    const DateTime u(ticks, DateTimeKind::Utc);
    return HasStyle(styles, DateTimeStyles::AdjustToUniversal) ? u : u.ToLocalTime();
  }
  if (HasStyle(styles, DateTimeStyles::AssumeLocal)) {
    const DateTime l(ticks, DateTimeKind::Local);
    return HasStyle(styles, DateTimeStyles::AdjustToUniversal) ? l.ToUniversalTime() : l;
  }
  return DateTime(ticks, DateTimeKind::Unspecified);
}

std::optional<DateTime> ParseWith(std::string_view text, std::string_view format, DateTimeStyles styles) {
  std::string pattern(format);
  bool toUtc = false;
  bool rfc = false;
  if (format.size() == 1 && StandardPattern(format[0], pattern, toUtc)) {
    rfc = format[0] == 'r' || format[0] == 'R';
    // ToString writes seven digits for "o"; reading swaps f for F, so shorter fractions, or none,
    // are accepted too.
    if (format[0] == 'o' || format[0] == 'O') pattern = "yyyy'-'MM'-'dd'T'HH':'mm':'ss'.'FFFFFFFK";
  }
  std::string t(text);
  if (HasStyle(styles, DateTimeStyles::AllowLeadingWhite)) t = String::TrimStart(t);
  if (HasStyle(styles, DateTimeStyles::AllowTrailingWhite)) t = String::TrimEnd(t);
  ParsedParts parts;
  if (!PatternParser(t, pattern).Run(parts)) return std::nullopt;
  // In these patterns GMT and Z are quoted text, which Run matches without noting a zone. It is
  // set here, with the offset left at zero.
  if (rfc || (format.size() == 1 && format[0] == 'u')) {
    parts.hasZone = true;
    parts.zoneIsZ = true;
  }
  return Build(parts, styles);
}

}  // namespace

std::string DateTime::ToString(std::string_view format) const {
  if (format.empty()) format = "G";
  // A single character must be a standard pattern or it throws; a lone custom letter needs the
  // percent sign, as in "%K".
  if (format.size() == 1) {
    std::string pattern;
    bool toUtc = false;
    if (!StandardPattern(format[0], pattern, toUtc)) BadFormat();
    return FormatCustom(toUtc ? ToUniversalTime() : *this, pattern);
  }
  return FormatCustom(*this, format);
}

// result is written only on success.
bool DateTime::TryParseExact(std::string_view text, std::string_view format, DateTimeStyles styles, DateTime& result) {
  if (format.empty()) return false;
  const auto r = ParseWith(text, format, styles);
  if (!r) return false;
  result = *r;
  return true;
}

// The first format that fits wins, so the order matters where two could read the same text. An
// empty list gives false.
bool DateTime::TryParseExact(std::string_view text, const std::vector<std::string>& formats, DateTimeStyles styles,
                             DateTime& result) {
  for (const auto& f : formats)
    if (TryParseExact(text, f, styles, result)) return true;
  return false;
}

DateTime DateTime::ParseExact(std::string_view text, std::string_view format, DateTimeStyles styles) {
  return ParseExact(text, std::vector<std::string>{std::string(format)}, styles);
}

DateTime DateTime::ParseExact(std::string_view text, const std::vector<std::string>& formats, DateTimeStyles styles) {
  DateTime d;
  if (!TryParseExact(text, formats, styles, d))
    throw FormatException("String '" + std::string(text) + "' was not recognized as a valid DateTime.");
  return d;
}

bool DateTime::TryParse(std::string_view text, DateTime& result, DateTimeStyles styles) {
  // Built once, at the first call. Slashed dates that start with the month come first:
  // "03/01/2024" is the first of March.
  static const std::vector<std::string> kForms = {
      "yyyy-MM-dd'T'HH:mm:ss.FFFFFFFK", "yyyy-MM-dd'T'HH:mmK", "yyyy-MM-dd HH:mm:ss.FFFFFFFK", "yyyy-MM-dd HH:mmK",
      "yyyy-MM-dd", "M/d/yyyy H:mm:ss.FFFFFFF", "M/d/yyyy h:mm:ss tt", "M/d/yyyy H:mm", "M/d/yyyy h:mm tt",
      "M/d/yyyy", "yyyy/M/d H:mm:ss.FFFFFFF", "yyyy/M/d H:mm", "yyyy/M/d", "R", "yyyy-MM-dd'T'HH:mm:ss.FFFFFFFzzz",
  };
  return TryParseExact(text, kForms, styles | DateTimeStyles::AllowWhiteSpaces, result);
}

DateTime DateTime::Parse(std::string_view text, DateTimeStyles styles) {
  DateTime d;
  if (!TryParse(text, d, styles)) throw FormatException("String '" + std::string(text) + "' was not recognized as a valid DateTime.");
  return d;
}

}  // namespace System
