/*
 * Passes a hit on a tile chunk to its head block and, once the block takes it, schedules the
 * removal of the chunk's cells from the tile map with the same delay. Detaching clears the same
 * cells at once, without particle effects. Both paths take the coordinates from the keys of
 * pieces.
 */
#include "matchthree/mechanics/groups/TileBlockObject.h"

#include "matchthree/board/IMatchThreeGame.h"
#include "matchthree/board/MatchThreeBoard.h"
#include "matchthree/board/blocks/MatchBaseBlock.h"
#include "matchthree/board/blocks/TaskInfo.h"
#include "matchthree/board/views/TilemapController.h"
#include "platform/engine/Debug.h"
#include "platform/system/Format.h"

namespace Harrowind::TQV::MatchThree {

TileBlockObject::TileBlockObject(int32_t x, int32_t y, const PuzzlePiece& piece) : ContainerBlockObject(x, y, piece) {
  Engine::Debug::Log(System::Format("TileBlockObject {0},{1}", x, y));
}

bool TileBlockObject::DamageOnOwner(DamageType type, const std::shared_ptr<KeyId>& key, float delayTime,
                                    EBlockType damageType) {
  MatchBaseBlock* block = MatchBlock.get();
  if (block == nullptr || !block->TakeDamage(type, key, delayTime, damageType)) return false;
  // The task may run after this object has gone, so it captures copies of the coordinates and a
  // board Ref, which it checks again when it fires.
  std::vector<TileCoordinate> cells;
  for (const auto& entry : pieces) cells.push_back(entry.first);
  Engine::Ref<MatchThreeBoard> board = block->board;
  block->AddTimedTask(TaskInfo::Create(delayTime, [board, cells](TaskInfo&) {
    MatchThreeBoard* b = board.get();
    if (b == nullptr) return;
    for (const TileCoordinate& cell : cells) {
      if (b->tileMap) b->tileMap->Set(cell.x(), cell.y(), false, {});
      if (IMatchThreeGame* game = b->Game())
        game->PlayParticleEffect(ParticleEffectType::ParticleEffect_TileDestroy_Shelf, cell, 0.0f, false);
    }
  }));
  return true;
}

// ClearTiles goes through MatchBlock, not the argument, so MatchBlock must still be set here or no
// cell is cleared.
void TileBlockObject::OnDetatach(MatchBaseBlock*) { ClearTiles(); }

void TileBlockObject::ClearTiles() {
  MatchBaseBlock* block = MatchBlock.get();
  MatchThreeBoard* board = block ? block->board.get() : nullptr;
  if (board == nullptr || !board->tileMap) return;
  for (const auto& entry : pieces) board->tileMap->Set(entry.first.x(), entry.first.y(), false, {});
}

}  // namespace Harrowind::TQV::MatchThree
