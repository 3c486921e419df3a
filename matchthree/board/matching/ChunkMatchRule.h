#pragma once
// The shape rules of an ordinary match: which chunks match at all, and for a matching chunk with
// its centre chosen, the power move it makes and the cells it clears. Pure: it reads only the
// chunk and the copied board, so the shape table can be checked case by case.
#include <vector>

#include "matchthree/board/cells/TileCoordinate.h"
#include "matchthree/board/matching/PowerMove.h"

namespace Harrowind::TQV::MatchThree {

class MatchChunk;
class MatchGrid;

class ChunkMatchRule {
 public:
  ChunkMatchRule() = delete;

  // A square, or a row or column value of 3 or more (after Analysis).
  static bool Qualifies(const MatchChunk& chunk);
  // For a chunk with a centre: fills its match list and returns the power move, with the cells
  // the match hands on in `cells` (replaced). `longer` is working space for the longer run.
  static PowerMove Decide(MatchChunk& chunk, const MatchGrid& board, std::vector<TileCoordinate>& cells,
                          std::vector<TileCoordinate>& longer);
};

}  // namespace Harrowind::TQV::MatchThree
