#include "foundation/data/TimestampHelper.h"

#include <date/tz.h>

#include "foundation/data/DateUtils.h"
#include "platform/system/Clock.h"

using System::DateTime;
using System::DateTimeKind;
using System::TimeSpan;

const DateTime TimestampHelper::epoch = DateTime(1970, 1, 1, 0, 0, 0, DateTimeKind::Utc);

namespace {

struct ServerClock {
  bool set = false;
  int64_t serverTicks = 0;
  double realtimeAtLogin = 0;
};

ServerClock& Server() {
  static ServerClock clock;
  return clock;
}

constexpr int64_t kUnixEpochSeconds = System::Clock::UnixEpochTicks / TimeSpan::TicksPerSecond;

}  // namespace

TimestampHelper::DateTimeWithZone::DateTimeWithZone(const DateTime& dateTime, const date::time_zone* zone)
    : utcDateTime(dateTime), timeZone(zone) {
  if (!zone) {
    utcDateTime = DateTime::SpecifyKind(dateTime, DateTimeKind::Utc);
    return;
  }
  const date::local_seconds local{std::chrono::seconds(dateTime.Ticks() / TimeSpan::TicksPerSecond - kUnixEpochSeconds)};
  const date::local_info info = zone->get_info(local);
  const auto offset = (info.result == date::local_info::ambiguous ? info.second : info.first).offset.count();
  utcDateTime = DateTime(dateTime.Ticks() - offset * TimeSpan::TicksPerSecond, DateTimeKind::Utc);
}

DateTime TimestampHelper::DateTimeWithZone::LocalTime() const {
  if (!timeZone) return DateTime::SpecifyKind(utcDateTime, DateTimeKind::Unspecified);
  const date::sys_seconds t{std::chrono::seconds(utcDateTime.Ticks() / TimeSpan::TicksPerSecond - kUnixEpochSeconds)};
  const auto offset = timeZone->get_info(t).offset.count();
  return DateTime(utcDateTime.Ticks() + offset * TimeSpan::TicksPerSecond, DateTimeKind::Unspecified);
}

void TimestampHelper::SetServerTimeAtLogin(const DateTime& serverUtc) {
  Server() = {true, serverUtc.Ticks(), System::Clock::RealtimeSeconds()};
}

void TimestampHelper::ClearServerTime() { Server() = {}; }

DateTime TimestampHelper::CurrentServerTime() {
  const ServerClock& c = Server();
  if (!c.set) return DateTime::UtcNow();
  const double elapsed = System::Clock::RealtimeSeconds() - c.realtimeAtLogin;
  return DateTime(c.serverTicks + static_cast<int64_t>(elapsed * TimeSpan::TicksPerSecond), DateTimeKind::Utc);
}

int64_t TimestampHelper::CurrentUTCTimestamp() { return GetTimestamp(CurrentServerTime()); }

int64_t TimestampHelper::GetTimestamp(const DateTime& date) { return (date.Ticks() - epoch.Ticks()) / TimeSpan::TicksPerSecond; }

std::optional<int64_t> TimestampHelper::GetTimestamp(const std::optional<DateTime>& date) {
  if (!date) return std::nullopt;
  return GetTimestamp(*date);
}

bool TimestampHelper::TryGetTimestamp(const std::optional<DateTime>& date, int64_t& seconds) {
  seconds = date ? GetTimestamp(*date) : 0;
  return date.has_value();
}

double TimestampHelper::GetTimestampMS(const DateTime& date) {
  return static_cast<double>(date.Ticks() - epoch.Ticks()) / TimeSpan::TicksPerMillisecond;
}

DateTime TimestampHelper::GetDateTime(int64_t unixSeconds) {
  return DateTime(epoch.Ticks() + unixSeconds * TimeSpan::TicksPerSecond, DateTimeKind::Utc);
}

std::optional<DateTime> TimestampHelper::ToDateTimeUTC(std::string_view text) {
  DateTime d;
  if (text.empty() || !DateUtils::TryParseIso(text, d)) return std::nullopt;
  return d;
}

bool TimestampHelper::TryGetUtcTimestamp(std::string_view text, int64_t& seconds) {
  seconds = 0;
  const auto d = ToDateTimeUTC(text);
  if (d) seconds = GetTimestamp(*d);
  return d.has_value();
}

int64_t TimestampHelper::GetUtcTimeStampDiffNow(std::string_view text) {
  int64_t seconds = 0;
  if (!TryGetUtcTimestamp(text, seconds)) return 0;
  return seconds - CurrentUTCTimestamp();
}

bool TimestampHelper::TryCompareUtc(std::string_view text, const DateTime& b, int64_t& difference) {
  difference = 0;
  const auto d = ToDateTimeUTC(text);
  if (d) difference = d->Ticks() - b.Ticks();
  return d.has_value();
}

bool TimestampHelper::TryCompare(std::string_view a, std::string_view b, int64_t& difference) {
  difference = 0;
  DateTime da, db;
  if (a.empty() || b.empty() || !DateUtils::TryParseIso(a, da) || !DateUtils::TryParseIso(b, db)) return false;
  difference = da.Ticks() - db.Ticks();
  return true;
}

int32_t TimestampHelper::GetPeriodNumber(std::string_view start, int64_t now, int64_t period) {
  return GetPeriodNumber(ToDateTimeUTC(start), now, period);
}

int32_t TimestampHelper::GetPeriodNumber(const std::optional<DateTime>& start, int64_t now, int64_t period) {
  if (period < 1 || !start) return -1;
  return static_cast<int32_t>((now - GetTimestamp(*start)) / period);
}
