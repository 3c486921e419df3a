#include "social/leaderboards/LeaderboardManager.h"

#include <exception>

#include "platform/engine/Debug.h"
#include "session/hub/GameData.h"
#include "session/player/PlayerData.h"

namespace Harrowind::TQV {

std::optional<LeaderboardStatus> LeaderboardManager::ProcessLeaderboardStatus(const std::map<std::string, System::Json>& statuses,
                                                                            const std::string& groupId) {
  const auto found = statuses.find(groupId);
  if (found == statuses.end()) return std::nullopt;
  LeaderboardStatus status;
  try {
    status = System::FromJson<LeaderboardStatus>(found->second);
  } catch (const std::exception& e) {
    Engine::Debug::LogError("[ LeaderboardManager ] the status of " + groupId + " does not read: " + e.what());
    return std::nullopt;
  }
  if (groupId == SpellbookGroup)
    if (GameData* hub = GameData::Instance(); hub && hub->playerData) hub->playerData->SpellbookStatus = status;
  return status;
}

}  // namespace Harrowind::TQV
