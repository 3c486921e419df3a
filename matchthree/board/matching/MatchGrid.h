#pragma once
// What match detection reads of the board, copied once per match check: every mid-layer cell's
// kind, colour and match flags, and the cells of the last swap. The chunk search, the run
// counters and the shape rules work on this copy alone, so they can be tested and timed without
// a live board and cost no virtual call per cell.
#include <cstdint>
#include <vector>

#include "matchthree/board/cells/BoardEnums.h"
#include "matchthree/board/cells/CellVectors.h"
#include "matchthree/board/cells/TileCoordinate.h"

namespace Harrowind::TQV::MatchThree {

struct MatchCell {
  EBlockType block = EBlockType::None;
  EColorType color = EColorType::None;
  bool present = false;         // a mid-layer block stands here
  bool allowedToMatch = false;  // the block's IsNotAllowedUseToMatch is false
  bool reserved = false;        // an alteration is reserved
  bool falling = false;
  bool delayedClear = false;    // flagged for the delayed-clear sweep
  bool hasFront = false;        // a front piece covers it
  bool powerTile = false;       // only read, and so only needed, on the two swap cells

  // Whether the block may join a chunk of its own kind and colour now.
  bool Joinable() const { return present && allowedToMatch && !reserved && !falling && !delayedClear; }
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

  // Blank cells of the size, keeping the storage; sides above MaxSide are refused.
  void Reset(int32_t width, int32_t height);

  bool Contains(int32_t x, int32_t y) const { return x >= 0 && y >= 0 && x < gridX && y < gridY; }
  MatchCell& At(int32_t x, int32_t y) { return cells_[static_cast<size_t>(x * gridY + y)]; }
  const MatchCell& At(int32_t x, int32_t y) const { return cells_[static_cast<size_t>(x * gridY + y)]; }

  // The length of the horizontal (vertical) run of blocks of the type and colour that may match,
  // through the centre, which counts without being tested. With a list, the centre and then the
  // run's cells, lower side nearest first, are appended unless already held.
  int32_t GetConsecutiveHoriCount(EBlockType tileType, EColorType tileColor, int32_t centerX, int32_t centerY,
                                  std::vector<TileCoordinate>* relevantBlocks) const;
  int32_t GetConsecutiveVertCount(EBlockType tileType, EColorType tileColor, int32_t centerX, int32_t centerY,
                                  std::vector<TileCoordinate>* relevantBlocks) const;

 private:
  bool ContinuesRun(EBlockType tileType, EColorType tileColor, int32_t x, int32_t y) const {
    const MatchCell& c = At(x, y);
    return c.present && c.allowedToMatch && c.block == tileType && c.color == tileColor;
  }

  std::vector<MatchCell> cells_;
};

}  // namespace Harrowind::TQV::MatchThree
