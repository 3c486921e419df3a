// The match-check cycle and the handler's logic table.
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "testing/board/GridMatchBoard.h"
#include "matchthree/board/matching/MatchLogicHandler.h"
#include "matchthree/board/matching/MatchLogicPuzzle.h"

namespace Harrowind::TQV::MatchThree {
namespace {

class CountingLogic : public BaseMatchLogic {
 public:
  using BaseMatchLogic::BaseMatchLogic;
  using BaseMatchLogic::CheckMatch;
  int resets = 0;
  bool answer = false;
  void OnReset() override { ++resets; }
  bool CheckMatch() override { return answer; }
};

TEST(MatchLogicHandler, DelayedClearSweep) {
  GridMatchBoard board({"abc", "cab"});
  MatchLogicHandler handler(board);
  EXPECT_FALSE(handler.CheckDelayedClearBlocks());
  EXPECT_EQ(board.executeCount, 0);

  board.cells.At(0, 0).delayedClear = true;
  board.cells.At(2, 1).delayedClear = true;
  EXPECT_TRUE(handler.CheckDelayedClearBlocks());
  EXPECT_EQ(board.executeCount, 1);
  ASSERT_EQ(board.cleared.size(), 2u);
  EXPECT_EQ(board.cleared[0].cell.ToVector2Int(), (Vector2Int{0, 0}));
  EXPECT_EQ(board.cleared[0].keyId, board.cleared[1].keyId);
  EXPECT_EQ(board.cleared[0].destroyer, EBlockType::RegularTile);
  EXPECT_FALSE(board.cells.At(0, 0).delayedClear);
  EXPECT_FALSE(board.cells.At(2, 1).delayedClear);
}

TEST(MatchLogicHandler, CycleOnASettledBoardFindsNothing) {
  GridMatchBoard board({"abc", "bca", "cab"});
  MatchLogicHandler handler(board);
  EXPECT_FALSE(handler.RunMatchCycle({}));
  EXPECT_EQ(board.executeCount, 0);
  // The caller's flag alone makes the cycle a match and performs the clears.
  MatchCycleArgs booster;
  booster.successfulMove = true;
  EXPECT_TRUE(handler.RunMatchCycle(booster));
  EXPECT_EQ(board.executeCount, 1);
}

TEST(MatchLogicHandler, CycleClearsMatchesAndTopsUpAfterASwap) {
  GridMatchBoard board({"bcb", "aaa"});
  MatchLogicHandler handler(board);
  int heard = 0;
  MatchCycleArgs args;
  args.onPowerMove = [&](bool, PowerMove, const PuzzleChunk&) { ++heard; };
  EXPECT_TRUE(handler.RunMatchCycle(args));
  EXPECT_EQ(heard, 1);
  EXPECT_EQ(board.cleared.size(), 3u);
  EXPECT_EQ(board.topUpCount, 0);

  GridMatchBoard swapped({"bcb", "aaa"});
  swapped.SetSwap({1, 0}, {1, 1});
  MatchLogicHandler second(swapped);
  EXPECT_TRUE(second.RunMatchCycle({}));
  EXPECT_EQ(swapped.topUpCount, 1);
}

// The cycle skips the chunk search on a board without a line of three or a square: every shape
// must still be seen, at the board's edges too, and only among cells that may join.
TEST(MatchLogicHandler, CycleSeesEveryShapeThatCanMatch) {
  struct Case {
    std::vector<std::string> rows;
    bool matches;
  };
  const std::vector<Case> cases = {
      {{"bcaaa"}, true},             // a row ending on the right edge
      {{"a", "a", "a", "b"}, true},  // a column reaching the top edge
      {{"baa", "caa"}, true},        // a square in a corner
      {{"ab", "aa"}, false},         // three in an L
      {{"aba", "bab", "aba"}, false},
      {{"aAa"}, false},              // a kind of its own breaks the row
      {{"abcab", "bcabc"}, false},
  };
  for (const Case& c : cases) {
    GridMatchBoard board(c.rows);
    MatchLogicHandler handler(board);
    EXPECT_EQ(handler.RunMatchCycle({}), c.matches) << c.rows.front();
    EXPECT_EQ(board.cleared.empty(), !c.matches) << c.rows.front();
  }
  // A reserved tile in the middle leaves no row.
  GridMatchBoard reserved({"aaa"});
  reserved.cells.At(1, 0).reserved = true;
  MatchLogicHandler handler(reserved);
  EXPECT_FALSE(handler.RunMatchCycle({}));
}

TEST(MatchLogicHandler, SweptCellsJoinNoChunkInTheSameCycle) {
  GridMatchBoard board({"aaa"});
  board.cells.At(1, 0).delayedClear = true;
  MatchLogicHandler handler(board);
  // The sweep clears the middle tile; what is left is no match, but the sweep makes the cycle count.
  EXPECT_TRUE(handler.RunMatchCycle({}));
  EXPECT_EQ(board.cleared.size(), 1u);
  EXPECT_EQ(handler.matchGroup().size(), 2u);
}

TEST(MatchLogicHandler, LogicTable) {
  GridMatchBoard board(3, 3);
  MatchLogicHandler handler(board);
  EXPECT_TRUE(handler.IsRegistered<MatchLogicPuzzle>());
  EXPECT_THROW(handler.Register(std::make_unique<MatchLogicPuzzle>(board)), std::invalid_argument);
  EXPECT_THROW(handler.CheckMatches<CountingLogic>(), std::out_of_range);

  CountingLogic& counting = handler.Register(std::make_unique<CountingLogic>(board));
  handler.Reset();
  EXPECT_EQ(counting.resets, 1);
  // Only the form a logic overrides does anything.
  EXPECT_FALSE(handler.CheckMatches<MatchLogicPuzzle>());
  EXPECT_FALSE(handler.CheckMatches<CountingLogic>(CallbackPowerMoveMatch{}));
  counting.answer = true;
  EXPECT_TRUE(handler.CheckMatches<CountingLogic>());
  EXPECT_TRUE(handler.CheckMatches());
  EXPECT_EQ(board.executeCount, 1);
}

}  // namespace
}  // namespace Harrowind::TQV::MatchThree
