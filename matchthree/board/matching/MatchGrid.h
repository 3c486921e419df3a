#pragma once
// The flat copy of the board's mid layer that the match check and the hint search read: every
// cell's kind, colour and flags, the fence lines folded into per-cell edge flags, and the cells of
// the last swap. The chunk search, the run counters, the shape rules and the hint search work on
// this copy alone, so they can be tested and timed without a live board and cost no virtual call
// per cell. Each reader fills what its search reads (MatchGridReader).
#include <cstddef>
#include <cstdint>
#include <vector>

#include "matchthree/board/cells/BoardEnums.h"
#include "matchthree/board/cells/CellVectors.h"
#include "matchthree/board/cells/TileCoordinate.h"

namespace Harrowind::TQV::MatchThree {

struct MatchCell {
  EBlockType block = EBlockType::None;
  EColorType color = EColorType::None;
  bool present = false;       // a mid-layer block stands here
  bool matchable = false;     // the block's IsNotAllowedUseToMatch is false
  bool hasFront = false;      // a front piece covers it
  bool powerTile = false;     // the match check asks it only on the two swap cells
  // Read for the match check.
  bool reserved = false;      // an alteration is reserved
  bool falling = false;
  bool delayedClear = false;  // flagged for the delayed-clear sweep
  // Read for the hint search.
  bool cleared = false;
  bool covered = false;
  bool hold = false;
  bool swappable = false;
  bool fenceRight = false;    // a fence line stands between this cell and (x + 1, y)
  bool fenceUp = false;       // a fence line stands between this cell and (x, y + 1)

  bool operator==(const MatchCell&) const = default;

  // Whether the block may join a chunk of its own kind and colour now.
  bool Joinable() const { return present && matchable && !reserved && !falling && !delayedClear; }
};

// What the pass that fills the free-cell keys (FreeCells.h) finds besides.
struct FreeCellScan {
  bool delayedClear = false;       // a block waits for the delayed-clear sweep
  bool delayedPowerTiles = false;  // a delayed gift box or spell book stands
  bool flowers = false;
  bool basket = false;
  bool matchShape = false;         // free cells hold a line of three or a 2 x 2 square
};

class MatchGrid {
 public:
  // Cells are held in one run, x outer; the shape masks of a chunk need one bit per row.
  static constexpr int32_t MaxSide = 32;

  int32_t gridX = 0;
  int32_t gridY = 0;
  // The travel controller holds both blocks of the last swap; the first selected one stands on
  // swapFirst, the one it was swapped with on swapSecond.
  bool travelFull = false;
  Vector2Int swapFirst;
  Vector2Int swapSecond;
  // Filled by a reader together with the cells (FreeCells.h), valid while keysFilled is set: the
  // match check takes them once, right after reading. Reset and copies of other grids leave none.
  std::vector<uint32_t> freeKeys;
  bool keysFilled = false;
  FreeCellScan freeScan;

  // Blank cells of the size, keeping the storage; sides above MaxSide are refused.
  void Reset(int32_t width, int32_t height);

  bool Contains(int32_t x, int32_t y) const { return x >= 0 && y >= 0 && x < gridX && y < gridY; }
  MatchCell& At(int32_t x, int32_t y) { return cells_[static_cast<size_t>(x * gridY + y)]; }
  const MatchCell& At(int32_t x, int32_t y) const { return cells_[static_cast<size_t>(x * gridY + y)]; }
  // The gridY cells of column x, y = 0 first, for the passes over every cell.
  MatchCell* Column(int32_t x) { return cells_.data() + static_cast<ptrdiff_t>(x) * gridY; }
  const MatchCell* Column(int32_t x) const { return cells_.data() + static_cast<ptrdiff_t>(x) * gridY; }

  // The length of the horizontal (vertical) run of blocks of the type and colour that may match,
  // through the centre, which counts without being tested. With a list, the centre and then the
  // run's cells, lower side nearest first, are appended unless already held.
  int32_t GetConsecutiveHoriCount(EBlockType tileType, EColorType tileColor, int32_t centerX, int32_t centerY,
                                  std::vector<TileCoordinate>* relevantBlocks) const {
    return CountRun(tileType, tileColor, centerX, centerY, 1, 0, relevantBlocks);
  }
  int32_t GetConsecutiveVertCount(EBlockType tileType, EColorType tileColor, int32_t centerX, int32_t centerY,
                                  std::vector<TileCoordinate>* relevantBlocks) const {
    return CountRun(tileType, tileColor, centerX, centerY, 0, 1, relevantBlocks);
  }

  // A fence line between two cells blocks their swap whichever end is stored first. Lines
  // between cells that are not neighbours, or off the grid, block nothing.
  void AddFence(Vector2Int a, Vector2Int b);
  bool FenceBetween(Vector2Int a, Vector2Int b) const;

 private:
  // Counts through the centre both ways along (dx, dy), the lower side first.
  int32_t CountRun(EBlockType tileType, EColorType tileColor, int32_t centerX, int32_t centerY, int32_t dx, int32_t dy,
                   std::vector<TileCoordinate>* relevantBlocks) const;
  bool ContinuesRun(EBlockType tileType, EColorType tileColor, int32_t x, int32_t y) const {
    const MatchCell& c = At(x, y);
    return c.present && c.matchable && c.block == tileType && c.color == tileColor;
  }

  std::vector<MatchCell> cells_;
};

}  // namespace Harrowind::TQV::MatchThree
