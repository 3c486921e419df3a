#pragma once
// The line scan behind both reshuffle checks (the board's, over its live tiles, and the
// reshuffler's, over its copies): along each line (a row, or a column) a run counts shufflable
// cells; a run of four, a run of three with a shufflable cell beside it, or a matchable tile under
// a front piece that a run or a pair of its colour can reach, makes a match possible. The
// reshuffler's runs also start over where the kind changes.
#include <cstdint>
#include <optional>

#include "matchthree/board/cells/BoardEnums.h"

namespace Harrowind::TQV::MatchThree {

// What the scan reads of one cell.
struct ReshuffleCell {
  EBlockType type = EBlockType::None;
  EColorType color = EColorType::None;
  bool shufflable = false;
  // A front piece stands on a tile that may match.
  bool fronted = false;
};

// cellAt(x, y) gives the cell or nothing; countOf(cell) the number of matchable tiles of its kind
// and colour on the board.
template <class CellAt, class CountOf>
bool ReshuffleScanLines(int32_t width, int32_t height, bool byRows, bool runsByKind, CellAt cellAt,
                        CountOf countOf) {
  const int32_t length = byRows ? width : height;
  const int32_t lines = byRows ? height : width;
  const auto at = [&](int32_t a, int32_t b) -> std::optional<ReshuffleCell> {
    if (a < 0 || b < 0 || a >= length || b >= lines) return std::nullopt;
    return byRows ? cellAt(a, b) : cellAt(b, a);
  };
  const auto shufflable = [&](int32_t a, int32_t b) {
    const std::optional<ReshuffleCell> c = at(a, b);
    return c && c->shufflable;
  };
  for (int32_t b = 0; b < lines; ++b) {
    int32_t run = 0;
    EBlockType previous = EBlockType::None;
    for (int32_t a = 0; a < length; ++a) {
      const std::optional<ReshuffleCell> cell = at(a, b);
      if (runsByKind) {
        const EBlockType type = cell ? cell->type : EBlockType::None;
        if (previous == EBlockType::None) previous = type;
        if (previous != type) {
          run = 0;
          previous = type;
          continue;
        }
      }
      if (cell && cell->shufflable) {
        ++run;
        if (run >= 4) return true;
        if (run == 3 && (shufflable(a - 2, b - 1) || shufflable(a, b - 1) || shufflable(a - 1, b - 1) ||
                         shufflable(a - 2, b + 1) || shufflable(a, b + 1) || shufflable(a - 1, b + 1)))
          return true;
        continue;
      }
      if (cell && cell->fronted && countOf(*cell) > 2) {
        if (run > 2) return true;
        if (run == 2 && (shufflable(a - 2, b - 1) || shufflable(a - 1, b - 1) || shufflable(a - 2, b + 1) ||
                         shufflable(a - 1, b + 1)))
          return true;
        if (run == 1 && a >= 2) {
          const std::optional<ReshuffleCell> other = at(a - 2, b);
          if (other && other->fronted && other->color == cell->color &&
              (shufflable(a - 1, b - 1) || shufflable(a - 1, b + 1)))
            return true;
        }
        if (run == 0 && a >= 2) {
          const std::optional<ReshuffleCell> other = at(a - 1, b);
          if (other && other->fronted && other->color == cell->color && shufflable(a - 2, b) &&
              (shufflable(a - 2, b - 1) || shufflable(a - 2, b + 1)))
            return true;
        }
      }
      run = 0;
    }
  }
  return false;
}

}  // namespace Harrowind::TQV::MatchThree
