// The power tile each move makes, and the cells that refuse it.
#include <gtest/gtest.h>

#include <optional>

#include "matchthree/board/matching/PowerMoveTable.h"
#include "testing/board/PowerMoveCases.h"

namespace Harrowind::TQV::MatchThree {
namespace {

// Resolve rejects a bomb move when the cell's level is above 2, so the accepted cells here must
// rate 2 or lower and the refused ones 3 or higher. Move 9 lies past the nine listed moves and has
// to reach the default branch.
TEST(PowerMoveTable, MadeTileByMoveAndCell) {
  using B = EBlockType;
  using Case = Testing::PowerMoveCase;
  const auto cases = Testing::PowerMoveCases({
      {PowerMove::FiveIntersection, B::PowerTileSpellbook, std::nullopt},
      {PowerMove::FiveIntersection, B::PowerTileGiftbox, B::PowerTileSmallBomb},
      {PowerMove::FiveOrMorePerColumn, B::RegularTile, B::PowerTileSmallBomb},
      {PowerMove::SixorMoreIntersection, B::PowerTileGiftboxDelay, B::PowerTileBigBomb},
      {PowerMove::SixorMoreIntersection, B::PowerTileSpellbookDelay, std::nullopt},
      {static_cast<PowerMove>(9), B::RegularTile, std::nullopt},
  });
  for (const Case& c : cases) {
    SCOPED_TRACE(System::Enum::ToString(c.move) + " on " + std::to_string(static_cast<int>(c.onCell)));
    const auto outcome = PowerMoveTable::Resolve(c.move, c.onCell);
    // Presence is compared first and a mismatch ends the test, so the dereference of c.made below
    // happens only when both sides hold a value.
    ASSERT_EQ(outcome.has_value(), c.made.has_value());
    if (outcome) {
      EXPECT_EQ(outcome->newType, *c.made);
    }
    // The matches' own table agrees wherever they make a tile.
    if (outcome && c.onCell == B::RegularTile && PowerTileOfMatch(c.move) != B::None) {
      EXPECT_EQ(PowerTileOfMatch(c.move), *c.made);
    }
  }
}

// Covers the reported fields, which the table above leaves out. The column rocket must still carry
// the vertical quest objective.
TEST(PowerMoveTable, Reports) {
  const auto rocket = PowerMoveTable::Resolve(PowerMove::FourPerColumn, EBlockType::RegularTile);
  ASSERT_TRUE(rocket);
  EXPECT_EQ(rocket->creationSound, "rocketCreate");
  EXPECT_EQ(rocket->questObjective, EUIObjectiveTypes::RocketVertical);
  EXPECT_EQ(rocket->analyticsCount, 2);
  const auto gift = PowerMoveTable::Resolve(PowerMove::Intersection, EBlockType::RegularTile);
  ASSERT_TRUE(gift);
  // A silent tile is told by an empty view; the outcome itself is still present, so a caller must
  // test the two separately.
  EXPECT_TRUE(gift->creationSound.empty());
  EXPECT_EQ(gift->analyticsCount, 0);
  const auto big = PowerMoveTable::Resolve(PowerMove::SixorMoreIntersection, EBlockType::RegularTile);
  ASSERT_TRUE(big);
  EXPECT_EQ(big->creationSound, "bigBombCreate");
  EXPECT_EQ(big->questObjective, EUIObjectiveTypes::BigBomb);
  EXPECT_EQ(big->analyticsCount, 27);
}

}  // namespace
}  // namespace Harrowind::TQV::MatchThree
