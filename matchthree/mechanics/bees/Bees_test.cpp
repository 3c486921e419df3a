/*
 * Tests how Bees blocks hop on a 3x3 board, first as a plan and then as real flights. Hops() lets
 * StartBeesHops pair owners with targets and only records the pairs, so no bee takes off there.
 * Hop() skips that choice and starts one flight to a given tile, after which the test steps
 * rig.runtime until the bees are released.
 */
#include "matchthree/mechanics/bees/Bees.h"

#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "matchthree/board/blocks/BlockObject.h"
#include "matchthree/board/blocks/MatchThreeBlock.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Random.h"
#include "testing/board/BoardTestRig.h"

namespace Harrowind::TQV::MatchThree {
namespace {

class BeesTest : public ::testing::Test {
 protected:
  // Members are built before this body runs, so the seed is set after the rig exists and governs
  // the draws a test makes itself.
  BeesTest() { Engine::Random::InitState(9); }
  void MakeBees(int32_t x, int32_t y, bool newlySpawned = false) {
    rig.At(x, y)->SetPuzzlePiece(PuzzlePiece(EBlockType::Bees, 0, EColorType::None, ETagType::None, 0, 0));
    rig.At(x, y)->isNewlySpawn = newlySpawned;
  }
  std::vector<std::pair<TileCoordinate, TileCoordinate>> Hops() {
    std::vector<std::pair<TileCoordinate, TileCoordinate>> hops;
    StartBeesHops(*rig.board, [&](const TileCoordinate& owner, MatchThreeBlock& target) {
      hops.emplace_back(owner, TileCoordinate(target.tilePos()->x(), target.tilePos()->y()));
    });
    return hops;
  }
  Bees* Hop(const TileCoordinate& owner, int32_t x, int32_t y) {
    auto* bees = Engine::GameObject::Create("Bees")->AddComponent<Bees>();
    bees->Initial(*rig.board, owner, *rig.At(x, y), 0.0f);
    return bees;
  }

  BoardTestRig rig{3, 3};
};

// The bees replace two corner x cells, which leaves the a at (1, 1) as the one target for two
// bees; neither flies.
TEST_F(BeesTest, TwoBeesBlocksWithOneDeployCellStay) {
  rig.Paint({"xxx", "xax", "xxx"});
  MakeBees(0, 0);
  MakeBees(2, 2);
  EXPECT_TRUE(Hops().empty());
}

TEST_F(BeesTest, OfThreeBeesTheNewOneStaysAndTheOthersFlyToDifferentCells) {
  rig.Paint({"aba", "bab", "aba"});
  MakeBees(0, 0);
  MakeBees(1, 1, true);
  MakeBees(2, 2);
  const auto hops = Hops();
  ASSERT_EQ(hops.size(), 2u);
  EXPECT_EQ(hops[0].first, TileCoordinate(0, 0));
  EXPECT_EQ(hops[1].first, TileCoordinate(2, 2));
  EXPECT_NE(hops[0].second, hops[1].second);
  for (const auto& hop : hops) EXPECT_EQ(rig.At(hop.second.x(), hop.second.y())->blockType(), EBlockType::RegularTile);
  EXPECT_FALSE(rig.At(1, 1)->isNewlySpawn);  // flies after the next move
}

TEST_F(BeesTest, TheLeftCellTurnsAtTakeOffAndMatchesAreCheckedAfterTheLastLanding) {
  rig.Paint({"abc", "dae", "bcd"});
  MakeBees(0, 0);
  MakeBees(2, 2);
  // Paint takes the top row first, so (1, 2) is the b of "abc" and (2, 0) the d of "bcd".
  Bees* first = Hop(TileCoordinate(0, 0), 1, 2);   // a Green tile
  Bees* second = Hop(TileCoordinate(2, 2), 2, 0);  // a Red tile
  EXPECT_EQ(rig.board->DynamicObjects(), 2);
  EXPECT_EQ(rig.At(0, 0)->blockType(), EBlockType::RegularTile);
  // Each left cell takes the colour of the tile its bee flies to, while the bee is still in the
  // air.
  EXPECT_EQ(rig.At(0, 0)->ColorType(), EColorType::Green);
  EXPECT_EQ(rig.At(2, 2)->ColorType(), EColorType::Red);
  for (Bees* b : {first, second}) {
    EXPECT_GE(b->flightTime(), 0.5f);
    EXPECT_LE(b->flightTime(), 1.0f);
  }
  Bees* sooner = first->flightTime() <= second->flightTime() ? first : second;
  Bees* later = sooner == first ? second : first;
  ASSERT_TRUE(rig.runtime.RunUntil([&] { return sooner->released(); }, 120));
  // One step can release both bees, and then CheckMatches is already due; the state is tested only
  // while the later one still flies.
  if (!later->released()) {
    EXPECT_NE(rig.board->Current(), MatchThreeState::CheckMatches);
  }
  ASSERT_TRUE(rig.runtime.RunUntil([&] { return later->released(); }, 120));
  EXPECT_EQ(rig.board->Current(), MatchThreeState::CheckMatches);
  EXPECT_EQ(rig.board->DynamicObjects(), 0);
  rig.runtime.RunFrames(2);
  EXPECT_EQ(rig.At(1, 2)->blockType(), EBlockType::Bees);
  EXPECT_EQ(rig.At(2, 0)->blockType(), EBlockType::Bees);
}

}  // namespace
}  // namespace Harrowind::TQV::MatchThree
