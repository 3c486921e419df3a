#pragma once
// The area shapes of the bomb-like power-tile effects and the fetch of the mid-layer blocks a
// shape covers around a centre cell, looked up by effect type; and the cutting of a level's
// middle layer into chunks of connected cells of one block type and colour, which the level
// build uses to link multi-cell tiles.
#include <cstdint>
#include <functional>
#include <map>
#include <vector>

#include "matchthree/board/cells/TileCoordinate.h"
#include "matchthree/board/match/PuzzleChunk.h"
#include "matchthree/board/patterns/AreaPattern.h"
#include "tuning/sheets/EPowerTileEffectType.h"

namespace Harrowind::TQV::MatchThree {

class LevelData;
class MatchThreeBlock;
class MatchThreeBoard;

class MatchBlocksPatternHelper {
 public:
  using MethodFetchBlock = std::function<std::vector<MatchThreeBlock*>(const MatchThreeBoard&, const TileCoordinate&)>;

  MatchBlocksPatternHelper() = delete;

  // clang-format off
  static constexpr AreaPattern BoxPattern{3, 3, {
      1, 1, 1,
      1, 1, 1,
      1, 1, 1}};
  static constexpr AreaPattern BigBoxPattern{5, 5, {
      1, 1, 1, 1, 1,
      1, 1, 1, 1, 1,
      1, 1, 1, 1, 1,
      1, 1, 1, 1, 1,
      1, 1, 1, 1, 1}};
  static constexpr AreaPattern circlePattern{5, 5, {
      0, 1, 1, 1, 0,
      1, 1, 1, 1, 1,
      1, 1, 1, 1, 1,
      1, 1, 1, 1, 1,
      0, 1, 1, 1, 0}};
  static constexpr AreaPattern bigCirclePattern{7, 7, {
      0, 0, 1, 1, 1, 0, 0,
      0, 1, 1, 1, 1, 1, 0,
      1, 1, 1, 1, 1, 1, 1,
      1, 1, 1, 1, 1, 1, 1,
      1, 1, 1, 1, 1, 1, 1,
      0, 1, 1, 1, 1, 1, 0,
      0, 0, 1, 1, 1, 0, 0}};
  static constexpr AreaPattern heartPattern{6, 7, {
      0, 1, 1, 0, 1, 1, 0,
      1, 1, 1, 1, 1, 1, 1,
      1, 1, 1, 1, 1, 1, 1,
      0, 1, 1, 1, 1, 1, 0,
      0, 0, 1, 1, 1, 0, 0,
      0, 0, 0, 1, 0, 0, 0}};
  static constexpr AreaPattern bigHeartPattern{8, 9, {
      0, 1, 1, 1, 0, 1, 1, 1, 0,
      1, 1, 1, 1, 1, 1, 1, 1, 1,
      1, 1, 1, 1, 1, 1, 1, 1, 1,
      1, 1, 1, 1, 1, 1, 1, 1, 1,
      0, 1, 1, 1, 1, 1, 1, 1, 0,
      0, 0, 1, 1, 1, 1, 1, 0, 0,
      0, 0, 0, 1, 1, 1, 0, 0, 0,
      0, 0, 0, 0, 1, 0, 0, 0, 0}};
  static constexpr AreaPattern CrossShapePattern{3, 3, {
      0, 1, 0,
      1, 1, 1,
      0, 1, 0}};
  // clang-format on

  // The fetch of an area effect, or an empty operation for an effect without an area shape.
  static MethodFetchBlock FindMethod(EPowerTileEffectType effectType);

  static std::vector<MatchThreeBlock*> FetchBlocksBoxArea(const MatchThreeBoard& board, const TileCoordinate& pos);
  static std::vector<MatchThreeBlock*> FetchBlocksBigBoxbArea(const MatchThreeBoard& board, const TileCoordinate& pos);
  static std::vector<MatchThreeBlock*> FetchBlocksCircleBombArea(const MatchThreeBoard& board,
                                                                 const TileCoordinate& pos);
  static std::vector<MatchThreeBlock*> FetchBlocksBigCircleBombArea(const MatchThreeBoard& board,
                                                                    const TileCoordinate& pos);
  static std::vector<MatchThreeBlock*> FetchBlocksHeartBombArea(const MatchThreeBoard& board,
                                                                const TileCoordinate& pos);
  static std::vector<MatchThreeBlock*> FetchBlocksBigHeartBombArea(const MatchThreeBoard& board,
                                                                   const TileCoordinate& pos);
  static std::vector<MatchThreeBlock*> FetchBlocksCrossShape(const MatchThreeBoard& board, const TileCoordinate& pos);

  // The board cells of a gridX x gridY board that the pattern covers around pos, by x and, within
  // a column, by y. Row 0 of the pattern lies on the highest y.
  static std::vector<TileCoordinate> CoveredCells(const TileCoordinate& pos, const AreaPattern& pattern, int32_t gridX,
                                                  int32_t gridY);
  // The same cells handed to `visit` in the same order, without a list: a bomb's blast looks them
  // up many times a cascade.
  template <typename Visit>
  static void ForEachCoveredCell(const TileCoordinate& pos, const AreaPattern& pattern, int32_t gridX, int32_t gridY,
                                 Visit&& visit) {
    const int32_t rows = pattern.Rows();
    const int32_t columns = pattern.Columns();
    for (int32_t i = 0; i < columns; ++i) {
      for (int32_t j = 0; j < rows; ++j) {
        if (!pattern.IsCovered(rows - 1 - j, i)) continue;
        // The halves are taken the other way round (rows for x, columns for y); every shape in use
        // has equal halves, so each lands centred as drawn.
        const int32_t x = pos.x() + i - rows / 2;
        const int32_t y = pos.y() + j - columns / 2;
        if (x < 0 || y < 0 || x >= gridX || y >= gridY) continue;
        visit(TileCoordinate(x, y));
      }
    }
  }
  // The area FindMethod's fetch covers for the effect, or null when it has none.
  static const AreaPattern* FindPattern(EPowerTileEffectType effectType);
  // The mid-layer blocks standing on the covered cells, in the same order; empty cells are skipped.
  static std::vector<MatchThreeBlock*> FetchBlocksByPattern(const MatchThreeBoard& board, const TileCoordinate& pos,
                                                            const AreaPattern& pattern);

  // The chunks of the level's middle layer, in the order their first cells are met scanning x
  // outer, y inner. Cells holding the all-zero piece belong to no chunk.
  static std::vector<PuzzleChunk> AnalysisChunk(const LevelData& levelData);
  // Grows the chunk from node over edge neighbours of the chunk's type and colour, depth first in
  // the order left, up, right, down, recording each added cell in history by its hash code.
  // False when node is already in history or does not belong to the chunk.
  static bool RecursiveSearchNode(const LevelData& levelData, PuzzleChunk& chunk, const TileCoordinate& node,
                                  std::map<int32_t, TileCoordinate>& history);
};

}  // namespace Harrowind::TQV::MatchThree
