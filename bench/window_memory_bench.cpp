// The game's memory in its own SDL window (the offscreen driver: a real window and renderer that
// show nowhere), every frame drawn, while the auto-player plays ten levels one after another in
// it, its frames 1/60 s each. The program's resident memory is read from /proc as it runs; each
// level's figure is the highest it reached from that level's scene load to the next one's. A level
// must stay under 64 MB, and the ten may rise at most 5 MB above the first: what a level loads is
// let go with it. Three runs, the median read: the peaks of one run and the next differ by little,
// but a target this close to its figure should not rest on one.
#include <benchmark/benchmark.h>

#include <sys/types.h>

#include <algorithm>
#include <fstream>
#include <string>
#include <vector>

#include "bench/BenchTargets.h"
#include "bench/ProgramRun.h"

namespace {

constexpr int kLevels = 10;

// The resident memory of the process in megabytes; 0 once it is gone.
double ResidentMegabytes(pid_t pid) {
  std::ifstream status("/proc/" + std::to_string(pid) + "/status");
  std::string line;
  while (std::getline(status, line))
    if (line.rfind("VmRSS:", 0) == 0) return std::stod(line.substr(6)) / 1024.0;
  return 0.0;
}

// Follows the program's output for its level loads and keeps each level's peak.
class LevelPeaks {
 public:
  void Sample(pid_t pid, const std::string& outPath) {
    std::ifstream out(outPath);
    out.seekg(read_);
    std::string line;
    while (std::getline(out, line)) {
      if (out.eof()) break;  // a line still being written is read whole next time
      read_ += static_cast<std::streamoff>(line.size() + 1);
      if (line.rfind("scene loaded: MatchThree", 0) == 0) peaks_.push_back(0.0);
    }
    if (!peaks_.empty()) peaks_.back() = std::max(peaks_.back(), ResidentMegabytes(pid));
  }
  const std::vector<double>& peaks() const { return peaks_; }

 private:
  std::streamoff read_ = 0;
  std::vector<double> peaks_;
};

void BM_WindowLevelMemory(benchmark::State& state) {
  LevelPeaks levels;
  for (auto _ : state) {
    levels = LevelPeaks();
    const Bench::ProgramRun run = Bench::RunProgram(
        {"--autoplay-window", "--autoplay", std::to_string(kLevels), "--seed", "7", "--unlimited-lives"}, {},
        [&levels](pid_t pid, const std::string& outPath) { levels.Sample(pid, outPath); });
    if (!run.started || run.exitCode != 0 || static_cast<int>(levels.peaks().size()) < kLevels) {
      state.SkipWithError("the auto-player's run in the window did not play its levels");
      return;
    }
  }
  const std::vector<double>& peaks = levels.peaks();
  for (size_t i = 0; i < peaks.size(); ++i) state.counters["level " + std::to_string(i + 1) + " MB"] = peaks[i];
  const double highest = *std::max_element(peaks.begin(), peaks.end());
  state.counters["level MB"] = highest;
  state.counters["rise MB"] = highest - peaks.front();
  Bench::AtMost(state, "level MB", 64.0);
  Bench::AtMost(state, "rise MB", 5.0);
}
BENCHMARK(BM_WindowLevelMemory)->Iterations(1)->Repetitions(3)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
