#pragma once
// Test support: live events whose current level event and claims a test sets, and whose start-up
// calls it can make fail.
#include <functional>
#include <optional>
#include <stdexcept>

#include "session/ports/EventsPort.h"

namespace Ports::Testing {

class FakeLiveEvents : public NullLiveEvents {
 public:
  void InitializeEvents() override {
    if (!initializeError.empty()) throw std::runtime_error(initializeError);
  }
  bool IsEventEnabled(EventType) override { return eventsEnabled; }
  void SetEventsLoaded() override { loaded = true; }
  std::optional<CurrentEvent> CurrentLevelEvent() override { return currentEvent; }
  bool ResetWarning(EventInterface* event, std::function<void()> onYes, const ArgBundle& arg, bool autoConfirm) override {
    return resetWarning && resetWarning(event, std::move(onYes), arg, autoConfirm);
  }
  bool FirstLevelReward(EventInterface* event, std::function<void()> continuation) override {
    return firstLevelReward && firstLevelReward(event, std::move(continuation));
  }

  std::string initializeError;  // set: the events cannot start
  bool eventsEnabled = false;
  bool loaded = false;
  std::optional<CurrentEvent> currentEvent;
  std::function<bool(EventInterface*, std::function<void()>, const ArgBundle&, bool)> resetWarning;
  std::function<bool(EventInterface*, std::function<void()>)> firstLevelReward;
};

}  // namespace Ports::Testing
