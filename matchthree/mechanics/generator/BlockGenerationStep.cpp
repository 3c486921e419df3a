/*
 * Turns a list of new cells into Respawn calls on the board, one cell at a time. GenerateBlocks
 * first settles the cell order, lets the board prepare its difficulty and counts the regular
 * tiles, then takes the first source that applies to each cell. forcedBlocks and
 * forcedShuffleCount carry over between calls, so pieces left over wait for the next fall.
 */
#include "matchthree/mechanics/generator/BlockGenerationStep.h"

#include <array>
#include <fmt/format.h>

#include "foundation/data/ListUtils.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Random.h"
#include "platform/system/EnumNames.h"

namespace Harrowind::TQV::MatchThree {
namespace {

PuzzlePiece PlainPiece(EBlockType type, EColorType color) { return PuzzlePiece(type, 0, color, ETagType::None, 0, 0); }

}  // namespace

void BlockGenerationStep::AddForcedBlock(const PuzzlePiece& forcePiece, bool isAddSuffleCount) {
  forcedBlocks.push_back(forcePiece);
  if (isAddSuffleCount) ++forcedShuffleCount;
}

void BlockGenerationStep::GenerateBlocks(std::vector<TileCoordinate>& newBlocks, BlockGenerator& generator,
                                         IGenerateBlocksBoard& board) {
  if (newBlocks.empty()) return;

  const DynamicDifficulty::Method method = board.DifficultyMethod();
  // Forced pieces land in the order the fall produced the cells, and so do difficulty drops.
  if ((forcedBlocks.empty() || forcedShuffleCount > 0) && method == DynamicDifficulty::Method::None)
    ListUtils::Shuffle(newBlocks);

  board.PrepareDifficulty(newBlocks);

  EColorType c = EColorType::None;
  // m is the highest count of one regular colour. A tie is settled once, before the first cell:
  // Blue 2, Red 2 and Green 1 give m = 2 and a draw between Blue and Red.
  int32_t m = board.GetBlockCounts(counts_, c, false, EBlockType::RegularTile);
  if (m == 1 || m == 2) {
    const auto regular = static_cast<int32_t>(EBlockType::RegularTile);
    // On the stack: refills run this at every cascade step that leaves a colour short.
    std::array<EColorType, BlockGenerator::ColorCount> tied{};
    int32_t tiedCount = 0;
    for (int32_t k = 0; k < BlockGenerator::ColorCount; ++k)
      if (counts_(regular, k) == m) tied[static_cast<size_t>(tiedCount++)] = static_cast<EColorType>(k);
    if (tiedCount > 0) c = tied[static_cast<size_t>(Engine::Random::Range(0, tiedCount))];
    if (Engine::Debug::IsHeard(Engine::LogType::Log))
      Engine::Debug::Log(fmt::format("[ TRACE ] force color : {}, {}", System::Enum::ToString(c), m));
  }

  for (const TileCoordinate& cell : newBlocks) {
    if (!forcedBlocks.empty()) {
      // Copied, because erase invalidates a reference to the front element.
      const PuzzlePiece piece = forcedBlocks.front();
      forcedBlocks.erase(forcedBlocks.begin());
      if (forcedShuffleCount > 0) --forcedShuffleCount;
      board.Respawn(cell, piece);
      continue;
    }

    // Top the most common colour up to three tiles so the board can always make a match.
    if (m < 3) {
      if (c == EColorType::None) c = generator.RandomColor(EBlockType::RegularTile, false);
      board.Respawn(cell, PlainPiece(EBlockType::RegularTile, c));
      ++m;
      continue;
    }

    // A cap of 0 means no cap. The board's counts are read again for each cell, so a drop reported
    // through OnBasketDropped can hold back the next basket in the same fall.
    const int32_t perMoveCap = board.LevelPerMove();
    const std::vector<EColorType>& spores = board.SporeList();
    if (!spores.empty() && board.BasketCount() == 0 && (perMoveCap == 0 || board.PerMove() < perMoveCap)) {
      const EColorType spore = spores.front();
      board.Respawn(cell, PlainPiece(EBlockType::Basket, spore));
      board.OnBasketDropped();
      continue;
    }

    const auto filtered = board.filteredDropPieces();
    PuzzlePiece piece = generator.Generate(filtered ? &*filtered : nullptr, method);
    if (piece.blockType == EBlockType::RegularTile) {
      // The pattern is applied after FindQualityBlock, so its colour wins when both give one.
      piece = board.FindQualityBlock(piece, cell);
      if (method == DynamicDifficulty::Method::Pattern) {
        const auto next = board.GetNextPatternPiece(cell.x());
        if (next && next->blockType == EBlockType::RegularTile) piece.colorType = next->colorType;
      }
    }
    board.Respawn(cell, piece);
    // Asked after Respawn, since it is the block now in the cell that may lack a colour.
    if (board.NeedsColor(cell)) board.SetBlockColor(cell, generator.RandomColor(EBlockType::RegularTile, false));
  }

  newBlocks.clear();
}

}  // namespace Harrowind::TQV::MatchThree
