#pragma once
// Whether exchanging two cells of the live board lines up three of a kind through either of them,
// read straight from the blocks: what a player or the auto-player checks before dragging a hinted
// move, and what the tests' player checks a hint against, apart from the hint search itself.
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

}  // namespace Harrowind::TQV::MatchThree
