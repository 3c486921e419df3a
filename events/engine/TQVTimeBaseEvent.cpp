/*
 * Keeps the saved record of a periodic event in step with its schedule row and the clock. The row
 * supplies the period dates, while the record holds the round, the end date and the activation
 * mark. VerifyValid clears a record whose period is over and OnRenewdEvent gives it a new number
 * and end date. IsNeedStartup then blocks another renewal until ResetEvent lowers it. OnUpdate
 * goes through the validity checks first, and resets and reloads a stale event before the widget
 * is refreshed.
 */
#include "events/engine/TQVTimeBaseEvent.h"

#include <algorithm>
#include <limits>

#include "records/events/EventKeys.h"
#include "foundation/data/TimestampHelper.h"
#include "platform/engine/Debug.h"
#include "tuning/sheets/DataTable.h"
#include "tuning/sheets/EventTable.h"

namespace Harrowind::TQV::EventSystem {

namespace {
int64_t Now() { return TimestampHelper::CurrentUTCTimestamp(); }
}  // namespace

// ResetEvent is virtual, so a kind that overrides it has its own version run here, after the base
// has been set up with its owner.
void TQVTimeBaseEvent::Create(TQVEventHandler* owner) {
  TQVBaseEvent::Create(owner);
  ResetEvent(false);
}

// The step counters and the pending start are cleared even without a record. A forced reset
// empties the record, while a plain one passes dontResetItems to the clearing call. m_failCount is
// not touched.
void TQVTimeBaseEvent::ResetEvent(bool forcerenew) {
  Engine::Debug::Log("[TQVEvent] ResetEvent : " + TypeName(eventType));
  m_currStep = 0;
  m_maxStep = 0;
  IsNeedStartup = false;
  EventVariantDataSet* record = SaveData();
  if (!record) return;
  if (forcerenew) {
    record->ClearAll();
  } else {
    record->ClearValues(dontResetItems);
  }
}

// A maximum of 0 means that no steps are set. Without the first test, 0 >= 0 would count as
// completed and IsValid would refuse the event.
bool TQVTimeBaseEvent::IsCompleted() const { return m_maxStep >= 1 && m_currStep >= m_maxStep; }

// Info() is dereferenced here without a test of its own, so the base check in front must already
// have failed when there is no row.
bool TQVTimeBaseEvent::IsValid() const {
  return TQVBaseEvent::IsValid() && !IsCompleted() && Info()->IsDateTimeValid() && IsLevelValid();
}

bool TQVTimeBaseEvent::IsActivated() const { return LongOf(EventKeys::MarkDate) != 0; }

int32_t TQVTimeBaseEvent::UniqueId() const {
  // Named with its class because this class declares a non-const SaveData, which hides the const
  // one.
  const EventVariantDataSet* record = TQVBaseEvent::SaveData();
  return record ? record->UniqueId() : 0;
}

int32_t TQVTimeBaseEvent::roundOfEvents() const { return static_cast<int32_t>(LongOf(EventKeys::No)); }

// The clamp keeps the sign. An end of 0 with a clock at 3,000,000,000 gives -2,147,483,648, where
// a plain cast would wrap to 1,294,967,296 and look like time left.
int32_t TQVTimeBaseEvent::TimeSeconds() const {
  const int64_t left = LongOf(EventKeys::EndDate) - Now();
  return static_cast<int32_t>(
      std::clamp<int64_t>(left, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}

// An event in its very last second, with 0 seconds left, already has no end date.
std::optional<System::DateTime> TQVTimeBaseEvent::EndDate() const {
  if (TimeSeconds() < 1) return std::nullopt;
  return TimestampHelper::GetDateTime(LongOf(EventKeys::EndDate));
}

std::optional<System::DateTime> TQVTimeBaseEvent::StartDate() const {
  const EventList::Data* row = Info();
  if (!row) return std::nullopt;
  // A looping row is asked for the round stored in the record, not for the period running now, so
  // an old record reports its own start.
  if (row->loop) return row->GetStartPeriodDateTimeByNo(roundOfEvents());
  return row->GetStartDateTimeUTC();
}

// Counts from one and stops at the last step: with five steps, m_currStep 2 shows 3, and 5 still
// shows 5.
int32_t TQVTimeBaseEvent::StepDisplayNum() const { return std::min(m_currStep + 1, m_maxStep); }

std::optional<std::vector<int32_t>> TQVTimeBaseEvent::SmallWinlist() const {
  const auto row = DataTable::Get<EventTable::Data>(eventType);
  if (!row || row->SmallWin.empty()) return std::nullopt;
  return row->SmallWin;
}

// Small wins are compared with the displayed step. With ten steps and small wins at 3 and 6,
// m_currStep 2 is a reward step, and so is 9, as the last one.
bool TQVTimeBaseEvent::IsWinRewardStep() const {
  const int32_t step = StepDisplayNum();
  if (step == m_maxStep) return true;
  const auto smallWins = SmallWinlist();
  return smallWins && std::find(smallWins->begin(), smallWins->end(), step) != smallWins->end();
}

bool TQVTimeBaseEvent::IsNewMark() const { return !FlagOf(EventKeys::Mark); }

std::optional<System::Version> TQVTimeBaseEvent::SavedVersion() {
  const EventVariantDataSet* record = TQVBaseEvent::SaveData();
  if (record && record->hasKey(EventKeys::Ver) && IsActivated()) {
    const int32_t code = static_cast<int32_t>(LongOf(EventKeys::Ver));
    // The code packs both parts in one number: 2015 becomes version 2.15.
    const System::Version version(code / 1000, code % 1000);
    if (!savedVersion || *savedVersion != version) savedVersion = version;
  }
  // Without an activated record this is the version held from before, or nothing if none was ever
  // read.
  return savedVersion;
}

bool TQVTimeBaseEvent::IsInvalidPeriod() const {
  const EventVariantDataSet* record = TQVBaseEvent::SaveData();
  if (!record) return true;
  // One failed test is enough. With exactly 0 seconds left the time test still passes, although
  // EndDate() already gives nothing.
  return !record->IsValid() || record->IsPastPeriod() || TimeSeconds() < 0 || !record->IsCurrentPeriod();
}

bool TQVTimeBaseEvent::IsOpenEvent() const {
  const EventVariantDataSet* record = TQVBaseEvent::SaveData();
  return !IsInvalidPeriod() && record && record->IsCurrentPeriod();
}

std::optional<System::DateTime> TQVTimeBaseEvent::GetCurrentPeriodBegin() const {
  const EventList::Data* row = Info();
  if (!row) return std::nullopt;
  return row->GetStartPeriodDateTimeByNo(row->GetCurrentPeriodNumber());
}

std::optional<System::DateTime> TQVTimeBaseEvent::GetCurrentPeriodExpired() const {
  const EventList::Data* row = Info();
  if (!row) return std::nullopt;
  return row->GetExpirePeriodDateTime(GetCurrentPeriodBegin());
}

// 0 stands for no row or no date, here and in the end timestamp below.
int64_t TQVTimeBaseEvent::GetCurrentPeriodBeginTimeStamp() const {
  return TimestampHelper::GetTimestamp(GetCurrentPeriodBegin()).value_or(0);
}

int64_t TQVTimeBaseEvent::GetCurrentPeriodEndTimeStamp() const {
  return TimestampHelper::GetTimestamp(GetCurrentPeriodExpired()).value_or(0);
}

void TQVTimeBaseEvent::VerifyValid(bool force) {
  EventVariantDataSet* record = SaveData();
  // A pending start holds even against `force`. ResetEvent lowers that flag, so a caller that
  // wants a renewal regardless has to reset first.
  if (!Info() || IsNeedStartup || !record || !(force || IsInvalidPeriod())) return;
  IsDirty = true;
  record->ClearValues(dontResetItems);
  OnRenewdEvent();
}

void TQVTimeBaseEvent::OnRenewdEvent() {
  Engine::Debug::Log("[TQVEvent] OnRenewdEvent : " + TypeName(eventType));
  const EventList::Data* row = Info();
  EventVariantDataSet* record = SaveData();
  if (!row || !record) {
    IsNeedStartup = true;
    return;
  }
  const int32_t period = row->GetCurrentPeriodNumber();
  const int64_t endRow = TimestampHelper::GetTimestamp(row->GetEndDateTimeUTC()).value_or(0);
  const int64_t endPeriod =
      TimestampHelper::GetTimestamp(row->GetExpirePeriodDateTime(row->GetStartPeriodDateTimeByNo(period))).value_or(0);
  // A row without an end, or a period without an expiry, sets no limit: the other one holds.
  const int64_t end = endRow == 0 ? endPeriod : endPeriod == 0 ? endRow : std::min(endPeriod, endRow);
  // If neither limit exists, `end` is 0 and the period counts as over.
  if (end < Now()) {
    if (!row->loop) return;
    // Between two rounds the record is made out for the coming one, and its end date is the moment
    // that round starts. If round 3 ended at 90, it is now 100 and round 4 starts at 120, the
    // record is renewed as 4 with 120 as its end.
    record->Renew(period + 1);
    (*record)[EventKeys::EndDate].SetasLong(
        TimestampHelper::GetTimestamp(row->GetStartPeriodDateTimeByNo(period + 1)).value_or(0));
  } else {
    record->Renew(period);
    (*record)[EventKeys::EndDate].SetasLong(end);
  }
  IsNeedStartup = true;
}

// Answers whether activation may go ahead and writes no mark itself. `force` skips both checks.
bool TQVTimeBaseEvent::ActivateEvent(bool force) { return force || (!IsActivated() && IsValid()); }

void TQVTimeBaseEvent::DeactiveEvent() {
  if (EventVariantDataSet* record = SaveData()) (*record)[EventKeys::MarkDate].SetasLong(0);
  IsDirty = true;
}

void TQVTimeBaseEvent::OnUpdate(UI::IEventUIFrame* frame, Option option) {
  if (!IsValid()) {
    if (frame) frame->CloseEventView();
    return;
  }
  if (frame) {
    // The callback runs later, so it holds references and tests the event before using it. A frame
    // that is gone is caught in OnTimeOver.
    frame->SetTimeOverCallback([self = Engine::Ref<TQVTimeBaseEvent>(this), target = Engine::Ref<UI::IEventUIFrame>(frame)] {
      if (self) self->OnTimeOver(target);
    });
  }
  if (IsInvalidPeriod()) {
    // The reset comes first because it lowers IsNeedStartup, which would otherwise stop
    // VerifyValid from renewing during the reload.
    ResetEvent(false);
    ApplyLoadData(true);
  }
  const EventVariantDataSet* record = TQVBaseEvent::SaveData();
  const EventList::Data* row = Info();
  // The widget is hidden when a looping event has no current period and no rewards waiting. A
  // one-off event, or one with rewards, is still refreshed.
  if ((record && record->IsCurrentPeriod()) || !row || !row->loop || HasRewardsEvent()) {
    OnPreUpdate(frame, option);
    OnPostUpdate(frame, option);
  } else if (frame) {
    frame->ToggleFrame(false);
  }
}

void TQVTimeBaseEvent::OnTimeOver(UI::IEventUIFrame* frame) {
  // While a reward routine runs, the end of time is ignored, so the view is not closed in the
  // middle of it.
  if (coRewardRtn || !frame) return;
  if (EventVariantDataSet* record = SaveData()) (*record)[EventKeys::Done].SetasString("1");
  frame->CloseEventView();
  CheckUpdatSchedule(false);
}

}  // namespace Harrowind::TQV::EventSystem
