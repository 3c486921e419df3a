/*
 * Takes a snapshot of the live board for the hint search: Read sizes and blanks the grid, copies
 * the state of each block, then adds the fences. Later changes on the board do not reach the grid
 * until Read runs again.
 */
#include "matchthree/mechanics/hints/HintGridReader.h"

#include "matchthree/board/MatchThreeBoard.h"
#include "matchthree/board/blocks/MatchThreeBlock.h"
#include "matchthree/mechanics/hints/HintGrid.h"

namespace Harrowind::TQV::MatchThree {

void HintGridReader::Read(const MatchThreeBoard& board, HintGrid& grid) {
  grid.Reset(board.gridX, board.gridY);
  // The bounds are the grid's clamped sides, not the board's, so At stays inside the storage.
  for (int32_t x = 0; x < grid.gridX; ++x) {
    for (int32_t y = 0; y < grid.gridY; ++y) {
      const MatchThreeBlock* block = board.GetBlock(x, y);
      if (!block) continue;
      HintCell& c = grid.At(x, y);
      c.present = true;
      c.block = block->blockType();
      c.color = block->ColorType();
      c.cleared = block->cleared();
      c.covered = block->IsCovered();
      c.hasFront = block->ForeType() != EBlockType::None;
      c.powerTile = block->IsPowerTile();
      c.hold = block->IsHold();
      c.matchable = block->IsMatchable();
      c.swappable = block->IsSwappable();
    }
  }
  // Fences come after Reset, which would wipe their flags and sets the size AddFence checks
  // against.
  ReadFences(board, grid);
}

void HintGridReader::ReadFences(const MatchThreeBoard& board, HintGrid& grid) {
  for (const std::shared_ptr<FenceBlock>& fence : board.FenceBlocks) {
    if (!fence) continue;
    for (const FenceLine& line : fence->list)
      grid.AddFence({line.Item1.x(), line.Item1.y()}, {line.Item2.x(), line.Item2.y()});
  }
}

}  // namespace Harrowind::TQV::MatchThree
