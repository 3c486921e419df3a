#pragma once
// A chunk: a connected group of board cells whose pieces share one block type and colour, with
// its cells in the order the search found them.
#include <vector>

#include "matchthree/board/cells/BoardEnums.h"
#include "matchthree/board/cells/TileCoordinate.h"
#include "matchthree/board/match/LinkedTileCoordinate.h"

namespace Harrowind::TQV::MatchThree {

class PuzzleChunk {
 public:
  std::vector<LinkedTileCoordinate> nodes;
  EBlockType block = EBlockType::None;
  EColorType color = EColorType::None;

  PuzzleChunk(EBlockType blockType, EColorType colorType) : block(blockType), color(colorType) {}

  void AddNode(const TileCoordinate& cell) { nodes.emplace_back(cell); }
};

}  // namespace Harrowind::TQV::MatchThree
