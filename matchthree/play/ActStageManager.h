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

// What a stage is told of the level's moments.
enum class TriggerAction : int32_t {
  Reset = 0, Intro = 1, Attempty = 2, Win = 3, Fail = 4, OpenChestBox = 5, Establish = 6, Start = 7, Exit = 8,
  BoardSettle = 9
};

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
  // The label of the stage started last; empty when none could be placed.
  const std::string& CurrentStage() const { return currentStage_; }
  // Forward to the loaded stage; with no stage content they only log.
  void SetStage(int32_t stageNumber, int32_t maximum, const std::vector<int32_t>& steps);
  void TriggerActive(TriggerAction action);
  // The index of the stage with that label, -1 when there is none.
  int32_t GetIndex(ActStageType type, const std::string& label) const;

 private:
  std::string currentStage_;
};

}  // namespace Harrowind::TQV::MatchThree
