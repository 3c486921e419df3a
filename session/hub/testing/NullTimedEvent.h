#pragma once
// Test support: a time-based event with nothing to tell (no dates, info, save data or steps) and
// hooks that do nothing, for a stand-in that overrides only what its test reads.
#include <cstdint>
#include <optional>

#include "session/hub/TQVEventInterfaces.h"

namespace Harrowind::TQV::EventSystem::Testing {

class NullTimedEvent : public ITQVEventInterface {
 public:
  std::optional<System::DateTime> StartDate() const override { return std::nullopt; }
  std::optional<System::DateTime> EndDate() const override { return std::nullopt; }
  const EventList::Data* Info() const override { return nullptr; }
  VariantDataSet* SaveData() override { return nullptr; }
  int32_t UniqueId() const override { return 0; }
  int32_t StepDisplayNum() const override { return 0; }
  int32_t TimeSeconds() const override { return 0; }
  bool IsWinRewardStep() const override { return false; }
  int32_t currStep() const override { return 0; }
  int32_t maxStep() const override { return 0; }
  void OnLevelEnter(const ArgBundle* = nullptr) override {}
  void OnLevelStart(const ArgBundle* = nullptr) override {}
  void OnLevelComplete(const ArgBundle* = nullptr) override {}
  void OnLevelFail(const ArgBundle* = nullptr) override {}
  EventLogProperties GetEventLogProperties(const EventLogProperties* = nullptr) const override { return {}; }
};

}  // namespace Harrowind::TQV::EventSystem::Testing
