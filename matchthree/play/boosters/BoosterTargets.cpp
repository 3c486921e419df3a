/*
 * Collects the board's eligible cells anew on each call, so a pick reflects the blocks as they are
 * at that moment. The check and the pick share one list builder and so agree on an unchanged
 * board.
 */
#include "matchthree/play/boosters/BoosterTargets.h"

#include <vector>

#include "matchthree/board/MatchThreeBoard.h"
#include "matchthree/board/blocks/BlockObject.h"
#include "matchthree/board/blocks/MatchThreeBlock.h"
#include "platform/engine/Random.h"

namespace Harrowind::TQV::MatchThree {

namespace {

std::vector<TileCoordinate> Targets(const MatchThreeBoard& board) {
  std::vector<TileCoordinate> cells;
  for (MatchThreeBlock* block : board.BlockGridAll()) {
    if (block == nullptr || block->tilePos() == nullptr || !block->IsAlive() || block->IsDelayedClear()) continue;
    // A block that cannot be destroyed still counts when its fore type is set.
    if (block->IsDestroyable() || block->ForeType() != EBlockType::None) cells.emplace_back(*block->tilePos());
  }
  return cells;
}

}  // namespace

bool CheckForLoggartTargets(const MatchThreeBoard& board) { return !Targets(board).empty(); }

std::optional<TileCoordinate> PickLoggartTarget(const MatchThreeBoard& board) {
  const std::vector<TileCoordinate> cells = Targets(board);
  // An empty list has no index to draw, so it is answered before the random call.
  if (cells.empty()) return std::nullopt;
  return cells[static_cast<size_t>(Engine::Random::Range(0, static_cast<int32_t>(cells.size())))];
}

}  // namespace Harrowind::TQV::MatchThree
