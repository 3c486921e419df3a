#pragma once
// The board's generation step: fills the new cells of a fall with pieces, in order: queued forced
// pieces first, then regular tiles of the board's most common colour until it has three, then a
// basket from a waiting spore, and otherwise the generator's pick steered by the dynamic
// difficulty. It keeps the forced-piece queue; the spores and the baskets dropped this move are
// the board's.
#include <cstdint>
#include <vector>

#include "matchthree/board/cells/PuzzlePiece.h"
#include "matchthree/board/cells/TileCoordinate.h"
#include "matchthree/mechanics/generator/BlockGenerator.h"
#include "matchthree/mechanics/generator/IGenerateBlocksBoard.h"

namespace Harrowind::TQV::MatchThree {

class BlockGenerationStep {
 public:
  // Pieces to drop next, in order.
  std::vector<PuzzlePiece> forcedBlocks;
  // While above 0 the new cells are still shuffled although forced pieces wait.
  int32_t forcedShuffleCount = 0;

  void AddForcedBlock(const PuzzlePiece& forcePiece, bool isAddSuffleCount);
  void ClearForcedBlock() { forcedBlocks.clear(); }

  // Fills every new cell and empties the list.
  void GenerateBlocks(std::vector<TileCoordinate>& newBlocks, BlockGenerator& generator, IGenerateBlocksBoard& board);

 private:
  BlockColorCounts counts_{BlockGenerator::KindCount, BlockGenerator::ColorCount};
};

}  // namespace Harrowind::TQV::MatchThree
