#pragma once
// The leaderboard manager answering the live events; until the manager is there nothing commits
// and every request answers at once with "no leaderboard".
#include "session/ports/LeaderboardsPort.h"

namespace Harrowind::TQV {

class LeaderboardsService : public Ports::ILeaderboards {
 public:
  bool Commits(const std::string& id) override;
  void Request(const std::string& id, Answered done) override;
  std::shared_ptr<const LeaderboardInfo> NewestInGroup(const std::string& groupId) override;
  void RequestSpellbook(SpellbookAnswered done) override;
};

}  // namespace Harrowind::TQV
