#pragma once
// The stage shown beside the board: the episode and event stages by index, started for a level and
// told the level's moments. No stage content exists yet, so a stage start finds nothing to place
// and calls back at once; every path calls back, so the level never waits on a stage.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "foundation/core/SingletonMono.h"

namespace Harrowind::TQV::MatchThree {

enum class ActStageType : int32_t { Episode = 0, Event = 1 };

// The loaded stage's holder; none while no stage content exists.
class ActStageHolder;

class ActStageManager : public Utilities::SingletonMono<ActStageManager> {
 public:
  using Loaded = std::function<void(bool success, ActStageHolder* holder)>;

  // Labels of the stages by index; empty without stage content.
  std::vector<std::string> stageContainer;
  std::vector<std::string> eventContainer;

  // Unloads the current stage and starts the one at the index (clamped); calls back once in every
  // case, with false when no stage could be placed.
  void StartAct(int32_t index, ActStageType type, const Loaded& callback);
  // The index of the stage with that label, -1 when there is none.
  int32_t GetIndex(ActStageType type, const std::string& label) const;
};

}  // namespace Harrowind::TQV::MatchThree
