#include "matchthree/board/matching/MatchGridReader.h"

#include "matchthree/board/MatchThreeBoard.h"
#include "matchthree/board/blocks/BlockObject.h"
#include "matchthree/board/blocks/MatchBlockHelper.h"
#include "matchthree/board/blocks/MatchThreeBlock.h"
#include "matchthree/board/matching/MatchGrid.h"

namespace Harrowind::TQV::MatchThree {
namespace {

// Whether a cover stands over the block, as MatchThreeBlock::IsCovered finds it; the cover layer
// is read from the board being read when the block is its own.
bool Covered(const MatchThreeBoard& board, const MatchThreeBlock& block) {
  if (block.board.get() != &board) return block.IsCovered();
  const BlockObject* at = block.tilePos();
  if (at == nullptr) return false;
  const MatchBaseBlock* cover = board.GetCoverBlock(*at);
  return cover != nullptr && cover->blockType() != EBlockType::None;
}

// Every mid block's cell with the fields both searches read, then the search's own (fill). Each
// block's kind and colour are asked once.
template <typename Fill>
void ReadBlocks(const MatchThreeBoard& board, MatchGrid& grid, Fill fill) {
  for (int32_t x = 0; x < grid.gridX; ++x) {
    for (int32_t y = 0; y < grid.gridY; ++y) {
      const MatchThreeBlock* block = board.GetBlock(x, y);
      if (!block) continue;
      MatchCell& c = grid.At(x, y);
      const EBlockType type = block->blockType();
      const EColorType color = block->ColorType();
      c.present = true;
      c.block = type;
      c.color = color;
      // Cheap flags first: a cleared, gap or falling block needs no look at its cover.
      const bool early = block->cleared() || block->gap || block->falling;
      c.matchable = !early && !MatchBlockHelper::IsCannotUseToMatch(*block, type, color, Covered(board, *block));
      c.hasFront = block->ForeType() != EBlockType::None;
      fill(*block, c, Vector2Int{x, y});
    }
  }
}

}  // namespace

void MatchGridReader::Read(const MatchThreeBoard& board, MatchGrid& grid) {
  const bool keepSwap = grid.travelFull;
  const Vector2Int first = grid.swapFirst, second = grid.swapSecond;
  grid.Reset(board.gridX, board.gridY);
  grid.travelFull = keepSwap;
  grid.swapFirst = first;
  grid.swapSecond = second;
  ReadBlocks(board, grid, [&](const MatchThreeBlock& block, MatchCell& c, Vector2Int cell) {
    c.reserved = block.IsReserved();
    c.falling = block.falling;
    c.delayedClear = block.delayedClear;
    // Only the swap cells are asked: the best-cell choice reads nothing else of it.
    if (keepSwap && (first == cell || second == cell)) c.powerTile = block.IsPowerTile();
  });
}

void MatchGridReader::ReadForHint(const MatchThreeBoard& board, MatchGrid& grid) {
  grid.Reset(board.gridX, board.gridY);
  ReadBlocks(board, grid, [&board](const MatchThreeBlock& block, MatchCell& c, Vector2Int) {
    c.cleared = block.cleared();
    c.covered = Covered(board, block);
    c.powerTile = block.IsPowerTile();
    c.hold = block.IsHold();
    c.swappable = block.IsSwappable();
  });
  ReadFences(board, grid);
}

void MatchGridReader::ReadFences(const MatchThreeBoard& board, MatchGrid& grid) {
  for (const std::shared_ptr<FenceBlock>& fence : board.FenceBlocks) {
    if (!fence) continue;
    for (const FenceLine& line : fence->list)
      grid.AddFence({line.Item1.x(), line.Item1.y()}, {line.Item2.x(), line.Item2.y()});
  }
}

}  // namespace Harrowind::TQV::MatchThree
