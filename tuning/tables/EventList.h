#pragma once
// The live-event schedule (title-data key "EventList"): one row per scheduled run of an event kind,
// with its dates, the opening window that makes it live, and how its periods repeat. Times are the
// backend's clock in Unix seconds; dates are ISO texts read as UTC. A row numbers its periods from
// its start: with `included` a cycle is one open period of timeLimits then a pause of timePeriod;
// with `excluded` a cycle is timePeriod long and opens for its first timeLimits.
//
//   const auto schedule = TuningData::Instance().Get<EventList>();
//   if (auto row = schedule->FindLiveEvent(TQVEventType::TravelEvent)) row->GetCurrentPeriodNumber();
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/system/DateTime.h"
#include "platform/system/EnumNames.h"
#include "platform/system/Record.h"
#include "tuning/sheets/TQVEventType.h"

namespace Harrowind::TQV::EventSystem {

class EventList {
 public:
  static constexpr int64_t MINUTE_SECONDS = 60;
  static constexpr int64_t HOUR_SECONDS = 3600;
  static constexpr int64_t DAY_SECONDS = 86400;
  static constexpr int64_t YEAR_SECONDS = 31536000;  // 365 days

  // Singular and plural name the same unit. Months have no length in seconds.
  DW_NESTED_ENUM(TIME_TYPE, int32_t, none, minute, minutes, hour, hours, day, days, month, months, year, years)
  DW_NESTED_ENUM(PERIOD, int32_t, none, included, excluded)

  class Data {
   public:
    int32_t Id = 0;
    TQVEventType type = TQVEventType::None;
    std::optional<std::string> nick;
    std::optional<std::string> title;
    std::optional<std::string> desc;
    bool actived = false;
    TIME_TYPE t_group = TIME_TYPE::none;  // with none the row is live at any time within its dates
    int32_t time_group = 0;               // the opening window at the start of every cycle
    int32_t rev = 0;
    int32_t maxValue = 0;
    int32_t startLevel = 0;  // the main level to complete before the event opens; 0 or less: none
    int32_t endLevel = 0;
    std::string dateStart;  // empty: none
    std::string dateEnd;
    bool loop = false;
    bool endPopup = false;
    TIME_TYPE t_limits = TIME_TYPE::none;
    int32_t timeLimits = 0;  // how long a period stays open
    PERIOD period = PERIOD::none;
    TIME_TYPE t_period = TIME_TYPE::none;
    int32_t timePeriod = 0;
    // Plain flags ("no-interval") and "key:value" pairs ("limit:5").
    std::optional<std::vector<std::string>> subtasks;

    static constexpr auto Schema = System::Record<Data>(
        System::Field("Id", &Data::Id), System::Field("type", &Data::type), System::Field("nick", &Data::nick),
        System::Field("title", &Data::title), System::Field("desc", &Data::desc),
        System::Field("actived", &Data::actived), System::Field("t_group", &Data::t_group),
        System::Field("time_group", &Data::time_group), System::Field("rev", &Data::rev),
        System::Field("maxValue", &Data::maxValue), System::Field("startLevel", &Data::startLevel),
        System::Field("endLevel", &Data::endLevel), System::Field("dateStart", &Data::dateStart),
        System::Field("dateEnd", &Data::dateEnd), System::Field("loop", &Data::loop),
        System::Field("endPopup", &Data::endPopup), System::Field("t_limits", &Data::t_limits),
        System::Field("timeLimits", &Data::timeLimits), System::Field("period", &Data::period),
        System::Field("t_period", &Data::t_period), System::Field("timePeriod", &Data::timePeriod),
        System::Field("subtasks", &Data::subtasks));

    // The lengths in seconds; a month unit raises InvalidOperationException ("wrong time time : month").
    int64_t timeGroupSec() const { return ToSeconds(t_group, time_group); }
    int64_t timeLimitsSec() const { return ToSeconds(t_limits, timeLimits); }
    // The cycle length.
    int64_t periodTimeSec() const;

    // The row's start and end; nothing for an empty or unreadable text.
    std::optional<System::DateTime> GetStartDateTimeUTC() const;
    std::optional<System::DateTime> GetEndDateTimeUTC() const;
    // Not before the start, not after the end (an end that does not read is no limit).
    bool IsDateTimeValid() const;
    // Whether the time since the start falls in the opening window of its cycle.
    bool InGroupRange(int64_t startSeconds, int64_t nowSeconds) const;

    // -1 when the row does not repeat, has no start or no cycle length.
    int32_t GetCurrentPeriodNumber() const;
    std::optional<System::DateTime> GetStartPeriodDateTimeByNo(int32_t number) const;
    std::optional<System::DateTime> GetExpirePeriodDateTime(const std::optional<System::DateTime>& start) const;
    std::optional<System::DateTime> GetNextPeriod(const System::DateTime& date) const;

    // Nothing out of range or without subtasks.
    std::optional<std::string> GetTask(int32_t index) const;
    // The text after the first ":" of the first pair with the key (cut at a second ":"); the empty
    // text when none matches; nothing without subtasks.
    std::optional<std::string> GetTaskByKey(const std::string& key) const;
    bool ContainsTask(const std::string& text) const;

   private:
    friend class EventList;
    // Period starts and ends by number, filled as they are read; an entry is never replaced.
    mutable std::map<int32_t, System::DateTime> savedStartDateNo;
    mutable std::map<int32_t, System::DateTime> savedEndDateNo;
    mutable bool liveFaultLogged = false;
  };
  using Row = std::shared_ptr<const Data>;

  std::vector<std::shared_ptr<Data>> items;

  // Never fails: a row that does not read is logged with its place and id and left out; a text
  // that is not a JSON array gives an empty schedule.
  static std::shared_ptr<EventList> Create(std::string_view json);

  // The first live row of the type, in list order.
  Row FindLiveEvent(TQVEventType type) const;
  // The first row of the type with that id, live or not.
  Row GetEvent(TQVEventType type, int32_t id) const;
  std::vector<Row> FetchEventList(TQVEventType type) const;
  bool TryFind(const std::function<bool(const Data&)>& predicate, Row& row) const;

  // Switched on, within its dates, and in an opening window. A row whose lengths cannot be told
  // in seconds (a month unit) is logged once and is not live.
  static bool IsOnLive(const Data& row);

  // Fixed units only: minutes to years (a year is 365 days); none is 0; months raise
  // InvalidOperationException.
  static int64_t ToSeconds(TIME_TYPE unit, int64_t value);
  static int64_t ToTick(TIME_TYPE unit, int64_t value);
  // The date plus the time, months and years on the calendar (a day the target month lacks is
  // its last day); nothing for none or a value outside the enumeration.
  static std::optional<System::DateTime> GetAddTime(TIME_TYPE unit, int32_t value, const System::DateTime& date);
  // minute to days.
  static bool IsOnlyAllowedTime(TIME_TYPE unit);
};

}  // namespace Harrowind::TQV::EventSystem
