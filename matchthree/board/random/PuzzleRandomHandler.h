#pragma once
// Places a level's random pieces on random free cells when the level is loaded for play, so that
// one level file starts with those pieces in different places. It marks what the level already
// occupies per board layer, then puts each copy of each random piece on a free spot of its layer
// and writes it into the level's layer grid. It lives only for its constructor's work.
#include <array>
#include <cstdint>

#include "matchthree/board/catalogue/LevelDesignerSetting.h"
#include "matchthree/board/cells/BoardEnums.h"
#include "matchthree/board/cells/Grid2D.h"
#include "matchthree/board/cells/PuzzlePiece.h"
#include "matchthree/board/cells/TileCoordinate.h"
#include "matchthree/board/level/LevelData.h"

namespace Harrowind::TQV::MatchThree {

class PuzzleRandomHandler {
 public:
  // Hidden to Cover.
  static constexpr int32_t LayerCount = 6;

  PuzzleRandomHandler(LevelData& level, const Levels::LevelDesignerSetting& setting);
  PuzzleRandomHandler(const PuzzleRandomHandler&) = delete;
  PuzzleRandomHandler& operator=(const PuzzleRandomHandler&) = delete;

  void PutBlockFlag(EBlockLayer layer, int32_t x, int32_t y, bool flag);
  // Marks every cell the piece covers, by its size and tag.
  void PutBlockFlag(EBlockLayer layer, int32_t x, int32_t y, const PuzzlePiece& piece);
  bool IsBlockFlag(EBlockLayer layer, int32_t x, int32_t y) const;
  // A random anchor whose whole footprint lies on the level and is free in the layer.
  bool FindRandomSpot(EBlockLayer layer, Vector2Int size, ETagType tag, TileCoordinate& spot) const;
  // True when none of the cells that a piece of that size and tag anchored at (x, y) covers is
  // marked; cells outside the level count as free.
  bool CheckArea(int32_t x, int32_t y, Vector2Int size, ETagType tag, EBlockLayer layer) const;

  const std::array<Grid2D<uint8_t>, LayerCount>& boards() const { return boards_; }

 private:
  void PrepareBoard();
  void PutRandomPuzzles();
  void PutRandomPuzzle(const PuzzleRandom& entry);
  void MarkAllLayers(int32_t x, int32_t y);
  bool InLevel(int32_t x, int32_t y) const { return x >= 0 && y >= 0 && x < width_ && y < height_; }

  LevelData& levelData;
  const Levels::LevelDesignerSetting& designerSetting;
  int32_t width_ = 0;
  int32_t height_ = 0;
  std::array<Grid2D<uint8_t>, LayerCount> boards_;
};

}  // namespace Harrowind::TQV::MatchThree
