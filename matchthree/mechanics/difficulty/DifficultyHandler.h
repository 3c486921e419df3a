#pragma once
// The board's part of the dynamic difficulty: the method that steers new tiles. Harder recolours a
// new regular tile that would make a ready line of three (keeping a colour grid of the settled
// tiles and of the tiles placed in the same step); Pattern takes colours from the drop-pattern set;
// in easy mode each new cell misses one random drop kind while help drops apply.
#include <optional>
#include <vector>

#include "matchthree/board/cells/Grid2D.h"
#include "matchthree/board/cells/TileCoordinate.h"
#include "matchthree/mechanics/difficulty/IDifficultyBoard.h"
#include "tuning/tables/DynamicDifficulty.h"

namespace Harrowind::TQV::MatchThree {

class DifficultyHandler {
 public:
  static constexpr const char* DropPatternSetFile = "DropPatternSet.json";

  explicit DifficultyHandler(IDifficultyBoard& board) : board(board) {}

  IDifficultyBoard& board;
  Grid2D<EColorType> colorGrid;
  std::optional<std::vector<PuzzleRate>> rates;
  DynamicDifficulty::Method Method = DynamicDifficulty::Method::None;

  void SetDynamicDifficulty(DynamicDifficulty::Method method);
  // Harder only: the colour grid of the settled regular tiles before a generation step.
  void Prepare(const std::vector<TileCoordinate>& newBlocks);
  // Harder only: the piece recoloured so that it makes no ready line; other methods keep it.
  PuzzlePiece FindQualityBlock(const PuzzlePiece& tempBlock, const TileCoordinate& newBlock);
  // The one drop kind a new cell misses under easy help (at most one piece).
  std::vector<PuzzlePiece> GetExcludBlocks();
  // The generation step's exclusion: GetExcludBlocks while easy help drops apply, else nothing.
  std::optional<std::vector<PuzzlePiece>> filteredDropPieces(bool easyHelpActive = false);

  int32_t GetConsecutiveHoriCount(EColorType color, int32_t x, int32_t y) const;
  int32_t GetConsecutiveVertCount(EColorType color, int32_t x, int32_t y) const;
  void ResetGrid();

 private:
  bool InGrid(int32_t x, int32_t y) const { return x >= 0 && y >= 0 && x < colorGrid.Width() && y < colorGrid.Height(); }
  void EnsureGrid();
};

}  // namespace Harrowind::TQV::MatchThree
