#pragma once
// A chain set off on a settled board, for the cascade benchmark and the allocation test: a rocket
// breaks a small bomb, whose blast sets off a second rocket, and the board then clears, falls and
// refills until it settles again.
#include "matchthree/board/MatchThreeBoard.h"
#include "matchthree/board/blocks/KeyId.h"
#include "matchthree/board/blocks/MatchThreeBlock.h"
#include "matchthree/board/views/TilePoolManager.h"
#include "matchthree/mechanics/damage/BlockDamageHandler.h"
#include "matchthree/play/MatchFXController.h"

namespace Harrowind::TQV::MatchThree::CascadeChain {

inline bool Regular(const MatchThreeBoard& board, int32_t x, int32_t y) {
  const MatchThreeBlock* b = board.GetBlock(x, y);
  return b != nullptr && !b->cleared() && b->blockType() == EBlockType::RegularTile && !b->PieceFore;
}

// Places rocket, bomb and rocket on regular tiles and sets the first rocket off as a match would;
// false when the board has no room for them.
inline bool ArmChain(MatchThreeBoard& board) {
  for (int32_t y = 1; y + 2 < board.gridY; ++y)
    for (int32_t x = 0; x + 4 < board.gridX; ++x) {
      if (!Regular(board, x, y) || !Regular(board, x + 4, y) || !Regular(board, x + 4, y + 2)) continue;
      board.GetBlock(x, y)->ChangePiece(EBlockType::PowerTileHorizontal, EColorType::None);
      board.GetBlock(x + 4, y)->ChangePiece(EBlockType::PowerTileSmallBomb, EColorType::None);
      board.GetBlock(x + 4, y + 2)->ChangePiece(EBlockType::PowerTileVertical, EColorType::None);
      const TileCoordinate cell(x, y);
      board.clearHandler->PendingClearBlock(cell, KeyId::NewKey(cell), 0.0f, EBlockType::RegularTile,
                                            EColorType::None, ParticleEffectType::ParticleEffect_Destroyed, false);
      board.ExecuteClearBlocks();
      board.RequestMatchSequence(true);
      return true;
    }
  return false;
}

inline bool Settled(const MatchThreeBoard& board) {
  return board.Current() == MatchThreeState::Idle && board.TimedTasksCount() == 0 &&
         board.clearHandler->PendingCount() == 0;
}

// Effect objects and tile views the pools hold: a frame that raises it made objects at a new peak
// of the cascade, which pools that start empty and grow on demand do.
inline int64_t PooledObjects(const MatchFXController* fx) {
  int64_t count = fx != nullptr ? fx->PooledObjects() : 0;
  if (const TilePoolManager* tiles = TilePoolManager::Instance()) count += tiles->tilePool.PooledViews();
  return count;
}

// Tells the frames in which the pools grew, for a loop that runs one frame at a time: call Begin
// before each frame (after arming a chain, which may grow them too) and Grew after it. A new
// object's first frame, where it starts, still belongs to the growth that made it.
class PoolGrowth {
 public:
  explicit PoolGrowth(const MatchFXController* fx) : fx_(fx), beforeLast_(PooledObjects(fx)), before_(beforeLast_) {}
  void Begin() {
    beforeLast_ = before_;
    before_ = PooledObjects(fx_);
  }
  bool Grew() const { return PooledObjects(fx_) > beforeLast_; }

 private:
  const MatchFXController* fx_;
  int64_t beforeLast_;
  int64_t before_;
};

}  // namespace Harrowind::TQV::MatchThree::CascadeChain
