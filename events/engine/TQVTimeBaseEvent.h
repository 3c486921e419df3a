#pragma once
// The base of every event that runs in periods of its schedule row (every kind but the streak):
// the step counters, the period check of the saved record, the record's renewal when a new period
// begins, and the widget update that resets an event whose period is over. It is also what level
// play and the level screens read of the current level's event.
#include <cstdint>
#include <optional>
#include <vector>

#include "events/engine/TQVBaseEvent.h"
#include "platform/engine/Routine.h"
#include "platform/system/Version.h"

namespace Harrowind::TQV::EventSystem {

class TQVTimeBaseEvent : public TQVBaseEvent, public ITQVEventInterface {
 public:
  // The kinds' reward routine while one runs.
  Engine::RoutineHandle coRewardRtn;

  void ResetEvent(bool forcerenew = false) override;
  int32_t currStep() const override { return m_currStep; }
  void SetcurrStep(int32_t value) override { m_currStep = value; }
  int32_t maxStep() const override { return m_maxStep; }
  void SetmaxStep(int32_t value) override { m_maxStep = value; }
  int32_t failCount() const override { return m_failCount; }
  void SetfailCount(int32_t value) override { m_failCount = value; }
  int32_t UniqueId() const override;
  std::optional<System::DateTime> EndDate() const override;
  std::optional<System::DateTime> StartDate() const override;
  bool IsValid() const override;
  bool IsCompleted() const override;
  void Create(TQVEventHandler* owner) override;
  void OnUpdate(UI::IEventUIFrame* frame, Option option = Option::None) override;
  bool ActivateEvent(bool force = false) override;
  void DeactiveEvent() override;

  // --- what level play reads
  const EventList::Data* Info() const override { return TQVBaseEvent::Info(); }
  EventVariantDataSet* SaveData() override { return TQVBaseEvent::SaveData(); }
  int32_t StepDisplayNum() const override;
  // "endDate" minus now, in seconds; negative once it has passed, very negative without one.
  // Worked out in 64 bits and held to 32, so a clock past 2038 revives no ended event.
  int32_t TimeSeconds() const override;
  bool IsWinRewardStep() const override;
  void OnLevelEnter(const ArgBundle* args = nullptr) override { TQVBaseEvent::OnLevelEnter(args); }
  void OnLevelStart(const ArgBundle* args = nullptr) override { TQVBaseEvent::OnLevelStart(args); }
  void OnLevelComplete(const ArgBundle* args = nullptr) override { TQVBaseEvent::OnLevelComplete(args); }
  void OnLevelFail(const ArgBundle* args = nullptr) override { TQVBaseEvent::OnLevelFail(args); }
  EventLogProperties GetEventLogProperties(const EventLogProperties* appended = nullptr) const override {
    return TQVBaseEvent::GetEventLogProperties(appended);
  }

  bool IsActivated() const;
  // Renews the record when forced or when its period is over, unless a start is still pending.
  void VerifyValid(bool force = false);
  virtual void OnRenewdEvent();
  virtual void OnTimeOver(UI::IEventUIFrame* frame);
  // Enters the event's current level (the kinds that play levels from their screens); false when
  // nothing was started.
  virtual bool StartActivateEventLevel() { return false; }

  int32_t roundOfEvents() const;
  bool IsNewMark() const;
  // The event sheet's small-win steps of the type; nothing when it lists none.
  std::optional<std::vector<int32_t>> SmallWinlist() const;
  // The version the event's level lists were made for: "ver" once activated, else the one held.
  std::optional<System::Version> SavedVersion();
  bool IsInvalidPeriod() const;
  bool IsOpenEvent() const;
  std::optional<System::DateTime> GetCurrentPeriodBegin() const;
  std::optional<System::DateTime> GetCurrentPeriodExpired() const;
  int64_t GetCurrentPeriodBeginTimeStamp() const;
  int64_t GetCurrentPeriodEndTimeStamp() const;

 protected:
  std::optional<System::Version> savedVersion;
  int32_t m_currStep = 0;
  int32_t m_maxStep = 0;
  int32_t m_failCount = 0;
};

}  // namespace Harrowind::TQV::EventSystem
