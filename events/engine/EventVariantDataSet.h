#pragma once
// The saved record of one live event ("TQV-" plus the event type's name): the event's whole state
// as texts, with the identity and period keys that bind it to one period of one schedule row.
// "id", "rev", "No" and "endDate" survive every clear; a new revision of the row invalidates it.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "records/events/VariantDataSet.h"
#include "tuning/sheets/TQVEventType.h"
#include "tuning/tables/EventList.h"

namespace Harrowind::TQV::EventSystem {

class TQVBaseEvent;

class EventVariantDataSet : public VariantDataSet {
 public:
  // The header is "TQV-" with the event's type name.
  explicit EventVariantDataSet(TQVBaseEvent* event);

  TQVBaseEvent* tqvEvent;
  static const std::vector<std::string>& defaultKeys();
  static std::string HeaderOf(TQVEventType type);

  // The event's schedule row; null without an event or row.
  const EventList::Data* Info() const;
  // Bound to the event's row: the same "id" and "rev".
  bool IsValid() const;
  // "id" x 10000 + ("No" modulo 1000).
  int32_t UniqueId() const;
  // The schedule's current period minus the record's "No"; nothing without a row or when the row
  // numbers no periods.
  std::optional<int32_t> DiffPeriod() const;
  bool IsPastPeriod() const;
  // The same period, or a later one on a row with the subtask "no-interval".
  bool IsCurrentPeriod() const;
  // Binds the record to the row's period; the other keys stay as they are.
  void Renew(int32_t periodNumber);
  // The header again from the row's type.
  void UpdateEventData();
  // Removes every key but the default keys and the given ones.
  void ClearValues(const std::vector<std::string>& keep = {});
  // Stores the row's "rev" first.
  void Save(std::function<void(bool written)> onSaved = {}) override;

 private:
  // A key read as a whole number without creating it.
  int32_t IntOf(const char* key) const;
};

}  // namespace Harrowind::TQV::EventSystem
