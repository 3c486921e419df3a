#pragma once
// What the difficulty handler reads of its board: the board size, the settled regular tile of a
// cell, the level's drop rates and the generator's current ones, the goal pieces that drop, and
// the loading of a drop-pattern set into the level. The board implements it; tests use a grid.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "matchthree/board/cells/BoardEnums.h"
#include "matchthree/board/cells/PuzzlePiece.h"
#include "matchthree/board/level/LevelRecords.h"

namespace Harrowind::TQV::MatchThree {

class IDifficultyBoard {
 public:
  virtual ~IDifficultyBoard() = default;
  virtual int32_t Width() const = 0;
  virtual int32_t Height() const = 0;
  // The colour of the cell's mid block when the cell is no gap and the block is an uncleared
  // regular tile that was not just generated; nothing otherwise.
  virtual std::optional<EColorType> SettledRegularColor(int32_t x, int32_t y) const = 0;
  // The level's drop rates as the level file gives them.
  virtual const std::vector<PuzzleRate>& LevelDropRates() const = 0;
  // The generator's rates in use (custom rate included).
  virtual const std::vector<PuzzleRate>& GeneratorRates() const = 0;
  // The pieces of the board's drop goals.
  virtual std::vector<PuzzlePiece> VictoryDropPieces() const = 0;
  virtual void LoadDropPatternSet(const std::string& fileName) = 0;
};

}  // namespace Harrowind::TQV::MatchThree
