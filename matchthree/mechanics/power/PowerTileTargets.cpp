/*
 * Scans the board for blocks that power tiles may aim at and draws from them at random. Collect
 * does the one walk over the grid; the colour count and the fetch by kind pass it their own tests.
 * PickDestroyable then empties a candidate list through TakeRandom. The lists hold bare pointers
 * to the board's blocks and own none of them.
 */
#include "matchthree/mechanics/power/PowerTileTargets.h"

#include <array>

#include "matchthree/board/MatchThreeBoard.h"
#include "matchthree/board/blocks/BlockObject.h"
#include "matchthree/board/blocks/MatchThreeBlock.h"
#include "matchthree/board/blocks/WrapPuzzlePiece.h"
#include "platform/engine/Random.h"

namespace Harrowind::TQV::MatchThree {
namespace {

bool NeedsExit(const MatchThreeBlock& block) {
  const TileData::Data* property = block.PieceBase ? block.PieceBase->property() : nullptr;
  return property != nullptr && property->IsNeedExit();
}

bool Destroyable(const MatchThreeBoard& board, const MatchThreeBlock& block) {
  return block.tilePos() != nullptr && board.IsBlockDestroyableByPowerTile(block.tilePos()->x(), block.tilePos()->y());
}

}  // namespace

std::vector<MatchThreeBlock*> PowerTileTargets::Collect(const MatchThreeBoard& board,
                                                        const std::function<bool(const MatchThreeBlock&)>& test) {
  std::vector<MatchThreeBlock*> found;
  for (int32_t x = 0; x < board.gridX; ++x)
    for (int32_t y = 0; y < board.gridY; ++y) {
      MatchThreeBlock* block = board.GetBlock(x, y);
      if (block != nullptr && !block->cleared() && test(*block)) found.push_back(block);
    }
  return found;
}

EColorType PowerTileTargets::FindMostCommonColor(const MatchThreeBoard& board) {
  std::array<int32_t, static_cast<size_t>(EColorType::Count)> counts{};
  for (const MatchThreeBlock* block : Collect(board, [&](const MatchThreeBlock& b) {
         return b.blockType() == EBlockType::RegularTile && b.ColorType() != EColorType::None && Destroyable(board, b);
       }))
    ++counts[static_cast<size_t>(block->ColorType())];
  int32_t best = 0;
  std::vector<EColorType> tied;
  for (size_t c = 0; c < counts.size(); ++c) {
    // Skipping zero counts keeps absent colours from tying at best = 0, so an empty board gives
    // None. Counts 3, 5, 5, 2 leave tied as {0}, then {1}, then {1, 2}; the last is skipped and
    // one of the two is drawn.
    if (counts[c] == 0 || counts[c] < best) continue;
    if (counts[c] > best) tied.clear();
    best = counts[c];
    tied.push_back(static_cast<EColorType>(c));
  }
  if (tied.empty()) return EColorType::None;
  return tied[static_cast<size_t>(Engine::Random::Range(0, static_cast<int32_t>(tied.size())))];
}

std::vector<MatchThreeBlock*> PowerTileTargets::FetchRandomTargetBlocks(const MatchThreeBoard& board, EBlockType type,
                                                                        EColorType color) {
  // Destroyability is not tested here; PickDestroyable checks it for each block it draws.
  return Collect(board, [&](const MatchThreeBlock& b) {
    return b.blockType() == type && b.ColorType() == color && !NeedsExit(b);
  });
}

MatchThreeBlock* PowerTileTargets::TakeRandom(std::vector<MatchThreeBlock*>& list) {
  if (list.empty()) return nullptr;
  const auto i = static_cast<size_t>(Engine::Random::Range(0, static_cast<int32_t>(list.size())));
  MatchThreeBlock* picked = list[i];
  list.erase(list.begin() + static_cast<std::ptrdiff_t>(i));
  return picked;
}

// The list is taken by value, so the caller's copy stays whole. Its entries must not be null.
// Rejected draws leave the list too, which ends the loop even when fewer than count qualify.
std::vector<MatchThreeBlock*> PowerTileTargets::PickDestroyable(const MatchThreeBoard& board,
                                                                std::vector<MatchThreeBlock*> list, int32_t count) {
  std::vector<MatchThreeBlock*> picks;
  while (static_cast<int32_t>(picks.size()) < count && !list.empty()) {
    MatchThreeBlock* block = TakeRandom(list);
    if (Destroyable(board, *block)) picks.push_back(block);
  }
  return picks;
}

}  // namespace Harrowind::TQV::MatchThree
