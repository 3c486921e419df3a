#include "matchthree/board/matching/MatchGridReader.h"

#include "matchthree/board/MatchThreeBoard.h"
#include "matchthree/board/blocks/MatchThreeBlock.h"
#include "matchthree/board/matching/MatchGrid.h"

namespace Harrowind::TQV::MatchThree {

void MatchGridReader::Read(const MatchThreeBoard& board, MatchGrid& grid) {
  const bool keepSwap = grid.travelFull;
  const Vector2Int first = grid.swapFirst, second = grid.swapSecond;
  grid.Reset(board.gridX, board.gridY);
  grid.travelFull = keepSwap;
  grid.swapFirst = first;
  grid.swapSecond = second;
  for (int32_t x = 0; x < board.gridX; ++x) {
    for (int32_t y = 0; y < board.gridY; ++y) {
      const MatchThreeBlock* block = board.GetBlock(x, y);
      if (!block) continue;
      MatchCell& c = grid.At(x, y);
      c.present = true;
      c.block = block->blockType();
      c.color = block->ColorType();
      c.allowedToMatch = !block->IsNotAllowedUseToMatch();
      c.reserved = block->IsReserved();
      c.falling = block->falling;
      c.delayedClear = block->delayedClear;
      c.hasFront = block->ForeType() != EBlockType::None;
      // Only the swap cells are asked: the best-cell choice reads nothing else of it.
      if (keepSwap && (first == Vector2Int{x, y} || second == Vector2Int{x, y})) c.powerTile = block->IsPowerTile();
    }
  }
}

}  // namespace Harrowind::TQV::MatchThree
