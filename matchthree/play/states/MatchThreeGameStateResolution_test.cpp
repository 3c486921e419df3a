// The resolution states on small boards: a long frame is fallen through in fixed steps that stop
// once every tile has landed, and a fade entered from a booster's animation returns to it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "matchthree/board/levelgen/LevelSource.h"
#include "testing/board/BoardLogCapture.h"
#include "testing/board/LevelPlayRig.h"
#include "testing/board/PresetBoards.h"

namespace Harrowind::TQV::MatchThree {
namespace {

constexpr int Budget = 600;

TEST(MatchThreeGameStateResolution, ALongFrameFallsInFixedStepsThatStopOnceAllHaveLanded) {
  BoardLogCapture log;
  // One frame is far longer than the fall of a cell.
  LevelPlayRig rig(5, 1.0);
  rig.Load(MatchingBoard());
  ASSERT_TRUE(rig.Settle(Budget));
  std::vector<std::pair<int, MatchThreeState>> entered;
  int frame = 0;
  auto listener = rig.board->ChangeListener;
  rig.board->ChangeListener = [&, listener](MatchThreeState state) {
    entered.emplace_back(frame, state);
    if (listener) listener(state);
  };
  ASSERT_TRUE(rig.Swap(rig.board->GetBlock(2, 3), rig.board->GetBlock(3, 3)));
  int fallingFrame = -1;
  for (frame = 1; frame < 20 && fallingFrame < 0; ++frame) {
    rig.runtime.RunFrames(1);
    for (const auto& [at, state] : entered)
      if (state == MatchThreeState::Falling) fallingFrame = at;
  }
  ASSERT_GE(fallingFrame, 0);
  rig.runtime.RunFrames(1);
  // The next frame lands every tile and asks for the match check once.
  int checks = 0;
  for (const auto& [at, state] : entered) checks += at == fallingFrame + 1 && state == MatchThreeState::CheckMatches;
  EXPECT_EQ(checks, 1);
  EXPECT_NE(rig.board->Current(), MatchThreeState::Falling);
  for (MatchThreeBlock* block : rig.board->BlockGridAll()) EXPECT_FALSE(block->falling);
}

TEST(MatchThreeGameStateResolution, AFadeEnteredFromTheBoosterAnimationReturnsThere) {
  BoardLogCapture log;
  LevelPlayRig rig(5);
  rig.Load(MatchingBoard());
  ASSERT_TRUE(rig.Settle(Budget));
  rig.board->ChangeState(MatchThreeState::BoosterAnim, true);
  rig.board->ChangeState(MatchThreeState::FadeBlocks, true);
  ASSERT_EQ(rig.board->Previous(), MatchThreeState::BoosterAnim);
  rig.runtime.RunFrames(1);
  EXPECT_EQ(rig.board->Current(), MatchThreeState::BoosterAnim);
  // From the match check the fade goes on to the refill instead.
  rig.board->ChangeState(MatchThreeState::CheckMatches, true);
  rig.board->ChangeState(MatchThreeState::FadeBlocks, true);
  rig.runtime.RunFrames(1);
  EXPECT_EQ(rig.board->Previous(), MatchThreeState::PostMatches);
}

}  // namespace
}  // namespace Harrowind::TQV::MatchThree
