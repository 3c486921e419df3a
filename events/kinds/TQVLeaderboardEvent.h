#pragma once
// The base of live events whose period is one version of a backend leaderboard: activated for
// the version the leaderboard manager last reported, ended when that leaderboard resets, and
// started again on its next version. It follows the manager's updates for its leaderboard id or
// group, keeps the one-second countdown to the reset and refreshes the inventory after time over
// (the backend pays the period's rewards into it).
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "session/ports/LeaderboardsPort.h"
#include "events/engine/TQVTimeBaseEvent.h"
#include "platform/engine/Routine.h"

namespace Harrowind::TQV::EventSystem {

class TQVLeaderboardEvent : public TQVTimeBaseEvent {
 public:
  static constexpr const char* KeyLeaderboardVersion = "lId";
  static constexpr const char* KeyLeaderboardId = "sid";
  static constexpr float DefaultDelaySeconds = 10.0f;

  std::shared_ptr<const LeaderboardInfo> leaderBoardInfo;
  Engine::RoutineHandle coTimer;

  // --- in slot order
  bool IsValid() const override;
  void Create(TQVEventHandler* owner) override;
  void ResetEvent(bool forcerenew = false) override;
  void OnUpdate(UI::IEventUIFrame* frame, Option option = Option::None) override;
  bool ActivateEvent(bool force = false) override;
  void DeactiveEvent() override;
  // "lId" is not -1 (hides the period-based test of the base).
  bool IsActivated() const;
  void VerifyValid(bool force = false);
  void OnTimeOver(UI::IEventUIFrame* frame) override;
  virtual std::optional<std::string> LeaderBoardId() const;
  virtual void OnUpdateLeaderBoard(std::shared_ptr<const LeaderboardInfo> info);

  std::optional<std::string> LeaderBoardGroupId() const;
  bool IsValidLeaderboard() const;
  // The saved "lId"; -1 when none.
  int32_t SavedLeaderboardVersion() const;

  // Counts totalSeconds down one engine second at a time, then calls back once.
  Engine::Routine TimerLoop(int32_t totalSeconds, std::function<void()> callback);
  // Stops a running countdown and starts a new one in coTimer.
  void RestartTimer(int32_t totalSeconds, std::function<void()> callback);

  // What one update message does; exposed for the subscription.
  void OnLeaderboardMessage(const LeaderboardUpdateEvent& message);

 protected:
  // The account's inventory asked again; the game's is GameData's request.
  virtual void RefreshInventory(bool force);
  // The widget manager asked to update this event type in its next idle frame.
  void ReserveTrigger() const;
  Engine::Routine RefreshInventoryAfter(float seconds);
};

}  // namespace Harrowind::TQV::EventSystem
