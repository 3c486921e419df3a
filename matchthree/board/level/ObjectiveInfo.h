#pragma once
// One objective of a level as the HUD counts it: which goal it serves, its kind, its goal and how
// many pieces have been counted and have arrived.
#include <cstdint>

#include "matchthree/board/cells/BoardEnums.h"
#include "matchthree/board/cells/EUIObjectiveTypes.h"

namespace Harrowind::TQV::MatchThree {

struct ObjectiveInfo {
  int32_t index = 0;
  EUIObjectiveTypes type = EUIObjectiveTypes::None;
  EBlockType blockType = EBlockType::None;
  int32_t arrived = 0;
  int32_t count = 0;
  int32_t state = 0;
  int32_t goal = 0;

  ObjectiveInfo() = default;
  ObjectiveInfo(int32_t objectiveIndex, EUIObjectiveTypes objectiveType, int32_t objectiveGoal, EBlockType block)
      : index(objectiveIndex), type(objectiveType), blockType(block), goal(objectiveGoal) {
    if (goal > 0) state = goal;
  }
  virtual ~ObjectiveInfo() = default;

  bool IsSuccess() const { return goal >= 1 && state < 1; }
  int32_t earned() const { return count - arrived; }
  void Reset() {
    arrived = 0;
    count = 0;
    if (goal > 0) state = goal;
  }
};

}  // namespace Harrowind::TQV::MatchThree
