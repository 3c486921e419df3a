#pragma once
// The hit rule of numbered kinds that count down their own way: most lose one per hit and, when
// they loop, go back to their first number instead of reaching their limit; a typewriter at 2
// takes only power-tile hits and at 1 breaks under any hit. The mid tile asks it for such kinds.
#include <optional>

#include "matchthree/board/blocks/DamageResult.h"
#include "matchthree/board/cells/BoardEnums.h"

namespace Harrowind::TQV::MatchThree {

class WrapPuzzlePiece;

// False when the hit does nothing to the piece; otherwise the piece's number is updated and
// damageOption holds the outcome.
bool CustomNumberDamage(WrapPuzzlePiece& piece, EBlockType damageType, std::optional<DamageResult>& damageOption);

}  // namespace Harrowind::TQV::MatchThree
