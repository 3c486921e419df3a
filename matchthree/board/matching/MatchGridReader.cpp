#include "matchthree/board/matching/MatchGridReader.h"

#include "matchthree/board/MatchThreeBoard.h"
#include "matchthree/board/blocks/BlockObject.h"
#include "matchthree/board/blocks/MatchBlockHelper.h"
#include "matchthree/board/blocks/MatchThreeBlock.h"
#include "matchthree/board/matching/MatchGrid.h"

namespace Harrowind::TQV::MatchThree {
namespace {

// Whether the cover layer holds any cover at all: on most boards it holds none, and then no block
// of the board is covered and none needs its cell looked up.
bool AnyCover(const MatchThreeBoard& board) {
  for (int32_t x = 0; x < board.gridX; ++x)
    for (int32_t y = 0; y < board.gridY; ++y) {
      const MatchBaseBlock* cover = board.GetCoverBlock(x, y);
      if (cover != nullptr && cover->blockType() != EBlockType::None) return true;
    }
  return false;
}

// Whether a cover stands over the block, as MatchThreeBlock::IsCovered finds it; the cover layer
// is read from the board being read when the block is its own.
bool Covered(const MatchThreeBoard& board, bool anyCover, const MatchThreeBlock& block) {
  if (block.board.get() != &board) return block.IsCovered();
  if (!anyCover) return false;
  const BlockObject* at = block.tilePos();
  if (at == nullptr) return false;
  const MatchBaseBlock* cover = board.GetCoverBlock(*at);
  return cover != nullptr && cover->blockType() != EBlockType::None;
}

// Every mid block's cell with the fields both searches read, then the search's own (fill). Each
// block's kind, colour and cover are asked once.
template <typename Fill>
void ReadBlocks(const MatchThreeBoard& board, MatchGrid& grid, Fill fill) {
  const bool anyCover = AnyCover(board);
  for (int32_t x = 0; x < grid.gridX; ++x) {
    for (int32_t y = 0; y < grid.gridY; ++y) {
      const MatchThreeBlock* block = board.GetBlock(x, y);
      if (!block) continue;
      MatchCell& c = grid.At(x, y);
      const EBlockType type = block->blockType();
      const EColorType color = block->ColorType();
      const bool covered = Covered(board, anyCover, *block);
      c.present = true;
      c.block = type;
      c.color = color;
      // MatchBlockHelper::IsCannotUseToMatch: the block's own flags, its cover and its colour
      // first, the piece's kind only for a block they let match.
      const bool early = block->cleared() || block->gap || block->falling || covered || color == EColorType::None;
      c.matchable = !early && !MatchBlockHelper::PieceRefusesMatch(*block, type);
      c.hasFront = block->PieceFore != nullptr && block->ForeType() != EBlockType::None;
      fill(*block, c, covered, Vector2Int{x, y});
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
  ReadBlocks(board, grid, [&](const MatchThreeBlock& block, MatchCell& c, bool, Vector2Int cell) {
    c.reserved = block.IsReserved();
    c.falling = block.falling;
    c.delayedClear = block.delayedClear;
    // Only the swap cells are asked: the best-cell choice reads nothing else of it.
    if (keepSwap && (first == cell || second == cell)) c.powerTile = block.IsPowerTile();
  });
}

void MatchGridReader::ReadForHint(const MatchThreeBoard& board, MatchGrid& grid) {
  grid.Reset(board.gridX, board.gridY);
  ReadBlocks(board, grid, [](const MatchThreeBlock& block, MatchCell& c, bool covered, Vector2Int) {
    c.cleared = block.cleared();
    c.covered = covered;
    // MatchThreeBlock::IsPowerTile: an alteration's type is the block's type.
    c.powerTile = MatchBlockHelper::IsPowerTile(c.block);
    c.hold = block.IsHold();
    // MatchThreeBlock::IsSwappable, with the cover as read above; only an invisible block can be
    // held by an obstacle.
    c.swappable = !c.hold && !covered && block.IsSwapType() &&
                  (c.block != EBlockType::Invisible || !block.IsHeldByObstacle());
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
