#include "matchthree/mechanics/hints/LevelShuffleBoard.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "testing/board/BoardTestRig.h"
#include "testing/board/BoardLogCapture.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Random.h"

namespace Harrowind::TQV::MatchThree {
namespace {

// Boards are painted in the test-board notation (BoardTestRig::Paint).
// The stalemate state's use: a dealing the hint search accepts, within 100 calls of 100 dealings.
bool Reshuffle(MatchThreeBoard& board) {
  LevelShuffleBoard shuffle(board);
  shuffle.Initialize();
  if (!shuffle.ReshufflePossible()) return false;
  for (int32_t tryCnt = 0; tryCnt < 100; ++tryCnt) {
    if (!shuffle.ReshuffleBoard(tryCnt)) continue;
    LevelShuffleBoard dealt(board);
    dealt.Preshuffle(shuffle);
    HintData hint;
    if (dealt.FindHint(hint)) {
      shuffle.ApplyShuffleBlocksToBoard();
      return true;
    }
  }
  return false;
}

class LevelShuffleBoardTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Engine::Debug::SetConsoleOutput(false);
    Engine::Random::InitState(7);
  }
};

TEST_F(LevelShuffleBoardTest, NoSourcesDealAtOnce) {
  BoardTestRig rig{3, 3};
  rig.Paint({"xxx", "xxx", "xxx"});
  LevelShuffleBoard shuffle(*rig.board);
  shuffle.Initialize();
  EXPECT_TRUE(shuffle.sources.empty());
  BoardLogCapture log;
  EXPECT_TRUE(shuffle.ReshuffleBoard(3));
  EXPECT_TRUE(log.Contains("[ LevelShuffleBoard ] ReshuffleBoard tryCnt:3"));
  shuffle.ApplyShuffleBlocksToBoard();
  EXPECT_EQ(rig.At(1, 1)->blockType(), EBlockType::Rubble);
}

// The one source is red at (0, 0) with two red tiles to its right: they reject it only when both
// are held, and tiles to the left reject it as they stood before the dealing.
TEST_F(LevelShuffleBoardTest, RightSideRejectsOnlyWhenBothAreHeld) {
  struct Case {
    bool held1, held2, dealt;
  };
  for (const Case& c : {Case{true, true, false}, Case{false, true, true}, Case{true, false, true}}) {
    BoardTestRig rig{3, 1};
    rig.Paint({"ddd"});
    LevelShuffleBoard shuffle(*rig.board);
    shuffle.Initialize();
    ASSERT_EQ(shuffle.sources.size(), 3u);
    shuffle.sources.resize(1);
    shuffle.BlockGrid(1, 0)->IsHold = c.held1;
    shuffle.BlockGrid(2, 0)->IsHold = c.held2;
    EXPECT_EQ(shuffle.ReshuffleBoard(0), c.dealt) << c.held1 << c.held2;
  }
  // Target (2, 0) has two red tiles on its left before the dealing; it can take no red tile,
  // whatever the dealing gives the cells on its left.
  BoardTestRig rig{3, 1};
  rig.Paint({"ddd"});
  LevelShuffleBoard shuffle(*rig.board);
  shuffle.Initialize();
  EXPECT_FALSE(shuffle.ReshuffleBoard(0));
}

TEST_F(LevelShuffleBoardTest, DealingMovesThePiecesWithoutLosingAny) {
  BoardTestRig rig{4, 4};
  rig.Paint({"abca", "cabc", "bcab", "abcx"});
  LevelShuffleBoard shuffle(*rig.board);
  shuffle.Initialize();
  EXPECT_EQ(shuffle.sources.size(), 15u);
  ASSERT_TRUE(shuffle.ReshuffleBoard(0));
  for (const auto& mock : shuffle.sources) ASSERT_TRUE(mock->src());
  shuffle.ApplyShuffleBlocksToBoard();
  std::vector<int32_t> colours(8, 0);
  for (int32_t x = 0; x < 4; ++x)
    for (int32_t y = 0; y < 4; ++y)
      if (rig.At(x, y)->blockType() == EBlockType::RegularTile) ++colours[static_cast<size_t>(rig.At(x, y)->ColorType())];
  EXPECT_EQ(colours[0], 5);
  EXPECT_EQ(colours[1], 5);
  EXPECT_EQ(colours[2], 5);
  EXPECT_EQ(rig.At(3, 0)->blockType(), EBlockType::Rubble);
}

TEST_F(LevelShuffleBoardTest, BlockCountsTakeTheLowerColourOnATie) {
  BoardTestRig rig{4, 3};
  rig.Paint({"abbb", "bbcc", "accc"});
  LevelShuffleBoard shuffle(*rig.board);
  shuffle.Initialize();
  LevelShuffleBoard::ColourCounts counts{};
  EColorType colour = EColorType::None;
  EXPECT_EQ(shuffle.GetBlockCounts(EBlockType::None, counts, colour, true), 5);
  EXPECT_EQ(colour, EColorType::Green);
  EXPECT_EQ(counts[0], 2);
  EXPECT_EQ(counts[2], 5);
  EXPECT_EQ(shuffle.GetBlockCounts(EBlockType::HourGlass, counts, colour, true), 0);
  EXPECT_EQ(colour, EColorType::None);
  // Tiles dropped in by the refill count only when asked.
  shuffle.BlockGrid(0, 0)->justGenerated = true;
  shuffle.BlockGrid(0, 2)->justGenerated = true;
  EXPECT_EQ(shuffle.GetBlockCounts(EBlockType::RegularTile, counts, colour, false), 5);
  EXPECT_EQ(counts[0], 0);
}

TEST_F(LevelShuffleBoardTest, PossibleChecksOfBoardAndReshuffler) {
  struct Case {
    std::vector<std::string> rows;
    bool board, reshuffler;
  };
  const std::vector<Case> cases = {
      // Four shufflable tiles of one kind in a row.
      {{"abddd"}, true, true},
      // A A B B B: a run of five for the board, of two for the reshuffler.
      {{"abDDD"}, true, false},
      // Every colour twice at most.
      {{"abc", "def", "abc"}, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.rows[0]);
    BoardTestRig rig{static_cast<int32_t>(c.rows[0].size()), static_cast<int32_t>(c.rows.size())};
    rig.Paint(c.rows);
    EXPECT_EQ(rig.board->ReshufflePossible(), c.board);
    LevelShuffleBoard shuffle(*rig.board);
    shuffle.Initialize();
    BoardLogCapture log;
    EXPECT_EQ(shuffle.ReshufflePossible(), c.reshuffler);
    if (c.rows.size() == 3) {
      EXPECT_TRUE(log.Contains("---- not enough tiles to make a match : 0, 8"));
    }
  }
}

// The board's only moves cross fence lines, stored in either order: no hint, so the board is in
// stalemate, and the reshuffle deals it a move that the search on the real board then finds.
TEST_F(LevelShuffleBoardTest, BoardWhoseMovesCrossFencesIsReshuffled) {
  for (const bool reversed : {false, true}) {
    SCOPED_TRACE(reversed);
    BoardTestRig rig{4, 3};
    rig.Paint({"cdec", "edfe", "aaca"});
    auto fence = std::make_shared<FenceBlock>(2, 0);
    fence->Add(reversed ? FenceLine(FenceNode(3, 0), FenceNode(2, 0)) : FenceLine(FenceNode(2, 0), FenceNode(3, 0)));
    rig.board->grids.AddFenceBlock(fence);
    HintData hint;
    ASSERT_FALSE(rig.board->FindHint(hint));
    ASSERT_TRUE(Reshuffle(*rig.board));
    EXPECT_TRUE(rig.board->FindHint(hint));
  }
}

}  // namespace
}  // namespace Harrowind::TQV::MatchThree
