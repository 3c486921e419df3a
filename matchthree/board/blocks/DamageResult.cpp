/*
 * Builds a hit's outcome either from values the caller already has or from a live piece, whose
 * table row then decides whether it counts as destroyed; a null piece leaves all but isForce at
 * the defaults.
 */
#include "matchthree/board/blocks/DamageResult.h"

#include "matchthree/board/blocks/WrapPuzzlePiece.h"

namespace Harrowind::TQV::MatchThree {

DamageResult::DamageResult(const PuzzlePiece& piece, bool isDestroyed, BlockAniType ani)
    : damageAni(ani), piece_(piece), isDestroyed_(isDestroyed) {}

DamageResult::DamageResult(const WrapPuzzlePiece* piece, BlockAniType ani, bool force) : isForce(force) {
  if (piece == nullptr) return;
  piece_ = piece->value();
  const TileData::Data* property = piece->property();
  isDestroyed_ = property != nullptr && piece_.number == property->LimitNumber() && property->destroyable != 0;
  damageAni = ani;
}

}  // namespace Harrowind::TQV::MatchThree
