/*
 * Works out one hit on a numbered piece; the outcome is cleared first, so it holds a value exactly
 * when the function returns true.
 */
#include "matchthree/board/blocks/CustomNumberDamage.h"

#include "matchthree/board/blocks/MatchBlockHelper.h"
#include "matchthree/board/blocks/WrapPuzzlePiece.h"

namespace Harrowind::TQV::MatchThree {

bool CustomNumberDamage(WrapPuzzlePiece& piece, EBlockType damageType, std::optional<DamageResult>& damageOption) {
  damageOption.reset();
  const TileData::Data* property = piece.property();
  const int32_t number = piece.piece().number;

  if (piece.piece().blockType != EBlockType::Typewriter) {
    const int32_t limit = property ? property->LimitNumber() : 0;
    int32_t next = number - 1;
    BlockAniType animation = BlockAniType::None;
    // With limit 0 and origin 3, a hit at 1 would give 0, so a looping piece goes back to 3 and
    // plays Destroy.
    if (number == limit + 1 && property && property->IsLoop()) {
      next = piece.OriginNumber;
      animation = BlockAniType::Destroy;
    }
    // A number that would reach the limit is not stored, though an outcome is still reported.
    if (next > limit) piece.UpdateNumber(next);
    damageOption.emplace(&piece, animation, false);
    return true;
  }

  if (number == 2 && MatchBlockHelper::IsPowerTile(damageType)) {
    piece.UpdateNumber(1);
    damageOption.emplace(piece.value(), false, BlockAniType::Destroy);
    return true;
  }
  if (number == 1) {
    damageOption.emplace(piece.value(), true, BlockAniType::Destroy);
    return true;
  }
  // A typewriter at 2 shrugs off match damage.
  return false;
}

}  // namespace Harrowind::TQV::MatchThree
