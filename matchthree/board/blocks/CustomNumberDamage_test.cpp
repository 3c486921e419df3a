// The custom number rule: the typewriter's two steps, and the count-down with its loop.
#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "matchthree/board/blocks/CustomNumberDamage.h"
#include "matchthree/board/blocks/TileDataOverride.h"
#include "matchthree/board/blocks/WrapPuzzlePiece.h"

namespace Harrowind::TQV::MatchThree {
namespace {

// Numbers above 1 ignore a regular tile. At 2 the horizontal power tile and TNT step the number
// down to 1 without destroying, and at 1 even a regular tile destroys, with the number staying at
// 1.
TEST(CustomNumberDamage, Typewriter) {
  struct Case {
    int32_t number;
    EBlockType destroyer;
    bool taken;
    int32_t numberAfter;
    bool destroyed;
  };
  const std::vector<Case> cases = {
      {2, EBlockType::RegularTile, false, 2, false},      {2, EBlockType::PowerTileHorizontal, true, 1, false},
      {2, EBlockType::TNT, true, 1, false},               {1, EBlockType::RegularTile, true, 1, true},
      {1, EBlockType::PowerTileBigBomb, true, 1, true},   {3, EBlockType::PowerTileVertical, false, 3, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "number " << c.number << " hit by " << static_cast<int>(c.destroyer));
    WrapPuzzlePiece piece(EBlockType::Typewriter, EColorType::None, c.number);
    // Starts filled so that a refused hit has to empty it; an optional that began empty would hide
    // a refusal that left it untouched.
    std::optional<DamageResult> result = DamageResult();
    EXPECT_EQ(CustomNumberDamage(piece, c.destroyer, result), c.taken);
    EXPECT_EQ(piece.piece().number, c.numberAfter);
    ASSERT_EQ(result.has_value(), c.taken);
    if (!result) continue;
    EXPECT_EQ(result->isDestroyed(), c.destroyed);
    EXPECT_EQ(result->damageAni, BlockAniType::Destroy);
    EXPECT_EQ(result->piece().number, c.numberAfter);
  }
}

// A Nut at 3 drops to 2 with no animation. At 1 it stays at 1, or with a loop returns to 3 with
// the Destroy animation, and in neither case counts as destroyed.
TEST(CustomNumberDamage, CountsDownAndLoopsBackToItsFirstNumber) {
  WrapPuzzlePiece plain(EBlockType::Nut, EColorType::None, 3);
  std::optional<DamageResult> result;
  EXPECT_TRUE(CustomNumberDamage(plain, EBlockType::RegularTile, result));
  EXPECT_EQ(plain.piece().number, 2);
  EXPECT_EQ(result->damageAni, BlockAniType::None);
  EXPECT_FALSE(result->isDestroyed());

  // Without a loop the number never goes below the limit's next step.
  plain.UpdateNumber(1);
  EXPECT_TRUE(CustomNumberDamage(plain, EBlockType::RegularTile, result));
  EXPECT_EQ(plain.piece().number, 1);
  EXPECT_FALSE(result->isDestroyed());

  // The looping row is in place before the piece is built, so the piece finds it whenever it reads
  // its row.
  TileDataOverride looping(EBlockType::Nut, [](TileData::Data& row) { row.loop = 1; });
  WrapPuzzlePiece loop(EBlockType::Nut, EColorType::None, 3);
  loop.UpdateNumber(1);
  EXPECT_TRUE(CustomNumberDamage(loop, EBlockType::RegularTile, result));
  // The 3 is the number given at construction, not the 1 set by UpdateNumber.
  EXPECT_EQ(loop.piece().number, 3);
  EXPECT_EQ(result->damageAni, BlockAniType::Destroy);
  EXPECT_FALSE(result->isDestroyed());
}

}  // namespace
}  // namespace Harrowind::TQV::MatchThree
