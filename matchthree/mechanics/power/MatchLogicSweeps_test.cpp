// The board sweeps of every match cycle: baskets collecting their colour's flowers, and drop items
// leaving through exit cells.
#include <gtest/gtest.h>

#include "matchthree/board/catalogue/PuzzleBlockSettings.h"
#include "matchthree/mechanics/power/MatchLogicSweeps.h"
#include "matchthree/mechanics/power/testing/PowerBoardRig.h"

namespace Harrowind::TQV::MatchThree {
namespace {

using T = EBlockType;
using C = EColorType;

// The two matching pairs cover both directions: (1,0) lies below (1,1), and (4,3) lies beside
// (3,3).
TEST(MatchLogicPairOfMusrooms, BasketsAboveAndBesideAFlowerCollectThatColour) {
  PowerBoardRig rig(7, 7);
  rig.Put(1, 1, T::Basket, C::Red);
  rig.Put(1, 0, T::Flowers, C::Red);  // below the basket
  rig.Put(3, 3, T::Basket, C::Green);
  rig.Put(4, 3, T::Flowers, C::Green);  // beside it
  // This flower has no basket next to it, so it is cleared only if the red pair at (1,1) and (1,0)
  // sweeps the whole board for red.
  rig.Put(6, 6, T::Flowers, C::Red);    // far away, same colour
  rig.Put(5, 0, T::Basket, C::Yellow);
  rig.Put(6, 0, T::Flowers, C::Purple);  // next to a basket of another colour
  EXPECT_TRUE(MatchLogicPairOfMusrooms(rig.board()).CheckMatch());
  for (const auto& [x, y] : {std::pair{1, 1}, {1, 0}, {3, 3}, {4, 3}, {6, 6}}) EXPECT_TRUE(rig.At(x, y)->cleared()) << x << "," << y;
  EXPECT_FALSE(rig.At(5, 0)->cleared());
  EXPECT_FALSE(rig.At(6, 0)->cleared());
}

// The colours match here, so distance alone decides: (0,0) and (2,2) are not neighbours, and a
// basket without an adjacent flower clears nothing.
TEST(MatchLogicPairOfMusrooms, NoPairFindsNothing) {
  PowerBoardRig rig(3, 3);
  rig.Put(0, 0, T::Basket, C::Red);
  rig.Put(2, 2, T::Flowers, C::Red);
  EXPECT_FALSE(MatchLogicPairOfMusrooms(rig.board()).CheckMatch());
  EXPECT_EQ(rig.ClearedCount(), 0);
}

TEST(MatchLogicExitTiles, DropItemsOnAnExitLeaveAndTilesStay) {
  EBlockType exitType = T::None;
  // Takes the first type after None that the settings accept as a drop item, so the test is not
  // tied to one type. None doubles as the mark for not found, which the assertion below rules out.
  for (int32_t t = 1; t < static_cast<int32_t>(T::Count) && exitType == T::None; ++t)
    if (Levels::PuzzleBlockSettings::IsExitType(static_cast<T>(t))) exitType = static_cast<T>(t);
  ASSERT_NE(exitType, T::None);
  PowerBoardRig rig(3, 3);
  // Exits are set before the logic is constructed, because its constructor fills exitList from the
  // grid.
  rig.board().grids.SetGridTypes(0, 0, {EGridType::Exit});
  rig.board().grids.SetGridTypes(2, 0, {EGridType::Exit});
  MatchThreeBlock* item = rig.Put(2, 0, exitType, C::None);
  MatchLogicExitTiles exits(rig.board());
  EXPECT_EQ(exits.exitList, (std::vector<TileCoordinate>{{0, 0}, {2, 0}}));
  EXPECT_TRUE(exits.CheckMatch());
  EXPECT_TRUE(item->cleared());
  EXPECT_FALSE(rig.At(0, 0)->cleared());
  EXPECT_EQ(rig.effects.Of(ParticleEffectType::ParticleEffect_ExitObstacle).size(), 1u);
  // The item is already cleared, so a second sweep finds nothing more to take off.
  EXPECT_FALSE(exits.CheckMatch());
}

}  // namespace
}  // namespace Harrowind::TQV::MatchThree
