/*
 * Ties a live event to its schedule row and its saved record, and writes the record only when its
 * contents changed. Create binds the row and builds the record; until then saveData_ is null, so
 * methods that touch it test it first. Changes raise IsDirty, SaveCurrentState turns that flag
 * into a write, and a write that succeeds refreshes backupData_, the copy the next comparison
 * uses. CheckUpdatSchedule binds the row anew and can fall back on the id kept in the record.
 */
#include "events/engine/TQVBaseEvent.h"

#include <chrono>
#include <exception>
#include <stdexcept>
#include <utility>

#include "events/engine/TQVEventHandler.h"
#include "records/events/EventKeys.h"
#include "foundation/data/TimestampHelper.h"
#include "platform/engine/Application.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Time.h"
#include "platform/system/EnumNames.h"
#include "platform/system/Format.h"
#include "platform/system/Version.h"
#include "session/hub/GameData.h"
#include "session/player/LevelInfo.h"
#include "tuning/titledata/TuningData.h"

namespace Harrowind::TQV::EventSystem {

namespace {
std::string EndDateText(const std::optional<System::DateTime>& date) { return date ? date->ToString() : std::string(); }
}  // namespace

std::shared_ptr<const EventList> TQVBaseEvent::Schedule() {
  const TuningData* store = TuningData::InstanceOrNull();
  return store ? store->Get<EventList>() : nullptr;
}

std::string TQVBaseEvent::TypeName(TQVEventType type) { return System::Enum::ToString(type); }

std::optional<std::string> TQVBaseEvent::Description() const {
  const EventList::Data* row = Info();
  return row ? row->desc : std::nullopt;
}

bool TQVBaseEvent::IsValid() const {
  const EventList::Data* row = Info();
  return row && row->actived;
}

void TQVBaseEvent::Create(TQVEventHandler* owner) {
  handler_ = owner;
  const auto schedule = Schedule();
  info_ = schedule ? schedule->FindLiveEvent(eventType) : nullptr;
  saveData_ = std::make_unique<EventVariantDataSet>(this);
  // An empty copy stands for nothing written yet, so the first dirty record that has contents
  // differs from it and goes out.
  backupData_ = VariantData();
  Engine::Debug::Log(System::Format("[TQVEvent] Create {0}", TypeName(eventType)));
}

void TQVBaseEvent::ApplyLoadData(bool) {
  const EventList::Data* row = Info();
  Engine::Debug::Log(System::Format("[TQVEvent] ApplyLoadData : [{0}] {1} : EndDate:{2}",
                                    row ? std::to_string(row->Id) : std::string(), TypeName(eventType),
                                    EndDateText(EndDate())));
}

void TQVBaseEvent::CheckUpdatSchedule(bool force) {
  const auto schedule = Schedule();
  EventList::Row row = schedule ? schedule->FindLiveEvent(eventType) : nullptr;
  // With no live row the saved id decides, so an event whose row has ended keeps its data. A
  // record without that key asks for id 0.
  if (!row && schedule) row = schedule->GetEvent(eventType, static_cast<int32_t>(LongOf(EventKeys::Id)));
  // The same row again is no change: the record is not refreshed and nothing is logged unless
  // force is set.
  if (row == info_ && !force) return;
  info_ = std::move(row);
  if (saveData_) saveData_->UpdateEventData();
  Engine::Debug::Log(System::Format("[TQVEvent] UpdatSchedule : [{0}] {1} : EndDate:{2}", info_ ? info_->Id : -1,
                                    TypeName(eventType), EndDateText(EndDate())));
}

EventLogProperties TQVBaseEvent::GetEventLogProperties(const EventLogProperties* appended) const {
  EventLogProperties properties;
  properties["Unique_Id"] = UniqueId();
  const EventList::Data* row = Info();
  properties["event_name"] = row && row->nick ? *row->nick : TypeName(eventType);
  // Steps count from 0 in the record and from 1 in the log, so currStep 0 goes out as 1.
  properties["event_steps"] = currStep() + 1;
  properties["event_max"] = maxStep();
  if (appended)
    for (const auto& [key, value] : *appended) properties.try_emplace(key, value);
  return properties;
}

void TQVBaseEvent::OnLevelComplete(const ArgBundle*) {
  Engine::Debug::Log("[Trace] OnLevelComplete " + TypeName(eventType));
}

void TQVBaseEvent::SaveCurrentState(bool isForce) {
  if (!isForce && !IsDirty) return;
  // Lowered before the write starts, so that a change made while it is under way raises the flag
  // again and gets a write of its own.
  IsDirty = false;
  // isForce skips only the dirty test above; a record equal to the copy last written is not sent
  // even then.
  if (!saveData_ || backupData_.Equals(saveData_.get())) return;
  Engine::Debug::Log(System::Format("<color=blue>[Trace] Saved {0} {1}</color>", TypeName(eventType), UniqueId()));
  // What goes out, with the "rev" that Save stores first.
  if (const EventList::Data* row = Info()) (*saveData_)[EventKeys::Rev].SetasInt(row->rev);
  // A snapshot of what goes out. The live record may change before the answer comes, and copying
  // that into backupData_ would hide the newer change from the next comparison.
  auto written = std::make_shared<VariantData>();
  written->Copy(*saveData_);
  saveData_->Save([self = Engine::Ref<TQVBaseEvent>(this), written](bool ok) {
    // The event may be destroyed before the write is answered.
    if (!self) return;
    if (ok) {
      self->backupData_.Copy(*written);
    } else {
      self->IsDirty = true;  // sent again at the next tick
    }
  });
}

// A missing record and a missing key both read as false.
bool TQVBaseEvent::FlagOf(const char* key) const {
  const Variant* value = saveData_ ? saveData_->TryGet(key) : nullptr;
  return value && value->asBool();
}

int64_t TQVBaseEvent::LongOf(const char* key) const {
  const Variant* value = saveData_ ? saveData_->TryGet(key) : nullptr;
  return value ? value->asLong() : 0;
}

bool TQVBaseEvent::IsDone() const { return FlagOf(EventKeys::Done); }
bool TQVBaseEvent::IsRewarded() const { return FlagOf(EventKeys::Rewarded); }
// The caller has to raise IsDirty or force a save for the new value to be written.
void TQVBaseEvent::SetIsRewarded(bool value) {
  if (saveData_) (*saveData_)[EventKeys::Rewarded].SetasBool(value);
}

bool TQVBaseEvent::IsLevelValid() const {
  const EventList::Data* row = Info();
  if (!row || row->startLevel <= 0) return true;
  GameData* hub = GameData::Instance();
  // With startLevel 20, a highest level of 19 gives 20 and opens the event, while 18 gives 19 and
  // does not. Without the hub or its levelInfo the count is 0, which keeps a positive startLevel
  // closed.
  const int32_t completed = hub && hub->levelInfo ? hub->levelInfo->GetHighestLevelComplete() + 1 : 0;
  return completed >= row->startLevel;
}

bool TQVBaseEvent::IsDateTimeValid() const {
  const EventList::Data* row = Info();
  return row && row->IsDateTimeValid();
}

// Version 2.15 is stored as 15 + 2 x 1000 = 2015. Text that does not parse leaves the record as it
// was.
void TQVBaseEvent::UpdateSaveVersion(bool force) {
  if (!saveData_ || (saveData_->hasKey(EventKeys::Ver) && !force)) return;
  const std::string& text = Engine::Application::version();
  System::Version version;
  if (!System::Version::TryParse(text, version)) {
    Engine::Debug::LogError("Wrong format of the version, '" + text + "'");
    return;
  }
  (*saveData_)[EventKeys::Ver].SetasInt(version.Minor() + version.Major() * 1000);
}

void TQVBaseEvent::ToggleMark(bool isConfirmed) {
  // A missing mark reads as false, so unmarking an event that was never marked does not make it
  // dirty.
  if (!saveData_ || FlagOf(EventKeys::Mark) == isConfirmed) return;
  (*saveData_)[EventKeys::Mark].SetasBool(isConfirmed);
  IsDirty = true;
}

void TQVBaseEvent::CheatNext(int32_t count) {
  for (int32_t i = 0; i < count && !IsCompleted(); ++i) NextStep();
}

// The condition is taken by value because the coroutine outlives the call; whatever it captures by
// reference must live until the wait ends.
Engine::Routine TQVBaseEvent::WaitUntil(std::function<bool()> condition, int32_t frequency, int32_t timeout) {
  const double started = Engine::Time::realtimeSinceStartup();
  while (true) {
    bool holds = false;
    try {
      // Asked before the first pause, so a condition that already holds ends the wait at once. An
      // empty function counts as holding.
      holds = !condition || condition();
    } catch (const std::exception& e) {
      Engine::Debug::LogError(std::string("[TQVEvent] WaitUntil: the condition failed: ") + e.what());
      throw;
    }
    if (holds) co_return;
    // Tested after the condition, so a timeout of 0 still asks once, and a condition that holds
    // wins over an expired limit.
    if (timeout >= 0 && (Engine::Time::realtimeSinceStartup() - started) * 1000.0 >= timeout) {
      Engine::Debug::LogError("[TQVEvent] WaitUntil: timed out");
      throw std::runtime_error("The operation has timed out.");
    }
    co_await Engine::Wait::RealSeconds(static_cast<float>(frequency) / 1000.0f);
  }
}

}  // namespace Harrowind::TQV::EventSystem
