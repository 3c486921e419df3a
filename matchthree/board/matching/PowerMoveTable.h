#pragma once
// Which power tile a match's power move makes on its spawn cell, when the cell's current block
// refuses it (a stronger power tile already stands there), and what the making reports: the
// creation sound, the daily-quest objective and the analytics count of created boosters.
#include <cstdint>
#include <optional>
#include <string_view>

#include "matchthree/board/cells/BoardEnums.h"
#include "matchthree/board/cells/EUIObjectiveTypes.h"
#include "matchthree/board/matching/PowerMove.h"

namespace Harrowind::TQV::MatchThree {

struct PowerMoveOutcome {
  EBlockType newType = EBlockType::None;
  // Empty for a tile made without a sound.
  std::string_view creationSound;
  EUIObjectiveTypes questObjective = EUIObjectiveTypes::None;
  // The value counted as a created booster; 0 for none.
  int32_t analyticsCount = 0;
};

class PowerMoveTable {
 public:
  PowerMoveTable() = delete;

  // The tile the move makes on a cell whose block is of currentType, or none when the move makes
  // nothing there.
  static std::optional<PowerMoveOutcome> Resolve(PowerMove move, EBlockType currentType);
};

}  // namespace Harrowind::TQV::MatchThree
