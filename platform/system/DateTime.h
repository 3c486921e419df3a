#pragma once
// A calendar date and time in 100 ns ticks since 0001-01-01 00:00 with a kind (UTC, local or
// unspecified), as the game's language has it. Now/UtcNow/Today read System::Clock, so the
// headless runtime's virtual clock drives them; local time goes through the time-zone database
// (the TZ variable when set, else the system's zone). Text forms: the standard patterns "o", "s",
// "u", "d", "D", "t", "T", "g", "G", "r" and custom patterns ("yyyy-MM-dd HH:mm:ss",
// "yyyy-MM-dd\THH:mm:ss.FFFFFFF\Z", "MM/dd/yyyy", "zzz", "K"), all in the invariant culture.
// Comparisons and subtraction use the ticks only and ignore the kind.
#include <compare>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/system/TimeSpan.h"

namespace System {

enum class DateTimeKind { Unspecified = 0, Utc = 1, Local = 2 };
enum class DayOfWeek { Sunday = 0, Monday, Tuesday, Wednesday, Thursday, Friday, Saturday };

enum class DateTimeStyles : int {
  None = 0,
  AllowLeadingWhite = 1,
  AllowTrailingWhite = 2,
  AllowInnerWhite = 4,
  AllowWhiteSpaces = 7,
  AdjustToUniversal = 16,
  AssumeLocal = 32,
  AssumeUniversal = 64,
  RoundtripKind = 128,
};
constexpr DateTimeStyles operator|(DateTimeStyles a, DateTimeStyles b) {
  return static_cast<DateTimeStyles>(static_cast<int>(a) | static_cast<int>(b));
}
constexpr bool HasStyle(DateTimeStyles s, DateTimeStyles f) { return (static_cast<int>(s) & static_cast<int>(f)) != 0; }

class DateTime {
 public:
  static constexpr int64_t MaxTicks = 3'155'378'975'999'999'999;

  constexpr DateTime() = default;
  // Raises ArgumentOutOfRangeException outside 0001-01-01 .. 9999-12-31.
  explicit DateTime(int64_t ticks, DateTimeKind kind = DateTimeKind::Unspecified);
  DateTime(int32_t year, int32_t month, int32_t day, DateTimeKind kind = DateTimeKind::Unspecified);
  DateTime(int32_t year, int32_t month, int32_t day, int32_t hour, int32_t minute, int32_t second,
           DateTimeKind kind = DateTimeKind::Unspecified);
  DateTime(int32_t year, int32_t month, int32_t day, int32_t hour, int32_t minute, int32_t second,
           int32_t millisecond, DateTimeKind kind = DateTimeKind::Unspecified);

  static const DateTime MinValue;
  static const DateTime MaxValue;
  static const DateTime UnixEpoch;  // 1970-01-01 00:00, UTC

  static DateTime UtcNow();
  static DateTime Now();
  static DateTime Today();

  static bool IsLeapYear(int32_t year);
  static int32_t DaysInMonth(int32_t year, int32_t month);
  static DateTime SpecifyKind(DateTime value, DateTimeKind kind) { return DateTime(value.ticks_, kind); }
  // Ticks since 0001-01-01 for seconds since 1970-01-01.
  static DateTime FromUnixSeconds(int64_t seconds, DateTimeKind kind = DateTimeKind::Utc);

  constexpr int64_t Ticks() const { return ticks_; }
  constexpr DateTimeKind Kind() const { return kind_; }
  int32_t Year() const;
  int32_t Month() const;
  int32_t Day() const;
  int32_t Hour() const { return static_cast<int32_t>((ticks_ / TimeSpan::TicksPerHour) % 24); }
  int32_t Minute() const { return static_cast<int32_t>((ticks_ / TimeSpan::TicksPerMinute) % 60); }
  int32_t Second() const { return static_cast<int32_t>((ticks_ / TimeSpan::TicksPerSecond) % 60); }
  int32_t Millisecond() const { return static_cast<int32_t>((ticks_ / TimeSpan::TicksPerMillisecond) % 1000); }
  DayOfWeek GetDayOfWeek() const { return static_cast<DayOfWeek>((ticks_ / TimeSpan::TicksPerDay + 1) % 7); }
  int32_t DayOfYear() const;
  DateTime Date() const { return DateTime(ticks_ - ticks_ % TimeSpan::TicksPerDay, kind_); }
  TimeSpan TimeOfDay() const { return TimeSpan(ticks_ % TimeSpan::TicksPerDay); }

  DateTime Add(TimeSpan t) const { return AddTicks(t.Ticks()); }
  DateTime AddTicks(int64_t t) const { return DateTime(ticks_ + t, kind_); }
  DateTime AddMilliseconds(double v) const;
  DateTime AddSeconds(double v) const;
  DateTime AddMinutes(double v) const;
  DateTime AddHours(double v) const;
  DateTime AddDays(double v) const;
  // Calendar months and years: the day is cut to the length of the target month.
  DateTime AddMonths(int32_t months) const;
  DateTime AddYears(int32_t years) const { return AddMonths(years * 12); }
  DateTime Subtract(TimeSpan t) const { return AddTicks(-t.Ticks()); }
  TimeSpan Subtract(DateTime other) const { return TimeSpan(ticks_ - other.ticks_); }

  DateTime operator+(TimeSpan t) const { return Add(t); }
  DateTime operator-(TimeSpan t) const { return Subtract(t); }
  TimeSpan operator-(DateTime other) const { return Subtract(other); }
  DateTime& operator+=(TimeSpan t) { return *this = Add(t); }
  DateTime& operator-=(TimeSpan t) { return *this = Subtract(t); }
  constexpr bool operator==(const DateTime& o) const { return ticks_ == o.ticks_; }
  constexpr std::strong_ordering operator<=>(const DateTime& o) const { return ticks_ <=> o.ticks_; }
  static int Compare(DateTime a, DateTime b) { return a.ticks_ < b.ticks_ ? -1 : (a.ticks_ > b.ticks_ ? 1 : 0); }

  // A UTC value stays; a local or unspecified one is read as local time.
  DateTime ToUniversalTime() const;
  // A local value stays; a UTC or unspecified one is read as UTC.
  DateTime ToLocalTime() const;
  // Offset of local time from UTC at this instant (for a local or unspecified value, at this
  // local reading).
  TimeSpan LocalOffset() const;

  // Invariant culture; the default is "G" ("MM/dd/yyyy HH:mm:ss"). Raises FormatException.
  std::string ToString(std::string_view format = {}) const;

  // The language's general parse: ISO 8601 forms ("2024-03-01", "...T12:00:00", fractions, "Z" or
  // an offset), "MM/dd/yyyy[ HH:mm[:ss]]" and "yyyy/MM/dd[ ...]". A zone in the text converts the
  // value to local time (kind Local) unless the styles ask for UTC or round trip.
  static DateTime Parse(std::string_view text, DateTimeStyles styles = DateTimeStyles::None);
  static bool TryParse(std::string_view text, DateTime& result, DateTimeStyles styles = DateTimeStyles::None);
  static DateTime ParseExact(std::string_view text, std::string_view format, DateTimeStyles styles = DateTimeStyles::None);
  static DateTime ParseExact(std::string_view text, const std::vector<std::string>& formats,
                             DateTimeStyles styles = DateTimeStyles::None);
  static bool TryParseExact(std::string_view text, std::string_view format, DateTimeStyles styles, DateTime& result);
  static bool TryParseExact(std::string_view text, const std::vector<std::string>& formats, DateTimeStyles styles,
                            DateTime& result);

  static int64_t DateToTicks(int32_t year, int32_t month, int32_t day);

 private:
  int64_t ticks_ = 0;
  DateTimeKind kind_ = DateTimeKind::Unspecified;
};

}  // namespace System
