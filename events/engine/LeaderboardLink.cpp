#include "events/engine/LeaderboardLink.h"

#include <utility>

namespace Harrowind::TQV {

std::function<bool(const std::string&)> LeaderboardLink::commits;
std::function<void(const std::string&, LeaderboardLink::Answered)> LeaderboardLink::request;
std::function<std::optional<EndGameLoopView>()> LeaderboardLink::loopFinder;

const PlayFab::ClientModels::PlayerLeaderboardEntry* LeaderboardInfo::Find(const std::string& uid) const {
  if (!listPlayerEntry) return nullptr;
  for (const auto& entry : *listPlayerEntry)
    if (entry.PlayFabId == uid) return &entry;
  return nullptr;
}

void LeaderboardLink::Request(const std::string& id, Answered done) {
  if (!request) {
    if (done) done(false);
    return;
  }
  request(id, std::move(done));
}

}  // namespace Harrowind::TQV
