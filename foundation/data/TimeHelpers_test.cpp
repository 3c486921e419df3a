#include <gtest/gtest.h>

#include <date/tz.h>

#include <cstdlib>

#include "foundation/data/DateUtils.h"
#include "foundation/data/TimeLocalizationTimeTextInfo.h"
#include "foundation/data/TimestampHelper.h"
#include "platform/system/Clock.h"
#include "platform/system/Exceptions.h"

namespace {

using System::DateTime;
using System::DateTimeKind;

// A fixed device clock and real-time clock, and a fixed zone, for one test.
class Clocks : public ::testing::Test {
 protected:
  void SetUp() override {
    const char* tz = std::getenv("TZ");
    hadTz_ = tz != nullptr;
    if (hadTz_) oldTz_ = tz;
    setenv("TZ", "Europe/Paris", 1);
    System::Clock::SetSources([this] { return deviceTicks; }, [this] { return realtime; });
    TimestampHelper::ClearServerTime();
    TimeLocalizationTimeTextInfo::Reset();
  }
  void TearDown() override {
    System::Clock::SetSources(nullptr, nullptr);
    TimestampHelper::ClearServerTime();
    TimeLocalizationTimeTextInfo::Reset();
    if (hadTz_) setenv("TZ", oldTz_.c_str(), 1);
    else unsetenv("TZ");
  }
  int64_t deviceTicks = DateTime(2024, 3, 1, 12, 0, 0, DateTimeKind::Utc).Ticks();
  double realtime = 100.0;

 private:
  bool hadTz_ = false;
  std::string oldTz_;
};

TEST_F(Clocks, IsoTexts) {
  const DateTime noon(2024, 3, 1, 12, 0, 0, DateTimeKind::Utc);
  for (const char* text : {"2024-03-01T12:00:00Z", "2024-03-01T12:00:00.1234567Z", "2024-03-01T12:00:00",
                           "2024-03-01T14:00:00+02:00"}) {
    DateTime d;
    ASSERT_TRUE(DateUtils::TryParseIso(text, d)) << text;
    EXPECT_EQ(d.Ticks() - d.Ticks() % System::TimeSpan::TicksPerSecond, noon.Ticks()) << text;
    EXPECT_EQ(d.Kind(), DateTimeKind::Utc);
  }
  EXPECT_EQ(DateUtils::IsoDateString(noon.AddMilliseconds(500)), "2024-03-01T12:00:00.5Z");
  EXPECT_EQ(DateUtils::IsoDateString(noon), "2024-03-01T12:00:00Z");
  EXPECT_THROW(DateUtils::ParseIso("yesterday"), System::FormatException);
  DateTime d = noon;
  EXPECT_FALSE(DateUtils::TryParseIso("2024-03-01", d));
  EXPECT_EQ(d, DateTime());
  EXPECT_EQ(DateUtils::ToStringFormat(noon), "2024-03-01T12:00:00+00:00");
  EXPECT_EQ(DateUtils::ToStringFormat(DateTime(2024, 7, 1, 9, 0, 0, DateTimeKind::Local)), "2024-07-01T09:00:00+02:00");
  EXPECT_EQ(DateUtils::GetSortableDateTimeString(noon), "2024-03-01T12:00:00");
  EXPECT_EQ(DateUtils::getDateFormat(noon), "03/01/2024");
  EXPECT_EQ(DateUtils::getTimeFormat(noon), "12:00:00");
}

TEST_F(Clocks, UnixTimeOnTheDeviceClock) {
  const int64_t now = (deviceTicks - DateUtils::epoch.Ticks()) / 10'000'000;
  EXPECT_EQ(DateUtils::UnixTime(), now);
  EXPECT_EQ(DateUtils::UnixTime32(), static_cast<int32_t>(now));
  // A value read back from Unix seconds has no kind and must not shift by the local offset.
  EXPECT_EQ(DateUtils::ToDateTime(int64_t{1700000000}).Kind(), DateTimeKind::Unspecified);
  EXPECT_EQ(DateUtils::ToUnixTime(DateUtils::ToDateTime(int64_t{1700000000})), 1700000000);
  EXPECT_EQ(DateUtils::ToUnixTime(DateUtils::ToDateTime(int32_t{5})), 5);
  EXPECT_EQ(DateUtils::ToUnixTime(DateTime(1970, 1, 1, 1, 0, 0, DateTimeKind::Local)), 0);  // Paris is +1 in winter
  EXPECT_EQ(DateUtils::ToTimeMs(DateTime(1, 1, 1, 0, 0, 1)), 1000);
  const DateTime past = DateTime::UtcNow().AddHours(-1), future = DateTime::UtcNow().AddHours(1);
  EXPECT_TRUE(DateUtils::DateFallsWithin(past, future));
  EXPECT_FALSE(DateUtils::DateFallsWithin(future, future.AddHours(1)));
  EXPECT_TRUE(DateUtils::DateFallsWithin(past, past.AddHours(-5)));  // an end before the begin never closes
}

TEST_F(Clocks, BackendClockIgnoresDeviceChanges) {
  EXPECT_EQ(TimestampHelper::CurrentUTCTimestamp(), DateUtils::UnixTime());  // no login yet: the device's clock
  TimestampHelper::SetServerTimeAtLogin(DateTime(2024, 1, 1, 0, 0, 0, DateTimeKind::Utc));
  const int64_t atLogin = TimestampHelper::GetTimestamp(DateTime(2024, 1, 1, 0, 0, 0, DateTimeKind::Utc));
  EXPECT_EQ(TimestampHelper::CurrentUTCTimestamp(), atLogin);
  deviceTicks += System::TimeSpan::TicksPerDay * 3;  // the player moves the device clock
  realtime += 90.5;
  EXPECT_EQ(TimestampHelper::CurrentUTCTimestamp(), atLogin + 90);
}

TEST_F(Clocks, TimestampConversions) {
  const DateTime t(2024, 3, 1, 12, 0, 0, DateTimeKind::Utc);
  const int64_t s = TimestampHelper::GetTimestamp(t);
  EXPECT_EQ(TimestampHelper::GetDateTime(s), t);
  EXPECT_EQ(TimestampHelper::GetDateTime(s).Kind(), DateTimeKind::Utc);
  EXPECT_EQ(TimestampHelper::GetTimestamp(std::optional<DateTime>{}), std::nullopt);
  EXPECT_DOUBLE_EQ(TimestampHelper::GetTimestampMS(t.AddMilliseconds(1.5)), s * 1000.0 + 2);
  int64_t out = -1;
  EXPECT_FALSE(TimestampHelper::TryGetTimestamp(std::nullopt, out));
  EXPECT_EQ(out, 0);
  EXPECT_TRUE(TimestampHelper::TryGetUtcTimestamp("2024-03-01T12:00:00Z", out));
  EXPECT_EQ(out, s);
  EXPECT_FALSE(TimestampHelper::TryGetUtcTimestamp("", out));
  EXPECT_EQ(TimestampHelper::GetUtcTimeStampDiffNow("2024-03-01T12:01:00Z"), 60);
  EXPECT_EQ(TimestampHelper::GetUtcTimeStampDiffNow("bad"), 0);
  EXPECT_TRUE(TimestampHelper::TryCompareUtc("2024-03-01T12:00:01Z", t, out));
  EXPECT_EQ(out, 10'000'000);
  EXPECT_TRUE(TimestampHelper::TryCompare("2024-03-01T12:00:00Z", "2024-03-01T13:00:00+02:00", out));
  EXPECT_EQ(out, 36'000'000'000);
  EXPECT_FALSE(TimestampHelper::TryCompare("", "2024-03-01T12:00:00Z", out));
  EXPECT_EQ(TimestampHelper::GetPeriodNumber("2024-03-01T12:00:00Z", s, 0), -1);
  EXPECT_EQ(TimestampHelper::GetPeriodNumber("2024-03-01T12:00:00Z", s, -5), -1);
  EXPECT_EQ(TimestampHelper::GetPeriodNumber("", s, 10), -1);
  EXPECT_EQ(TimestampHelper::GetPeriodNumber("2024-03-01T12:00:00Z", s, 10), 0);
  EXPECT_EQ(TimestampHelper::GetPeriodNumber("2024-03-01T12:00:00Z", s + 25, 10), 2);
  EXPECT_EQ(TimestampHelper::GetPeriodNumber("2024-03-01T12:00:00Z", s - 5, 10), 0);
  EXPECT_EQ(TimestampHelper::GetPeriodNumber("2024-03-01T12:00:00Z", s - 15, 10), -1);
  EXPECT_EQ((TimestampHelper::SecondsPerDay / 48) * TimestampHelper::SecondsPerMin, 1800);
  EXPECT_EQ(TimestampHelper::Min(3, -2), -2);
}

TEST_F(Clocks, DateTimeWithZone) {
  const date::time_zone* tokyo = date::locate_zone("Asia/Tokyo");
  const TimestampHelper::DateTimeWithZone z(DateTime(2024, 3, 1, 21, 0, 0, DateTimeKind::Local), tokyo);
  EXPECT_EQ(z.UniversalTime(), DateTime(2024, 3, 1, 12, 0, 0));
  EXPECT_EQ(z.UniversalTime().Kind(), DateTimeKind::Utc);
  EXPECT_EQ(z.LocalTime(), DateTime(2024, 3, 1, 21, 0, 0));
  EXPECT_EQ(z.TimeZone(), tokyo);
}

TEST_F(Clocks, Durations) {
  const std::pair<int32_t, const char*> readable[] = {{3725, "1:02:05"}, {125, "02:05"}, {59, "00:59"},
                                                      {90000, "25:00:00"}, {0, "00:00"}, {3600, "1:00:00"}};
  for (const auto& [s, text] : readable) EXPECT_EQ(DateUtils::GetReadableTimeDuration(s), text) << s;
  const std::pair<int32_t, const char*> compact[] = {{93784, "1d 2h"}, {3725, "1h 2m"}, {125, "2m 5s"}, {42, "42s"},
                                                     {0, "0s"},        {86400, "1d"},    {-61, "-1m 1s"}};
  for (const auto& [s, text] : compact) EXPECT_EQ(DateUtils::GetCompactReadableTimeDuration(s, 2), text) << s;
  TimeLocalizationTimeTextInfo::SetSelectedTimeTextInfo(TimeLocalizationTimeTextInfo::GetTimeTextInfo("fr"));
  EXPECT_EQ(DateUtils::GetCompactReadableTimeDuration(93784), "1j 2h");
}

TEST_F(Clocks, TimeTextRegistry) {
  EXPECT_EQ(TimeLocalizationTimeTextInfo::SelectedInfo().d, "{0}d");
  EXPECT_EQ(TimeLocalizationTimeTextInfo::GetTimeTextInfo("EN").languageCode, "en");  // the final fallback
  EXPECT_EQ(TimeLocalizationTimeTextInfo::GetTimeTextInfo("nl").languageCode, "en");
  EXPECT_EQ(TimeLocalizationTimeTextInfo::GetTimeTextInfo("de").d, "{0}t");
  TimeUnitTexts custom = TimeLocalizationTimeTextInfo::English();
  custom.languageCode = "nl";
  custom.d = "{0}dg";
  TimeLocalizationTimeTextInfo::AddLanguage("NL", custom);
  EXPECT_EQ(TimeLocalizationTimeTextInfo::GetTimeTextInfo("nl").d, "{0}dg");
  EXPECT_EQ(TimeLocalizationTimeTextInfo::GetTimeTextInfo("NL").d, "{0}d");  // lookups are not lower-cased
  TimeLocalizationTimeTextInfo::SetSelectedTimeTextInfo(custom);
  TimeLocalizationTimeTextInfo::SetSelectedTimeTextInfo(std::nullopt);
  EXPECT_EQ(TimeLocalizationTimeTextInfo::SelectedInfo().d, "{0}dg");
  const TimeUnitTexts en = TimeLocalizationTimeTextInfo::English();
  EXPECT_EQ(en.LongForm(en.day, 1), "1 day");
  EXPECT_EQ(en.LongForm(en.day, 2), "2 days");
  const TimeUnitTexts fr = TimeLocalizationTimeTextInfo::French();
  EXPECT_EQ(fr.LongForm(fr.day, 0), "0 jour");  // French counts 0 as singular
}

}  // namespace
