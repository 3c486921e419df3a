#pragma once
// What level play, the level screens and the session read of the live events, which are built
// above them: the kind of an event, the level hooks, and the time-based view of the event that
// owns the current level. The event manager fills the look-up when it registers its events; with
// no manager every look-up finds nothing.
//
//   if (auto* event = TQVEventLookup::Get(TQVEventType::Streak).hooks) event->OnLevelStart(nullptr);
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>

#include "records/events/VariantDataSet.h"
#include "platform/system/DateTime.h"
#include "platform/system/Object.h"
#include "session/hub/ArgBundle.h"
#include "tuning/sheets/TQVEventType.h"
#include "tuning/tables/EventList.h"

namespace Harrowind::TQV::EventSystem {

// Where only the kind of the level's event matters.
class ITQVEventObject {
 public:
  virtual ~ITQVEventObject() = default;
  virtual TQVEventType evType() const = 0;
  virtual void ResetEvent(bool forcerenew = false) = 0;
};

using EventLogProperties = std::map<std::string, System::Object>;

// The level hooks every event has, the streak event too.
class ITQVLevelHooks {
 public:
  virtual ~ITQVLevelHooks() = default;
  virtual void Commit() = 0;
  virtual void OnLevelAttempt(const ArgBundle* args = nullptr) = 0;
  virtual void OnLevelEnter(const ArgBundle* args = nullptr) = 0;
  virtual void OnLevelStart(const ArgBundle* args = nullptr) = 0;
  virtual void OnLevelComplete(const ArgBundle* args = nullptr) = 0;
  virtual void OnLevelFail(const ArgBundle* args = nullptr) = 0;
  virtual void OnLevelQuit(const ArgBundle* args = nullptr) = 0;
};

// The time-based event of the current level, as level play and the level screens read it.
class ITQVEventInterface {
 public:
  virtual ~ITQVEventInterface() = default;
  virtual std::optional<System::DateTime> StartDate() const = 0;
  virtual std::optional<System::DateTime> EndDate() const = 0;
  virtual const EventList::Data* Info() const = 0;
  virtual VariantDataSet* SaveData() = 0;
  virtual int32_t UniqueId() const = 0;
  virtual int32_t StepDisplayNum() const = 0;
  virtual int32_t TimeSeconds() const = 0;
  virtual bool IsWinRewardStep() const = 0;
  virtual int32_t currStep() const = 0;
  virtual int32_t maxStep() const = 0;
  virtual void OnLevelEnter(const ArgBundle* args = nullptr) = 0;
  virtual void OnLevelStart(const ArgBundle* args = nullptr) = 0;
  virtual void OnLevelComplete(const ArgBundle* args = nullptr) = 0;
  virtual void OnLevelFail(const ArgBundle* args = nullptr) = 0;
  virtual EventLogProperties GetEventLogProperties(const EventLogProperties* appended = nullptr) const = 0;
};

// The registered event of a type, seen through each of its faces; all null when none is.
struct TQVEventLookup {
  struct Found {
    ITQVEventObject* object = nullptr;
    ITQVLevelHooks* hooks = nullptr;
    ITQVEventInterface* timeBased = nullptr;  // null for an event that does not run in periods
  };
  using Finder = std::function<Found(TQVEventType)>;

  static Found Get(TQVEventType type);
  // Set by the event manager; an empty finder finds nothing.
  static void SetFinder(Finder finder);
};

}  // namespace Harrowind::TQV::EventSystem
