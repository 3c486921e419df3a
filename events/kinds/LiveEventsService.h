#pragma once
// The live events' answer to the others: their start-up through the event manager, the event of
// the level being played, and the trophy rooms' claims around a level.
#include <optional>

#include "session/ports/PlayerHistoryPort.h"
#include "session/ports/EventsPort.h"

namespace Harrowind::TQV::EventSystem {

class LiveEventsService : public ILiveEvents {
 public:
  void InitializeEvents() override;
  std::vector<std::string> EventSaveKeys() override;
  void DeserializeEventSaves(const Records& records) override;
  void ApplyEventLoadData() override;
  bool IsEventEnabled(EventType type) override;
  void ToggleEvent(EventType type, bool enabled) override;
  void SetEventsLoaded() override;
  std::optional<CurrentEvent> CurrentLevelEvent() override;
  bool ResetWarning(EventInterface* event, std::function<void()> onYes, const ArgBundle& arg,
                    bool autoConfirmFirstLevel) override;
  bool FirstLevelReward(EventInterface* event, std::function<void()> continuation) override;
  void ClaimSmallWin(int32_t index, std::function<void()> onAnswered) override;
  void PutEventObject(ArgBundle& args, EventType type) override;
  std::optional<EndGameLoopView> RunningEndGameLoop() override;
  void QueueEventRequest(ArgBundle request) override;
  bool IsEventWidgetShown(EventType type) override;
  void RefreshKeyCollectWidget() override;

  // The registered event of the type, as the level history reads it; nothing without one.
  static std::optional<IPlayerHistory::LiveEvent> LiveEvent(TQVEventType type);
};

}  // namespace Harrowind::TQV::EventSystem
