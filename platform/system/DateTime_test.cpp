/*
 * Checks dates, time zones, date text and durations against fixed expected values. Tests that
 * depend on local time hold a ZoneScope, which changes the TZ variable of the whole process and
 * puts it back when the scope ends. The clock test also replaces the clock sources and must reset
 * them itself. Comparing two dates does not compare their kinds, so tests that care about the kind
 * check Kind() separately.
 */
#include "platform/system/DateTime.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>

#include "platform/system/Clock.h"
#include "platform/system/Exceptions.h"

namespace {

using System::DateTime;
using System::DateTimeKind;
using System::DateTimeStyles;
using System::TimeSpan;

// Runs a test in a fixed time zone and puts the previous one back.
class ZoneScope {
 public:
  explicit ZoneScope(const char* tz) {
    const char* old = std::getenv("TZ");
    had_ = old != nullptr;
    // Copied before setenv runs, since the pointer from getenv may no longer be valid once the
    // variable changes.
    if (had_) old_ = old;
    setenv("TZ", tz, 1);
  }
  // A variable that was not set before is removed, not set to an empty text; had_ keeps the two
  // cases apart.
  ~ZoneScope() {
    if (had_) setenv("TZ", old_.c_str(), 1);
    else unsetenv("TZ");
  }

 private:
  bool had_ = false;
  std::string old_;
};

TEST(DateTime, CalendarArithmetic) {
  // A leap day, so that steps of a year, a month and a day each meet an edge of the calendar.
  const DateTime d(2024, 2, 29, 13, 45, 30, 250, DateTimeKind::Utc);
  EXPECT_EQ(d.Year(), 2024);
  EXPECT_EQ(d.Month(), 2);
  EXPECT_EQ(d.Day(), 29);
  EXPECT_EQ(d.Hour(), 13);
  EXPECT_EQ(d.Minute(), 45);
  EXPECT_EQ(d.Second(), 30);
  EXPECT_EQ(d.Millisecond(), 250);
  // 31 days of January and 29 of February.
  EXPECT_EQ(d.DayOfYear(), 60);
  EXPECT_EQ(d.GetDayOfWeek(), System::DayOfWeek::Thursday);
  EXPECT_EQ(d.Date(), DateTime(2024, 2, 29));
  EXPECT_EQ(d.TimeOfDay(), TimeSpan(0, 13, 45, 30, 250));
  // 2025 has no 29 February, so the day is cut back to the 28th and does not run over into March.
  EXPECT_EQ(d.AddYears(1).Day(), 28);
  EXPECT_EQ(d.AddMonths(-1).Month(), 1);
  EXPECT_EQ(d.AddDays(1).Month(), 3);
  // 13:45 less 14 hours is 23:45 on the day before.
  EXPECT_EQ(d.AddHours(-14).Day(), 28);
  EXPECT_EQ(d.AddSeconds(0.0004).Ticks(), d.Ticks());  // rounded to whole milliseconds
  // Two days and not one, because 29 February lies between them.
  EXPECT_EQ((DateTime(2024, 3, 1) - DateTime(2024, 2, 28)).TotalDays(), 2.0);
  EXPECT_EQ(d.Kind(), DateTimeKind::Utc);
  EXPECT_EQ(d.AddDays(1).Kind(), DateTimeKind::Utc);
  EXPECT_TRUE(DateTime::IsLeapYear(2000));
  // A century year is a leap year only when 400 divides it, which holds for 2000 but not for 1900.
  EXPECT_FALSE(DateTime::IsLeapYear(1900));
  EXPECT_EQ(DateTime::DaysInMonth(2023, 2), 28);
  EXPECT_EQ(DateTime::UnixEpoch.Ticks(), System::Clock::UnixEpochTicks);
  EXPECT_THROW(DateTime(2023, 2, 29), System::ArgumentOutOfRangeException);
  // Comparison ignores the kind.
  EXPECT_EQ(DateTime(2024, 1, 1, 0, 0, 0, DateTimeKind::Utc), DateTime(2024, 1, 1, 0, 0, 0, DateTimeKind::Local));
}

TEST(DateTime, NowFollowsTheClockSource) {
  const int64_t fixed = DateTime(2030, 5, 6, 7, 8, 9, DateTimeKind::Utc).Ticks();
  // The first source gives UTC ticks and is fixed, so repeated calls to UtcNow and Now see the
  // same instant.
  System::Clock::SetSources([fixed] { return fixed; }, [] { return 0.0; });
  ZoneScope zone("Europe/Berlin");
  EXPECT_EQ(DateTime::UtcNow().Ticks(), fixed);
  EXPECT_EQ(DateTime::UtcNow().Kind(), DateTimeKind::Utc);
  EXPECT_EQ(DateTime::Now().Hour(), 9);  // summer time, +2
  EXPECT_EQ(DateTime::Now().Kind(), DateTimeKind::Local);
  // Berlin shows 09:08 on the same day. The expected date has no kind, which the comparison
  // ignores.
  EXPECT_EQ(DateTime::Today(), DateTime(2030, 5, 6));
  // The sources are set by a static call and would outlast this test. A failed EXPECT does not end
  // the test, so the reset is still reached.
  System::Clock::SetSources(nullptr, nullptr);
}

TEST(DateTime, LocalConversionsUseTheZone) {
  ZoneScope zone("America/New_York");
  const DateTime winter(2024, 1, 15, 12, 0, 0, DateTimeKind::Utc);
  // New York is five hours behind UTC in winter and four in summer, so the two dates together show
  // that the offset follows the date.
  EXPECT_EQ(winter.ToLocalTime().Hour(), 7);
  EXPECT_EQ(winter.ToLocalTime().ToUniversalTime(), winter);
  const DateTime summerLocal(2024, 7, 1, 8, 0, 0, DateTimeKind::Local);
  EXPECT_EQ(summerLocal.ToUniversalTime().Hour(), 12);
  // The T needs no quotes, since only the small t is a pattern letter.
  EXPECT_EQ(summerLocal.ToString("yyyy-MM-ddTHH:mm:sszzz"), "2024-07-01T08:00:00-04:00");
  // An unspecified value is local for ToUniversalTime and UTC for ToLocalTime.
  const DateTime plain(2024, 1, 15, 12, 0, 0);
  // Noon taken as New York time is 17:00 UTC; the next line takes the same noon as UTC and gets
  // 7:00.
  EXPECT_EQ(plain.ToUniversalTime().Hour(), 17);
  EXPECT_EQ(plain.ToLocalTime().Hour(), 7);
}

// TZ names a zone as the time-zone database lists it, a path under the zone folder; anything else
// reads as UTC, however near a real zone file it comes.
TEST(DateTime, ZoneNamesOutsideTheDatabaseReadAsUtc) {
  // At noon UTC in July, Paris shows 14 and the eastern United States 8. An expected 12 therefore
  // means that the name was not taken as a zone.
  const DateTime noon(2024, 7, 1, 12, 0, 0, DateTimeKind::Utc);
  struct Case {
    const char* tz;
    int hour;
  };
  const Case cases[] = {{"Europe/Paris", 14},
                        {":Europe/Paris", 14},
                        {"US/Eastern", 8},  // a link in the folder is a zone of its own
                        {"Nope/Zone", 12},
                        {"Europe", 12},
                        {"Europe/", 12},
                        {"Europe//Paris", 12},
                        {"Europe/../Europe/Paris", 12},
                        {"/usr/share/zoneinfo/Europe/Paris", 12},
                        {"right/Europe/Paris", 12},
                        {"posixrules", 12},
                        {"zone.tab", 12}};
  for (const Case& c : cases) {
    // Made anew in each pass, so every name starts from the variable as it was before the test.
    ZoneScope zone(c.tz);
    EXPECT_EQ(noon.ToLocalTime().Hour(), c.hour) << c.tz;
  }
}

TEST(DateTime, TextForms) {
  // The half second tells the fraction forms apart: "o" writes all seven digits, F only the 5, and
  // patterns without a fraction drop it. The Utc kind gives the Z and the +00:00.
  const DateTime d(2024, 3, 1, 14, 5, 9, 500, DateTimeKind::Utc);
  struct Case {
    const char* format;
    const char* text;
  };
  const Case cases[] = {
      {"yyyy-MM-dd HH:mm:ss", "2024-03-01 14:05:09"},
      {"yyyy-MM-dd\\THH:mm:ss.FFFFFFF\\Z", "2024-03-01T14:05:09.5Z"},
      {"o", "2024-03-01T14:05:09.5000000Z"},
      {"s", "2024-03-01T14:05:09"},
      {"dd/MM/yyyy", "01/03/2024"},
      {"MM/dd/yyyy", "03/01/2024"},
      {"HH:mm:ss", "14:05:09"},
      {"yyyy-MM-ddTHH:mm:sszzz", "2024-03-01T14:05:09+00:00"},
      {"", "03/01/2024 14:05:09"},
      {"ddd, d MMM yy h:mm tt", "Fri, 1 Mar 24 2:05 PM"},
      {"yyyy-MM-dd_HH.mm.ss", "2024-03-01_14.05.09"},
      {"'day' d", "day 1"},
  };
  for (const auto& c : cases) EXPECT_EQ(d.ToString(c.format), c.text) << c.format;
  // On a whole second the point before the F run goes as well.
  EXPECT_EQ(DateTime(2024, 3, 1, 12, 0, 0, DateTimeKind::Utc).ToString("yyyy-MM-dd\\THH:mm:ss.FFFFFFF\\Z"),
            "2024-03-01T12:00:00Z");
  // An Unspecified date has no zone to write. The percent sign makes K a custom pattern; alone, as
  // in the next check, it is looked up as a standard one and throws.
  EXPECT_EQ(DateTime(2024, 3, 1).ToString("%K"), "");
  EXPECT_THROW(DateTime(2024, 3, 1).ToString("K"), System::FormatException);
}

TEST(DateTime, ParseExactAndGeneral) {
  // The patterns are tried in order. A text ending in Z fits the first, where Z is plain text; one
  // without a zone falls through to the K of the third, and so does one with an offset.
  const std::vector<std::string> iso = {"yyyy-MM-dd\\THH:mm:ss.FFFFFFF\\Z", "yyyy-MM-dd\\THH:mm:ss\\Z",
                                        "yyyy-MM-dd\\THH:mm:ssK"};
  // Together these make every reading UTC: the first style covers texts without a zone, the second
  // turns an offset into UTC, so 14:00+02:00 equals noon.
  const DateTimeStyles utc = DateTimeStyles::AssumeUniversal | DateTimeStyles::AdjustToUniversal;
  const DateTime noon(2024, 3, 1, 12, 0, 0, DateTimeKind::Utc);
  for (const char* text : {"2024-03-01T12:00:00Z", "2024-03-01T12:00:00", "2024-03-01T14:00:00+02:00"}) {
    const DateTime d = DateTime::ParseExact(text, iso, utc);
    EXPECT_EQ(d, noon) << text;
    EXPECT_EQ(d.Kind(), DateTimeKind::Utc) << text;
  }
  EXPECT_EQ(DateTime::ParseExact("2024-03-01T12:00:00.1234567Z", iso, utc).Ticks(), noon.Ticks() + 1234567);
  EXPECT_EQ(DateTime::ParseExact("01/03/2024", "dd/MM/yyyy").Month(), 3);
  EXPECT_THROW(DateTime::ParseExact("2024-03-01", iso, utc), System::FormatException);
  // Has the right shape and fails only when the day is checked against the length of February.
  EXPECT_THROW(DateTime::ParseExact("2024-02-30T00:00:00Z", iso, utc), System::FormatException);

  DateTime d;
  ASSERT_TRUE(DateTime::TryParse("2024-03-01T12:00:00Z", d, DateTimeStyles::AdjustToUniversal));
  EXPECT_EQ(d, noon);
  ASSERT_TRUE(DateTime::TryParse("2024-03-01T12:00:00Z", d, DateTimeStyles::RoundtripKind));
  EXPECT_EQ(d.Kind(), DateTimeKind::Utc);
  // Fits the month-first form with a fraction, whose point and digits may be missing. No zone and
  // no style leave the kind Unspecified.
  ASSERT_TRUE(DateTime::TryParse("03/01/2024 14:05:09", d));
  EXPECT_EQ(d, DateTime(2024, 3, 1, 14, 5, 9));
  EXPECT_EQ(d.Kind(), DateTimeKind::Unspecified);
  ASSERT_TRUE(DateTime::TryParse(" 2024-03-01 ", d));
  EXPECT_EQ(d, DateTime(2024, 3, 1));
  // A round trip through "o" keeps ticks and kind.
  const DateTime odd(2024, 3, 1, 14, 5, 9, DateTimeKind::Utc);
  // Seven ticks are written as .0000007, so losing even the last digit would show.
  ASSERT_TRUE(DateTime::TryParseExact(odd.AddTicks(7).ToString("o"), "o", DateTimeStyles::RoundtripKind, d));
  EXPECT_EQ(d.Ticks(), odd.Ticks() + 7);
  EXPECT_EQ(d.Kind(), DateTimeKind::Utc);
  EXPECT_FALSE(DateTime::TryParse("not a date", d));
}

// Long digit runs in the pattern or the text fail instead of overflowing.
TEST(DateTime, ParseExactRefusesOverlongDigitRuns) {
  struct Case {
    const char* text;
    const char* format;
  };
  // The first number is one more than an int holds. In the last text MM takes only two zeros, and
  // the next zero then fails against the dash.
  const Case cases[] = {
      {"2147483648", "yyyyyyyyyy"},
      {"99999999999999999999", "yyyyyyyyyyyyyyyyyyyy"},
      {"12345678901234567-01-01", "yyyyyyyyyyyyyyyyy-MM-dd"},
      {"2024-00000000000000000003-01", "yyyy-MM-dd"},
  };
  DateTime d;
  for (const Case& c : cases) EXPECT_FALSE(DateTime::TryParseExact(c.text, c.format, DateTimeStyles::None, d)) << c.format;
  EXPECT_THROW(DateTime::ParseExact("12345678901", "yyyyyyyyyyy"), System::FormatException);
  // Leading zeros in a long year run still read.
  ASSERT_TRUE(DateTime::TryParseExact("0000002024", "yyyyyyyyyy", DateTimeStyles::None, d));
  // The limit is on the value and not on the count of digits, so leading zeros do no harm.
  EXPECT_EQ(d.Year(), 2024);
}

// The largest duration is the last text that parses; one tick more fails.
TEST(TimeSpan, TryParseRefusesTotalsPastTheRange) {
  TimeSpan out;
  ASSERT_TRUE(TimeSpan::TryParse("10675199.02:48:05.4775807", out));
  EXPECT_EQ(out.Ticks(), INT64_MAX);
  ASSERT_TRUE(TimeSpan::TryParse("-10675199.02:48:05.4775808", out));
  // The negative side reaches one tick further than the positive, as the signed 64-bit range does.
  EXPECT_EQ(out.Ticks(), INT64_MIN);
  // Each text goes past the range in another place: the time of day, the last tick on either side,
  // the hour alone, or the day count.
  for (const char* text : {"10675199.23:59:59.9999999", "10675199.02:48:05.4775808", "-10675199.02:48:05.4775809",
                           "10675199.03:00", "10675200"}) {
    EXPECT_FALSE(TimeSpan::TryParse(text, out)) << text;
  }
  EXPECT_THROW(TimeSpan::Parse("10675199.23:59:59.9999999"), System::FormatException);
}

TEST(TimeSpan, ComponentsAndText) {
  // One day, two hours, three minutes and 4.5 seconds: 86400 + 7200 + 180 + 4.5.
  const TimeSpan t = TimeSpan::FromSeconds(93784.5);
  EXPECT_EQ(t.Days(), 1);
  EXPECT_EQ(t.Hours(), 2);
  EXPECT_EQ(t.Minutes(), 3);
  EXPECT_EQ(t.Seconds(), 4);
  EXPECT_EQ(t.Milliseconds(), 500);
  EXPECT_DOUBLE_EQ(t.TotalHours(), 93784.5 / 3600);
  EXPECT_EQ(t.ToString(), "1.02:03:04.5000000");
  EXPECT_EQ(TimeSpan(0, 1, 2, 3).ToString(), "01:02:03");
  EXPECT_EQ((-TimeSpan(0, 1, 2, 3)).ToString(), "-01:02:03");
  EXPECT_EQ(t.ToString("hh\\:mm\\:ss"), "02:03:04");
  EXPECT_EQ(t.ToString("d\\.hh\\:mm"), "1.02:03");
  EXPECT_EQ(t.ToString("%d"), "1");
  EXPECT_EQ(t.ToString("mm':'ss'.'ff"), "03:04.50");
  // Duration patterns need separators escaped or quoted, as in the checks above; in date patterns
  // a bare colon is plain text.
  EXPECT_THROW(t.ToString("hh:mm"), System::FormatException);
  EXPECT_EQ(TimeSpan::FromMinutes(1.5) + TimeSpan::FromSeconds(30), TimeSpan::FromMinutes(2));
  EXPECT_LT(TimeSpan::FromMilliseconds(1), TimeSpan::FromSeconds(1));
  EXPECT_EQ(TimeSpan::Parse("1.02:03:04.5"), t);
  EXPECT_EQ(TimeSpan::Parse("-00:30"), -TimeSpan::FromMinutes(30));
  // A lone number counts days, while two parts are hours and minutes.
  EXPECT_EQ(TimeSpan::Parse("3"), TimeSpan::FromDays(3));
  TimeSpan out;
  // Hours must stay below 24 here; longer spans are written with a day part and a point.
  EXPECT_FALSE(TimeSpan::TryParse("25:00", out));
  EXPECT_FALSE(TimeSpan::TryParse("1:2:3:4", out));
}

}  // namespace
