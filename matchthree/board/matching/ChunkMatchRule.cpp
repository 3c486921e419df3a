/*
 * Sorts a chunk into a power move by its row and column extent, testing the larger shapes first
 * because a big chunk also meets the looser conditions further down.
 */
#include "matchthree/board/matching/ChunkMatchRule.h"

#include <algorithm>

#include "matchthree/board/matching/MatchChunk.h"
#include "matchthree/board/matching/MatchGrid.h"

namespace Harrowind::TQV::MatchThree {

bool ChunkMatchRule::Qualifies(const MatchChunk& chunk) {
  return chunk.IncludeSquare || chunk.largest.x >= 3 || chunk.largest.y >= 3;
}

PowerMove ChunkMatchRule::Decide(MatchChunk& chunk, const MatchGrid& board, std::vector<TileCoordinate>& cells,
                                 std::vector<TileCoordinate>& longer) {
  cells.clear();
  longer.clear();
  const LinkedTileCoordinate* centre = chunk.centralNode();
  // None with an empty cell list; a plain match also returns None but with its run in the list.
  if (!centre) return PowerMove::None;
  const std::vector<TileCoordinate>& match = chunk.RetrieveMatch(board);
  const Vector2Int size = chunk.Size(chunk.centralIndex());
  const int32_t h = size.x, v = size.y;
  const auto n = static_cast<int32_t>(match.size());

  // Equal extents take the column.
  if (v < h)
    board.GetConsecutiveHoriCount(chunk.block, chunk.color, centre->x(), centre->y(), &longer);
  else
    board.GetConsecutiveVertCount(chunk.block, chunk.color, centre->x(), centre->y(), &longer);

  const int32_t greater = std::max(h, v), smaller = std::min(h, v);
  if (n >= 6 && greater >= 5 && smaller >= 3) {
    cells = match;
    return PowerMove::SixorMoreIntersection;
  }
  // An L of h = 3, v = 3 has 5 cells and lands here, as does a straight run of five.
  if (n >= 5 && (v >= 5 || h >= 5 || (h >= 3 && v >= 3))) {
    cells = match;
    return PowerMove::FiveIntersection;
  }
  // With h = 4, v = 2 only the row is handed on, not the cells beside it.
  if (h >= 4 || v >= 4) {
    cells = longer;
    return v >= 4 ? PowerMove::FourPerColumn : PowerMove::FourPerRow;
  }
  if (h >= 2 && v >= 2) {
    int32_t wide = 0;
    for (size_t i = 0; i < chunk.nodes.size(); ++i)
      if (chunk.Weight(static_cast<int32_t>(i)) >= 2) ++wide;
    if (wide >= 4) {
      cells.assign(chunk.nodes.begin(), chunk.nodes.end());
      return PowerMove::FourSquare;
    }
  }
  cells = longer;
  return PowerMove::None;
}

}  // namespace Harrowind::TQV::MatchThree
