#pragma once
// What the level data asks of the tuning tables and the block catalogue when it validates a level
// and answers its objectives and block types in use. The tuning store and the catalogue implement
// it; tests give their own.
#include <optional>

#include "matchthree/board/cells/BoardEnums.h"
#include "matchthree/board/cells/EUIObjectiveTypes.h"

namespace Harrowind::TQV::MatchThree {

// The part of an objectives-sheet row the level reads.
struct LevelObjectiveRow {
  EUIObjectiveTypes objectiveType = EUIObjectiveTypes::None;
  EBlockType blockType = EBlockType::None;
  bool invisible = false;
};

class ILevelTuning {
 public:
  virtual ~ILevelTuning() = default;
  // The companion type of the kind's tile-data row; None without a row or companion.
  virtual EBlockType CompanyOf(EBlockType type) const = 0;
  // The block catalogue's test: the kind takes a colour.
  virtual bool IsColorType(EBlockType type) const = 0;
  // The first objectives row of that block type and colour.
  virtual std::optional<LevelObjectiveRow> FindObjective(EBlockType type, EColorType color) const = 0;
};

}  // namespace Harrowind::TQV::MatchThree
