/*
 * Plays a real level to its end through the console's "playhint" command, once for each of three
 * seeds. Each turn sends one command, runs frames until the move has been paid for and the board
 * rests, then asks the rig for its three board checks. A listener placed in front of the board's
 * own one records how the level ended.
 */
#include "tools/debug/DebugCommands.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/engine/DebugConsole.h"
#include "testing/board/BoardLogCapture.h"
#include "testing/board/LevelPlayRig.h"

namespace Harrowind::TQV::MatchThree {
namespace {

constexpr int FramesPerMove = 600;

// The play-out's own move: the console's "playhint" on a real board with the shipped level's
// goals and moves, until the level ends; the resting board sound after every move.
TEST(PlayHintCommand, PlayOutsOfLevel0001EndInAWinOrALossWithTheBoardSoundAfterEveryMove) {
  DebugCommands::Register();
  for (const int32_t seed : {1, 2, 3}) {
    SCOPED_TRACE(seed);
    BoardLogCapture quiet;
    LevelPlayRig rig(seed);
    ASSERT_TRUE(rig.LoadShipped("Episodes/Level0001"));
    std::string end;
    // The earlier listener is copied into the capture before this one replaces it, and is still
    // called. The first outcome recorded stays.
    rig.board->ChangeListener = [&, listener = rig.board->ChangeListener](MatchThreeState state) {
      if (state == MatchThreeState::PlayingWinAnimation && end.empty()) end = "won";
      if (state == MatchThreeState::Fail && end.empty()) end = "lost";
      if (listener) listener(state);
    };
    // "playhint" does nothing on a busy board, so the opening must settle first.
    ASSERT_TRUE(rig.Settle(FramesPerMove));
    const int32_t limit = rig.game->remainingLimit();
    for (int32_t move = 1; !rig.game->IsEndRound; ++move) {
      SCOPED_TRACE(move);
      ASSERT_LE(move, limit) << "more moves than the level gives";
      const int32_t left = rig.game->remainingLimit();
      Engine::DebugConsole::RunCommandLine("playhint");
      int idle = 0;
      ASSERT_TRUE(rig.runtime.RunUntil(
          [&] {
            const bool resting = rig.board->Current() == MatchThreeState::Idle && rig.board->TimedTasksCount() == 0 &&
                                 rig.board->DynamicObjects() == 0;
            idle = resting ? idle + 1 : 0;
            // The lower limit proves a move was spent: the board also rests before the swap
            // starts.
            return rig.game->IsEndRound || (idle >= 3 && rig.game->remainingLimit() < left);
          },
          FramesPerMove))
          << "the hint's move never settled\n"
          << rig.Picture();
      if (rig.game->IsEndRound) break;
      ASSERT_EQ(rig.ReadyMadeGroup(), "");
      ASSERT_EQ(rig.EmptyPlayableCell(), "");
      ASSERT_EQ(rig.ForeignColour(), "");
    }
    // IsEndRound can be set before the listener has seen either end state.
    rig.runtime.RunUntil([&] { return !end.empty(); }, FramesPerMove);
    EXPECT_TRUE(end == "won" || end == "lost") << "the level ended in neither";
  }
}

}  // namespace
}  // namespace Harrowind::TQV::MatchThree
