#pragma once
// The board's new-tile generator (its blockGenerator): a BlockGenerator over the active level's drop
// rates and goals, and the refill's generation step with its forced pieces. To the generation step
// it shows the board (IGenerateBlocksBoard): the board's difficulty hooks, the level's drop
// pattern, the board's spores and basket counts, and the respawn of a new tile with its piece. It
// follows the board's active level, building the generator anew when the level changes.
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "matchthree/mechanics/generator/BlockGenerationStep.h"
#include "matchthree/mechanics/generator/BlockGenerator.h"
#include "matchthree/mechanics/generator/IGenerateBlocksBoard.h"

namespace Harrowind::TQV::MatchThree {

class LevelData;
class MatchThreeBlock;
class MatchThreeBoard;

class BoardGenerator : public IGenerateBlocksBoard {
 public:
  // The board owns the generator and outlives it.
  explicit BoardGenerator(MatchThreeBoard& board);

  EColorType RandomColor(EBlockType blockType, bool isConsiderMinimum);
  // Nothing for a kind without rates.
  const std::vector<EColorType>* GetColorTypes(EBlockType blockType) const;
  // Gives the new tiles of a refill their pieces; empties the list.
  void GenerateBlocks(std::vector<MatchThreeBlock*>& newBlocks);
  void AddForcedBlock(const PuzzlePiece& forcePiece, bool isAddSuffleCount);
  void ClearForcedBlock() { step_.ClearForcedBlock(); }
  int32_t ForcedBlockCount() const { return static_cast<int32_t>(step_.forcedBlocks.size()); }

  // IGenerateBlocksBoard
  int32_t GetCountAlive(EBlockType type, EColorType color) const override;
  int32_t GetBlockCounts(BlockColorCounts& counts, EColorType& color, bool includeJustGenerated,
                         EBlockType targetType) const override;
  DynamicDifficulty::Method DifficultyMethod() const override;
  void PrepareDifficulty(const std::vector<TileCoordinate>& newBlocks) override;
  PuzzlePiece FindQualityBlock(const PuzzlePiece& piece, const TileCoordinate& cell) override;
  std::optional<PuzzlePiece> GetNextPatternPiece(int32_t column) override;
  std::optional<std::vector<PuzzlePiece>> filteredDropPieces() const override;
  int32_t BasketCount() const override;
  const std::vector<EColorType>& SporeList() const override;
  int32_t PerMove() const override;
  void OnBasketDropped() override;
  int32_t LevelPerMove() const override;
  void Respawn(const TileCoordinate& cell, const PuzzlePiece& piece) override;
  bool NeedsColor(const TileCoordinate& cell) const override;
  void SetBlockColor(const TileCoordinate& cell, EColorType color) override;

  // The generator of the board's active level; made on first use.
  BlockGenerator& Generator();
  const BlockGenerationStep& Step() const { return step_; }

 private:
  MatchThreeBoard& board_;
  // The level whose rates the generator reads; held so they outlive it.
  std::shared_ptr<LevelData> level_;
  std::vector<PuzzleRate> noRates_;
  std::unique_ptr<BlockGenerator> generator_;
  BlockGenerationStep step_;
  std::vector<TileCoordinate> cells_;
};

}  // namespace Harrowind::TQV::MatchThree
