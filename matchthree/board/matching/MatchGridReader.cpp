#include "matchthree/board/matching/MatchGridReader.h"

#include "matchthree/board/MatchThreeBoard.h"
#include "matchthree/board/blocks/BlockObject.h"
#include "matchthree/board/blocks/MatchThreeBlock.h"
#include "matchthree/board/matching/BlockKinds.h"
#include "matchthree/board/matching/FreeCells.h"
#include "matchthree/board/matching/MatchGrid.h"

namespace Harrowind::TQV::MatchThree {
namespace {

// Whether the cover layer holds any cover at all: on most boards it holds none, and then no block
// of the board is covered and none needs its cell looked up.
bool AnyCover(const MatchThreeBoard& board) {
  if (!board.grids.MayHoldCover()) return false;
  for (int32_t x = 0; x < board.gridX; ++x)
    for (int32_t y = 0; y < board.gridY; ++y) {
      const MatchBaseBlock* cover = board.GetCoverBlock(x, y);
      if (cover != nullptr && cover->blockType() != EBlockType::None) return true;
    }
  return false;
}

// Whether a cover stands over the block, as MatchThreeBlock::IsCovered finds it; the cover layer
// is read from the board being read when the block is its own.
bool Covered(const MatchThreeBoard& board, const MatchThreeBlock& block) {
  if (block.board.get() != &board) return block.IsCovered();
  const BlockObject* at = block.tilePos();
  if (at == nullptr) return false;
  const MatchBaseBlock* cover = board.GetCoverBlock(*at);
  return cover != nullptr && cover->blockType() != EBlockType::None;
}

// MatchThreeBlock::IsSwapType: the piece's kind swaps, and so does the front piece's when there is one.
bool SwapKind(const MatchThreeBlock& block) {
  const WrapPuzzlePiece* piece = block.PieceBase.get();
  const TileData::Data* mid = piece != nullptr ? piece->property() : nullptr;
  if (mid == nullptr || !mid->IsSwapType()) return false;
  const WrapPuzzlePiece* front = block.PieceFore.get();
  const TileData::Data* fore = front != nullptr ? front->property() : nullptr;
  return fore == nullptr || fore->IsSwapType();
}

// What both searches read of a block: its kind and colour (MatchBaseBlock::blockType and
// ColorType, the alteration asked once) and whether it may match (MatchBlockHelper::
// IsCannotUseToMatch: the block's own flags, its cover and its colour first, then what the
// piece's kind says, as PieceRefusesMatch).
struct BlockCore {
  EBlockType type = EBlockType::None;
  EColorType color = EColorType::None;
  bool covered = false;
  bool matchable = false;
  uint8_t kind = 0;  // BlockKinds::Of the type
};

// Inlined in both readers: a call per cell would cost a third of the read.
[[gnu::always_inline]] inline BlockCore ReadCore(const MatchThreeBoard& board, bool anyCover,
                                                 const BlockKinds::Table& kinds, const MatchThreeBlock& block) {
  BlockCore core;
  const WrapPuzzlePiece* piece = block.PieceBase.get();
  if (block.IsAlterBlock()) {
    core.type = block.alterBlockType;
    core.color = block.alterColorType;
  } else if (piece != nullptr) {
    core.type = piece->piece().blockType;
    core.color = piece->piece().colorType;
  }
  core.kind = BlockKinds::Of(kinds, core.type);
  core.covered = anyCover && Covered(board, block);
  const bool early = block.cleared() || block.gap || block.falling || core.covered || core.color == EColorType::None;
  if (!early) {
    const TileData::Data* property = piece != nullptr ? piece->property() : nullptr;
    core.matchable = property != nullptr && property->IsDestroyable() &&
                     !(block.wall && core.type == EBlockType::None) && (core.kind & BlockKinds::kNeverMatches) == 0;
  }
  return core;
}

// Each mid block with its core fields (visit), read once; the grid is the board's size, so the
// cells are read without bounds checks.
template <typename Visit>
void ForEachBlock(const MatchThreeBoard& board, const MatchGrid& grid, Visit visit) {
  const bool anyCover = AnyCover(board);
  const BlockKinds::Table& kinds = BlockKinds::All();
  const Grid2D<Engine::Ref<MatchThreeBlock>>& blocks = board.BlockGrid;
  // Row by row, as the board's layer lies in memory; each cell's lower neighbours are still
  // filled before it, as the free-cell keys' shape test needs.
  const int32_t width = grid.gridX;
  for (int32_t y = 0; y < grid.gridY; ++y) {
    const Engine::Ref<MatchThreeBlock>* row = width > 0 ? &blocks(0, y) : nullptr;
    for (int32_t x = 0; x < width; ++x) {
      const MatchThreeBlock* block = row[x].get();
      if (!block) continue;
      visit(*block, ReadCore(board, anyCover, kinds, *block), x, y);
    }
  }
}

// Every mid block's cell with the fields both searches read, then the search's own (fill).
template <typename Fill>
void ReadBlocks(const MatchThreeBoard& board, MatchGrid& grid, Fill fill) {
  ForEachBlock(board, grid, [&](const MatchThreeBlock& block, const BlockCore& core, int32_t x, int32_t y) {
    MatchCell& c = grid.At(x, y);
    c.present = true;
    c.block = core.type;
    c.color = core.color;
    c.matchable = core.matchable;
    const WrapPuzzlePiece* fore = block.PieceFore.get();
    c.hasFront = fore != nullptr && fore->piece().blockType != EBlockType::None;
    fill(block, c, core.covered, core.kind, Vector2Int{x, y});
  });
}

// Resizes the grid to the board, blank, keeping the last swap's cells.
void ResetKeepingSwap(const MatchThreeBoard& board, MatchGrid& grid) {
  const bool keepSwap = grid.travelFull;
  const Vector2Int first = grid.swapFirst, second = grid.swapSecond;
  grid.Reset(board.gridX, board.gridY);
  grid.travelFull = keepSwap;
  grid.swapFirst = first;
  grid.swapSecond = second;
}

}  // namespace

void MatchGridReader::Read(const MatchThreeBoard& board, MatchGrid& grid) {
  ResetKeepingSwap(board, grid);
  const bool keepSwap = grid.travelFull;
  const Vector2Int first = grid.swapFirst, second = grid.swapSecond;
  // The match check's free cells are filled on the way (FreeCells.h).
  FreeCellKeys keys(grid.freeKeys, grid.gridX, grid.gridY);
  ReadBlocks(board, grid, [&](const MatchThreeBlock& block, MatchCell& c, bool, uint8_t kind, Vector2Int cell) {
    c.reserved = block.IsReserved();
    c.falling = block.falling;
    c.delayedClear = block.delayedClear;
    // Only the swap cells are asked: the best-cell choice reads nothing else of it.
    if (keepSwap && (first == cell || second == cell)) c.powerTile = block.IsPowerTile();
    keys.Add(cell.x, cell.y, c, kind);
  });
  grid.freeScan = keys.Scan();
  grid.keysFilled = true;
}

void MatchGridReader::ReadKeys(const MatchThreeBoard& board, MatchGrid& grid) {
  ResetKeepingSwap(board, grid);
  FreeCellKeys keys(grid.freeKeys, grid.gridX, grid.gridY);
  ForEachBlock(board, grid, [&](const MatchThreeBlock& block, const BlockCore& core, int32_t x, int32_t y) {
    // MatchCell::Joinable.
    const bool joinable = core.matchable & !block.IsReserved() & !block.falling & !block.delayedClear;
    keys.Add(x, y, core.type, core.color, joinable, block.delayedClear, core.kind);
  });
  grid.freeScan = keys.Scan();
  grid.keysFilled = true;
}

void MatchGridReader::ReadForHint(const MatchThreeBoard& board, MatchGrid& grid) {
  grid.Reset(board.gridX, board.gridY);
  ReadBlocks(board, grid, [](const MatchThreeBlock& block, MatchCell& c, bool covered, uint8_t kind, Vector2Int) {
    c.cleared = block.cleared();
    c.covered = covered;
    // MatchThreeBlock::IsPowerTile: an alteration's type is the block's type.
    c.powerTile = (kind & BlockKinds::kPowerTile) != 0;
    // MatchThreeBlock::IsHold.
    c.hold = c.cleared || block.wall || block.gap || block.IsReserved();
    // MatchThreeBlock::IsSwappable, with the cover as read above; only an invisible block can be
    // held by an obstacle.
    c.swappable = !c.hold && !covered && SwapKind(block) &&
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
