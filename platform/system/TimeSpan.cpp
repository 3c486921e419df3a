/*
 * Builds durations from fractional units, writes them as text and reads them back, with 64-bit
 * ticks as the common form. The From functions share FromUnits, which rounds to whole
 * milliseconds. ToString handles the standard formats itself and passes any other to Custom. Both
 * split the unsigned magnitude into days and time of day, so the sign never reaches the
 * components. Parse is TryParse with an exception in place of a false result.
 */
#include "platform/system/TimeSpan.h"

#include <cmath>
#include <cstdint>

#include "platform/system/Exceptions.h"
#include "platform/system/String.h"
#include "platform/system/detail/CustomFormatText.h"

namespace System {
namespace {

// Rounds to the nearest millisecond, halves away from zero: 2.5 ms becomes 3 ms and -2.5 ms
// becomes -3 ms.
TimeSpan FromUnits(double value, int64_t ticksPerUnit) {
  // NaN needs its own test, since it compares false with both limits below and would slip past
  // them.
  if (std::isnan(value)) throw ArgumentException("TimeSpan does not accept NaN");
  const double millis = value * (static_cast<double>(ticksPerUnit) / TimeSpan::TicksPerMillisecond);
  const double rounded = millis + (millis >= 0 ? 0.5 : -0.5);
  // Checked while still a double, because casting an out-of-range value to int64_t is undefined.
  // Infinities are refused here as well.
  if (rounded > static_cast<double>(INT64_MAX / TimeSpan::TicksPerMillisecond) ||
      rounded < static_cast<double>(INT64_MIN / TimeSpan::TicksPerMillisecond))
    throw OverflowException("TimeSpan overflowed because the duration is too long.");
  return TimeSpan(static_cast<int64_t>(rounded) * TimeSpan::TicksPerMillisecond);
}

// The width is a minimum: 7 at width 2 gives "07", while 123 stays "123". Callers pass values that
// are not negative, as zeros would otherwise land before the sign.
std::string Pad(int64_t v, int width) {
  std::string s = std::to_string(v);
  while (static_cast<int>(s.size()) < width) s.insert(s.begin(), '0');
  return s;
}

using Detail::BadFormat;

std::string Custom(const TimeSpan& t, std::string_view f) {
  // The magnitude is negated in unsigned arithmetic because the smallest int64_t has no positive
  // counterpart in the signed type.
  int64_t ticks = t.Ticks();
  // Custom formats carry no sign: the components of the duration are written.
  const uint64_t mag = ticks < 0 ? (~static_cast<uint64_t>(ticks) + 1) : static_cast<uint64_t>(ticks);
  const int64_t days = static_cast<int64_t>(mag / TimeSpan::TicksPerDay);
  const int64_t time = static_cast<int64_t>(mag % TimeSpan::TicksPerDay);
  const int64_t hours = time / TimeSpan::TicksPerHour;
  const int64_t minutes = (time / TimeSpan::TicksPerMinute) % 60;
  const int64_t seconds = (time / TimeSpan::TicksPerSecond) % 60;
  const int64_t fraction = time % TimeSpan::TicksPerSecond;
  std::string out;
  size_t i = 0;
  while (i < f.size()) {
    // The loop relies on TakeLiteral moving i whenever it returns true.
    if (Detail::TakeLiteral(f, i, out)) continue;
    const char c = f[i];
    // The run length of a repeated letter sets the width: "h" writes 5 as "5", "hh" as "05".
    size_t run = 1;
    while (i + run < f.size() && f[i + run] == c) ++run;
    switch (c) {
      case 'd':
        if (run > 8) BadFormat();
        out += Pad(days, static_cast<int>(run));
        i += run;
        break;
      case 'h':
      case 'm':
      case 's': {
        if (run > 2) BadFormat();
        const int64_t v = c == 'h' ? hours : (c == 'm' ? minutes : seconds);
        out += Pad(v, static_cast<int>(run));
        i += run;
        break;
      }
      case 'f':
      case 'F': {
        if (run > 7) BadFormat();
        // Padding to seven digits before the cut keeps leading zeros: 500000 ticks are "0500000",
        // so "ff" writes "05". Further digits are cut off, not rounded.
        std::string digits = Pad(fraction, 7).substr(0, run);
        if (c == 'F') {
          while (!digits.empty() && digits.back() == '0') digits.pop_back();
        }
        out += digits;
        i += run;
        break;
      }
      case '%':
        // Only the sign itself is skipped, so the letter behind it is handled as a normal
        // specifier.
        ++i;
        break;
      default: BadFormat();  // other characters must be escaped or quoted
    }
  }
  return out;
}

}  // namespace

// These differ only in the unit's tick count: FromHours(1.5) comes to 5,400,000 ms.
TimeSpan TimeSpan::FromDays(double v) { return FromUnits(v, TicksPerDay); }
TimeSpan TimeSpan::FromHours(double v) { return FromUnits(v, TicksPerHour); }
TimeSpan TimeSpan::FromMinutes(double v) { return FromUnits(v, TicksPerMinute); }
TimeSpan TimeSpan::FromSeconds(double v) { return FromUnits(v, TicksPerSecond); }
TimeSpan TimeSpan::FromMilliseconds(double v) { return FromUnits(v, TicksPerMillisecond); }

std::string TimeSpan::ToString(std::string_view format) const {
  // One day, 2:03:04 and a half second is "1.02:03:04.5000000" by default, "1:2:03:04.5" with "g"
  // and "1:02:03:04.5000000" with "G". Only "G" writes zero days and a zero fraction.
  if (format.empty() || format == "c" || format == "t" || format == "T" || format == "g" || format == "G") {
    const bool general = format == "g" || format == "G";
    const bool negative = ticks_ < 0;
    const uint64_t mag = negative ? (~static_cast<uint64_t>(ticks_) + 1) : static_cast<uint64_t>(ticks_);
    const int64_t days = static_cast<int64_t>(mag / TicksPerDay);
    const int64_t time = static_cast<int64_t>(mag % TicksPerDay);
    const int64_t fraction = time % TicksPerSecond;
    std::string out = negative ? "-" : "";
    if (days != 0 || format == "G") out += std::to_string(days) + (general ? ":" : ".");
    out += (format == "g" ? std::to_string(time / TicksPerHour) : Pad(time / TicksPerHour, 2)) + ":" +
           Pad((time / TicksPerMinute) % 60, 2) + ":" + Pad((time / TicksPerSecond) % 60, 2);
    if (format == "G") {
      out += "." + Pad(fraction, 7);
    } else if (fraction != 0) {
      std::string digits = Pad(fraction, 7);
      if (format == "g")
        while (digits.back() == '0') digits.pop_back();
      out += "." + digits;
    }
    return out;
  }
  return Custom(*this, format);
}

// Accepts days alone, or hours and minutes with optional days before and seconds and fraction
// after. `result` is written only on success.
bool TimeSpan::TryParse(std::string_view text, TimeSpan& result) {
  const std::string t = String::Trim(text);
  size_t p = 0;
  bool negative = false;
  if (p < t.size() && t[p] == '-') {
    negative = true;
    ++p;
  }
  // Reads at most maxDigits digits and leaves the rest, which the next check then refuses: in
  // "1:234" the minutes take 23 and the 4 fails the parse.
  auto number = [&](int64_t& v, int maxDigits) {
    const size_t start = p;
    v = 0;
    while (p < t.size() && t[p] >= '0' && t[p] <= '9' && static_cast<int>(p - start) < maxDigits) v = v * 10 + (t[p++] - '0');
    return p > start;
  };
  int64_t first = 0;
  // What follows decides the meaning: "5" is five days, "5.06:30" starts with days, and "5:30" is
  // five hours and thirty minutes.
  if (!number(first, 8)) return false;
  int64_t days = 0, hours = 0, minutes = 0, seconds = 0, fraction = 0;
  if (p == t.size()) {
    days = first;
  } else {
    if (t[p] == '.') {
      days = first;
      ++p;
      if (!number(hours, 2)) return false;
    } else {
      hours = first;
    }
    if (p >= t.size() || t[p] != ':') return false;
    ++p;
    if (!number(minutes, 2)) return false;
    if (p < t.size() && t[p] == ':') {
      ++p;
      if (!number(seconds, 2)) return false;
      if (p < t.size() && t[p] == '.') {
        ++p;
        const size_t start = p;
        if (!number(fraction, 7)) return false;
        // Scales a short fraction to seven digits: ".5" reads 5 and is multiplied by ten six
        // times, giving 5,000,000.
        for (size_t k = p - start; k < 7; ++k) fraction *= 10;
      }
    }
    if (p != t.size()) return false;
  }
  // The limit on days also keeps days * TicksPerDay within int64_t.
  if (hours > 23 || minutes > 59 || seconds > 59 || days > 10675199) return false;
  // The days alone fit; with the time of day the total may pass the largest duration.
  const uint64_t magnitude = static_cast<uint64_t>(days * TicksPerDay) +
                             static_cast<uint64_t>(hours * TicksPerHour + minutes * TicksPerMinute +
                                                   seconds * TicksPerSecond + fraction);
  // The negative side reaches one tick further than the positive one.
  const uint64_t limit = static_cast<uint64_t>(INT64_MAX) + (negative ? 1 : 0);
  if (magnitude > limit) return false;
  // Negates in unsigned arithmetic, so the largest negative magnitude converts without signed
  // overflow.
  result = TimeSpan(negative ? static_cast<int64_t>(~magnitude + 1) : static_cast<int64_t>(magnitude));
  return true;
}

TimeSpan TimeSpan::Parse(std::string_view text) {
  TimeSpan t;
  // The message quotes the text as given, before trimming.
  if (!TryParse(text, t)) throw FormatException("String '" + std::string(text) + "' was not recognized as a valid TimeSpan.");
  return t;
}

}  // namespace System
