/*
 * Reads a status from JSON text and compares it with a screen's Info, leaving the reset time out.
 */
#include "session/player/LeaderboardStatus.h"

#include "platform/system/RecordJson.h"

LeaderboardStatus LeaderboardStatus::Create(std::string_view json) { return System::FromJsonText<LeaderboardStatus>(json); }

bool LeaderboardStatus::Equals(const Info* info) const {
  return info && info->groupId == GroupId && info->id == LeaderboardId && info->version == LeaderboardVersion;
}
