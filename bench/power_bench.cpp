// Headless frames of a 9 x 9 level of six colours during a cascade that carries a chain: a rocket
// set off on a settled board breaks a small bomb, whose blast sets off a second rocket, and the
// board then clears, falls and refills until it settles again. Each iteration is one frame (the
// board's state step, its task update that fires the chain, the tiles' updates); the chain is armed
// again whenever the board has settled. The frame must stay under 0.2 ms of CPU time at the
// median; the counters report the median and the worst frame, and the worst frame that set a
// chain off once the board is warm (the first chain is left out), in milliseconds. The second
// benchmark runs the same cascade with the floating score numbers and the effect objects on: its
// median frame must stay under 0.2 ms and, once warm, a frame allocates nothing unless a pool grew
// in it (the counters give all warm allocations and the frames a pool grew in). Both play on a
// quiet sound device: the headless one keeps a record of every sound for tests. DW_ALLOC_TRACE
// names a file for the call stacks of the warm frames' allocations.
#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <ctime>
#include <memory>
#include <optional>
#include <vector>

#include "bench/BenchTargets.h"
#include "matchthree/board/board/ScoreData.h"
#include "matchthree/play/MatchFXController.h"
#include "matchthree/play/MatchThreeGame.h"
#include "platform/engine/Debug.h"
#include "testing/allocations/AllocationCounter.h"
#include "testing/audio/QuietAudioDevice.h"
#include "testing/board/CascadeChain.h"
#include "testing/board/LevelPlayRig.h"

namespace {

using namespace Harrowind::TQV::MatchThree;

double ThreadCpuSeconds() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

using CascadeChain::ArmChain;
using CascadeChain::Settled;

void CascadeFrames(benchmark::State& state, bool withEffects) {
  ::Engine::Debug::SetConsoleOutput(false);
  const Testing::QuietAudioDevice quiet;
  LevelPlayRig rig(7);
  if (withEffects) {
    rig.board->gameObject()->AddComponent<ScoreData>();
    auto* fx = ::Engine::GameObject::Create("FX")->AddComponent<MatchFXController>();
    fx->board = rig.board;
    rig.game->fxController = fx;
    fx->Preload([] {});
  }
  if (!rig.LoadShipped("Episodes/Level0011") || !rig.Settle(2000)) {
    state.SkipWithError("the bench level does not settle");
    return;
  }
  MatchThreeBoard& board = *rig.board;

  std::vector<double> frames;
  std::vector<double> chainFrames;
  bool chainPending = false;
  int32_t chains = 0;
  int32_t firstChainCleared = -1;
  // Frames before this many iterations warm the pools up; their allocations are not counted. The
  // effect and tile pools grow on demand and meet new peaks for as long as the chains run (a kind
  // first used near frame 5,000): a longer warm-up counts about as many. A warm frame in which no
  // pool grew is a steady one, and it must allocate nothing.
  constexpr size_t WarmUp = 4000;
  int64_t warmAllocations = 0;
  int64_t steadyAllocations = 0;
  int32_t growthFrames = 0;
  CascadeChain::PoolGrowth growth(rig.game->fxController);
  const char* tracePath = withEffects ? std::getenv("DW_ALLOC_TRACE") : nullptr;
  const int traceFd = tracePath != nullptr ? open(tracePath, O_WRONLY | O_CREAT | O_TRUNC, 0644) : -1;
  for (auto _ : state) {
    if (Settled(board)) {
      if (!ArmChain(board)) {
        state.SkipWithError("no room for the chain");
        return;
      }
      chainPending = true;
    }
    if (frames.size() >= WarmUp) Testing::TraceAllocationsTo(traceFd);
    growth.Begin();
    const int64_t allocationsBefore = Testing::AllocationCount();
    const double start = ThreadCpuSeconds();
    rig.runtime.RunFrames(1);
    const double took = ThreadCpuSeconds() - start;
    Testing::TraceAllocationsTo(-1);
    if (frames.size() >= WarmUp) {
      const int64_t made = Testing::AllocationCount() - allocationsBefore;
      warmAllocations += made;
      if (growth.Grew())
        ++growthFrames;
      else
        steadyAllocations += made;
    }
    state.SetIterationTime(took);
    frames.push_back(took);
    if (chainPending) {
      if (chains > 0) chainFrames.push_back(took);
      ++chains;
      if (firstChainCleared < 0) {
        // Row, circle and column: far more than the one row a lone rocket clears.
        firstChainCleared = 0;
        for (const MatchThreeBlock* b : board.BlockGridAll()) firstChainCleared += b != nullptr && b->cleared();
      }
    }
    chainPending = false;
  }
  if (traceFd >= 0) close(traceFd);
  if (frames.empty()) return;
  std::sort(frames.begin(), frames.end());
  state.counters["median_ms"] = frames[frames.size() / 2] * 1e3;
  state.counters["worst_ms"] = frames.back() * 1e3;
  Bench::AtMost(state, "median_ms", 0.2);
  state.counters["chains"] = chains;
  state.counters["first_chain_cleared"] = firstChainCleared;
  if (!chainFrames.empty())
    state.counters["chain_frame_ms"] = *std::max_element(chainFrames.begin(), chainFrames.end()) * 1e3;
  state.counters["warm_allocs"] = static_cast<double>(warmAllocations);
  state.counters["pool_growth_frames"] = growthFrames;
  state.counters["steady_allocs"] = static_cast<double>(steadyAllocations);
  if (withEffects) Bench::AtMost(state, "steady_allocs", 0.0);
}

void BM_CascadeFrameWithChain(benchmark::State& state) { CascadeFrames(state, false); }
BENCHMARK(BM_CascadeFrameWithChain)->UseManualTime()->Iterations(6000);

void BM_CascadeFrameWithScoresAndEffects(benchmark::State& state) { CascadeFrames(state, true); }
BENCHMARK(BM_CascadeFrameWithScoresAndEffects)->UseManualTime()->Iterations(6000);

}  // namespace

BENCHMARK_MAIN();
