// A shipped level played headless from its first tiles through thirty of the hint's moves: every
// move swaps, resolves its cascade and refills until the board rests, and the resting board never
// holds a line that should have cleared, never leaves a playable cell empty and always offers a
// move.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "matchthree/board/cells/BoardLogCapture.h"
#include "matchthree/play/LevelPlayRig.h"
#include "platform/system/EnumNames.h"

namespace Harrowind::TQV::MatchThree {
namespace {

constexpr int Moves = 30;
// Frames of 1/60 s one move may take to swap, clear, refill and settle: ten seconds of play.
constexpr int FramesPerMove = 600;

struct LoopCase {
  const char* level;
  int32_t seed;
};

class BoardLoop : public ::testing::TestWithParam<LoopCase> {};

TEST_P(BoardLoop, ThirtyHintMovesLeaveASettledFullBoardWithAMove) {
  const LoopCase& run = GetParam();
  BoardLogCapture quiet;
  LevelPlayRig rig(run.seed);
  ASSERT_TRUE(rig.LoadShipped(run.level));
  ASSERT_TRUE(rig.Settle(FramesPerMove)) << "the first board never settled; state " << System::Enum::ToString(rig.board->Current());
  ASSERT_EQ(rig.ReadyMadeGroup(), "");
  ASSERT_EQ(rig.EmptyPlayableCell(), "");

  int swaps = 0;
  for (int move = 1; move <= Moves; ++move) {
    SCOPED_TRACE("move " + std::to_string(move));
    ASSERT_TRUE(rig.board->worstHint.has_value()) << "no move on the resting board\n" << rig.Picture();
    const auto hinted = rig.HintedMove();
    ASSERT_TRUE(hinted.has_value()) << "the hint names neither a swap that lines up three nor a power tile\n"
                                    << rig.Picture();
    const int32_t movesLeft = rig.game->remainingLimit;
    const int32_t clearedBefore = rig.ClearedTiles();
    if (hinted->swapWith) {
      ++swaps;
      rig.Drag(hinted->cell, *hinted->swapWith);
      ASSERT_EQ(rig.board->Current(), MatchThreeState::ResolveMoves) << "the drag started no swap";
    } else {
      rig.DoubleTap(hinted->cell);
      ASSERT_NE(rig.board->Current(), MatchThreeState::Idle) << "the double tap fired no power tile";
    }
    ASSERT_TRUE(rig.Settle(FramesPerMove)) << "the board never settled; it stayed in " << System::Enum::ToString(rig.board->Current())
                                           << "\n" << rig.Picture();
    EXPECT_EQ(rig.game->remainingLimit, std::max(movesLeft - 1, 0)) << "a move spends exactly one move";
    EXPECT_GE(rig.ClearedTiles() - clearedBefore, hinted->swapWith ? 3 : 1) << "the move cleared nothing";
    EXPECT_EQ(rig.ReadyMadeGroup(), "");
    EXPECT_EQ(rig.EmptyPlayableCell(), "");
    EXPECT_EQ(rig.ForeignColour(), "");
    EXPECT_FALSE(rig.game->noValidMoves) << "the reshuffle found no arrangement with a move";
    ASSERT_TRUE(rig.board->worstHint.has_value()) << "no move and no reshuffle\n" << rig.Picture();
  }
  EXPECT_EQ(rig.game->movesUsed, swaps) << "every swap that matched counts as a move used";
}

INSTANTIATE_TEST_SUITE_P(ShippedLevels, BoardLoop,
                         ::testing::Values(LoopCase{"Episodes/Level0001", 2},LoopCase{"Episodes/Level0001", 3},LoopCase{"Episodes/Level0001", 4},LoopCase{"Episodes/Level0002", 2},LoopCase{"Episodes/Level0002", 3},LoopCase{"Episodes/Level0002", 4},LoopCase{"Episodes/Level0003", 2},LoopCase{"Episodes/Level0003", 3},LoopCase{"Episodes/Level0003", 4},LoopCase{"Episodes/Level0004", 2},LoopCase{"Episodes/Level0004", 3},LoopCase{"Episodes/Level0004", 4},LoopCase{"Episodes/Level0005", 2},LoopCase{"Episodes/Level0005", 3},LoopCase{"Episodes/Level0005", 4},LoopCase{"Episodes/Level0006", 2},LoopCase{"Episodes/Level0006", 3},LoopCase{"Episodes/Level0006", 4},LoopCase{"Episodes/Level0007", 2},LoopCase{"Episodes/Level0007", 3},LoopCase{"Episodes/Level0007", 4},LoopCase{"Episodes/Level0008", 2},LoopCase{"Episodes/Level0008", 3},LoopCase{"Episodes/Level0008", 4},LoopCase{"Episodes/Level0009", 2},LoopCase{"Episodes/Level0009", 3},LoopCase{"Episodes/Level0009", 4},LoopCase{"Episodes/Level0010", 2},LoopCase{"Episodes/Level0010", 3},LoopCase{"Episodes/Level0010", 4},LoopCase{"Episodes/Level0011", 2},LoopCase{"Episodes/Level0011", 3},LoopCase{"Episodes/Level0011", 4},LoopCase{"Episodes/Level0012", 2},LoopCase{"Episodes/Level0012", 3},LoopCase{"Episodes/Level0012", 4},LoopCase{"Episodes/Level0013", 2},LoopCase{"Episodes/Level0013", 3},LoopCase{"Episodes/Level0013", 4},LoopCase{"Episodes/Level0014", 2},LoopCase{"Episodes/Level0014", 3},LoopCase{"Episodes/Level0014", 4},LoopCase{"Episodes/Level0015", 2},LoopCase{"Episodes/Level0015", 3},LoopCase{"Episodes/Level0015", 4},LoopCase{"Episodes/Level0016", 2},LoopCase{"Episodes/Level0016", 3},LoopCase{"Episodes/Level0016", 4},LoopCase{"Episodes/Level0017", 2},LoopCase{"Episodes/Level0017", 3},LoopCase{"Episodes/Level0017", 4},LoopCase{"Episodes/Level0018", 2},LoopCase{"Episodes/Level0018", 3},LoopCase{"Episodes/Level0018", 4},LoopCase{"Episodes/Level0019", 2},LoopCase{"Episodes/Level0019", 3},LoopCase{"Episodes/Level0019", 4},LoopCase{"Episodes/Level0020", 2},LoopCase{"Episodes/Level0020", 3},LoopCase{"Episodes/Level0020", 4},LoopCase{"Episodes/Level0021", 2},LoopCase{"Episodes/Level0021", 3},LoopCase{"Episodes/Level0021", 4},LoopCase{"Episodes/Level0022", 2},LoopCase{"Episodes/Level0022", 3},LoopCase{"Episodes/Level0022", 4}),
                         [](const ::testing::TestParamInfo<LoopCase>& info) {
                           std::string name = info.param.level;
                           name = name.substr(name.find('/') + 1);
                           return name + "_seed" + std::to_string(info.param.seed);
                         });

}  // namespace
}  // namespace Harrowind::TQV::MatchThree
