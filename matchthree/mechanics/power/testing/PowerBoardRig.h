#pragma once
// Test support: a headless board of plain blue tiles with its damage queue, a power-tile handler
// the board queues broken power tiles on, recorded block effects, and helpers to place pieces and
// hit cells the way a match does.
#include <memory>

#include "matchthree/board/blocks/KeyId.h"
#include "matchthree/mechanics/damage/BlockDamageHandler.h"
#include "matchthree/mechanics/power/PowerTileHandler.h"
#include "matchthree/mechanics/power/testing/FakeBlockEffects.h"
#include "testing/board/BoardTestRig.h"

namespace Harrowind::TQV::MatchThree {

class PowerBoardRig {
 public:
  BoardTestRig rig;
  FakeBlockEffects effects;
  PowerTileHandler* handler = nullptr;

  explicit PowerBoardRig(int32_t width = 9, int32_t height = 9)
      : rig(width, height), handler(rig.board->powrTileHandler.get()) {}

  MatchThreeBoard& board() const { return *rig.board; }
  MatchThreeBlock* At(int32_t x, int32_t y) const { return rig.At(x, y); }

  MatchThreeBlock* Put(int32_t x, int32_t y, EBlockType type, EColorType color = EColorType::Blue) {
    MatchThreeBlock* block = rig.At(x, y);
    block->ChangePiece(type, color);
    return block;
  }
  // A match's hit on the cell, performed at once.
  void Hit(int32_t x, int32_t y, float delay = 0.0f) {
    const TileCoordinate cell(x, y);
    rig.board->clearHandler->PendingClearBlock(cell, KeyId::NewKey(cell), delay, EBlockType::RegularTile,
                                              EColorType::None, ParticleEffectType::ParticleEffect_Destroyed, false);
    rig.board->ExecuteClearBlocks();
  }
  // The number of cleared mid blocks.
  int32_t ClearedCount() const {
    int32_t n = 0;
    for (const MatchThreeBlock* b : rig.board->BlockGridAll())
      if (b != nullptr && b->cleared()) ++n;
    return n;
  }
};

}  // namespace Harrowind::TQV::MatchThree
