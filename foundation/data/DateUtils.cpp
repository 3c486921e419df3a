/*
 * Converts dates between DateTime, ISO 8601 text, Unix seconds and the texts shown to players. The
 * Unix conversions work on tick differences from the shared epoch, and both ISO parsers use the
 * same format list and styles. Dates made from Unix seconds carry the kind Unspecified, which the
 * way back relies on. The compact duration takes its unit words from the currently selected time
 * localization.
 */
#include "foundation/data/DateUtils.h"

#include "foundation/data/TimeLocalizationTimeTextInfo.h"
#include "platform/system/Exceptions.h"
#include "platform/system/String.h"

using System::DateTime;
using System::DateTimeKind;

const DateTime DateUtils::epoch = DateTime(1970, 1, 1, 0, 0, 0, DateTimeKind::Utc);
const std::vector<std::string> DateUtils::Iso8601Format = {
    "yyyy-MM-dd\\THH:mm:ss.FFFFFFF\\Z", "yyyy-MM-dd\\THH:mm:ss\\Z", "yyyy-MM-dd\\THH:mm:ssK"};
const std::string DateUtils::WriteIso8601Format = "yyyy-MM-dd\\THH:mm:ss.FFFFFFF\\Z";

namespace {

// Text without a zone is taken as UTC and text with an offset is converted to it, so parsing does
// not depend on the machine's time zone.
constexpr auto kIsoStyles = System::DateTimeStyles::AssumeUniversal | System::DateTimeStyles::AdjustToUniversal;

std::string TwoDigits(int64_t v) { return v < 10 ? "0" + std::to_string(v) : std::to_string(v); }

// The localized unit text decides where the number goes: with "{0}d" and 3 the result is "3d".
std::string Fill(const std::string& pattern, int64_t n) { return System::String::Replace(pattern, "{0}", std::to_string(n)); }

}  // namespace

// The Z is literal text in the format and nothing is converted here, so the date passed in must
// already be in UTC.
std::string DateUtils::IsoDateString(const DateTime& date) { return date.ToString(WriteIso8601Format); }

DateTime DateUtils::ParseIso(std::string_view text) { return DateTime::ParseExact(text, Iso8601Format, kIsoStyles); }

bool DateUtils::TryParseIso(std::string_view text, DateTime& result) {
  if (DateTime::TryParseExact(text, Iso8601Format, kIsoStyles, result)) return true;
  // Overwrites whatever the caller's variable held, so a failed parse leaves a default date and
  // not an old one.
  result = DateTime();
  return false;
}

int64_t DateUtils::UnixTime() { return (DateTime::UtcNow().Ticks() - epoch.Ticks()) / System::TimeSpan::TicksPerSecond; }
int32_t DateUtils::UnixTime32() { return static_cast<int32_t>(UnixTime()); }

int64_t DateUtils::ToUnixTime(const DateTime& date) {
  // Unspecified values are the game's own Unix readings (ToDateTime) and stay as they are.
  const DateTime utc = date.Kind() == DateTimeKind::Local ? date.ToUniversalTime() : date;
  // Whole seconds only; the division cuts toward zero, so 1.5 seconds after the epoch gives 1.
  return (utc.Ticks() - epoch.Ticks()) / System::TimeSpan::TicksPerSecond;
}

int32_t DateUtils::ToUnixTime32(const DateTime& date) { return static_cast<int32_t>(ToUnixTime(date)); }

// Counts from tick zero of DateTime, not from the epoch, and ignores the kind; do not mix the
// result with Unix times.
int64_t DateUtils::ToTimeMs(const DateTime& date) { return date.Ticks() / System::TimeSpan::TicksPerMillisecond; }

DateTime DateUtils::ToDateTime(int64_t unixSeconds) {
  // With the kind Unspecified, ToUnixTime skips the zone conversion and returns the same seconds
  // that came in.
  return DateTime(epoch.Ticks() + unixSeconds * System::TimeSpan::TicksPerSecond, DateTimeKind::Unspecified);
}
DateTime DateUtils::ToDateTime(int32_t unixSeconds) { return ToDateTime(static_cast<int64_t>(unixSeconds)); }

std::string DateUtils::ToStringFormat(const DateTime& date) { return date.ToString("yyyy-MM-ddTHH:mm:sszzz"); }

bool DateUtils::DateFallsWithin(const DateTime& begin, const DateTime& end) {
  const int64_t now = UnixTime();
  const int64_t b = ToUnixTime(begin);
  const int64_t e = ToUnixTime(end);
  // Both ends are inclusive. An end before the begin means no end: with begin 100 and end 0, every
  // time from 100 on matches.
  return now >= b && (now <= e || e < b);
}

std::string DateUtils::GetSortableDateTimeString(const DateTime& date) { return date.ToString("s"); }
std::string DateUtils::getDateFormat(const DateTime& date) { return date.ToString("MM/dd/yyyy"); }
std::string DateUtils::getTimeFormat(const DateTime& date) { return date.ToString("HH:mm:ss"); }

std::string DateUtils::GetReadableTimeDuration(int32_t d) {
  const int64_t seconds = d % 60;
  const int64_t minutes = (d / 60) % 60;
  const int64_t hours = d / 3600;
  // Hours are neither padded nor turned into days: 65 gives "01:05", 3725 gives "1:02:05" and
  // 90000 gives "25:00:00".
  const std::string hoursPart = hours >= 1 ? std::to_string(hours) + ":" : "";
  return hoursPart + TwoDigits(minutes) + ":" + TwoDigits(seconds);
}

std::string DateUtils::GetCompactReadableTimeDuration(int32_t d, int32_t /*col*/) {
  const TimeUnitTexts& words = TimeLocalizationTimeTextInfo::SelectedInfo();
  // Widened first, because the lowest 32-bit value has no positive counterpart in 32 bits and is
  // negated below.
  const int64_t total = d;
  if (total < 0) {
    // Below zero the formatter's default range applies: every unit from days to seconds.
    const int64_t a = -total;
    std::string out = "-";
    bool any = false;
    const std::pair<int64_t, const std::string*> units[] = {
        {a / 86400, &words.d}, {(a / 3600) % 24, &words.h}, {(a / 60) % 60, &words.m}, {a % 60, &words.s}};
    for (const auto& [n, w] : units) {
      // Zero units are left out even in the middle: with patterns like "{0}d", -86401 gives "-1d
      // 1s".
      if (n == 0) continue;
      out += (any ? " " : "") + Fill(*w, n);
      any = true;
    }
    return out;
  }
  const int64_t days = total / 86400, hours = (total / 3600) % 24, minutes = (total / 60) % 60, secs = total % 60;
  // The larger unit always shows; the smaller one only when it is not zero.
  auto two = [](const std::string& first, int64_t nSecond, const std::string& secondWord) {
    return nSecond == 0 ? first : first + " " + Fill(secondWord, nSecond);
  };
  // At most two neighbouring units appear and the rest is cut off: 86700 is one day and five
  // minutes but shows only the day, since its hours are zero.
  if (days >= 1) return two(Fill(words.d, days), hours, words.h);
  if (total / 3600 >= 1) return two(Fill(words.h, hours), minutes, words.m);
  if (total / 60 >= 1) return two(Fill(words.m, minutes), secs, words.s);
  // Also handles zero, which shows as 0 seconds and not as an empty text.
  return Fill(words.s, secs);
}
