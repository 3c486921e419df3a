#pragma once
// Time on the backend's clock: the server time taken at login plus the real time run since, so
// that changing the device's clock moves nothing the backend decides (recharges, expiries, event
// periods). Also converts between date-times, ISO texts and Unix seconds and numbers the periods
// of repeating events.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/system/DateTime.h"

namespace date {
class time_zone;
}

class TimestampHelper {
 public:
  static const System::DateTime epoch;  // 1970-01-01 00:00:00 UTC
  // Minutes in a day and seconds in a minute: one recharge takes (SecondsPerDay / rate) x SecondsPerMin s.
  static constexpr int32_t SecondsPerDay = 1440;
  static constexpr int32_t SecondsPerMin = 60;

  // A UTC instant with the zone it is shown in.
  class DateTimeWithZone {
   public:
    // The date-time is read as a clock reading in the zone (its kind is ignored).
    DateTimeWithZone(const System::DateTime& dateTime, const date::time_zone* timeZone);
    System::DateTime UniversalTime() const { return utcDateTime; }
    const date::time_zone* TimeZone() const { return timeZone; }
    System::DateTime LocalTime() const;

    System::DateTime utcDateTime;
    const date::time_zone* timeZone;
  };

  // The account service calls this at login with the server's time; until then (or after
  // ClearServerTime) the backend clock is the device's UTC clock.
  static void SetServerTimeAtLogin(const System::DateTime& serverUtc);
  static void ClearServerTime();
  static System::DateTime CurrentServerTime();

  static int64_t CurrentUTCTimestamp();
  // Whole seconds from the epoch to the clock reading, with no zone conversion.
  static int64_t GetTimestamp(const System::DateTime& date);
  static std::optional<int64_t> GetTimestamp(const std::optional<System::DateTime>& date);
  static bool TryGetTimestamp(const std::optional<System::DateTime>& date, int64_t& seconds);
  static double GetTimestampMS(const System::DateTime& date);
  static System::DateTime GetDateTime(int64_t unixSeconds);
  static std::optional<System::DateTime> ToDateTimeUTC(std::string_view text);
  static bool TryGetUtcTimestamp(std::string_view text, int64_t& seconds);
  static int64_t GetUtcTimeStampDiffNow(std::string_view text);
  static bool TryCompareUtc(std::string_view text, const System::DateTime& b, int64_t& difference);
  static bool TryCompare(std::string_view a, std::string_view b, int64_t& difference);
  // Whole periods from the start to now; -1 for no start or a period below 1.
  static int32_t GetPeriodNumber(std::string_view start, int64_t now, int64_t period);
  static int32_t GetPeriodNumber(const std::optional<System::DateTime>& start, int64_t now, int64_t period);
  static int64_t Min(int64_t a, int64_t b) { return a < b ? a : b; }
};
