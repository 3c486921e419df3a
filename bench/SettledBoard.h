#pragma once
// The benches' resting board: a random fill of six colours with no line of three, as a board
// rests between moves. The same seed gives the same board on every run, so runs compare.
#include <cstdint>

#include "matchthree/board/matching/MatchGrid.h"

namespace Bench {

inline constexpr int32_t kSettledColours = 6;

// `noSquares` also keeps out 2 x 2 squares of one colour, for checks that make power tiles of them.
inline Harrowind::TQV::MatchThree::MatchGrid SettledBoard(int32_t side, bool noSquares) {
  using namespace Harrowind::TQV::MatchThree;
  MatchGrid grid;
  grid.Reset(side, side);
  const auto same = [&grid](int32_t x, int32_t y, int32_t colour) {
    return grid.Contains(x, y) && grid.At(x, y).present && grid.At(x, y).color == static_cast<EColorType>(colour);
  };
  uint32_t seed = 12345;
  for (int32_t x = 0; x < side; ++x) {
    for (int32_t y = 0; y < side; ++y) {
      for (;;) {
        seed = seed * 1664525u + 1013904223u;
        const auto colour = static_cast<int32_t>((seed >> 16) % kSettledColours);
        const bool row = same(x - 1, y, colour) && same(x - 2, y, colour);
        const bool column = same(x, y - 1, colour) && same(x, y - 2, colour);
        const bool square =
            noSquares && same(x - 1, y, colour) && same(x, y - 1, colour) && same(x - 1, y - 1, colour);
        if (row || column || square) continue;
        MatchCell& c = grid.At(x, y);
        c.present = c.matchable = c.swappable = true;
        c.block = EBlockType::RegularTile;
        c.color = static_cast<EColorType>(colour);
        break;
      }
    }
  }
  return grid;
}

}  // namespace Bench
