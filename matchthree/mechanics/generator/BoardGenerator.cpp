/*
 * Carries a refill from the board to the generation step and answers the step's questions on the
 * way. GenerateBlocks turns the new tiles into coordinates and passes them on with the level's
 * generator and this object; the step then calls back through the overrides, which read or change
 * the board. The generator is cached for one level and replaced by the first call to Generator
 * after activeLevel has changed. Forced pieces sit in the step instead, so a change of level
 * leaves them waiting.
 */
#include "matchthree/mechanics/generator/BoardGenerator.h"

#include "matchthree/board/IMatchThreeGame.h"
#include "matchthree/board/MatchThreeBoard.h"
#include "matchthree/board/blocks/BlockObject.h"
#include "matchthree/board/blocks/MatchThreeBlock.h"
#include "matchthree/board/catalogue/PuzzleBlockSettings.h"
#include "matchthree/board/level/LevelData.h"

namespace Harrowind::TQV::MatchThree {

BoardGenerator::BoardGenerator(MatchThreeBoard& board) : board_(board) {}

BlockGenerator& BoardGenerator::Generator() {
  // Before any level is set both pointers are null and equal, so the first test is what creates
  // the first generator. Levels are compared by pointer: editing rates inside the same level
  // triggers no rebuild.
  if (!generator_ || level_ != board_.activeLevel) {
    level_ = board_.activeLevel;
    if (level_) generator_ = std::make_unique<BlockGenerator>(this, level_->rates, &level_->victoryConditions);
    else generator_ = std::make_unique<BlockGenerator>(this, noRates_);
  }
  return *generator_;
}

EColorType BoardGenerator::RandomColor(EBlockType blockType, bool isConsiderMinimum) {
  return Generator().RandomColor(blockType, isConsiderMinimum);
}

// Being const, this cannot build the generator: the answer stays null until a call such as
// RandomColor has caught up with the level.
const std::vector<EColorType>* BoardGenerator::GetColorTypes(EBlockType blockType) const {
  // A generator of an older level answers for nothing.
  if (!generator_ || level_ != board_.activeLevel) return nullptr;
  return generator_->GetColorTypes(blockType);
}

void BoardGenerator::GenerateBlocks(std::vector<MatchThreeBlock*>& newBlocks) {
  // Every refill comes here: the cell list keeps its storage from call to call.
  std::vector<TileCoordinate> cells = std::move(cells_);
  cells.clear();
  cells.reserve(newBlocks.size());
  for (const MatchThreeBlock* block : newBlocks) {
    const BlockObject* cell = block != nullptr ? block->tilePos() : nullptr;
    if (cell != nullptr) cells.emplace_back(cell->x(), cell->y());
  }
  // The step works on coordinates and reaches the blocks again through Respawn and the other
  // callbacks, so the caller's list can be emptied first.
  newBlocks.clear();
  step_.GenerateBlocks(cells, Generator(), *this);
  cells.clear();
  cells_ = std::move(cells);
}

void BoardGenerator::AddForcedBlock(const PuzzlePiece& forcePiece, bool isAddSuffleCount) {
  step_.AddForcedBlock(forcePiece, isAddSuffleCount);
}

int32_t BoardGenerator::GetCountAlive(EBlockType type, EColorType color) const {
  return board_.GetCountAlive(type, color);
}

int32_t BoardGenerator::GetBlockCounts(BlockColorCounts& counts, EColorType& color, bool includeJustGenerated,
                                       EBlockType targetType) const {
  return board_.GetBlockCounts(counts, color, includeJustGenerated, targetType);
}

std::optional<PuzzlePiece> BoardGenerator::GetNextPatternPiece(int32_t column) {
  if (!board_.activeLevel) return std::nullopt;
  return board_.activeLevel->dropPattern.GetNextPiece(column, board_.gridY);
}

DynamicDifficulty::Method BoardGenerator::DifficultyMethod() const {
  return board_.difficultyHandler.Method;
}

void BoardGenerator::PrepareDifficulty(const std::vector<TileCoordinate>& newBlocks) {
  board_.difficultyHandler.Prepare(newBlocks);
}

PuzzlePiece BoardGenerator::FindQualityBlock(const PuzzlePiece& piece, const TileCoordinate& cell) {
  return board_.difficultyHandler.FindQualityBlock(piece, cell);
}

std::optional<std::vector<PuzzlePiece>> BoardGenerator::filteredDropPieces() const {
  const IMatchThreeGame* game = board_.Game();
  return board_.difficultyHandler.filteredDropPieces(game && game->IsEasyHelpDrops());
}

int32_t BoardGenerator::BasketCount() const { return board_.statistics.BlockTypeCount(EBlockType::Basket); }

const std::vector<EColorType>& BoardGenerator::SporeList() const { return board_.sporeList; }

int32_t BoardGenerator::PerMove() const { return board_.perMove; }

// The refill call uses up the waiting colour and raises perMove. The statistics must rise too,
// because BasketCount reads them and the next spore waits while a basket stands.
void BoardGenerator::OnBasketDropped() {
  board_.refill.OnBasketDropped();
  board_.statistics.IncBlockTypeCount(EBlockType::Basket);
}

// Without a level the answer is 0, which means no limit.
int32_t BoardGenerator::LevelPerMove() const { return board_.activeLevel ? board_.activeLevel->setting.perMove : 0; }

void BoardGenerator::Respawn(const TileCoordinate& cell, const PuzzlePiece& piece) {
  if (MatchThreeBlock* block = board_.GetBlock(cell)) block->Respawn(piece);
}

bool BoardGenerator::NeedsColor(const TileCoordinate& cell) const {
  const MatchThreeBlock* block = board_.GetBlock(cell);
  return block != nullptr && block->ColorType() == EColorType::None &&
         Levels::PuzzleBlockSettings::IsColorType(block->blockType());
}

void BoardGenerator::SetBlockColor(const TileCoordinate& cell, EColorType color) {
  if (MatchThreeBlock* block = board_.GetBlock(cell)) block->SetColorTypeValue(color);
}

}  // namespace Harrowind::TQV::MatchThree
