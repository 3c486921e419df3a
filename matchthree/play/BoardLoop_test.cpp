// A shipped level played headless from its first tiles through thirty of the hint's moves, made
// with the finger as a player would (a drag, or a double tap when a power tile is the only move):
// every move resolves its cascade and refills until the board rests, and the resting board never
// holds a line that should have cleared, never leaves a playable cell empty and always offers a
// move, reshuffled when it had none.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "testing/board/BoardLogCapture.h"
#include "testing/board/LevelPlayRig.h"
#include "platform/engine/Time.h"
#include "platform/system/EnumNames.h"

namespace Harrowind::TQV::MatchThree {
namespace {

constexpr int Moves = 30;
// Frames of 1/60 s one move may take to swap, clear, refill and settle: ten seconds of play.
constexpr int FramesPerMove = 600;

struct LoopCase {
  const char* level;
  int32_t seed;
  // Fast-forward up to this step from 1/60 s frames (0: every frame 1/60 s).
  double fastForward = 0.0;
};

class BoardLoop : public ::testing::TestWithParam<LoopCase> {};

// These runs watch the board, not the level's end: goals out of reach and moves to spare.
void KeepTheLevelGoing(LevelPlayRig& rig) {
  for (VictoryCondition& condition : rig.game->activeLevel->victoryConditions) condition.numValue = 100000;
  rig.game->SetremainingLimit(1000);
}

TEST_P(BoardLoop, ThirtyHintMovesLeaveASettledFullBoardWithAMove) {
  const LoopCase& run = GetParam();
  BoardLogCapture quiet;
  LevelPlayRig rig(run.seed);
  rig.runtime.SetFastForward(run.fastForward);
  ASSERT_TRUE(rig.LoadShipped(run.level));
  KeepTheLevelGoing(rig);
  ASSERT_TRUE(rig.Settle(FramesPerMove))
      << "the first board never settled; it stayed in " << System::Enum::ToString(rig.board->Current());
  ASSERT_EQ(rig.ReadyMadeGroup(), "");
  ASSERT_EQ(rig.EmptyPlayableCell(), "");

  int swaps = 0;
  for (int move = 1; move <= Moves; ++move) {
    SCOPED_TRACE("move " + std::to_string(move));
    ASSERT_TRUE(rig.board->worstHint.has_value()) << "no move on the resting board\n" << rig.Picture();
    const auto hinted = rig.HintedMove();
    ASSERT_TRUE(hinted.has_value()) << "the hint names neither a swap that lines up three nor a power tile\n"
                                    << rig.Picture();
    const int32_t movesLeft = rig.game->remainingLimit();
    const int32_t clearedBefore = rig.ClearedTiles();
    if (hinted->swapWith) {
      ++swaps;
      rig.Drag(hinted->cell, *hinted->swapWith);
      ASSERT_EQ(rig.board->Current(), MatchThreeState::ResolveMoves) << "the drag started no swap";
    } else {
      rig.DoubleTap(hinted->cell);
      ASSERT_NE(rig.board->Current(), MatchThreeState::Idle) << "the double tap fired no power tile";
    }
    ASSERT_TRUE(rig.Settle(FramesPerMove))
        << "the board never settled; it stayed in " << System::Enum::ToString(rig.board->Current()) << "\n"
        << rig.Picture();
    EXPECT_EQ(rig.game->remainingLimit(), movesLeft - 1) << "a move spends exactly one move";
    EXPECT_GE(rig.ClearedTiles() - clearedBefore, hinted->swapWith ? 3 : 1) << "the move cleared nothing";
    EXPECT_EQ(rig.ReadyMadeGroup(), "");
    EXPECT_EQ(rig.EmptyPlayableCell(), "");
    EXPECT_EQ(rig.ForeignColour(), "");
    EXPECT_FALSE(rig.game->noValidMoves) << "the reshuffle found no arrangement with a move";
    ASSERT_TRUE(rig.board->worstHint.has_value()) << "no move and no reshuffle\n" << rig.Picture();
  }
  EXPECT_EQ(rig.game->movesUsed, swaps) << "every swap that matched counts as a move used";
}

// Frames far longer than the fixed time step: the fall runs in several steps a frame, and the
// board still comes to rest full after every move.
TEST(BoardLoopFrames, LongFramesStillSettleEveryMove) {
  BoardLogCapture quiet;
  LevelPlayRig rig(5, 0.1);
  ASSERT_TRUE(rig.LoadShipped("Episodes/Level0015"));
  KeepTheLevelGoing(rig);
  ASSERT_TRUE(rig.Settle(FramesPerMove));
  for (int move = 1; move <= 10; ++move) {
    SCOPED_TRACE("move " + std::to_string(move));
    const auto hinted = rig.HintedMove();
    ASSERT_TRUE(hinted.has_value() && hinted->swapWith.has_value()) << rig.Picture();
    rig.Drag(hinted->cell, *hinted->swapWith);
    ASSERT_TRUE(rig.Settle(FramesPerMove)) << System::Enum::ToString(rig.board->Current());
    EXPECT_EQ(rig.ReadyMadeGroup(), "");
    EXPECT_EQ(rig.EmptyPlayableCell(), "");
  }
}

// A long chain at long frames: each step of a cascade takes at least a frame, so at 1/5 s frames
// seed 1 soon meets a move whose chain outlasts ten seconds of frames (50), and at 1/10 s one after
// about four thousand moves. The board is not stuck: it settles, full and without a line left.
TEST(BoardLoopFrames, AChainLongerThanTenSecondsOfLongFramesStillSettles) {
  BoardLogCapture quiet;
  constexpr double Frame = 0.2;
  LevelPlayRig rig(1, Frame);
  ASSERT_TRUE(rig.LoadShipped("Episodes/Level0001"));
  KeepTheLevelGoing(rig);
  ASSERT_TRUE(rig.Settle(LevelPlayRig::MoveFrames(Frame)));
  int longest = 0;
  for (int move = 1; move <= 250 && longest <= 50; ++move) {
    SCOPED_TRACE("move " + std::to_string(move));
    const auto hinted = rig.HintedMove();
    ASSERT_TRUE(hinted.has_value()) << rig.Picture();
    rig.Play(*hinted);
    const int32_t before = Engine::Time::frameCount();
    ASSERT_TRUE(rig.Settle(LevelPlayRig::MoveFrames(Frame))) << System::Enum::ToString(rig.board->Current());
    longest = std::max(longest, Engine::Time::frameCount() - before);
    EXPECT_EQ(rig.ReadyMadeGroup(), "");
    EXPECT_EQ(rig.EmptyPlayableCell(), "");
  }
  EXPECT_GT(longest, 50) << "no chain outlasted ten seconds of frames";
}

// The first level under three seeds; then boards with gaps and walls, two of them reaching a
// board whose only move is a power tile (fired by a double tap); then some of them again with the
// clock fast-forwarding up to half a second while nothing moves frame by frame.
INSTANTIATE_TEST_SUITE_P(ShippedLevels, BoardLoop,
                         ::testing::Values(LoopCase{"Episodes/Level0001", 1}, LoopCase{"Episodes/Level0001", 2},
                                           LoopCase{"Episodes/Level0001", 3}, LoopCase{"Episodes/Level0015", 7},
                                           LoopCase{"Episodes/Level0017", 2}, LoopCase{"Episodes/Level0019", 4},
                                           LoopCase{"Episodes/Level0001", 1, 0.5}, LoopCase{"Episodes/Level0017", 2, 0.5},
                                           LoopCase{"Episodes/Level0019", 4, 0.5}),
                         [](const ::testing::TestParamInfo<LoopCase>& info) {
                           std::string name = info.param.level;
                           name = name.substr(name.find('/') + 1);
                           name += "_seed" + std::to_string(info.param.seed);
                           return info.param.fastForward > 0.0 ? name + "_fastForward" : name;
                         });

}  // namespace
}  // namespace Harrowind::TQV::MatchThree
