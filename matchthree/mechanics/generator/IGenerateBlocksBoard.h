#pragma once
// What the board's generation step needs of the board beyond the generator's reads: the
// difficulty handler's hooks, the drop pattern, the spores waiting to drop as baskets with the
// basket counts and per-move cap, and the respawn of a new cell with its piece. The board
// implements it and keeps the spores and the move's basket count: its recount fills them.
#include <cstdint>
#include <optional>
#include <vector>

#include "matchthree/board/cells/PuzzlePiece.h"
#include "matchthree/board/cells/TileCoordinate.h"
#include "matchthree/mechanics/generator/IBlockGeneratorBoard.h"
#include "tuning/tables/DynamicDifficulty.h"

namespace Harrowind::TQV::MatchThree {

class IGenerateBlocksBoard : public IBlockGeneratorBoard {
 public:
  // The dynamic-difficulty method in force (None when no method is active).
  virtual DynamicDifficulty::Method DifficultyMethod() const = 0;
  // The difficulty handler's Prepare over the new cells.
  virtual void PrepareDifficulty(const std::vector<TileCoordinate>& newBlocks) = 0;
  // The difficulty handler's FindQualityBlock: the piece to drop instead of a regular tile.
  virtual PuzzlePiece FindQualityBlock(const PuzzlePiece& piece, const TileCoordinate& cell) = 0;
  // The drop pattern's next piece for the column, or nothing.
  virtual std::optional<PuzzlePiece> GetNextPatternPiece(int32_t column) = 0;
  // The difficulty handler's excluded drop pieces while help drops apply, else nothing.
  virtual std::optional<std::vector<PuzzlePiece>> filteredDropPieces() const = 0;
  // Baskets on the board, as the statistics count them.
  virtual int32_t BasketCount() const = 0;
  // Colours of baskets waiting to drop, the next first.
  virtual const std::vector<EColorType>& SporeList() const = 0;
  // Baskets dropped in the current move.
  virtual int32_t PerMove() const = 0;
  // A basket of the first waiting colour was dropped: that colour leaves the list, and the
  // board's and the move's basket counts grow by one.
  virtual void OnBasketDropped() = 0;
  // The level setting's most baskets per move; 0 for no limit.
  virtual int32_t LevelPerMove() const = 0;
  // The new cell takes the piece.
  virtual void Respawn(const TileCoordinate& cell, const PuzzlePiece& piece) = 0;
  // Whether the cell's block has colour None although its kind takes a colour.
  virtual bool NeedsColor(const TileCoordinate& cell) const = 0;
  virtual void SetBlockColor(const TileCoordinate& cell, EColorType color) = 0;
};

}  // namespace Harrowind::TQV::MatchThree
