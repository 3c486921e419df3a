#pragma once
// What the live events know of the leaderboards, which stand above them: the leaderboard record
// the manager announces on the message broker after every update, and the two calls the events
// make of the manager (commit a leaderboard's version, request a loop leaderboard). The manager
// sets the calls when it starts; without it a commit does nothing and a request answers at once
// with "no leaderboard". The end-game loop in turn registers how the leaderboards find it.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/playfab/ClientModels.h"
#include "platform/system/DateTime.h"
#include "session/player/LeaderboardStatus.h"

namespace Harrowind::TQV {

// One fetched backend leaderboard; the entries are none when it came from a status record.
struct LeaderboardInfo : LeaderboardStatus::Info {
  std::optional<std::vector<PlayFab::ClientModels::PlayerLeaderboardEntry>> listPlayerEntry;
  std::optional<System::DateTime> nextReset;

  const PlayFab::ClientModels::PlayerLeaderboardEntry* Find(const std::string& uid) const;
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

struct LeaderboardLink {
  using Answered = std::function<void(bool found)>;

  static std::function<bool(const std::string& id)> commits;
  static std::function<void(const std::string& id, Answered done)> request;
  static std::function<std::optional<EndGameLoopView>()> loopFinder;
  // The weekly spell-book board: the newest leaderboard of a group, and the request of the board,
  // which answers once (without a result when it failed). Without the leaderboards: none, and a
  // request answered at once without a result.
  struct SpellbookReply {
    bool hasResult = false;
    std::string leaderboardId;
    int32_t version = 0;
    std::optional<System::DateTime> nextReset;
  };
  static std::function<std::shared_ptr<const LeaderboardInfo>(const std::string& groupId)> newestInGroup;
  static std::function<void(std::function<void(const SpellbookReply&)> done)> requestSpellbook;

  static bool Commits(const std::string& id) { return commits ? commits(id) : false; }
  // Always answers, once.
  static void Request(const std::string& id, Answered done);
  static std::optional<EndGameLoopView> CurrentLoop() { return loopFinder ? loopFinder() : std::nullopt; }
  static std::shared_ptr<const LeaderboardInfo> NewestInGroup(const std::string& groupId) {
    return newestInGroup ? newestInGroup(groupId) : nullptr;
  }
  static void RequestSpellbook(std::function<void(const SpellbookReply&)> done);
};

}  // namespace Harrowind::TQV
