#pragma once
// The client's memory of the backend's leaderboards. For now it only reads a group's status out of
// a backend reply; the spell-book group's status becomes the player's.
#include <map>
#include <optional>
#include <string>

#include "foundation/core/Singleton.h"
#include "platform/system/RecordJson.h"
#include "session/player/LeaderboardStatus.h"

namespace Harrowind::TQV {

class LeaderboardManager : public Utilities::Singleton<LeaderboardManager> {
 public:
  static constexpr const char* SpellbookGroup = "DavudAzOvuvudu";

  // The status under groupId, or nothing (no such group, or a record that does not read).
  std::optional<LeaderboardStatus> ProcessLeaderboardStatus(const std::map<std::string, System::Json>& statuses,
                                                            const std::string& groupId);
};

}  // namespace Harrowind::TQV
