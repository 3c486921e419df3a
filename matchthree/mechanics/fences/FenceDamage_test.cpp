// Fences on the board: swaps across a line are refused, a line breaks only when one blast reaches
// both of its cells, and a broken fence cell counts once.
#include <gtest/gtest.h>

#include "matchthree/board/MatchThreeBoard.h"
#include "matchthree/board/blocks/MatchThreeBlock.h"
#include "matchthree/mechanics/damage/BlockDamageHandler.h"
#include "matchthree/mechanics/fences/FenceDamage.h"
#include "matchthree/mechanics/swap/BlockSwapController.h"
#include "testing/board/BoardDamageTestSupport.h"

namespace Harrowind::TQV::MatchThree {
namespace {

using T = EBlockType;

// Each test starts from its own 3x3 board with a recording game installed, so hits, swaps and
// statistics of one test cannot leak into the next. Members are built before the constructor body
// runs, which is why game can be set there from rig.board.
class FenceTest : public ::testing::Test {
 protected:
  FenceTest() { game = InstallRecordingGame(*rig.board); }

  void PutLine(TileCoordinate a, TileCoordinate b) { PutFenceLine(*rig.board, a, b); }
  // Sends one hit with the given key and returns whether it broke a line. Two calls belong to the
  // same blast only when they get the same key, so a test that needs both sides reached must keep
  // one key and reuse it.
  bool Hit(int32_t x, int32_t y, const std::shared_ptr<KeyId>& key, EBlockType destroyer = T::PowerTileVertical) {
    ClearBlockParam param;
    param.pos = TileCoordinate(x, y);
    param.keyId = key;
    param.destroyerType = destroyer;
    return rig.board->OnDamageOnFenceGrid(&param.pos, param);
  }
  int32_t FencesCleared() const { return rig.board->statistics.GetClearedBlockCount(T::Fence, EColorType::None); }
  bool CanSwap(TileCoordinate a, TileCoordinate b) {
    BlockSwapController swap(*rig.board);
    return swap.StartSwapMove(rig.At(a.x(), a.y()), rig.At(b.x(), b.y()), 0.1f, nullptr);
  }

  BoardTestRig rig{3, 3};
  RecordingGame* game = nullptr;
};

TEST_F(FenceTest, ASwapAcrossALineIsRefusedBothWaysAndAllowedAlongIt) {
  PutLine({1, 1}, {2, 1});
  EXPECT_FALSE(CanSwap({1, 1}, {2, 1}));
  EXPECT_FALSE(CanSwap({2, 1}, {1, 1}));
  EXPECT_TRUE(CanSwap({1, 1}, {1, 2}));
  EXPECT_TRUE(CanSwap({2, 1}, {2, 0}));
}

TEST_F(FenceTest, ABlastReachingOneSideLeavesTheLineAndOnlyPowerTilesReachIt) {
  PutLine({1, 1}, {2, 1});
  const auto rocket = KeyId::NewKey();
  // A regular tile's hit must leave lastKeyId at -1; a recorded key would let it count as the
  // first half of a break.
  EXPECT_FALSE(Hit(1, 1, KeyId::NewKey(), T::RegularTile));
  EXPECT_EQ(rig.board->FenceGrid(1, 1)->lastKeyId, -1);
  EXPECT_FALSE(Hit(1, 1, rocket));
  EXPECT_EQ(rig.board->FenceGrid(1, 1)->lastKeyId, rocket->id);
  EXPECT_EQ(rig.board->FenceGrid(1, 1)->LinkedCount(), 1);
  EXPECT_FALSE(Hit(1, 1, rocket)) << "the same key again does nothing";
  EXPECT_EQ(FencesCleared(), 0);

  // The other side under the same blast breaks the line from both cells.
  EXPECT_TRUE(Hit(2, 1, rocket));
  // The second hit takes the line out of both cells, yet the total goes up by 1, not by one for
  // each side.
  EXPECT_EQ(rig.board->FenceGrid(1, 1)->LinkedCount(), 0);
  EXPECT_EQ(rig.board->FenceGrid(2, 1)->LinkedCount(), 0);
  EXPECT_EQ(FencesCleared(), 1);
  EXPECT_TRUE(CanSwap({1, 1}, {2, 1}));
}

TEST_F(FenceTest, TwoLinesOfOneCellBrokenByOneBlastReportTrueOnceAndCountOneFence) {
  PutLine({1, 1}, {2, 1});
  PutLine({1, 1}, {1, 2});
  const auto blast = KeyId::NewKey();
  EXPECT_FALSE(Hit(2, 1, blast));
  EXPECT_FALSE(Hit(1, 2, blast));
  // Both neighbours were already hit with this key, so a single hit on the shared cell completes
  // both lines. Two lines are gone, but the struck cell counts one fence.
  EXPECT_TRUE(Hit(1, 1, blast));
  EXPECT_FALSE(Hit(1, 1, blast));
  EXPECT_EQ(rig.board->FenceGrid(1, 1)->LinkedCount(), 0);
  EXPECT_EQ(FencesCleared(), 1);
  EXPECT_EQ(game->Of(ParticleEffectType::ParticleEffect_TileDestroy_Fence).size(), 0u) << "no views on a bare board";
}

TEST(FenceBlock, LevelForms) {
  EXPECT_EQ(FenceBlock::Create(Json::parse(R"({"x": 2, "y": 3})"))->LinkedCount(), 0);
  FenceBlock cell(0, 0);
  for (int32_t i = 0; i < 3; ++i) cell.Add(FenceLine(FenceNode(0, 0), FenceNode(1, i)));
  ByteList bytes;
  EXPECT_EQ(cell.Marshal(bytes), 100);
}

}  // namespace
}  // namespace Harrowind::TQV::MatchThree
