#pragma once
// The kinds of power move a match can make, the power tile each gives its spawn cell, and the
// callback through which the level controller hears of every judged chunk.
#include <functional>

#include "matchthree/board/cells/BoardEnums.h"
#include "platform/system/EnumNames.h"

namespace Harrowind::TQV::MatchThree {

class PuzzleChunk;

DW_ENUM(PowerMove, int32_t, None, FourPerRow, FourPerColumn, FourSquare, FiveOrMorePerRow, FiveOrMorePerColumn,
        Intersection, FiveIntersection, SixorMoreIntersection)

// Link directions inside a group: UP is row y - 1, DOWN row y + 1.
DW_ENUM(DIR, int32_t, UP, RIGHT, DOWN, LEFT, Count)

// (playEffects, pMove, chunk)
using CallbackPowerMoveMatch = std::function<void(bool, PowerMove, const PuzzleChunk&)>;

// The power tile that the matches make for a move; None for the moves they never make.
constexpr EBlockType PowerTileOfMatch(PowerMove move) {
  switch (move) {
    case PowerMove::FourPerRow: return EBlockType::PowerTileVertical;
    case PowerMove::FourPerColumn: return EBlockType::PowerTileHorizontal;
    case PowerMove::FourSquare: return EBlockType::PowerTileHomingBomb;
    case PowerMove::FiveIntersection: return EBlockType::PowerTileSmallBomb;
    case PowerMove::SixorMoreIntersection: return EBlockType::PowerTileBigBomb;
    default: return EBlockType::None;
  }
}

}  // namespace Harrowind::TQV::MatchThree
