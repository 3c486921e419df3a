#pragma once
// The live events as the start-up steps, the session, level play and the result panel reach
// them: the events' start-up (create, their save keys, load the records, apply the schedule,
// switch kinds, mark loaded), the event of the level being played, the climb events' claims
// around a level, and the menu's event widgets as the store and the mini-game see them. A run without them binds NullLiveEvents: no event, nothing taken.
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "session/hub/ArgBundle.h"
#include "session/hub/TQVEventInterfaces.h"
#include "session/ports/LeaderboardsPort.h"
#include "session/ports/Port.h"
#include "tuning/sheets/TQVEventType.h"

namespace PlayFab::ClientModels {
struct UserDataRecord;
}

class ILiveEvents {
 public:
  static constexpr const char* kPortName = "LiveEvents";
  using Records = std::map<std::string, PlayFab::ClientModels::UserDataRecord>;
  using EventType = Harrowind::TQV::EventSystem::TQVEventType;
  using EventInterface = Harrowind::TQV::EventSystem::ITQVEventInterface;

  // The live event of the level being played, as analytics names it.
  struct CurrentEvent {
    std::string nick;            // the nick of the event's schedule entry
    int32_t currentStep = 0;     // 0-based
    int32_t StepDisplayNum = 0;  // the step number the player sees
    bool isEndGameLoop = false;
    int32_t loop = 0;            // "loop" of the event's save data
  };

  virtual ~ILiveEvents() = default;

  // --- start-up
  // Builds the registered events; throws when the event system cannot start.
  virtual void InitializeEvents() = 0;
  // The save-record header of every registered event, in order.
  virtual std::vector<std::string> EventSaveKeys() = 0;
  virtual void DeserializeEventSaves(const Records& records) = 0;
  virtual void ApplyEventLoadData() = 0;
  virtual bool IsEventEnabled(EventType type) = 0;
  virtual void ToggleEvent(EventType type, bool enabled) = 0;
  virtual void SetEventsLoaded() = 0;

  // The event of the level being played; nothing outside event levels.
  virtual std::optional<CurrentEvent> CurrentLevelEvent() = 0;

  // --- the climb events' claims around a level
  // A reset event's warning whose button runs onYes; true when the event took the decision.
  virtual bool ResetWarning(EventInterface* event, std::function<void()> onYes, const ArgBundle& arg,
                            bool autoConfirmFirstLevel) = 0;
  // The trophy room's first-win reward; true when it took the continuation over.
  virtual bool FirstLevelReward(EventInterface* event, std::function<void()> continuation) = 0;
  // Claims the small-win row's index from the trophy-room table; onAnswered once the claim replies.
  virtual void ClaimSmallWin(int32_t index, std::function<void()> onAnswered) = 0;
  // Puts the registered event of the type under "TQVEventObject", as the event screens read it.
  virtual void PutEventObject(ArgBundle& args, EventType type) = 0;

  // The end-game loop as the leaderboards show it, while its kind is on; nothing without one.
  virtual std::optional<Harrowind::TQV::EndGameLoopView> RunningEndGameLoop() = 0;
  // Queues a request the events run at a later update; one whose "uid" is queued already is dropped.
  virtual void QueueEventRequest(ArgBundle request) = 0;

  // --- the menu's event widgets
  // The event's widget is placed, active and enabled.
  virtual bool IsEventWidgetShown(EventType type) = 0;
  // The key-collection widget reads the mini-game's keys again.
  virtual void RefreshKeyCollectWidget() = 0;
};

class NullLiveEvents : public ILiveEvents {
 public:
  void InitializeEvents() override {}
  std::vector<std::string> EventSaveKeys() override { return {}; }
  void DeserializeEventSaves(const Records&) override {}
  void ApplyEventLoadData() override {}
  bool IsEventEnabled(EventType) override { return false; }
  void ToggleEvent(EventType, bool) override {}
  void SetEventsLoaded() override {}
  std::optional<CurrentEvent> CurrentLevelEvent() override { return std::nullopt; }
  bool ResetWarning(EventInterface*, std::function<void()>, const ArgBundle&, bool) override { return false; }
  bool FirstLevelReward(EventInterface*, std::function<void()>) override { return false; }
  void ClaimSmallWin(int32_t, std::function<void()>) override {}
  void PutEventObject(ArgBundle&, EventType) override {}
  std::optional<Harrowind::TQV::EndGameLoopView> RunningEndGameLoop() override { return std::nullopt; }
  void QueueEventRequest(ArgBundle) override {}
  bool IsEventWidgetShown(EventType) override { return false; }
  void RefreshKeyCollectWidget() override {}
};

namespace Ports {
inline ILiveEvents& LiveEvents() { return Port<ILiveEvents>::Get(); }
}  // namespace Ports
