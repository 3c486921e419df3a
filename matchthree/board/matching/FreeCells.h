#pragma once
// The free-cell keys the match check's chunk search starts from, and what the same pass over the
// cells finds besides: for each cell that may join a chunk its kind and colour as one number,
// 0 for any other cell and for the one-cell border around the board (columns x outer, each
// gridY + 2 long). The live board's reader fills them as it copies the cells, so that the check
// passes over the board once; a grid filled by other means is passed over by the check itself.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "matchthree/board/matching/BlockKinds.h"
#include "matchthree/board/matching/MatchGrid.h"

namespace Harrowind::TQV::MatchThree {

// Fills the keys cell by cell, each column from y = 0, the columns from x = 0.
class FreeCellKeys {
 public:
  FreeCellKeys(std::vector<uint32_t>& keys, int32_t gridX, int32_t gridY)
      : stride_(static_cast<ptrdiff_t>(gridY) + 2) {
    keys.assign(static_cast<size_t>((static_cast<ptrdiff_t>(gridX) + 2) * stride_), 0u);
    keys_ = keys.data();
  }

  static uint32_t KeyOf(EBlockType block, EColorType color) {
    return 0x10000u | static_cast<uint32_t>(block) << 8 | static_cast<uint32_t>(color);
  }

  // A cell with a block; kind is BlockKinds::Of its block.
  void Add(int32_t x, int32_t y, const MatchCell& cell, uint8_t kind) {
    Add(x, y, cell.block, cell.color, cell.matchable & !cell.reserved & !cell.falling & !cell.delayedClear,
        cell.delayedClear, kind);
  }
  // The same from the cell's fields: joinable as MatchCell::Joinable. The flags are gathered
  // bitwise: every cell is read whatever the answers, and a branch per flag would cost more than
  // the reads.
  void Add(int32_t x, int32_t y, EBlockType block, EColorType color, bool joinable, bool delayedClear, uint8_t kind) {
    kinds_ |= kind;
    delayedClear_ |= delayedClear;
    if (!joinable) return;
    const uint32_t key = KeyOf(block, color);
    uint32_t* k = keys_ + (static_cast<ptrdiff_t>(x) + 1) * stride_ + y + 1;
    *k = key;
    // A chunk qualifies by a run of three in a row or column, or a 2 x 2 square: both are made of
    // neighbouring cells of one key, so they can be told from the keys alone. Each shape is found
    // from its highest cell, whose lower neighbours are filled already. The border is 0: a cell
    // two steps back is read only past a like neighbour, so nothing is read past the border.
    const ptrdiff_t s = stride_;
    const bool down = k[-1] == key;
    const bool left = k[-s] == key;
    matchShape_ |= (down && k[-2] == key) || (left && k[-2 * s] == key) || (down && left && k[-s - 1] == key);
  }

  FreeCellScan Scan() const {
    return {delayedClear_, (kinds_ & BlockKinds::kDelayedPowerTile) != 0, (kinds_ & BlockKinds::kFlowers) != 0,
            (kinds_ & BlockKinds::kBasket) != 0, matchShape_};
  }

 private:
  ptrdiff_t stride_;
  uint32_t* keys_;
  uint32_t kinds_ = 0;
  bool delayedClear_ = false;
  bool matchShape_ = false;
};

}  // namespace Harrowind::TQV::MatchThree
