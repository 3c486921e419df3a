/*
 * Loads the event schedule and answers which rows exist and which are live now. Create turns JSON
 * into shared rows, and the lookups scan them in list order. IsOnLive combines the row's switch
 * and dates with the cycle arithmetic of Data, which in turn uses the unit conversions here.
 * Conversion to seconds raises on months, while date addition follows the calendar and returns
 * nothing on failure.
 */
#include "tuning/tables/EventList.h"

#include <exception>
#include <utility>

#include "foundation/data/TimestampHelper.h"
#include "platform/system/Exceptions.h"
#include "platform/system/RecordJson.h"
#include "tuning/titledata/TuningLog.h"

namespace Harrowind::TQV::EventSystem {

using System::DateTime;
using TIME_TYPE = EventList::TIME_TYPE;

// ---- the table

std::shared_ptr<EventList> EventList::Create(std::string_view json) {
  TuningLog::Info(" TuningData :: Create EventList");
  auto table = std::make_shared<EventList>();
  System::Json root;
  try {
    root = System::FromJsonText<System::Json>(json);
  } catch (const std::exception& e) {
    TuningLog::Error(std::string("EventList does not read: ") + e.what());
    return table;
  }
  if (!root.is_array()) {
    TuningLog::Error("EventList is not a list of rows");
    return table;
  }
  for (size_t i = 0; i < root.size(); ++i) {
    auto row = std::make_shared<Data>();
    try {
      System::FromJson(root[i], *row);
      // Reached only after the whole row has been read, so a half-filled row never enters the
      // list.
      table->items.push_back(std::move(row));
    } catch (const std::exception& e) {
      const System::Json* id = root[i].is_object() ? System::JsonDetail::FindKey(root[i], "Id") : nullptr;
      TuningLog::Error("EventList row " + std::to_string(i) + " (Id " + (id ? id->dump() : std::string("none")) +
                       ") does not read and is left out: " + e.what());
    }
  }
  return table;
}

EventList::Row EventList::FindLiveEvent(TQVEventType type) const {
  for (const auto& row : items)
    if (row->type == type && IsOnLive(*row)) return row;
  return nullptr;
}

EventList::Row EventList::GetEvent(TQVEventType type, int32_t id) const {
  for (const auto& row : items)
    if (row->type == type && row->Id == id) return row;
  return nullptr;
}

std::vector<EventList::Row> EventList::FetchEventList(TQVEventType type) const {
  std::vector<Row> rows;
  for (const auto& row : items)
    if (row->type == type) rows.push_back(row);
  return rows;
}

// On a miss row is set to null, so a value the caller held there before is lost.
bool EventList::TryFind(const std::function<bool(const Data&)>& predicate, Row& row) const {
  for (const auto& candidate : items) {
    if (predicate(*candidate)) {
      row = candidate;
      return true;
    }
  }
  row = nullptr;
  return false;
}

bool EventList::IsOnLive(const Data& row) {
  if (!row.actived) return false;
  // Read once, so the date checks and the window check judge the same moment. Both ends are
  // inclusive: a row is still live in the very second of its end.
  const int64_t now = TimestampHelper::CurrentUTCTimestamp();
  const auto start = row.GetStartDateTimeUTC();
  if (start && now < TimestampHelper::GetTimestamp(*start)) return false;
  if (const auto end = row.GetEndDateTimeUTC(); end && TimestampHelper::GetTimestamp(*end) < now) return false;
  if (row.t_group == TIME_TYPE::none) return true;
  try {
    // Without a start, cycles are counted from Unix time 0. The start check above has already
    // ruled out a negative elapsed time when there is a start.
    return row.InGroupRange(start ? TimestampHelper::GetTimestamp(*start) : 0, now);
  } catch (const std::exception& e) {
    // A row that cannot be told live must not stop whoever asks; it simply is not live.
    if (!row.liveFaultLogged) {
      // The flag is mutable because rows are const here. It belongs to the row, so rows of a newly
      // created table log afresh.
      row.liveFaultLogged = true;
      TuningLog::Error("EventList row Id " + std::to_string(row.Id) + " is not live: " + e.what());
    }
    return false;
  }
}

// ---- units

int64_t EventList::ToSeconds(TIME_TYPE unit, int64_t value) {
  // The 64-bit value keeps long spans from overflowing: 100 years are 3,153,600,000 seconds, more
  // than 32 bits signed can hold.
  switch (unit) {
    case TIME_TYPE::none: return 0;
    case TIME_TYPE::minute:
    case TIME_TYPE::minutes: return value * MINUTE_SECONDS;
    case TIME_TYPE::hour:
    case TIME_TYPE::hours: return value * HOUR_SECONDS;
    case TIME_TYPE::day:
    case TIME_TYPE::days: return value * DAY_SECONDS;
    case TIME_TYPE::year:
    case TIME_TYPE::years: return value * YEAR_SECONDS;
    default: throw System::InvalidOperationException("wrong time time : " + System::Enum::ToString(unit));
  }
}

int64_t EventList::ToTick(TIME_TYPE unit, int64_t value) { return ToSeconds(unit, value) * System::TimeSpan::TicksPerSecond; }

// Years differ from ToSeconds: one year after 1 January 2024 is 1 January 2025 here, 366 days
// later, while ToSeconds counts 365.
std::optional<DateTime> EventList::GetAddTime(TIME_TYPE unit, int32_t value, const DateTime& date) {
  try {
    switch (unit) {
      case TIME_TYPE::minute:
      case TIME_TYPE::minutes:
      case TIME_TYPE::hour:
      case TIME_TYPE::hours:
      case TIME_TYPE::day:
      case TIME_TYPE::days: return date.AddTicks(ToTick(unit, value));
      case TIME_TYPE::month:
      case TIME_TYPE::months: return date.AddMonths(value);
      case TIME_TYPE::year:
      case TIME_TYPE::years: return date.AddYears(value);
      default: return std::nullopt;
    }
  } catch (const std::exception&) {
    return std::nullopt;  // past the calendar's range
  }
}

// Relies on the enumeration order, with minute to days standing together. A unit inserted between
// them would be taken as one of fixed length.
bool EventList::IsOnlyAllowedTime(TIME_TYPE unit) {
  const auto n = static_cast<int32_t>(unit);
  return n >= static_cast<int32_t>(TIME_TYPE::minute) && n <= static_cast<int32_t>(TIME_TYPE::days);
}

// ---- subtasks

std::optional<std::string> EventList::Data::GetTask(int32_t index) const {
  if (!subtasks || index < 0 || static_cast<size_t>(index) >= subtasks->size()) return std::nullopt;
  return (*subtasks)[static_cast<size_t>(index)];
}

std::optional<std::string> EventList::Data::GetTaskByKey(const std::string& key) const {
  if (!subtasks) return std::nullopt;
  for (const std::string& task : *subtasks) {
    const size_t colon = task.find(':');
    // The whole text before the colon must equal the key, so "lim" does not match "limit:5". Flags
    // without a colon are skipped.
    if (colon == std::string::npos || task.compare(0, colon, key) != 0) continue;
    const size_t second = task.find(':', colon + 1);
    // For "limit:5:x" this yields "5"; without a second colon it runs to the end of the text.
    return task.substr(colon + 1, second == std::string::npos ? std::string::npos : second - colon - 1);
  }
  return std::string();
}

// Compares the complete entry, so "limit" is not found in a list that holds "limit:5".
bool EventList::Data::ContainsTask(const std::string& text) const {
  if (!subtasks) return false;
  for (const std::string& task : *subtasks)
    if (task == text) return true;
  return false;
}

}  // namespace Harrowind::TQV::EventSystem
