#pragma once
// What the hint search reads of a board, copied into one flat run of cells with the fence lines
// folded into per-cell edge flags. The search works on this copy alone, so it costs no virtual
// call per cell, and tests, benchmarks and the reshuffle can fill it without a live board.
#include <cstdint>
#include <vector>

#include "matchthree/board/cells/BoardEnums.h"
#include "matchthree/board/cells/CellVectors.h"

namespace Harrowind::TQV::MatchThree {

struct HintCell {
  EBlockType block = EBlockType::None;
  EColorType color = EColorType::None;
  bool present = false;    // a mid-layer block stands here
  bool cleared = false;
  bool covered = false;
  bool hasFront = false;   // a front piece sits on the block
  bool powerTile = false;
  bool hold = false;
  bool matchable = false;
  bool swappable = false;
  bool fenceRight = false; // a fence line stands between this cell and (x + 1, y)
  bool fenceUp = false;    // a fence line stands between this cell and (x, y + 1)
};

class HintGrid {
 public:
  static constexpr int32_t MaxSide = 32;

  int32_t gridX = 0;
  int32_t gridY = 0;

  // Blank cells of the size, keeping the storage; sides outside 0..MaxSide are clamped.
  void Reset(int32_t width, int32_t height);

  bool Contains(int32_t x, int32_t y) const { return x >= 0 && y >= 0 && x < gridX && y < gridY; }
  HintCell& At(int32_t x, int32_t y) { return cells_[static_cast<size_t>(x * gridY + y)]; }
  const HintCell& At(int32_t x, int32_t y) const { return cells_[static_cast<size_t>(x * gridY + y)]; }

  // A fence line between two cells blocks their swap whichever end is stored first. Lines
  // between cells that are not neighbours, or off the grid, block nothing.
  void AddFence(Vector2Int a, Vector2Int b);
  bool FenceBetween(Vector2Int a, Vector2Int b) const;

 private:
  std::vector<HintCell> cells_;
};

}  // namespace Harrowind::TQV::MatchThree
