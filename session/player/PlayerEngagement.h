#pragma once
// The backend's engagement measure of the player: a score, its maximum and per-day markers. The
// backend computes it; the client keeps it (user data "LvlEng" and the level-complete reply) and
// reports the two scores to analytics.
#include <cstdint>
#include <string_view>
#include <vector>

#include "platform/system/Record.h"

class PlayerEngagement {
 public:
  struct EngagmentMarker {
    int32_t marker = 0;
    int32_t played = 0;
    int32_t completed = 0;
    int32_t spellbooks = 0;
    static constexpr auto Schema = System::Record<EngagmentMarker>(
        System::Field("marker", &EngagmentMarker::marker, "m"), System::Field("played", &EngagmentMarker::played, "p"),
        System::Field("completed", &EngagmentMarker::completed, "c"),
        System::Field("spellbooks", &EngagmentMarker::spellbooks, "s"));
  };

  std::vector<EngagmentMarker> days;
  int32_t Score = 0;
  int32_t MaxScore = 0;

  static constexpr auto Schema = System::Record<PlayerEngagement>(System::Field("days", &PlayerEngagement::days, "d"),
                                                                  System::Field("Score", &PlayerEngagement::Score, "es"),
                                                                  System::Field("MaxScore", &PlayerEngagement::MaxScore, "ms"));

  // Raises FormatException for a text that does not read.
  static PlayerEngagement Create(std::string_view json);
};
