// A cascade with its score numbers, effect pieces and sounds on, its chains armed whenever the
// board settles, counted after a warm-up. The effect and tile pools start empty and grow on demand,
// so a warm frame still allocates when the cascade needs more of a kind at once than ever before;
// the ceiling holds what the rest has won, and the aim is no allocation at all.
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
  int allocatingFrames = 0;
  for (int frame = 0; frame < WarmUp + Counted; ++frame) {
    if (CascadeChain::Settled(board)) {
      ASSERT_TRUE(CascadeChain::ArmChain(board));
      ++chains;
    }
    const int64_t before = ::Testing::AllocationCount();
    rig.runtime.RunFrames(1);
    const int64_t made = ::Testing::AllocationCount() - before;
    if (frame < WarmUp) continue;
    warmAllocations += made;
    allocatingFrames += made > 0;
  }
  EXPECT_GE(chains, 6) << "the run plays several chains";
  EXPECT_GT(quiet.Played(), 0) << "the chains sound";
  EXPECT_LE(warmAllocations, 50) << allocatingFrames << " of " << Counted << " warm frames allocated";
  EXPECT_LE(allocatingFrames, 6) << warmAllocations << " allocations";
}

}  // namespace
}  // namespace Harrowind::TQV::MatchThree
