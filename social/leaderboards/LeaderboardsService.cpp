/*
 * Answers leaderboard queries by passing them to the LeaderboardManager singleton and cutting its
 * replies down to what the port's callers need. The manager is looked up again on each call, so
 * the service keeps no state and can be used before the manager exists. Requests then go to the
 * null leaderboards, while the direct queries return false or null.
 */
#include "social/leaderboards/LeaderboardsService.h"

#include <memory>
#include <utility>

#include "social/leaderboards/LeaderboardManager.h"

namespace Harrowind::TQV {

using PlayFab::ClientModels::GetLeaderboardResult;

bool LeaderboardsService::Commits(const std::string& id) {
  LeaderboardManager* manager = LeaderboardManager::Instance();
  return manager != nullptr && manager->Commits(id);
}

void LeaderboardsService::Request(const std::string& id, Answered done) {
  if (LeaderboardManager::Instance() == nullptr) {
    Ports::NullLeaderboards().Request(id, std::move(done));
    return;
  }
  // The manager may report both a result and an error; the caller hears the first only.
  auto once = std::make_shared<Answered>(std::move(done));
  const auto answer = [once](bool found) {
    if (!*once) return;
    // The handler is taken out and the shared slot emptied before the call, so a second report
    // finds nothing to run, even one that arrives while the handler is still running.
    auto call = std::move(*once);
    *once = nullptr;
    call(found);
  };
  LeaderboardManager::RequestLeaderBoardInfo_Serum(
      id, [answer](const std::string&, const GetLeaderboardResult&) { answer(true); },
      [answer](const std::string&) { answer(false); });
}

std::shared_ptr<const LeaderboardInfo> LeaderboardsService::NewestInGroup(const std::string& groupId) {
  const LeaderboardManager* manager = LeaderboardManager::Instance();
  return manager != nullptr ? manager->GetLeaderboardInGroup(groupId, -1) : nullptr;
}

void LeaderboardsService::RequestSpellbook(SpellbookAnswered done) {
  if (LeaderboardManager::Instance() == nullptr) {
    Ports::NullLeaderboards().RequestSpellbook(std::move(done));
    return;
  }
  LeaderboardManager::RequestLeaderBoardInfo_Spellbook([done = std::move(done)](const LeaderboardManager::LeaderboardResult& result) {
    SpellbookReply reply;
    // The id is copied for failed requests too; version and reset time need a successful reply
    // that carries a result.
    reply.leaderboardId = result.LeaderboardId;
    if (result.Response.IsSuccess() && result.Response.Result) {
      reply.hasResult = true;
      reply.version = result.Response.Result->Version;
      reply.nextReset = result.Response.Result->NextReset;
    }
    if (done) done(reply);
  });
}

}  // namespace Harrowind::TQV
