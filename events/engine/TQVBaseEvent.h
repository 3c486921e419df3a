#pragma once
// The base of every live event: a component on the event system's object, bound to its row of the
// schedule (Info) and to its saved record (SaveData), with a copy of the record as last written so
// that the handler's tick writes only what really changed. The level hooks and widget updates
// have empty or neutral defaults; each kind supplies its steps and its widget update.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "events/engine/EventVariantDataSet.h"
#include "events/engine/IEventUIFrame.h"
#include "records/events/VariantData.h"
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"
#include "platform/system/DateTime.h"
#include "session/hub/TQVEventInterfaces.h"
#include "tuning/tables/EventList.h"

namespace Harrowind::TQV::EventSystem {

class TQVEventHandler;

class TQVBaseEvent : public Engine::MonoBehaviour, public ITQVEventObject, public ITQVLevelHooks {
 public:
  enum class Option : int32_t { None = 0, HoldPostUpdate = 1 };

  TQVEventType eventType = TQVEventType::None;  // a scene setting
  // Save keys kept when the record is cleared for a new period; a scene setting.
  std::vector<std::string> dontResetItems;

  TQVEventHandler* handler() const { return handler_.get(); }
  // The row the event runs on; null when the schedule has none for it.
  const EventList::Row& InfoRow() const { return info_; }
  void SetEventInfo(EventList::Row row) { info_ = std::move(row); }

  // --- in slot order
  TQVEventType evType() const override { return eventType; }
  void ResetEvent(bool forcerenew = false) override = 0;
  virtual const EventList::Data* Info() const { return info_.get(); }
  virtual EventVariantDataSet* SaveData() { return saveData_.get(); }
  const EventVariantDataSet* SaveData() const { return saveData_.get(); }
  virtual int32_t currStep() const = 0;
  virtual void SetcurrStep(int32_t value) = 0;
  virtual int32_t maxStep() const = 0;
  virtual void SetmaxStep(int32_t value) = 0;
  virtual int32_t failCount() const = 0;
  virtual void SetfailCount(int32_t value) = 0;
  virtual std::optional<std::string> Description() const;
  virtual int32_t UniqueId() const { return 0; }
  virtual std::optional<System::DateTime> EndDate() const { return std::nullopt; }
  virtual std::optional<System::DateTime> StartDate() const { return std::nullopt; }
  // A row that is switched on.
  virtual bool IsValid() const;
  virtual bool IsCompleted() const = 0;
  // A reward of the event waits to be presented or claimed.
  virtual bool HasRewardsEvent() const { return false; }
  virtual void Create(TQVEventHandler* owner);
  virtual void OnUpdate(UI::IEventUIFrame* frame, Option option = Option::None) = 0;
  virtual void OnPreUpdate(UI::IEventUIFrame* frame, Option option) = 0;
  virtual void OnPostUpdate(UI::IEventUIFrame* frame, Option option) = 0;
  virtual void ApplyLoadData(bool force = false);
  virtual void OnUpdateTick() {}
  virtual bool NextStep() = 0;
  virtual UI::IEventUIFrame* RefreshUI(UI::IEventUIFrame* frame) { return frame; }
  // Binds the live row again, or the row the record was saved with once that one is no longer live.
  virtual void CheckUpdatSchedule(bool force = false);
  // "Unique_Id", "event_name", "event_steps", "event_max", then the appended keys not among them.
  virtual EventLogProperties GetEventLogProperties(const EventLogProperties* appended = nullptr) const;
  void Commit() override {}
  void OnLevelAttempt(const ArgBundle* = nullptr) override {}
  void OnLevelEnter(const ArgBundle* = nullptr) override {}
  void OnLevelStart(const ArgBundle* = nullptr) override {}
  void OnLevelComplete(const ArgBundle* args = nullptr) override;
  void OnLevelFail(const ArgBundle* = nullptr) override {}
  void OnLevelQuit(const ArgBundle* = nullptr) override {}
  // Writes the record when it is dirty (or forced) and differs from the copy last written. The
  // copy is taken once the write arrives, so a write that fails is sent again at the next tick.
  virtual void SaveCurrentState(bool isForce = false);
  virtual bool ActivateEvent(bool force = false) = 0;
  virtual void DeactiveEvent() = 0;

  // --- the common flags
  bool IsDone() const;
  bool IsRewarded() const;
  void SetIsRewarded(bool value);  // leaves IsDirty as it is
  // After a startLevel, the event opens once the player has completed that main level.
  bool IsLevelValid() const;
  bool IsDateTimeValid() const;
  bool IsDirty = false;
  bool IsNeedStartup = false;
  bool IsRunningAnimation = false;
  VariantData& backupData() { return backupData_; }
  const VariantData& backupData() const { return backupData_; }

  // Stores "ver" = minor + major x 1000 of the application's version, unless there is one already.
  void UpdateSaveVersion(bool force = false);
  void ToggleMark(bool isConfirmed = true);
  void CheatNext(int32_t count);

  // Waits until the condition holds, asking it every frequency milliseconds on the main thread.
  // A condition that throws, or a timeout (-1: none), fails the wait with the error logged.
  static Engine::Routine WaitUntil(std::function<bool()> condition, int32_t frequency = 25, int32_t timeout = -1);

  // The schedule the store holds; null before the tables are loaded.
  static std::shared_ptr<const EventList> Schedule();
  static std::string TypeName(TQVEventType type);

 protected:
  // The record read as a flag / whole number without creating the key.
  bool FlagOf(const char* key) const;
  int64_t LongOf(const char* key) const;

 private:
  Engine::Ref<TQVEventHandler> handler_;
  EventList::Row info_;
  std::unique_ptr<EventVariantDataSet> saveData_;
  VariantData backupData_;
};

}  // namespace Harrowind::TQV::EventSystem
