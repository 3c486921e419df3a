#pragma once
// The cell a block stands on, where the power tiles place their effects and clears; a block with
// no place on the board counts as standing on the first cell.
#include "matchthree/board/blocks/BlockObject.h"
#include "matchthree/board/blocks/MatchThreeBlock.h"
#include "matchthree/board/cells/TileCoordinate.h"

namespace Harrowind::TQV::MatchThree {

inline TileCoordinate CellOf(const MatchThreeBlock& block) {
  return block.tilePos() ? TileCoordinate(block.tilePos()->x(), block.tilePos()->y()) : TileCoordinate(0, 0);
}

}  // namespace Harrowind::TQV::MatchThree
