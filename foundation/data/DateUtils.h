#pragma once
// Time on the device's clock: Unix seconds, the ISO 8601 texts in which the backend and the saves
// carry dates, a few fixed date patterns, and the readable ("1:02:05") and compact localised
// ("1d 2h") duration texts.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/system/DateTime.h"

class DateUtils {
 public:
  static const System::DateTime epoch;  // 1970-01-01 00:00:00 UTC
  static constexpr int64_t UNIX_MINUTE = 60;
  static constexpr int64_t UNIX_HOUR = 3600;
  static constexpr int64_t UNIX_DAY = 86400;
  static const std::vector<std::string> Iso8601Format;
  static const std::string WriteIso8601Format;

  // The clock reading in the ISO write pattern; no zone conversion, the Z is always written.
  static std::string IsoDateString(const System::DateTime& date);
  // A text without zone is UTC; an offset is converted; the result is UTC. Raises FormatException.
  static System::DateTime ParseIso(std::string_view text);
  static bool TryParseIso(std::string_view text, System::DateTime& result);

  static int32_t UnixTime32();
  static int64_t UnixTime();
  // A local date-time is converted to UTC first; UTC and unspecified ones are taken as UTC.
  static int64_t ToUnixTime(const System::DateTime& date);
  static int32_t ToUnixTime32(const System::DateTime& date);
  // Milliseconds since 0001-01-01 (not since the epoch).
  static int64_t ToTimeMs(const System::DateTime& date);
  // Kind unspecified.
  static System::DateTime ToDateTime(int64_t unixSeconds);
  static System::DateTime ToDateTime(int32_t unixSeconds);
  // "yyyy-MM-ddTHH:mm:sszzz": +00:00 for UTC, the device's offset for the others.
  static std::string ToStringFormat(const System::DateTime& date);
  // Whether now lies in [begin, end]; an end before the begin leaves the window open.
  static bool DateFallsWithin(const System::DateTime& begin, const System::DateTime& end);
  static std::string GetSortableDateTimeString(const System::DateTime& date);
  static std::string getDateFormat(const System::DateTime& date);
  static std::string getTimeFormat(const System::DateTime& date);
  // [H:]MM:SS: 3725 gives "1:02:05", 125 gives "02:05".
  static std::string GetReadableTimeDuration(int32_t seconds);
  // Two units with the selected language's abbreviations: "1d 2h", "1h 2m", "2m 5s", "42s".
  static std::string GetCompactReadableTimeDuration(int32_t seconds, int32_t col = 2);
};
