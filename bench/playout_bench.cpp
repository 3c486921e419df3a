// The board alone played by its hint: a shipped level on a real board with its game states and
// mechanics, headless and without screens, the hint's move made with the finger and the board run
// until it rests again. One iteration is one resolved move; the goals are kept out of reach so the
// level never ends. The target is 5,000 moves a second on one core (Release).
#include <benchmark/benchmark.h>

#include <memory>

#include "matchthree/board/level/LevelRecords.h"
#include "platform/engine/Debug.h"
#include "testing/board/LevelPlayRig.h"

namespace {

using namespace Harrowind::TQV::MatchThree;

// Frames of the step one move may take to swap, clear, refill and settle: ten seconds of play.
constexpr double kMoveSeconds = 10.0;

std::unique_ptr<LevelPlayRig> Fresh(int32_t seed, double frameTime) {
  auto rig = std::make_unique<LevelPlayRig>(seed, frameTime);
  if (!rig->LoadShipped("Episodes/Level0001")) return nullptr;
  for (VictoryCondition& condition : rig->game->activeLevel->victoryConditions) condition.numValue = 1000000;
  rig->game->SetremainingLimit(1000000);
  return rig;
}

void PlayOut(benchmark::State& state, double frameTime) {
  Engine::Debug::SetConsoleOutput(false);
  const int frames = static_cast<int>(kMoveSeconds / frameTime);
  int32_t seed = 1;
  auto rig = Fresh(seed, frameTime);
  if (!rig || !rig->Settle(frames)) {
    state.SkipWithError("Level0001 did not load and settle");
    return;
  }
  int64_t moves = 0;
  for (auto _ : state) {
    auto hinted = rig->HintedMove();
    if (!hinted) {
      // A board the hint cannot play (it should not happen): start a fresh one, untimed.
      state.PauseTiming();
      rig.reset();
      rig = Fresh(++seed, frameTime);
      if (rig) rig->Settle(frames);
      state.ResumeTiming();
      if (!rig) break;
      continue;
    }
    if (hinted->swapWith) rig->Drag(hinted->cell, *hinted->swapWith);
    else rig->DoubleTap(hinted->cell);
    if (!rig->Settle(frames)) {
      state.SkipWithError("a move never settled");
      break;
    }
    ++moves;
  }
  state.counters["moves/s"] = benchmark::Counter(static_cast<double>(moves), benchmark::Counter::kIsRate);
  state.counters["virtual s"] = rig ? rig->runtime.virtualRealtime() : 0.0;
}

// Frames of 1/60 s as the window runs them, and the long frames a headless play-out may take.
void BM_PlayOutLevel0001(benchmark::State& state) { PlayOut(state, 1.0 / static_cast<double>(state.range(0))); }
BENCHMARK(BM_PlayOutLevel0001)->Arg(60)->Arg(20)->Arg(10)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
