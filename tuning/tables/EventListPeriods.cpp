// The schedule row's dates and period arithmetic: the start and end of the row, the opening window,
// the current period number, and when each period starts, expires and is followed by the next.
#include <algorithm>
#include <limits>

#include "foundation/data/TimestampHelper.h"
#include "tuning/tables/EventList.h"

namespace Harrowind::TQV::EventSystem {

using System::DateTime;
using Data = EventList::Data;
using PERIOD = EventList::PERIOD;
using TIME_TYPE = EventList::TIME_TYPE;

namespace {

// Bounds the calendar walk, and also caps the number found by division, so both ways share the
// same upper limit.
constexpr int32_t kWalkLimit = 10000;

int64_t Now() { return TimestampHelper::CurrentUTCTimestamp(); }
int64_t Seconds(const DateTime& d) { return TimestampHelper::GetTimestamp(d); }

std::optional<DateTime> CachedDate(std::map<int32_t, DateTime>& cache, int32_t number, const std::string& text) {
  if (const auto it = cache.find(number); it != cache.end()) return it->second;
  if (text.empty()) return std::nullopt;
  const auto date = TimestampHelper::ToDateTimeUTC(text);
  // Only a date that was read is stored; unreadable text is tried again on each call. Once stored,
  // the date is returned even if the row's text changes.
  if (date) cache.emplace(number, *date);
  return date;
}

}  // namespace

// An included row open for 2 days with a pause of 1 day has a cycle of 259,200 seconds. For an
// excluded row timeLimits is not converted, so a month there does not raise.
int64_t Data::periodTimeSec() const {
  const int64_t repeat = EventList::ToSeconds(t_period, timePeriod);
  return period == PERIOD::excluded ? repeat : timeLimitsSec() + repeat;
}

// Slot 0 is also the start of period 0, so the period methods must number later starts from 1.
std::optional<DateTime> Data::GetStartDateTimeUTC() const { return CachedDate(savedStartDateNo, 0, dateStart); }
std::optional<DateTime> Data::GetEndDateTimeUTC() const { return CachedDate(savedEndDateNo, 0, dateEnd); }

bool Data::IsDateTimeValid() const {
  const int64_t now = Now();
  if (const auto start = GetStartDateTimeUTC(); start && now < Seconds(*start)) return false;
  const auto end = GetEndDateTimeUTC();
  return !end || Seconds(*end) >= now;
}

bool Data::InGroupRange(int64_t startSeconds, int64_t nowSeconds) const {
  int64_t elapsed = nowSeconds - startSeconds;
  // A zero cycle would divide by zero; without the remainder the window opens just once, after the
  // start. With a cycle of 86,400 and a window of 7,200, an elapsed 90,000 becomes 3,600 and is
  // inside.
  if (const int64_t cycle = periodTimeSec(); cycle != 0) elapsed %= cycle;
  return elapsed <= timeGroupSec();
}

int32_t Data::GetCurrentPeriodNumber() const {
  if (period == PERIOD::none) return -1;
  if (period == PERIOD::included && static_cast<int64_t>(timeLimits) + timePeriod == 0) return -1;
  if (period == PERIOD::excluded && (timePeriod == 0 || t_period == TIME_TYPE::none)) return -1;
  const auto start = GetStartDateTimeUTC();
  if (!start) return -1;
  const int64_t now = Now();
  // Fixed lengths allow plain division: with a cycle of 259,200 seconds, 600,000 seconds after the
  // start is period 2. Any other unit, none included, takes the walk below.
  if (EventList::IsOnlyAllowedTime(t_limits) && EventList::IsOnlyAllowedTime(t_period)) {
    const int64_t cycle = periodTimeSec();
    if (cycle <= 0) return -1;
    const int64_t number = (now - Seconds(*start)) / cycle;
    return static_cast<int32_t>(std::clamp<int64_t>(number, std::numeric_limits<int32_t>::min(), kWalkLimit));
  }
  DateTime previous = *start;
  for (int32_t r = 1; r < kWalkLimit; ++r) {
    std::optional<DateTime> next;
    if (const auto it = savedStartDateNo.find(r); it != savedStartDateNo.end()) next = it->second;
    else next = GetNextPeriod(previous);
    if (!next || Seconds(*next) >= now) return r - 1;
    // Saved only once the start has passed, so later calls step through known dates instead of
    // computing them again.
    savedStartDateNo.emplace(r, *next);
    previous = *next;
  }
  return kWalkLimit;
}

std::optional<DateTime> Data::GetStartPeriodDateTimeByNo(int32_t number) const {
  if (const auto it = savedStartDateNo.find(number); it != savedStartDateNo.end()) return it->second;
  const auto start = GetStartDateTimeUTC();
  if (!start) return std::nullopt;
  if (EventList::IsOnlyAllowedTime(t_limits) && EventList::IsOnlyAllowedTime(t_period)) {
    // Widened before multiplying, since ticks soon exceed 32 bits. With a start of 1 March and a
    // cycle of 3 days, number 2 gives 7 March.
    const DateTime date = start->AddTicks(static_cast<int64_t>(number) * periodTimeSec() * System::TimeSpan::TicksPerSecond);
    savedStartDateNo.emplace(number, date);
    return date;
  }
  if (number <= 0) return start;
  DateTime current = *start;
  // Each start is derived from the one before, not from the first. A monthly excluded row starting
  // on 31 January goes to 28 February in a common year and then to 28 March.
  for (int32_t r = 1; r <= number; ++r) {
    if (const auto it = savedStartDateNo.find(r); it != savedStartDateNo.end()) {
      current = it->second;
      continue;
    }
    const auto next = GetNextPeriod(current);
    if (!next) return std::nullopt;
    savedStartDateNo.emplace(r, *next);
    current = *next;
  }
  return current;
}

// Adds the open time to any given start, whether or not the row repeats; a t_limits of none gives
// nothing.
std::optional<DateTime> Data::GetExpirePeriodDateTime(const std::optional<DateTime>& start) const {
  if (!start) return std::nullopt;
  return EventList::GetAddTime(t_limits, timeLimits, *start);
}

std::optional<DateTime> Data::GetNextPeriod(const DateTime& date) const {
  const auto repeated = EventList::GetAddTime(t_period, timePeriod, date);
  if (!repeated) return std::nullopt;
  switch (period) {
    case PERIOD::excluded: return repeated;
    // On the calendar, so that a month-long open period has a next one too.
    case PERIOD::included:
      // The pause is added before the open time, and with months the order shows: 30 January plus
      // 1 day plus 1 month is 28 February in a common year, while the reverse gives 1 March.
      return t_limits == TIME_TYPE::none ? repeated : EventList::GetAddTime(t_limits, timeLimits, *repeated);
    default: return std::nullopt;
  }
}

}  // namespace Harrowind::TQV::EventSystem
