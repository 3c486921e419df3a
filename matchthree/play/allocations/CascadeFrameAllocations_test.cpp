// A cascade with its score numbers, effect pieces and sounds on runs every frame of a level. Once
// the pools and buffers have grown to the chain's size, its event raises, clear passes, blast
// areas, score grids, refills, release listeners, effect dispatch and travel, one-shot sounds and
// destroys work in kept storage. What still allocates is the board's: its timed tasks, match
// chunks' growth, the idle state's hint search, tile views made and swapped, homing targets; and
// an effect pool growing when a chain needs more of a kind at once than any before (a kind first
// used late). The ceiling keeps what was won; the aim is no allocation at all.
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

  // Chains armed whenever the board settles; the first frames grow the pools. On this seed the
  // effect and tile pools reach the cascade's peak by about frame 3,500, and not before 1,000.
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
  // 931 in 95 frames before one-shot sounds and effect tweens were built in kept storage.
  EXPECT_LE(warmAllocations, 235) << allocatingFrames << " of " << Counted << " warm frames allocated";
  EXPECT_LE(allocatingFrames, 58) << warmAllocations << " allocations";
}

}  // namespace
}  // namespace Harrowind::TQV::MatchThree
