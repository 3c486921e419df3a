/*
 * Answers the difficulty handler's questions from the live board, keeping no copy of its state, so
 * each call sees the level and generator of that moment. Without a level or a generator the rates
 * are the empty none_ list.
 */
#include "matchthree/mechanics/difficulty/BoardDifficulty.h"

#include "matchthree/board/MatchThreeBoard.h"
#include "matchthree/board/blocks/MatchThreeBlock.h"
#include "matchthree/board/level/LevelData.h"
#include "matchthree/mechanics/generator/BoardGenerator.h"

namespace Harrowind::TQV::MatchThree {

int32_t BoardDifficulty::Width() const { return board_.gridX; }
int32_t BoardDifficulty::Height() const { return board_.gridY; }

std::optional<EColorType> BoardDifficulty::SettledRegularColor(int32_t x, int32_t y) const {
  // The size is tested before the grid is read; a cell outside it counts as no gap and goes on to
  // the block lookup.
  if (board_.propertiesGrid.Width() > x && board_.propertiesGrid.Height() > y && board_.propertiesGrid(x, y).Has(EGridType::Gap))
    return std::nullopt;
  const MatchThreeBlock* block = board_.GetBlock(x, y);
  if (!block || block->cleared() || block->justGenerated || block->blockType() != EBlockType::RegularTile) return std::nullopt;
  return block->ColorType();
}

// The reference points into the active level, so a caller that needs the rates for longer must
// copy them.
const std::vector<PuzzleRate>& BoardDifficulty::LevelDropRates() const {
  return board_.activeLevel ? board_.activeLevel->rates : none_;
}

const std::vector<PuzzleRate>& BoardDifficulty::GeneratorRates() const {
  return board_.blockGenerator ? board_.blockGenerator->Generator().Data().list() : none_;
}

std::vector<PuzzlePiece> BoardDifficulty::VictoryDropPieces() const { return board_.victoryDropPieces; }

void BoardDifficulty::LoadDropPatternSet(const std::string& fileName) {
  if (board_.activeLevel) board_.activeLevel->dropPattern.LoadJson(fileName);
}

}  // namespace Harrowind::TQV::MatchThree
