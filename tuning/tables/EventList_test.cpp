/*
 * Checks EventList from JSON rows to answers: which rows read, which are live, how periods are
 * numbered and dated, and how months and years are added. The fixture routes System::Clock to its
 * own now member, so a test sets the time by assigning now before it asks a question. Schedule and
 * Row both build through EventList::Create, and the captured log lets tests count the errors
 * raised on the way.
 */
#include "tuning/tables/EventList.h"

#include <gtest/gtest.h>

#include <string>

#include "foundation/core/TestLogCapture.h"
#include "foundation/data/TimestampHelper.h"
#include "platform/system/Clock.h"

namespace Harrowind::TQV::EventSystem {
namespace {

using System::DateTime;
using System::DateTimeKind;
using TIME_TYPE = EventList::TIME_TYPE;

constexpr int64_t kDay = EventList::DAY_SECONDS;
// The rows start here; tests move "now" by days from it.
const DateTime kStart(2024, 3, 1, 0, 0, 0, DateTimeKind::Utc);

class EventListTest : public ::testing::Test {
 protected:
  EventListTest() {
    // The tick source reads now through this at each call, so a later assignment to now moves the
    // clock without setting the sources again.
    System::Clock::SetSources([this] { return now.Ticks(); }, [] { return 0.0; });
    TimestampHelper::ClearServerTime();
  }
  // The tick source points into this fixture, so it has to be removed before the members are gone.
  ~EventListTest() override { System::Clock::SetSources(nullptr, nullptr); }

  // Fractions count: 1.5 is noon of the second day.
  void DaysAfterStart(double days) { now = kStart.AddSeconds(days * static_cast<double>(kDay)); }
  // Adds the array brackets, so several rows are passed as comma-separated objects.
  static std::shared_ptr<EventList> Schedule(const std::string& rows) { return EventList::Create("[" + rows + "]"); }
  // Null when the row was left out while reading. The shared pointer keeps the row alive after its
  // table is gone.
  static std::shared_ptr<const EventList::Data> Row(const std::string& row) {
    const auto table = Schedule(row);
    return table->items.empty() ? nullptr : table->items.front();
  }

  Utilities::Testing::TestLogCapture log;
  DateTime now = kStart;
};

TEST_F(EventListTest, ReadsRowsByNameOrNumberAndLeavesOutRowsThatDoNotRead) {
  // Of five entries two survive. The unknown type name, the non-numeric timeLimits and the bare 7
  // give one error each, hence the count of 3.
  const auto table = Schedule(R"({"Id": 12, "type": "TravelEvent", "actived": true, "t_limits": "days", "period": 2},
      {"Id": 13, "type": 20, "t_group": 0, "nick": "tower"},
      {"Id": 14, "type": "NoSuchKind"}, {"Id": 15, "timeLimits": "many"}, 7)");
  ASSERT_EQ(table->items.size(), 2u);
  EXPECT_EQ(table->items[0]->type, TQVEventType::TravelEvent);
  EXPECT_EQ(table->items[0]->t_limits, TIME_TYPE::days);
  EXPECT_EQ(table->items[0]->period, EventList::PERIOD::excluded);
  EXPECT_FALSE(table->items[0]->nick.has_value());
  EXPECT_EQ(table->items[1]->type, TQVEventType::MordquillTower);
  EXPECT_EQ(log.Count(Engine::LogType::Error), 3u);
  // Text that is no complete array still gives a table, just without rows, so callers need no null
  // check here.
  for (const char* bad : {"{}", "[", ""}) EXPECT_TRUE(EventList::Create(bad)->items.empty()) << bad;
}

TEST_F(EventListTest, LiveRowsAndDates) {
  // Liveness and date validity are separate answers: a row with actived false is not live although
  // its dates are valid.
  const struct {
    const char* row;
    double day;
    bool live;
    bool dateValid;
  } cases[] = {
      {R"({"actived": true})", 0, true, true},
      {R"({"actived": false})", 0, false, true},
      {R"({"actived": true, "dateStart": "2024-03-05T00:00:00Z"})", 0, false, false},
      {R"({"actived": true, "dateEnd": "2024-03-02T00:00:00Z"})", 1, true, true},
      {R"({"actived": true, "dateEnd": "2024-03-02T00:00:00Z"})", 1.5, false, false},
      {R"({"actived": true, "dateStart": "soon"})", 0, true, true},
      // Live for the first two days of each week.
      {R"({"actived": true, "dateStart": "2024-03-01T00:00:00Z", "t_group": "days", "time_group": 2,
           "period": "excluded", "t_limits": "days", "timeLimits": 3, "t_period": "days", "timePeriod": 7})", 8, true, true},
      {R"({"actived": true, "dateStart": "2024-03-01T00:00:00Z", "t_group": "days", "time_group": 2,
           "period": "excluded", "t_limits": "days", "timeLimits": 3, "t_period": "days", "timePeriod": 7})", 10, false, true},
  };
  // The end date is inclusive: at day 1 the clock equals March 2 and the row is live, at 1.5 it is
  // past. An unreadable start date does not hold a row back. For the weekly rows, day 8 is one day
  // into the second week and inside the two-day window; day 10 is three days in, so only liveness
  // fails.
  for (const auto& c : cases) {
    DaysAfterStart(c.day);
    const auto row = Row(c.row);
    ASSERT_NE(row, nullptr) << c.row;
    EXPECT_EQ(EventList::IsOnLive(*row), c.live) << c.row << " at day " << c.day;
    EXPECT_EQ(row->IsDateTimeValid(), c.dateValid) << c.row << " at day " << c.day;
  }
  // The unreadable start that left the row live gives no point to count periods from, so the
  // number is -1.
  EXPECT_EQ(Row(R"({"actived": true, "dateStart": "soon", "period": 1, "timeLimits": 3, "t_limits": 6})")->GetCurrentPeriodNumber(), -1);
}

TEST_F(EventListTest, PeriodsOfIncludedAndExcludedRows) {
  // An included row adds limit and pause: 3 + 4 days make a period of 7.
  const auto included = Row(R"({"dateStart": "2024-03-01T00:00:00Z", "period": "included", "t_limits": "days",
                                "timeLimits": 3, "t_period": "days", "timePeriod": 4})");
  EXPECT_EQ(included->periodTimeSec(), 7 * kDay);
  DaysAfterStart(8);
  // Periods count from 0: day 8 lies in days 7 to 14, which is number 1. It opens on day 7 and
  // expires 3 days later, on day 10.
  EXPECT_EQ(included->GetCurrentPeriodNumber(), 1);
  const auto opened = included->GetStartPeriodDateTimeByNo(1);
  EXPECT_EQ(opened, kStart.AddDays(7));
  EXPECT_EQ(included->GetExpirePeriodDateTime(opened), kStart.AddDays(10));
  EXPECT_EQ(included->GetNextPeriod(kStart), kStart.AddDays(7));

  // For an excluded row timePeriod is already the distance between openings, so 7 days here
  // matches 3 + 4 above.
  const auto excluded = Row(R"({"dateStart": "2024-03-01T00:00:00Z", "period": "excluded", "t_limits": "days",
                                "timeLimits": 3, "t_period": "days", "timePeriod": 7})");
  EXPECT_EQ(excluded->GetStartPeriodDateTimeByNo(1), kStart.AddDays(7));
  EXPECT_EQ(excluded->GetExpirePeriodDateTime(excluded->GetStartPeriodDateTimeByNo(1)), kStart.AddDays(10));
  // Before the start date the number stays 0 and does not turn negative.
  now = kStart.AddSeconds(-1000);
  EXPECT_EQ(excluded->GetCurrentPeriodNumber(), 0);

  // No number exists for a row that does not repeat, an excluded row without a timePeriod, or an
  // included row without a start date.
  for (const char* none : {R"({"dateStart": "2024-03-01T00:00:00Z", "period": "none", "timeLimits": 3, "t_limits": 6})",
                           R"({"dateStart": "2024-03-01T00:00:00Z", "period": "excluded", "timeLimits": 3, "t_limits": 6})",
                           R"({"period": "included", "timeLimits": 3, "t_limits": 6})"})
    EXPECT_EQ(Row(none)->GetCurrentPeriodNumber(), -1) << none;
}

TEST_F(EventListTest, CalendarMonthsAndAMonthlyRow) {
  // The 9:30 time shows that adding months keeps the time of day.
  const auto add = [](int y, int m, int d, int months) {
    return EventList::GetAddTime(TIME_TYPE::months, months, DateTime(y, m, d, 9, 30, 0, DateTimeKind::Utc));
  };
  // November plus 1 must stay in the same year as December; December plus 1 and November plus 2
  // must both carry into January.
  EXPECT_EQ(add(2023, 11, 15, 1), DateTime(2023, 12, 15, 9, 30, 0, DateTimeKind::Utc));
  EXPECT_EQ(add(2023, 12, 15, 1), DateTime(2024, 1, 15, 9, 30, 0, DateTimeKind::Utc));
  EXPECT_EQ(add(2023, 11, 15, 2), DateTime(2024, 1, 15, 9, 30, 0, DateTimeKind::Utc));
  // A day the target month lacks is its last day.
  EXPECT_EQ(add(2024, 1, 31, 1), DateTime(2024, 2, 29, 9, 30, 0, DateTimeKind::Utc));
  EXPECT_EQ(EventList::GetAddTime(TIME_TYPE::years, 1, DateTime(2024, 2, 29, 0, 0, 0, DateTimeKind::Utc)),
            DateTime(2025, 2, 28, 0, 0, 0, DateTimeKind::Utc));
  // A unit that cannot be added gives an empty result and does not throw.
  EXPECT_FALSE(EventList::GetAddTime(TIME_TYPE::none, 1, kStart));
  EXPECT_FALSE(EventList::GetAddTime(static_cast<TIME_TYPE>(42), 1, kStart));
  // One tick is 100 ns, so 60 s make 600,000,000 ticks. The year below is a flat 365 days, unlike
  // GetAddTime, which follows the calendar.
  EXPECT_EQ(EventList::ToTick(TIME_TYPE::minute, 1), 600000000);
  EXPECT_EQ(EventList::ToTick(TIME_TYPE::year, 1), 315360000000000);
  // A month has no fixed number of seconds, so the conversion throws.
  EXPECT_THROW(EventList::ToSeconds(TIME_TYPE::month, 1), System::InvalidOperationException);

  // Opens on the 15th of each month for a week.
  const auto monthly = Row(R"({"dateStart": "2023-11-15T00:00:00Z", "period": "excluded", "t_limits": "days",
                               "timeLimits": 7, "t_period": "month", "timePeriod": 1})");
  now = DateTime(2024, 1, 20, 0, 0, 0, DateTimeKind::Utc);
  // Openings fall on November 15 (0), December 15 (1) and January 15 (2), so January 20 is in
  // number 2, which expires 7 days after it opens.
  EXPECT_EQ(monthly->GetCurrentPeriodNumber(), 2);
  EXPECT_EQ(monthly->GetStartPeriodDateTimeByNo(2), DateTime(2024, 1, 15, 0, 0, 0, DateTimeKind::Utc));
  EXPECT_EQ(monthly->GetExpirePeriodDateTime(monthly->GetStartPeriodDateTimeByNo(2)),
            DateTime(2024, 1, 22, 0, 0, 0, DateTimeKind::Utc));
}

TEST_F(EventListTest, AMonthInTheOpeningWindowCountsAsNotLiveAndIsLoggedOnce) {
  // Row 1 has a month as its window length, row 2 as its repeat length; row 3 has no window at all
  // and is the one to be found.
  const auto table = Schedule(R"({"Id": 1, "type": "TravelEvent", "actived": true, "t_group": "month", "time_group": 1},
      {"Id": 2, "type": "TravelEvent", "actived": true, "t_group": "days", "time_group": 1, "t_period": "months", "timePeriod": 1},
      {"Id": 3, "type": "TravelEvent", "actived": true})");
  // Three searches pass over both month rows, yet the log must hold 2 errors, not 6.
  for (int i = 0; i < 3; ++i) {
    const auto live = table->FindLiveEvent(TQVEventType::TravelEvent);
    ASSERT_NE(live, nullptr);
    EXPECT_EQ(live->Id, 3);
  }
  EXPECT_EQ(log.Count(Engine::LogType::Error), 2u);
  // Lookup by id and the full list ignore liveness, so the month rows still appear there.
  EXPECT_EQ(table->GetEvent(TQVEventType::TravelEvent, 1)->Id, 1);
  EXPECT_EQ(table->FetchEventList(TQVEventType::TravelEvent).size(), 3u);
  EXPECT_EQ(table->FindLiveEvent(TQVEventType::Streak), nullptr);
}

TEST_F(EventListTest, Subtasks) {
  // Entries are split at colons: the first part is the key, the second the value, and the x after
  // 30 is not returned.
  const auto row = Row(R"({"subtasks": ["limit:5", "no-interval", "delay:30:x"]})");
  EXPECT_EQ(row->GetTaskByKey("limit"), "5");
  EXPECT_EQ(row->GetTaskByKey("delay"), "30");
  EXPECT_EQ(row->GetTaskByKey("lim"), "");
  // ContainsTask compares the whole entry, so "limit" does not match "limit:5".
  EXPECT_TRUE(row->ContainsTask("no-interval"));
  EXPECT_FALSE(row->ContainsTask("limit"));
  EXPECT_EQ(row->GetTask(1), "no-interval");
  EXPECT_FALSE(row->GetTask(3));
  const auto bare = Row("{}");
  // Without a subtasks member the lookups return an empty optional, as an index past the end does.
  EXPECT_FALSE(bare->GetTaskByKey("limit"));
  EXPECT_FALSE(bare->GetTask(0));
}

}  // namespace
}  // namespace Harrowind::TQV::EventSystem
