#pragma once
// The power tile a move makes on a cell, as both the move table's tests and the board's own check
// it: the rows they share, each test adding the shapes only it looks at.
#include <initializer_list>
#include <optional>
#include <vector>

#include "matchthree/board/cells/BoardEnums.h"
#include "matchthree/board/matching/PowerMove.h"

namespace Harrowind::TQV::MatchThree::Testing {

struct PowerMoveCase {
  PowerMove move;
  EBlockType onCell;
  std::optional<EBlockType> made;
};

inline std::vector<PowerMoveCase> PowerMoveCases(std::initializer_list<PowerMoveCase> own) {
  using B = EBlockType;
  std::vector<PowerMoveCase> cases = {
      {PowerMove::FourPerRow, B::RegularTile, B::PowerTileVertical},
      // A line of four in a column makes the rocket that clears a row.
      {PowerMove::FourPerColumn, B::RegularTile, B::PowerTileHorizontal},
      // A square always makes a homing bomb, even on a spell book.
      {PowerMove::FourSquare, B::PowerTileSpellbook, B::PowerTileHomingBomb},
      {PowerMove::Intersection, B::PowerTileGiftbox, std::nullopt},
      {PowerMove::Intersection, B::TNT, B::PowerTileGiftbox},
      {PowerMove::None, B::RegularTile, std::nullopt},
  };
  cases.insert(cases.end(), own.begin(), own.end());
  return cases;
}

}  // namespace Harrowind::TQV::MatchThree::Testing
