/*
 * Keeps a signed length of time as one 64-bit tick count and derives everything else from it. The
 * constructors turn components into ticks, and the getters divide the ticks back into components
 * or fractional totals. Arithmetic and comparison work on the count directly; the sums and
 * differences come back as new values, while += and -= change the object in place.
 */
#pragma once
// A length of time in 100 ns ticks, with the language's components, totals and text forms: the
// standard "[-][d.]hh:mm:ss[.fffffff]" and custom formats such as "hh\:mm\:ss" or "d\.hh\:mm".
#include <compare>
#include <cstdint>
#include <string>
#include <string_view>

namespace System {

class TimeSpan {
 public:
  // TicksPerHour and TicksPerDay do not fit in 32 bits; int64_t constants keep the divisions below
  // in 64 bits.
  static constexpr int64_t TicksPerMillisecond = 10'000;
  static constexpr int64_t TicksPerSecond = 10'000'000;
  static constexpr int64_t TicksPerMinute = 600'000'000;
  static constexpr int64_t TicksPerHour = 36'000'000'000;
  static constexpr int64_t TicksPerDay = 864'000'000'000;

  constexpr TimeSpan() = default;
  constexpr explicit TimeSpan(int64_t ticks) : ticks_(ticks) {}
  constexpr TimeSpan(int32_t hours, int32_t minutes, int32_t seconds)
      : TimeSpan(0, hours, minutes, seconds, 0) {}
  // Days, hours and minutes are widened before multiplying, since 30 days is already 2,592,000,000
  // ms, past int32_t. Parts may exceed their clock range: 1 hour and 90 minutes gives 2 hours 30
  // minutes.
  constexpr TimeSpan(int32_t days, int32_t hours, int32_t minutes, int32_t seconds, int32_t milliseconds = 0)
      : ticks_(((int64_t{days} * 86400 + int64_t{hours} * 3600 + int64_t{minutes} * 60 + seconds) * 1000 + milliseconds) *
               TicksPerMillisecond) {}

  static const TimeSpan Zero;
  static const TimeSpan MaxValue;
  static const TimeSpan MinValue;

  // From a number of units; rounded to the nearest millisecond as the language does.
  static TimeSpan FromDays(double value);
  static TimeSpan FromHours(double value);
  static TimeSpan FromMinutes(double value);
  static TimeSpan FromSeconds(double value);
  static TimeSpan FromMilliseconds(double value);
  static constexpr TimeSpan FromTicks(int64_t ticks) { return TimeSpan(ticks); }

  constexpr int64_t Ticks() const { return ticks_; }
  // Division truncates toward zero and % keeps the sign, so a negative span has negative parts:
  // -36 hours gives Days -1 and Hours -12.
  constexpr int32_t Days() const { return static_cast<int32_t>(ticks_ / TicksPerDay); }
  constexpr int32_t Hours() const { return static_cast<int32_t>((ticks_ / TicksPerHour) % 24); }
  constexpr int32_t Minutes() const { return static_cast<int32_t>((ticks_ / TicksPerMinute) % 60); }
  constexpr int32_t Seconds() const { return static_cast<int32_t>((ticks_ / TicksPerSecond) % 60); }
  constexpr int32_t Milliseconds() const { return static_cast<int32_t>((ticks_ / TicksPerMillisecond) % 1000); }
  // The ticks become a double before dividing, which keeps the fraction: 90 minutes gives
  // TotalHours 1.5 where Hours gives 1.
  constexpr double TotalDays() const { return static_cast<double>(ticks_) / TicksPerDay; }
  constexpr double TotalHours() const { return static_cast<double>(ticks_) / TicksPerHour; }
  constexpr double TotalMinutes() const { return static_cast<double>(ticks_) / TicksPerMinute; }
  constexpr double TotalSeconds() const { return static_cast<double>(ticks_) / TicksPerSecond; }
  constexpr double TotalMilliseconds() const { return static_cast<double>(ticks_) / TicksPerMillisecond; }

  constexpr TimeSpan Duration() const { return TimeSpan(ticks_ < 0 ? -ticks_ : ticks_); }
  constexpr TimeSpan Negate() const { return TimeSpan(-ticks_); }
  constexpr TimeSpan Add(TimeSpan o) const { return TimeSpan(ticks_ + o.ticks_); }
  constexpr TimeSpan Subtract(TimeSpan o) const { return TimeSpan(ticks_ - o.ticks_); }

  constexpr TimeSpan operator+(TimeSpan o) const { return Add(o); }
  constexpr TimeSpan operator-(TimeSpan o) const { return Subtract(o); }
  constexpr TimeSpan operator-() const { return Negate(); }
  TimeSpan& operator+=(TimeSpan o) { ticks_ += o.ticks_; return *this; }
  TimeSpan& operator-=(TimeSpan o) { ticks_ -= o.ticks_; return *this; }
  // Compares ticks_ and also supplies ==, so 60 minutes equals 1 hour.
  constexpr auto operator<=>(const TimeSpan&) const = default;

  // "c" (the default), "g", "G" and custom formats; raises FormatException for a bad format.
  std::string ToString(std::string_view format = {}) const;

  // "[-][d.]hh:mm[:ss[.fffffff]]" or a whole number of days, with blanks around.
  static TimeSpan Parse(std::string_view text);
  static bool TryParse(std::string_view text, TimeSpan& result);

 private:
  int64_t ticks_ = 0;
};

// Defined after the class because a constexpr object needs a complete type; inline lets several
// sources include this header.
inline constexpr TimeSpan TimeSpan::Zero{0};
inline constexpr TimeSpan TimeSpan::MaxValue{INT64_MAX};
inline constexpr TimeSpan TimeSpan::MinValue{INT64_MIN};

}  // namespace System
