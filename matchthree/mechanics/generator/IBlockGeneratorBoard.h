#pragma once
// What the new-tile generator reads of its board: the live blocks of a kind and colour, and the
// board's regular blocks counted by kind and colour. The board implements it; the hint search's
// generator has no board.
#include <cstdint>

#include "matchthree/board/cells/BoardEnums.h"
#include "matchthree/board/cells/Grid2D.h"

namespace Harrowind::TQV::MatchThree {

// Counts indexed [block kind, colour]: 94 kinds by 8 colours.
using BlockColorCounts = Grid2D<int32_t>;

class IBlockGeneratorBoard {
 public:
  virtual ~IBlockGeneratorBoard() = default;

  // Blocks of the kind on the board, cleared ones that still carry it included; for a coloured
  // kind only those of the colour (any colour for None).
  virtual int32_t GetCountAlive(EBlockType type, EColorType color) const = 0;
  // Zeroes counts and counts every matchable mid block without front piece by kind and colour
  // (just-generated ones only when asked). Returns the largest count of the target kind (of all
  // kinds for None) and gives the first colour reaching it; None and 0 when nothing is counted.
  virtual int32_t GetBlockCounts(BlockColorCounts& counts, EColorType& color, bool includeJustGenerated,
                                 EBlockType targetType) const = 0;
};

}  // namespace Harrowind::TQV::MatchThree
