#pragma once
// The leaderboards as the live events reach them: commit a leaderboard's version, request a loop
// leaderboard, the newest board of a group and the weekly spell-book board. The leaderboard record
// is announced on the message broker after every update. A run without the leaderboards binds
// NullLeaderboards: nothing commits, and every request answers at once with "no leaderboard".
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/playfab/ClientModels.h"
#include "platform/system/DateTime.h"
#include "session/player/LeaderboardStatus.h"
#include "session/ports/Port.h"

namespace Harrowind::TQV {

// One fetched backend leaderboard; the entries are none when it came from a status record.
struct LeaderboardInfo : LeaderboardStatus::Info {
  std::optional<std::vector<PlayFab::ClientModels::PlayerLeaderboardEntry>> listPlayerEntry;
  std::optional<System::DateTime> nextReset;

  const PlayFab::ClientModels::PlayerLeaderboardEntry* Find(const std::string& uid) const {
    if (!listPlayerEntry) return nullptr;
    for (const auto& entry : *listPlayerEntry)
      if (entry.PlayFabId == uid) return &entry;
    return nullptr;
  }
};

// Published after each update of a leaderboard's info.
struct LeaderboardUpdateEvent {
  std::shared_ptr<const LeaderboardInfo> info;
};

// The running end-game loop as the leaderboards see it.
struct EndGameLoopView {
  std::string LeaderBoardId;
  int32_t TimeSeconds = 0;
  std::string Title;
};

}  // namespace Harrowind::TQV

namespace Ports {

class ILeaderboards {
 public:
  static constexpr const char* kPortName = "Leaderboards";
  using LeaderboardInfo = Harrowind::TQV::LeaderboardInfo;
  using Answered = std::function<void(bool found)>;
  // The spell-book board's request: without a result when it failed.
  struct SpellbookReply {
    bool hasResult = false;
    std::string leaderboardId;
    int32_t version = 0;
    std::optional<System::DateTime> nextReset;
  };
  using SpellbookAnswered = std::function<void(const SpellbookReply&)>;

  virtual ~ILeaderboards() = default;

  // True when the id's version is taken as the one the player plays in now.
  virtual bool Commits(const std::string& id) = 0;
  // Fetches the loop leaderboard; `done` (may be empty) runs once, found or not.
  virtual void Request(const std::string& id, Answered done) = 0;
  // The newest leaderboard of the group; none without one.
  virtual std::shared_ptr<const LeaderboardInfo> NewestInGroup(const std::string& groupId) = 0;
  // `done` runs once.
  virtual void RequestSpellbook(SpellbookAnswered done) = 0;
};

class NullLeaderboards : public ILeaderboards {
 public:
  bool Commits(const std::string&) override { return false; }
  void Request(const std::string&, Answered done) override {
    if (done) done(false);
  }
  std::shared_ptr<const LeaderboardInfo> NewestInGroup(const std::string&) override { return nullptr; }
  void RequestSpellbook(SpellbookAnswered done) override {
    if (done) done(SpellbookReply{});
  }
};

inline ILeaderboards& Leaderboards() { return Port<ILeaderboards>::Get(); }

}  // namespace Ports
