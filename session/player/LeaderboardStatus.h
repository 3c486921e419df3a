#pragma once
// Which weekly leaderboard the player is in: its id, the player's group, its version and when it
// resets next. The player data keeps the spell-book leaderboard's under "SpellbookStatus"; the
// backend's level-complete, post-login and leaderboard-update replies carry a map of them.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/playfab/PlayFabJson.h"
#include "platform/system/DateTime.h"
#include "platform/system/Record.h"

class LeaderboardStatus {
 public:
  std::string LeaderboardId;
  std::string GroupId;
  int32_t LeaderboardVersion = -1;
  std::optional<System::DateTime> NextReset;

  static constexpr auto Schema = System::Record<LeaderboardStatus>(
      System::Field("LeaderboardId", &LeaderboardStatus::LeaderboardId, "id"),
      System::Field("GroupId", &LeaderboardStatus::GroupId, "gid"),
      System::Field("LeaderboardVersion", &LeaderboardStatus::LeaderboardVersion, "v"),
      System::Field("NextReset", &LeaderboardStatus::NextReset, "t"));

  // What the leaderboard screens hold of a leaderboard.
  struct Info {
    std::string id;
    std::string groupId;
    int32_t version = 0;
  };

  // Raises FormatException for a text that does not read.
  static LeaderboardStatus Create(std::string_view json);
  // The same group, id and version; false for no information.
  bool Equals(const Info* info) const;
};
