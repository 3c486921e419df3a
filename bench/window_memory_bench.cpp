// The game's memory with every frame drawn, as in a window: the headless program drawing into its
// offscreen canvas (--screenshot) while the auto-player plays one level, and ten levels one after
// another. A level must stay under 64 MB at its peak, and ten levels may peak at most 5 MB above
// one: what a level loads is let go with it. Three runs, the median read: the peaks of one run
// and the next differ by little, but a target this close to its figure should not rest on one.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "bench/BenchTargets.h"
#include "bench/ProgramRun.h"

namespace {

double PeakMegabytes(benchmark::State& state, int levels) {
  const std::string shot = (std::filesystem::temp_directory_path() / "dwimbles-window-bench.png").string();
  const Bench::ProgramRun run = Bench::RunProgram(
      {"--headless", "--screenshot", shot, "--autoplay", std::to_string(levels), "--seed", "7", "--unlimited-lives"});
  std::error_code ignored;
  std::filesystem::remove(shot, ignored);
  if (!run.started || run.exitCode != 0) {
    state.SkipWithError("the program's drawn run did not end");
    return 0.0;
  }
  return run.peakMegabytes;
}

void BM_WindowPeakMemory(benchmark::State& state) {
  double one = 0.0;
  double ten = 0.0;
  for (auto _ : state) {
    one = PeakMegabytes(state, 1);
    ten = PeakMegabytes(state, 10);
  }
  state.counters["one level MB"] = one;
  state.counters["ten levels MB"] = ten;
  state.counters["rise MB"] = ten - one;
  Bench::AtMost(state, "one level MB", 64.0);
  Bench::AtMost(state, "rise MB", 5.0);
}
BENCHMARK(BM_WindowPeakMemory)->Iterations(1)->Repetitions(3)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
