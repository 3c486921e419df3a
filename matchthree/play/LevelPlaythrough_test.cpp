// A shipped level played headless to its end by the hint's moves, made with the finger: won, it
// goes through the win animation into Victory; with its moves run out, into Fail.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/system/EnumNames.h"
#include "testing/board/BoardLogCapture.h"
#include "testing/board/LevelPlayRig.h"

namespace Harrowind::TQV::MatchThree {
namespace {

constexpr int FramesPerMove = 600;

bool Ended(const LevelPlayRig& rig) {
  const MatchThreeState state = rig.board->Current();
  return state == MatchThreeState::Victory || state == MatchThreeState::Fail;
}

// Plays the hint's moves until the level ends; the state it ended in, or Idle when it never did.
MatchThreeState PlayOut(LevelPlayRig& rig, int maxMoves, std::vector<MatchThreeState>& entered) {
  auto listener = rig.board->ChangeListener;
  rig.board->ChangeListener = [&entered, listener](MatchThreeState state) {
    entered.push_back(state);
    if (listener) listener(state);
  };
  for (int move = 0; move < maxMoves && !Ended(rig); ++move) {
    int quiet = 0;
    rig.runtime.RunUntil(
        [&] {
          const bool idle = rig.board->Current() == MatchThreeState::Idle && rig.board->TimedTasksCount() == 0 &&
                            rig.board->DynamicObjects() == 0;
          quiet = idle ? quiet + 1 : 0;
          return Ended(rig) || quiet >= 3;
        },
        FramesPerMove);
    if (Ended(rig)) break;
    const auto hinted = rig.HintedMove();
    if (!hinted) return rig.board->Current();
    rig.Play(*hinted);
    rig.runtime.RunUntil([&] { return Ended(rig) || rig.board->Current() == MatchThreeState::Idle; }, FramesPerMove);
  }
  rig.runtime.RunUntil([&] { return Ended(rig); }, FramesPerMove);
  return rig.board->Current();
}

TEST(LevelPlaythrough, AWonLevelEndsInVictoryThroughTheWinAnimation) {
  BoardLogCapture quiet;
  LevelPlayRig rig(1);
  ASSERT_TRUE(rig.LoadShipped("Episodes/Level0001"));
  std::vector<MatchThreeState> entered;
  const MatchThreeState end = PlayOut(rig, 30, entered);
  EXPECT_EQ(end, MatchThreeState::Victory) << System::Enum::ToString(end) << "\n" << rig.Picture();
  EXPECT_NE(std::find(entered.begin(), entered.end(), MatchThreeState::PlayingWinAnimation), entered.end());
  EXPECT_EQ(std::find(entered.begin(), entered.end(), MatchThreeState::Fail), entered.end());
  EXPECT_TRUE(rig.game->IsEndRound);
  // Won within the level's thirty moves.
  EXPECT_LE(rig.game->movesUsed, 30);
}

TEST(LevelPlaythrough, ALevelWhoseMovesRunOutEndsInFail) {
  BoardLogCapture quiet;
  LevelPlayRig rig(1);
  ASSERT_TRUE(rig.LoadShipped("Episodes/Level0001"));
  // Goals out of reach in the moves given.
  for (VictoryCondition& condition : rig.game->activeLevel->victoryConditions) condition.numValue = 1000;
  rig.game->SetremainingLimit(3);
  std::vector<MatchThreeState> entered;
  const MatchThreeState end = PlayOut(rig, 10, entered);
  EXPECT_EQ(end, MatchThreeState::Fail) << System::Enum::ToString(end);
  EXPECT_EQ(rig.game->remainingLimit(), 0);
  EXPECT_EQ(rig.game->movesUsed, 3);
  EXPECT_EQ(rig.board->gameResult, GameResult::Lose);
}

}  // namespace
}  // namespace Harrowind::TQV::MatchThree
