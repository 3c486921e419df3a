// What the board counts: cleared and remaining blocks, targeted blocks, the boss's health, the
// blocks on the board with the spore list, and the score and coin totals.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "matchthree/board/MatchThreeBoard.h"
#include "testing/board/BoardTestRig.h"
#include "testing/board/BoardLogCapture.h"
#include "matchthree/board/level/LevelData.h"

namespace Harrowind::TQV::MatchThree {
namespace {

using B = EBlockType;
using C = EColorType;

// A game whose answers the tests set by hand. Out of the box it has no active objective and no
// boss, and only BlueTile can be given a goal.
class ObjectivesGame : public FakeGame {
 public:
  std::optional<int32_t> blueGoal;
  int32_t bossIndex = -1;
  std::optional<int32_t> ActiveObjectiveGoal(EUIObjectiveTypes objective) const override {
    return objective == EUIObjectiveTypes::BlueTile ? blueGoal : std::nullopt;
  }
  int32_t BossObjectiveIndex() const override { return bossIndex; }
};

// Connects the fake game to a board of the given size, by default three cells in one row, enough
// for one target and two attackers.
struct CountRig {
  BoardTestRig rig;
  ObjectivesGame* game;
  explicit CountRig(int32_t width = 3, int32_t height = 1) : rig(width, height) {
    game = Engine::GameObject::Create("ObjectivesGame")->AddComponent<ObjectivesGame>();
    rig.board->matchGame = game;
  }
  MatchThreeBoard& board() const { return *rig.board; }
  // Adds clears without a cell and without notifying, so the counts can be set up while the
  // listeners stay silent.
  void Clear(B type, C color, int32_t times = 1) {
    for (int32_t i = 0; i < times; ++i)
      board().IncClearBlockCount(PuzzlePiece(type, 0, color, ETagType::None, 0, 0), nullptr, false);
  }
};

// Same type and colour as the tiles the rig starts with, so a claim on an unchanged cell counts
// towards this piece.
const PuzzlePiece kBlue(B::RegularTile, 0, C::Blue, ETagType::None, 0, 0);

TEST(MatchThreeBoardCounts, ClearedCountsWithAndWithoutTargetedBlocks) {
  CountRig r;
  int32_t notices = 0;
  r.board().statistics.onClearBlock.Add([&](const PuzzlePiece&, const BlockObject*) { ++notices; });
  r.Clear(B::RegularTile, C::Blue, 2);
  r.Clear(B::RegularTile, C::Red);
  r.board().IncClearBlockCount(kBlue, nullptr, true);
  // Four clears were counted, but only the last asked for a notice.
  EXPECT_EQ(notices, 1);
  EXPECT_EQ(r.board().GetClearedBlockCount(B::RegularTile, C::Blue, false), 3);
  EXPECT_EQ(r.board().GetClearedBlockCount(kBlue, true), 3);
  // Nothing green has been cleared or claimed, so asking for targeted blocks adds nothing.
  EXPECT_EQ(r.board().GetClearedBlockCount(B::RegularTile, C::Green, true), 0);

  // A block claimed by a bomb in flight counts as cleared until the bomb lets it go; the same
  // target may be claimed by two attackers.
  MatchThreeBlock* target = r.rig.At(0, 0);
  r.board().AddTargetted(target, r.rig.At(1, 0));
  r.board().AddTargetted(target, r.rig.At(2, 0));
  r.board().AddTargetted(nullptr, r.rig.At(2, 0));
  // Three cleared plus two claims on the same block; the call with a null target added none.
  EXPECT_EQ(r.board().GetClearedBlockCount(kBlue, true), 5);
  EXPECT_EQ(r.board().GetClearedBlockCount(kBlue, false), 3);
  r.board().RemoveTarggeted(r.rig.At(1, 0));
  // Claims are released by attacker, so the second attacker's claim on the same block remains.
  EXPECT_EQ(r.board().GetClearedBlockCount(kBlue, true), 4);
  // Releasing for a null attacker changes nothing; the next line takes away the last claim and
  // brings the count back to 3.
  r.board().RemoveTarggeted(nullptr);
  r.board().RemoveTarggeted(r.rig.At(2, 0));
  EXPECT_EQ(r.board().GetClearedBlockCount(kBlue, true), 3);
}

TEST(MatchThreeBoardCounts, RemainingIsTheActiveGoalLessTheCleared) {
  CountRig r;
  r.Clear(B::RegularTile, C::Blue, 3);
  // Targeted blocks are not taken off what remains.
  r.board().AddTargetted(r.rig.At(0, 0), r.rig.At(1, 0));
  EXPECT_EQ(r.board().GetRemainBlockCount(EUIObjectiveTypes::BlueTile, kBlue), 0);  // not active
  r.game->blueGoal = 10;
  // 10 less the 3 cleared; the claimed blue tile is not taken off, or this would be 6.
  EXPECT_EQ(r.board().GetRemainBlockCount(EUIObjectiveTypes::BlueTile, kBlue), 7);
  // The fake game has no goal for GreenTile, so the result is 0 although the piece asked about has
  // clears.
  EXPECT_EQ(r.board().GetRemainBlockCount(EUIObjectiveTypes::GreenTile, kBlue), 0);
  // Without a game there is no goal to count from, which gives the same answer as an inactive
  // objective.
  r.board().matchGame = nullptr;
  EXPECT_EQ(r.board().GetRemainBlockCount(EUIObjectiveTypes::BlueTile, kBlue), 0);
}

TEST(MatchThreeBoardCounts, BossHealth) {
  CountRig r;
  auto level = std::make_shared<LevelData>();
  VictoryCondition boss;
  boss.piece = PuzzlePiece(B::Nut, 0, C::None, ETagType::None, 0, 0);
  boss.numValue = 5;
  // The boss stands second, behind a default condition, so the test fails if the index is ignored
  // and the first entry is taken.
  level->victoryConditions = {VictoryCondition{}, boss};
  r.board().activeLevel = level;

  // Starting from -1 shows that a failed call writes zeros and does not leave the values alone.
  int32_t curr = -1, max = -1;
  // No boss objective, or one whose condition the level lacks.
  EXPECT_FALSE(r.board().TryGetBossHealth(curr, max));
  EXPECT_EQ(curr, 0);
  EXPECT_EQ(max, 0);
  // Equal to the number of conditions, so it is the first index past the end.
  r.game->bossIndex = 2;
  EXPECT_FALSE(r.board().TryGetBossHealth(curr, max));
  EXPECT_EQ(max, 0);

  r.game->bossIndex = 1;
  r.Clear(B::Nut, C::None, 2);
  EXPECT_TRUE(r.board().TryGetBossHealth(curr, max));
  EXPECT_EQ(curr, 3);
  EXPECT_EQ(max, 5);
  // Seven clears against a goal of five: health stops at 0 and the maximum stays 5.
  r.Clear(B::Nut, C::None, 5);
  EXPECT_TRUE(r.board().TryGetBossHealth(curr, max));
  EXPECT_EQ(curr, 0);
  EXPECT_EQ(max, 5);
}

TEST(MatchThreeBoardCounts, RecountFillsTheTablesAndTheSporeList) {
  CountRig r(3, 3);
  // Flowers of four colours; baskets of red and yellow already stand.
  r.rig.At(0, 2)->ChangePiece(B::Flowers, C::Red);
  r.rig.At(1, 2)->ChangePiece(B::Flowers, C::Green);
  r.rig.At(2, 2)->ChangePiece(B::Flowers, C::Red);
  r.rig.At(0, 1)->ChangePiece(B::Flowers, C::Yellow);
  r.rig.At(1, 1)->ChangePiece(B::Flowers, C::Purple);
  r.rig.At(2, 1)->ChangePiece(B::Basket, C::Red);
  r.rig.At(0, 0)->ChangePiece(B::Basket, C::Yellow);
  // Leaves a stale spore and a basket count behind, which the recount has to remove: white is
  // missing from the list below and perMove is back at 0.
  r.board().refill.AddSpore(C::White);
  for (int i = 0; i < 3; ++i) r.board().refill.CountBasket();

  r.board().RefreshBlockTypeCount(true);
  // Listed top row first, left to right, without the colours whose basket stands.
  EXPECT_EQ(r.board().sporeList, (std::vector<C>{C::Green, C::Purple}));
  EXPECT_EQ(r.board().SporeCount(), 2);
  EXPECT_EQ(r.board().perMove, 0);
  const MatchThreeStatistics& s = r.board().statistics;
  EXPECT_EQ(s.BlockTypeCount(B::Flowers), 5);
  EXPECT_EQ(s.BlockTypeCount(B::Basket), 2);
  // Nine cells less five flowers and two baskets leaves two of the rig's blue tiles.
  EXPECT_EQ(s.BlockTypeCount(B::RegularTile), 2);
  EXPECT_EQ(s.BlockTypeColorCount(B::Flowers, C::Red), 2);
  EXPECT_EQ(s.BlockTypeColorCount(B::RegularTile, C::Blue), 2);
  EXPECT_EQ(s.BlockTypeColorCount(B::RegularTile, C::Red), 0);
  EXPECT_EQ(r.board().originalBlockTypeCount[static_cast<size_t>(B::Flowers)], 5);

  // The starting counts change only on a recount that asks for it.
  r.rig.At(1, 0)->ChangePiece(B::Flowers, C::Red);
  r.board().RefreshBlockTypeCount(false);
  EXPECT_EQ(s.BlockTypeCount(B::Flowers), 6);
  EXPECT_EQ(s.BlockTypeCount(B::RegularTile), 1);
  EXPECT_EQ(r.board().originalBlockTypeCount[static_cast<size_t>(B::Flowers)], 5);
  r.board().RefreshBlockTypeCount(true);
  EXPECT_EQ(r.board().originalBlockTypeCount[static_cast<size_t>(B::Flowers)], 6);
}

TEST(MatchThreeBoardCounts, TypeOutsideTheTablesIsLoggedNotCounted) {
  EXPECT_TRUE(MatchThreeStatistics::InTypeTable(B::RegularTile));
  EXPECT_FALSE(MatchThreeStatistics::InTypeTable(B::Count));
  EXPECT_FALSE(MatchThreeStatistics::InTypeColorTable(B::RegularTile, C::Count));
  MatchThreeStatistics s;
  // Reading with a value outside the tables gives 0 and does not index past the end.
  EXPECT_EQ(s.BlockTypeCount(B::Count), 0);
  EXPECT_EQ(s.BlockTypeColorCount(B::RegularTile, C::Count), 0);

  CountRig r(1, 1);
  // Sets the type value directly, to put a type on the board that the tables have no room for.
  r.rig.At(0, 0)->SetBlockTypeValue(B::Count);
  // Created before the recount, so that it catches the errors logged there.
  BoardLogCapture log;
  r.board().RefreshBlockTypeCount(false);
  // The one bad block is reported twice, once by the type table and once by the table of types and
  // colours.
  EXPECT_TRUE(log.Contains("Error Bad Block Type: 0,0 Count"));
  EXPECT_TRUE(log.Contains("Error Bad Block Type 2: Count"));
  EXPECT_EQ(r.board().statistics.BlockTypeCount(B::RegularTile), 0);
}

TEST(MatchThreeBoardCounts, GridTotals) {
  CountRig r(2, 2);
  r.board().grids.SetScore(0, 0, 30);
  r.board().grids.SetScore(1, 1, 12);
  r.board().grids.SetCoin(1, 0, 4);
  // 30 and 12 from two different cells; the other cells add nothing, and the coins are summed from
  // a grid of their own.
  EXPECT_EQ(r.board().GetGridTotalScore(), 42);
  EXPECT_EQ(r.board().GetGridTotalCoin(), 4);
  r.board().ClearScoreGrid();
  EXPECT_EQ(r.board().GetGridTotalScore(), 0);
}

}  // namespace
}  // namespace Harrowind::TQV::MatchThree
