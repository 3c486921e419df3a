#pragma once
// The level data's view of the tuning: companion types from the tile-kind sheet, coloured kinds
// from the block catalogue and objectives from the objectives sheet.
#include "matchthree/board/level/ILevelTuning.h"

namespace Harrowind::TQV::Levels {

class CatalogueLevelTuning : public MatchThree::ILevelTuning {
 public:
  EBlockType CompanyOf(EBlockType type) const override;
  bool IsColorType(EBlockType type) const override;
  std::optional<MatchThree::LevelObjectiveRow> FindObjective(EBlockType type, EColorType color) const override;
};

}  // namespace Harrowind::TQV::Levels
