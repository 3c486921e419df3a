/*
 * Ties an event's saved record to its schedule row. Renew writes the row's id, revision and period
 * number into the record; IsValid and the period checks later compare those values with the row as
 * it stands. The row is looked up through the event on each call, and without one the checks fail
 * and the updates do nothing.
 */
#include "events/engine/EventVariantDataSet.h"

#include <utility>

#include "events/engine/TQVBaseEvent.h"
#include "records/events/EventKeys.h"
#include "platform/system/EnumNames.h"

namespace Harrowind::TQV::EventSystem {

EventVariantDataSet::EventVariantDataSet(TQVBaseEvent* event)
    : VariantDataSet(HeaderOf(event ? event->eventType : TQVEventType::None)), tqvEvent(event) {}

const std::vector<std::string>& EventVariantDataSet::defaultKeys() {
  static const std::vector<std::string> keys{EventKeys::Id, EventKeys::Rev, EventKeys::No, EventKeys::EndDate};
  return keys;
}

std::string EventVariantDataSet::HeaderOf(TQVEventType type) { return "TQV-" + System::Enum::ToString(type); }

const EventList::Data* EventVariantDataSet::Info() const { return tqvEvent ? tqvEvent->Info() : nullptr; }

int32_t EventVariantDataSet::IntOf(const char* key) const {
  // TryGet leaves the record unchanged when the key is absent, and the absent key then reads as 0.
  const Variant* value = TryGet(key);
  return value ? value->asInt() : 0;
}

bool EventVariantDataSet::IsValid() const {
  const EventList::Data* row = Info();
  // The key must be tested for itself, since a missing id reads as 0 and could match a row whose
  // id is 0.
  if (!row || !hasKey(EventKeys::Id)) return false;
  return IntOf(EventKeys::Id) == row->Id && IntOf(EventKeys::Rev) == row->rev;
}

// Id 12 with period 1003 gives 12 x 10000 + 3 = 120003, so periods 1000 apart share a number.
int32_t EventVariantDataSet::UniqueId() const {
  // 64 bits inside: a large row id must not wrap into another event's number.
  const int64_t id = static_cast<int64_t>(IntOf(EventKeys::Id)) * 10000 + IntOf(EventKeys::No) % 1000;
  return static_cast<int32_t>(id);
}

// With the schedule at period 7, a record of period 5 gives 2 and is past; one of period 8 gives
// -1.
std::optional<int32_t> EventVariantDataSet::DiffPeriod() const {
  const EventList::Data* row = Info();
  if (!row) return std::nullopt;
  const int32_t current = row->GetCurrentPeriodNumber();
  if (current == -1) return std::nullopt;
  return current - IntOf(EventKeys::No);
}

bool EventVariantDataSet::IsPastPeriod() const {
  const auto diff = DiffPeriod();
  return diff && *diff > 0;
}

bool EventVariantDataSet::IsCurrentPeriod() const {
  const auto diff = DiffPeriod();
  if (!diff) return false;
  // Info() cannot be null here, because DiffPeriod gives a value only when there is a row.
  return *diff == 0 || (*diff < 0 && Info()->ContainsTask("no-interval"));
}

void EventVariantDataSet::Renew(int32_t periodNumber) {
  const EventList::Data* row = Info();
  if (!row) return;
  (*this)[EventKeys::Id].SetasInt(row->Id);
  (*this)[EventKeys::Rev].SetasInt(row->rev);
  (*this)[EventKeys::No].SetasInt(periodNumber);
}

void EventVariantDataSet::UpdateEventData() {
  if (const EventList::Data* row = Info()) SetHeader(HeaderOf(row->type));
}

void EventVariantDataSet::ClearValues(const std::vector<std::string>& keep) {
  std::vector<std::string> kept = defaultKeys();
  kept.insert(kept.end(), keep.begin(), keep.end());
  ClearExcept(kept);
}

void EventVariantDataSet::Save(std::function<void(bool)> onSaved) {
  // From here on the revision matches the row, so a check for an outdated record has to come
  // before saving.
  if (const EventList::Data* row = Info()) (*this)[EventKeys::Rev].SetasInt(row->rev);
  VariantDataSet::Save(std::move(onSaved));
}

}  // namespace Harrowind::TQV::EventSystem
