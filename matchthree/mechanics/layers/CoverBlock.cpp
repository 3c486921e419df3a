/*
 * Resolves hits on a cover and turns a cleared one into kind None; its priority comes from the
 * tile data of its kind.
 */
#include "matchthree/mechanics/layers/CoverBlock.h"

namespace Harrowind::TQV::MatchThree {

bool CoverBlock::TakeDamage(DamageType, const std::shared_ptr<KeyId>&, float delayTime, EBlockType) {
  if (cleared() || !PieceBase) return false;
  if (blockType() == EBlockType::Clouds) {
    if (!delayedTakeDamage) DestroyAnimation(delayTime, true);
    return true;
  }
  // A spent cover still reports destroyed but is not counted down again: 2, 1, 0, and then it
  // stays at 0.
  if (Number() < 1) return true;
  isPrevioushit = true;
  DropNumber();
  DestroyAnimation(delayTime, false);
  return Number() == 0;
}

bool CoverBlock::SetCleared(float delayTime) {
  const bool clearedNow = MatchBaseBlock::SetCleared(delayTime);
  BecomeNoneAfter(delayTime);
  return clearedNow;
}

int32_t CoverBlock::Priority() const {
  const TileData::Data* property = PieceBase ? PieceBase->property() : nullptr;
  return property != nullptr ? property->priority : 0;
}

}  // namespace Harrowind::TQV::MatchThree
