// A cascade with its score numbers, effect pieces and sounds on, its chains armed whenever the
// board settles, counted after a warm-up. The effect and tile pools start empty and grow on demand,
// so a warm frame still allocates when the cascade needs more of a kind at once than ever before
// (or in the next frame, where a new object starts); every other frame must allocate nothing.
#include <gtest/gtest.h>

#include <cstdint>

#include "matchthree/board/board/ScoreData.h"
#include "matchthree/play/MatchFXController.h"
#include "matchthree/play/MatchThreeGame.h"
#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "testing/allocations/AllocationCounter.h"
#include "testing/audio/QuietAudioDevice.h"
#include "testing/board/CascadeChain.h"
#include "testing/board/LevelPlayRig.h"

namespace Harrowind::TQV::MatchThree {
namespace {

TEST(CascadeFrameAllocations, WarmChainsWithScoresAndEffectsStayUnderTheCeiling) {
  Engine::Debug::SetConsoleOutput(false);
  // The null device would record every sound.
  const ::Testing::QuietAudioDevice quiet;
  LevelPlayRig rig(7);
  rig.board->gameObject()->AddComponent<ScoreData>();
  auto* fx = Engine::GameObject::Create("FX")->AddComponent<MatchFXController>();
  fx->board = rig.board;
  rig.game->fxController = fx;
  fx->Preload([] {});
  ASSERT_TRUE(rig.LoadShipped("Episodes/Level0011"));
  ASSERT_TRUE(rig.Settle(2000));
  MatchThreeBoard& board = *rig.board;

  // The first frames grow the pools; they keep reaching new peaks for as long as the chains run.
  constexpr int WarmUp = 4000;
  constexpr int Counted = 2000;
  int chains = 0;
  int64_t warmAllocations = 0;
  int64_t steadyAllocations = 0;
  int growthFrames = 0;
  CascadeChain::PoolGrowth growth(rig.game->fxController);
  for (int frame = 0; frame < WarmUp + Counted; ++frame) {
    if (CascadeChain::Settled(board)) {
      ASSERT_TRUE(CascadeChain::ArmChain(board));
      ++chains;
    }
    growth.Begin();
    const int64_t before = ::Testing::AllocationCount();
    rig.runtime.RunFrames(1);
    const int64_t made = ::Testing::AllocationCount() - before;
    const bool grew = growth.Grew();
    if (frame < WarmUp) continue;
    warmAllocations += made;
    growthFrames += grew;
    if (!grew) steadyAllocations += made;
  }
  EXPECT_GE(chains, 6) << "the run plays several chains";
  EXPECT_GT(quiet.Played(), 0) << "the chains sound";
  // 55 when written, in 6 growth frames: the new effects' objects, with the clip bindings their
  // animators make at their first frame.
  EXPECT_LE(warmAllocations, 55) << growthFrames << " frames grew a pool";
  EXPECT_EQ(steadyAllocations, 0);
}

}  // namespace
}  // namespace Harrowind::TQV::MatchThree
