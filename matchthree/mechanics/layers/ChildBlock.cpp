/*
 * Applies hits to a block owned by a container. A hit lowers the number first, then settles the
 * damage result and the block state at once, while the view follows either immediately or in a
 * delayed task. Tile effects go through the base class before the container hears of them.
 */
#include "matchthree/mechanics/layers/ChildBlock.h"

#include "matchthree/board/views/BlockAnimationController.h"
#include "matchthree/mechanics/layers/OverlayBlock.h"
#include "platform/engine/GameObject.h"

namespace Harrowind::TQV::MatchThree {

bool ChildBlock::Initialize(MatchThreeBoard* owner, std::shared_ptr<BlockObject> pos, const PuzzlePiece& piece) {
  BindOwnView(*this, owner);
  MatchBaseBlock::Initialize(owner, std::move(pos), piece);
  // Dereferences PieceBase, so it has to come after the base class has set up the piece.
  if (BlockAnimationController* view = blockController.get()) view->UpdatePuzzlePiece(*PieceBase);
  return true;
}

bool ChildBlock::Initialize(MatchThreeBoard* owner, std::shared_ptr<BlockObject> pos, const PuzzlePiece& piece,
                            ELayerZ layerZ) {
  SetLayer(layerZ);
  return Initialize(owner, std::move(pos), piece);
}

bool ChildBlock::TakeDamage(DamageType, const std::shared_ptr<KeyId>&, float delayTime, EBlockType) {
  if (!PieceBase) return false;
  if (Number() > 0) PieceBase->UpdateNumber(Number() - 1);
  DestroyAnimation(delayTime, false);
  return CurrBlockState == BlockState::Destroyed;
}

void ChildBlock::ResetBlock() {
  MatchBaseBlock::ResetBlock();
  if (BlockAnimationController* view = blockController.get()) view->Clear();
  Engine::Object::Destroy(gameObject());
}

bool ChildBlock::DestroyAnimation(float delayTime, bool isForce) {
  // A destroyed child plays nothing a second time; the answer only tells whether an earlier
  // delayed hit is still pending.
  if (CurrBlockState == BlockState::Destroyed) return delayedTakeDamage;
  DamageResult result(PieceBase.get(), BlockAniType::None, isForce);
  if (result.isDestroyed()) {
    result.damageAni = BlockAniType::Destroy;
    // The state changes before the view does, so TakeDamage can report the destruction even when
    // the hit is shown later.
    SetBlockState(BlockState::Destroyed, delayTime);
  }
  // The delayed task may run after the block is gone, so it holds a reference that is checked
  // before use.
  Engine::Ref<ChildBlock> self(this);
  const auto show = [self](const DamageResult& r) {
    ChildBlock* block = self.get();
    if (block == nullptr) return;
    if (BlockAnimationController* view = block->blockController.get()) {
      const WrapPuzzlePiece shown(r.piece());
      view->UpdateDamageBlock(&shown);
      if (r.damageAni != BlockAniType::None) view->UpdateAnimation(r.damageAni);
    }
    if (r.isDestroyed()) block->OnDestroyAnimation(r.piece(), block->tilePos(), 0.0f);
  };
  if (delayTime > 0.0f) {
    AddDelayedDamage(delayTime, show, result, TaskInfo::Type::Damage);
  } else {
    show(result);
  }
  return delayedTakeDamage;
}

PowerMoveEffect* ChildBlock::OnTileTriggerEvent(const TileEffects::Data* effectInfo,
                                                BlockAnimationController* aniController) {
  PowerMoveEffect* effect = MatchBaseBlock::OnTileTriggerEvent(effectInfo, aniController);
  if (callbackTileEffect) callbackTileEffect(effect, aniController);
  return effect;
}

}  // namespace Harrowind::TQV::MatchThree
