/*
 * Turns a judged move and the block already on the spawn cell into the tile to make and what to
 * report. The block type becomes a level first, and the switch on the move then either checks that
 * level against a limit or ignores it. No state is kept between calls.
 */
#include "matchthree/board/matching/PowerMoveTable.h"

#include "matchthree/board/blocks/MatchBlockHelper.h"

namespace Harrowind::TQV::MatchThree {

std::optional<PowerMoveOutcome> PowerMoveTable::Resolve(PowerMove move, EBlockType currentType) {
  const int32_t level = MatchBlockHelper::GetPowerTileLevelValue(currentType);
  switch (move) {
    // A horizontal line of four makes the rocket that clears a column; both rockets count as the
    // quest's vertical rocket.
    case PowerMove::FourPerRow:
      // The moves of four never consult the level, so they yield a tile whatever block the cell
      // holds.
      return PowerMoveOutcome{EBlockType::PowerTileVertical, "rocketCreate", EUIObjectiveTypes::RocketVertical, 3};
    case PowerMove::FourPerColumn:
      return PowerMoveOutcome{EBlockType::PowerTileHorizontal, "rocketCreate", EUIObjectiveTypes::RocketVertical, 2};
    case PowerMove::FourSquare:
      return PowerMoveOutcome{EBlockType::PowerTileHomingBomb, "homingbombCreate", EUIObjectiveTypes::HomingBomb, 25};
    case PowerMove::Intersection:
      if (level > 1) return std::nullopt;
      return PowerMoveOutcome{EBlockType::PowerTileGiftbox, {}, EUIObjectiveTypes::None, 0};
    case PowerMove::SixorMoreIntersection:
      // Level 2 still gives way and level 3 refuses; the Intersection case above already refuses
      // at 2.
      if (level > 2) return std::nullopt;
      return PowerMoveOutcome{EBlockType::PowerTileBigBomb, "bigBombCreate", EUIObjectiveTypes::BigBomb, 27};
    case PowerMove::FiveOrMorePerRow:
    case PowerMove::FiveOrMorePerColumn:
    case PowerMove::FiveIntersection:
      if (level > 2) return std::nullopt;
      return PowerMoveOutcome{EBlockType::PowerTileSmallBomb, "smallBombCreate", EUIObjectiveTypes::SmallBomb, 26};
    default:
      return std::nullopt;
  }
}

}  // namespace Harrowind::TQV::MatchThree
