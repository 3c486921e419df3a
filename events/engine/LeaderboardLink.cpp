/*
 * Defines the static hooks between the live events and the leaderboards, and the two requests that
 * must answer even while no hook is set.
 */
#include "events/engine/LeaderboardLink.h"

#include <utility>

namespace Harrowind::TQV {

std::function<bool(const std::string&)> LeaderboardLink::commits;
std::function<void(const std::string&, LeaderboardLink::Answered)> LeaderboardLink::request;
std::function<std::optional<EndGameLoopView>()> LeaderboardLink::loopFinder;
std::function<std::shared_ptr<const LeaderboardInfo>(const std::string&)> LeaderboardLink::newestInGroup;
std::function<void(std::function<void(const LeaderboardLink::SpellbookReply&)>)> LeaderboardLink::requestSpellbook;

// Linear search whose result points into the list, so it holds only while this record and its
// entries stay unchanged. Null without a list or a match.
const PlayFab::ClientModels::PlayerLeaderboardEntry* LeaderboardInfo::Find(const std::string& uid) const {
  if (!listPlayerEntry) return nullptr;
  for (const auto& entry : *listPlayerEntry)
    if (entry.PlayFabId == uid) return &entry;
  return nullptr;
}

void LeaderboardLink::Request(const std::string& id, Answered done) {
  // Without a hook the answer comes before this returns, so a caller must be ready for its
  // callback inside the call.
  if (!request) {
    if (done) done(false);
    return;
  }
  request(id, std::move(done));
}

void LeaderboardLink::RequestSpellbook(std::function<void(const SpellbookReply&)> done) {
  if (!requestSpellbook) {
    if (done) done(SpellbookReply{});
    return;
  }
  requestSpellbook(std::move(done));
}

}  // namespace Harrowind::TQV
