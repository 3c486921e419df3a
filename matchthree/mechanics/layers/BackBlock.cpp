/*
 * Applies hits and clears to a back-layer block: a hit is refused, forced or counted down through
 * the helpers of OverlayBlock, and the return value tells the caller whether the block is gone.
 */
#include "matchthree/mechanics/layers/BackBlock.h"

#include "matchthree/board/blocks/MatchBlockHelper.h"

namespace Harrowind::TQV::MatchThree {

bool BackBlock::TakeDamage(DamageType, const std::shared_ptr<KeyId>&, float delayTime, EBlockType) {
  const TileData::Data* property = PieceBase ? PieceBase->property() : nullptr;
  if (cleared() || property == nullptr || !property->IsHittable()) return false;
  if (MatchBlockHelper::IsHiddenType(blockType())) {
    if (!delayedTakeDamage) DestroyAnimation(delayTime, true);
    return true;
  }
  if (Number() > 0) {
    DropNumber();
    DestroyAnimation(delayTime, false);
    // Number 2 drops to 1 and the block survives; once at 0, the kind's destroyable flag decides
    // below.
    if (Number() > 0) return false;
  }
  return property->IsDestroyable();
}

bool BackBlock::SetCleared(float delayTime) {
  if (!MatchBaseBlock::SetCleared(delayTime)) return false;
  if (blockType() != EBlockType::Invisible) {
    DestroyAnimation(delayTime, false);
  } else {
    BecomeNoneAfter(delayTime);
  }
  return true;
}

}  // namespace Harrowind::TQV::MatchThree
