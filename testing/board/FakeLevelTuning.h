#pragma once
// Test support: a small tuning for level tests. Regular tiles and the colour crate take colours,
// rubble has the stone tile as companion, and every regular-tile colour has a visible objectives
// row unless marked invisible.
#include <set>

#include "matchthree/board/level/ILevelTuning.h"

namespace Harrowind::TQV::MatchThree {

class FakeLevelTuning : public ILevelTuning {
 public:
  std::set<EColorType> invisibleColors;

  EBlockType CompanyOf(EBlockType type) const override {
    return type == EBlockType::Rubble ? EBlockType::StoneTile : EBlockType::None;
  }
  bool IsColorType(EBlockType type) const override {
    return type == EBlockType::RegularTile || type == EBlockType::ColorCrate;
  }
  std::optional<LevelObjectiveRow> FindObjective(EBlockType type, EColorType color) const override {
    if (type != EBlockType::RegularTile || color > EColorType::Gem) return std::nullopt;
    const auto objective =
        static_cast<EUIObjectiveTypes>(static_cast<int32_t>(EUIObjectiveTypes::BlueTile) + static_cast<int32_t>(color));
    return LevelObjectiveRow{objective, type, invisibleColors.count(color) > 0};
  }
};

}  // namespace Harrowind::TQV::MatchThree
