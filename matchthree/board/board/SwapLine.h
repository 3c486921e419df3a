#pragma once
// Whether exchanging two cells of the live board lines up three of a kind through either of them,
// read straight from the blocks: what a player or the auto-player checks before dragging a hinted
// move, and what the tests' player checks a hint against, apart from the hint search itself; and
// the hint's move as a finger makes it.
#include <cstdint>
#include <optional>
#include <utility>

#include "matchthree/board/MatchThreeBoard.h"
#include "matchthree/board/blocks/MatchThreeBlock.h"

namespace Harrowind::TQV::MatchThree {

// The kind and colour a cell takes part in matches with; nothing for a cell that takes no part.
// A tile under ice still matches: the ice's wall flag only stops it falling.
inline std::optional<std::pair<EBlockType, EColorType>> MatchKeyAt(const MatchThreeBoard& board, int32_t x, int32_t y) {
  const MatchThreeBlock* block = board.GetBlock(x, y);
  if (block == nullptr || block->cleared() || block->gap || !block->IsMatchable()) return std::nullopt;
  return std::make_pair(block->blockType(), block->ColorType());
}

inline bool SwapLinesUp(const MatchThreeBoard& board, int32_t ax, int32_t ay, int32_t bx, int32_t by) {
  const auto keyAt = [&](int32_t x, int32_t y) {
    if (x == ax && y == ay) return MatchKeyAt(board, bx, by);
    if (x == bx && y == by) return MatchKeyAt(board, ax, ay);
    return MatchKeyAt(board, x, y);
  };
  const auto through = [&](int32_t x, int32_t y) {
    const auto key = keyAt(x, y);
    if (!key) return false;
    for (const auto& [dx, dy] : {std::pair{1, 0}, std::pair{0, 1}}) {
      int32_t run = 1;
      for (int32_t k = 1; keyAt(x + dx * k, y + dy * k) == key; ++k) ++run;
      for (int32_t k = 1; keyAt(x - dx * k, y - dy * k) == key; ++k) ++run;
      if (run >= 3) return true;
    }
    return false;
  };
  return through(ax, ay) || through(bx, by);
}

// The board's hint as a finger plays it: one of its cells and the neighbour whose exchange with it
// lines up three, never across a fence (the board refuses such a swap), or, when the board's power
// tiles are its only move, the hinted power tile to fire (no neighbour). Nothing without a hint.
struct HintMove {
  TileCoordinate cell;
  std::optional<TileCoordinate> swapWith;
};
inline std::optional<HintMove> HintedMove(const MatchThreeBoard& board) {
  if (!board.worstHint) return std::nullopt;
  constexpr int32_t Steps[4][2] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};
  for (const Vector2Int& cell : board.worstHint->blocks) {
    for (const auto& step : Steps) {
      const int32_t nx = cell.x + step[0];
      const int32_t ny = cell.y + step[1];
      const MatchThreeBlock* a = board.GetBlock(cell.x, cell.y);
      const MatchThreeBlock* b = board.GetBlock(nx, ny);
      if (a == nullptr || b == nullptr || !a->IsSwappable() || !b->IsSwappable()) continue;
      if (board.IsFenceBetween(TileCoordinate(cell.x, cell.y), TileCoordinate(nx, ny))) continue;
      if (SwapLinesUp(board, cell.x, cell.y, nx, ny)) return HintMove{TileCoordinate(cell.x, cell.y), TileCoordinate(nx, ny)};
    }
  }
  for (const Vector2Int& cell : board.worstHint->blocks)
    if (const MatchThreeBlock* a = board.GetBlock(cell.x, cell.y); a != nullptr && a->IsPowerTile())
      return HintMove{TileCoordinate(cell.x, cell.y), std::nullopt};
  return std::nullopt;
}

}  // namespace Harrowind::TQV::MatchThree
