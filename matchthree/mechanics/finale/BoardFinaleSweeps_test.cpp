/*
 * Checks the random finale picks on small painted boards where the outcome does not depend on the
 * draw, because either no tile or exactly one tile qualifies.
 */
#include "matchthree/mechanics/finale/BoardFinaleSweeps.h"

#include <gtest/gtest.h>

#include "testing/board/BoardTestRig.h"

namespace Harrowind::TQV::MatchThree {
namespace {

TEST(BoardFinaleSweeps, FireworksForTwoMovesGiveUpAfterSeventeenTries) {
  BoardTestRig rig{3, 3};
  rig.Paint({"xxx", "xxx", "xxx"});
  BoardFinaleSweeps sweeps(*rig.board);
  EXPECT_FALSE(sweeps.FireworkNumBlocks(2, 0.6f));
  // 2 * 8 + 1 = 17 draws, all misses; a num of 0 below still makes one.
  EXPECT_EQ(sweeps.lastTries(), 17);
  EXPECT_FALSE(sweeps.FireworkNumBlocks(0, 0.6f));
  EXPECT_EQ(sweeps.lastTries(), 1);
}

TEST(BoardFinaleSweeps, AFireworkNeverLandsOffARegularTileAndHomingBombsAreNoVictoryBombs) {
  BoardTestRig rig{3, 3};
  rig.Paint({"xxx", "xHx", "xxa"});
  rig.At(0, 2)->SetBlockType(EBlockType::PowerTileHomingBomb, EColorType::None);
  BoardFinaleSweeps sweeps(*rig.board);
  ASSERT_TRUE(sweeps.FireworkAllBlocks(0.6f));
  // The last painted row is y 0, so the a sits at (2, 0). It is the only tile that qualifies,
  // which makes the random choice certain.
  EXPECT_TRUE(rig.At(2, 0)->IsAlterBlock());
  EXPECT_EQ(rig.At(2, 0)->TransformBlockType(), EBlockType::Firework);
  EXPECT_EQ(sweeps.FetchPowerBlocks().size(), 2u);
  EXPECT_EQ(sweeps.FetchExplosionBombBlocks().size(), 1u);
  EXPECT_TRUE(sweeps.IsPowerBlocksRemaining());
}

TEST(BoardFinaleSweeps, GenerationFailsAtOnceWithoutARegularTile) {
  BoardTestRig rig{3, 3};
  rig.Paint({"xxx", "xxx", "xxx"});
  BoardFinaleSweeps sweeps(*rig.board);
  EXPECT_FALSE(sweeps.PowerBlockGeneration({EBlockType::PowerTileSmallBomb}, 0.2f));
}

}  // namespace
}  // namespace Harrowind::TQV::MatchThree
