// The bookkeeping of a turn on small boards: only the player's own matching swap spends a move,
// a match made with the last move tops the spell-book charge up first, and a cupcake never hits
// the boss.
#include <gtest/gtest.h>

#include <string>

#include "matchthree/board/levelgen/LevelSource.h"
#include "testing/board/BoardLogCapture.h"
#include "testing/board/LevelPlayRig.h"

namespace Harrowind::TQV::MatchThree {
namespace {

constexpr int Budget = 600;

LevelData MatchingBoard(int32_t limit) {
  return LevelSource::Parse("limit " + std::to_string(limit) +
                                "\ncolors Red Green Blue Yellow\ngoal Red 100\nboard\n"
                                "R R Y R B\n"
                                "G B G Y G\n"
                                "Y G B Y R\n"
                                "R B R G B\n",
                            "test.txt");
}

TEST(MatchThreeGameTurns, OnlyThePlayersMatchingSwapSpendsAMoveNeverItsCascade) {
  BoardLogCapture log;
  LevelPlayRig rig(5);
  rig.Load(MatchingBoard(20));
  ASSERT_TRUE(rig.Settle(Budget));
  int32_t checks = 0;
  auto listener = rig.board->ChangeListener;
  rig.board->ChangeListener = [&, listener](MatchThreeState state) {
    checks += state == MatchThreeState::CheckMatches;
    if (listener) listener(state);
  };
  ASSERT_TRUE(rig.Swap(rig.board->GetBlock(2, 3), rig.board->GetBlock(3, 3)));
  ASSERT_TRUE(rig.Settle(Budget));
  EXPECT_GE(checks, 2);
  EXPECT_EQ(rig.game->remainingLimit(), 19);
  EXPECT_EQ(rig.game->movesUsed, 1);
  // A line the board made on its own: cleared, but no move and no use.
  for (int32_t x = 0; x < 3; ++x)
    rig.board->GetBlock(x, 0)->SetPuzzlePiece(PuzzlePiece(EBlockType::RegularTile, 0, EColorType::Yellow, ETagType::None, 0, 0));
  rig.board->ChangeState(MatchThreeState::CheckMatches, true);
  rig.runtime.RunFrames(1);
  EXPECT_EQ(rig.board->Previous(), MatchThreeState::CheckMatches);
  ASSERT_TRUE(rig.Settle(Budget));
  EXPECT_EQ(rig.game->remainingLimit(), 19);
  EXPECT_EQ(rig.game->movesUsed, 1);
}

TEST(MatchThreeGameTurns, AMatchWithTheLastMoveFillsAnAlmostFullChargeFirst) {
  BoardLogCapture log;
  struct Case {
    float fill;
    bool topped;
  };
  for (const Case& c : {Case{0.74f, false}, Case{0.75f, true}, Case{0.9f, true}}) {
    LevelPlayRig rig(5);
    rig.Load(MatchingBoard(1));
    ASSERT_TRUE(rig.Settle(Budget));
    const int32_t full = rig.board->PowerTileChargeFullValue();
    ASSERT_GT(full, 0);
    const auto points = static_cast<int32_t>(static_cast<float>(full) * c.fill + 0.5f);
    rig.board->turn.SetChargePoints(points);
    ASSERT_TRUE(rig.Swap(rig.board->GetBlock(2, 3), rig.board->GetBlock(3, 3)));
    rig.runtime.RunUntil([&] { return rig.board->Current() == MatchThreeState::FadeBlocks; }, 60);
    EXPECT_EQ(rig.board->PowerTileChargePoints >= full, c.topped) << c.fill;
  }
}

}  // namespace
}  // namespace Harrowind::TQV::MatchThree
