#pragma once
// One candidate move of the hint search: the cells it would clear, how many, how low on the board
// it reaches and whether it is a power-tile swap or a basket collecting flowers.
#include <cstdint>
#include <vector>

#include "matchthree/board/cells/CellVectors.h"

namespace Harrowind::TQV::MatchThree {

struct HintData {
  int32_t lowestRow = 0;
  int32_t hintScore = 0;
  bool powerTileSwap = false;
  bool mushroomCollect = false;
  // The candidate's cells, in the order they were collected; the board maps them to its blocks.
  std::vector<Vector2Int> blocks;
};

}  // namespace Harrowind::TQV::MatchThree
