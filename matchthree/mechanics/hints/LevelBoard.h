#pragma once
// A working copy of a level's middle layer for the build of the starting tiles: every uncoloured
// cell of a coloured kind gets a colour from the level's drop rates that starts no connected group
// of three where some colour can avoid it. Each copy colours afresh.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "matchthree/board/cells/Grid2D.h"
#include "matchthree/board/cells/PuzzlePiece.h"
#include "matchthree/board/level/LevelRecords.h"
#include "matchthree/board/match/LinkedTileCoordinate.h"
#include "matchthree/mechanics/generator/BlockGenerator.h"

namespace Harrowind::TQV::MatchThree {

class LevelData;

// One cell of the copy with its piece.
class TileInfo : public LinkedTileCoordinate {
 public:
  PuzzlePiece piece;

  explicit TileInfo(const TileCoordinate& cell) : LinkedTileCoordinate(cell) {}
  TileInfo(int32_t x, int32_t y) : LinkedTileCoordinate(x, y) {}

  std::string ToString() const;
};

class LevelBoard {
 public:
  int32_t xSize = 0;
  int32_t ySize = 0;
  Grid2D<TileInfo> blocks;

  explicit LevelBoard(const LevelData& level);
  LevelBoard(const LevelBoard&) = delete;
  LevelBoard& operator=(const LevelBoard&) = delete;

  // The generator over the level's rates (no board, no objectives): the colours of each kind.
  BlockGenerator& blockGenerator() { return *blockGenerator_; }

  // Blank cells of the size.
  void Reset(int32_t width, int32_t height);
  bool isRangeGrid(int32_t x, int32_t y) const { return x >= 0 && y >= 0 && x < xSize && y < ySize; }
  // Colours every cell of a listed kind whose colour is None, columns outer.
  void Makeup(const std::vector<EBlockType>& coloredTypes);
  // The cells 4-connected to (x, y) whose piece has the piece's kind and colour, (x, y) included;
  // keyList holds the keys x + 100 y already visited.
  int32_t RecursiveCount(int32_t x, int32_t y, const PuzzlePiece& piece, std::vector<int32_t>& keyList) const;

  // The filled pieces [x, y].
  Grid2D<PuzzlePiece> Pieces() const;

 private:
  // The generator keeps a reference to its rates: these are the copy's own.
  std::vector<PuzzleRate> rates_;
  std::unique_ptr<BlockGenerator> blockGenerator_;
};

}  // namespace Harrowind::TQV::MatchThree
