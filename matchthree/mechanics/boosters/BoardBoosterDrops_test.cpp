/*
 * Tests which power tiles BoardBoosterDrops drops, and on how many tiles, on small painted boards
 * where x marks a cell that cannot take a booster. Pre-level and advert drops are read through
 * Turning() straight after the call, while extra-move drops are counted after the landing time has
 * passed.
 */
#include "matchthree/mechanics/boosters/BoardBoosterDrops.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "testing/board/BoardTestRig.h"

namespace Harrowind::TQV::MatchThree {
namespace {

// The block types the tiles are turning into, in board order.
std::vector<EBlockType> Turning(const BoardTestRig& rig) {
  std::vector<EBlockType> types;
  for (MatchThreeBlock* block : rig.board->BlockGridAll())
    if (block->IsAlterBlock()) types.push_back(block->TransformBlockType());
  return types;
}

TEST(BoardBoosterDrops, TheAreaBoosterOnTwoDeployableTilesDropsBothBombsAndReportsFalse) {
  BoardTestRig rig{3, 3};
  rig.Paint({"xxx", "xax", "xbx"});
  BoardBoosterDrops drops(*rig.board);
  EXPECT_FALSE(drops.PregameBoosters(BoosterType::Eldermoss));
  std::vector<EBlockType> turned = Turning(rig);
  // The shuffle decides which tile gets which bomb, so the types are sorted before they are
  // compared.
  std::sort(turned.begin(), turned.end());
  EXPECT_EQ(turned, (std::vector<EBlockType>{EBlockType::PowerTileSmallBomb, EBlockType::PowerTileBigBomb}));
}

TEST(BoardBoosterDrops, TheSpellBookBoosterDropsOneRainbowBomb) {
  BoardTestRig rig{4, 4};
  rig.Paint({"abca", "bcab", "cabc", "abca"});
  BoardBoosterDrops drops(*rig.board);
  EXPECT_TRUE(drops.PregameBoosters(BoosterType::Delvick));
  EXPECT_EQ(Turning(rig), std::vector<EBlockType>{EBlockType::PowerTileRainbowBomb});
}

TEST(BoardBoosterDrops, AReservedCellGetsTheFirstBoosterEvenWhenItsBlockIsNotDeployable) {
  BoardTestRig rig{4, 4};
  // The last string is row 0, so its x is the reserved cell (0, 0).
  rig.Paint({"abca", "bcab", "cabc", "xbca"});
  rig.board->turn.ReserveTarget(0, 0);
  BoardBoosterDrops drops(*rig.board);
  EXPECT_TRUE(drops.PregameBoosters(BoosterType::Fizzlit));
  ASSERT_TRUE(rig.At(0, 0)->IsAlterBlock());
  EXPECT_EQ(rig.At(0, 0)->TransformBlockType(), EBlockType::PowerTileHorizontal);
  // The reservation serves one rocket only; the other two land on tiles of their own.
  EXPECT_EQ(Turning(rig).size(), 3u);
}

TEST(BoardBoosterDrops, ThreeExtraMoveBoostersOnTwoCandidateTilesTurnTwo) {
  BoardTestRig rig{3, 3};
  rig.Paint({"xxx", "axx", "xxb"});
  BoardBoosterDrops drops(*rig.board);
  drops.SetExtramoveBoosters({EBlockType::PowerTileSmallBomb, EBlockType::PowerTileVertical,
                              EBlockType::PowerTileHorizontal});
  // The type changes in the landing's completion callback, so the clock must pass LandingTime
  // before power tiles can be counted.
  rig.runtime.AdvanceTime(BoardBoosterDrops::LandingTime + 0.1f);
  int power = 0;
  for (MatchThreeBlock* block : rig.board->BlockGridAll()) power += block->IsPowerTile() ? 1 : 0;
  EXPECT_EQ(power, 2);
}

TEST(BoardBoosterDrops, AnAdvertBoosterOfAnotherKindDropsNothingButReportsTrue) {
  BoardTestRig rig{3, 3};
  rig.Paint({"abc", "bca", "cab"});
  BoardBoosterDrops drops(*rig.board);
  // True comes back for both kinds, so only Turning() tells a refused booster from a landed one.
  EXPECT_TRUE(drops.WathcAdPregameBoosters(EBlockType::PowerTileRainbowBomb));
  EXPECT_TRUE(Turning(rig).empty());
  EXPECT_TRUE(drops.WathcAdPregameBoosters(EBlockType::PowerTileSmallBomb));
  EXPECT_EQ(Turning(rig), std::vector<EBlockType>{EBlockType::PowerTileSmallBomb});
}

}  // namespace
}  // namespace Harrowind::TQV::MatchThree
