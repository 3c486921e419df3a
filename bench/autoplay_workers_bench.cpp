// Seeded plays of shipped levels with the real screens, shared out over eight worker processes of
// the headless program (the engine is single-threaded), each worker playing its share of seeds
// in a fresh data folder with unlimited lives:
// - 1,000 play-outs of a level: the wall time from the first start to the last exit is under 15 s.
//   Three repetitions, the median read: a loaded machine may slow one of them by half again.
// - The play-out's own steps against a window's fixed 1/60 s frames over the same 1,000 seeds of
//   Level0001: the win rates within 2 points and the mean moves within 3 %. A seed's plays are
//   the same every time, so one run of each is the figure.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "bench/BenchTargets.h"

extern char** environ;

namespace {

constexpr int kPlays = 1000;
constexpr int kWorkers = 8;
// A small board of four colours, and 9 x 9 boards of five and six colours.
constexpr const char* kLevels[] = {"Level0001", "Level0005", "Level0011"};

// Starts one worker on `plays` plays of `level` from `seed`, its table written to `out`; -1 when
// it cannot start.
pid_t StartWorker(const std::string& dataDir, const std::string& out, const std::string& level, int seed, int plays,
                  const std::vector<std::string>& extra) {
  std::vector<std::string> args = {DWIMBLES_EXE,      "--headless", "--data-dir",      dataDir,
                                   "--autoplay",      std::to_string(plays), "--seed",  std::to_string(seed),
                                   "--autoplay-level", level,       "--autoplay-mode", "playout",
                                   "--unlimited-lives"};
  args.insert(args.end(), extra.begin(), extra.end());
  std::vector<char*> argv;
  for (std::string& arg : args) argv.push_back(arg.data());
  argv.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
  pid_t pid = -1;
  const int error = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  return error == 0 ? pid : -1;
}

struct Results {
  bool ok = false;
  int plays = 0;
  int won = 0;
  long moves = 0;
};

// Adds the rows of one worker's table.
void Read(const std::string& path, Results& results) {
  std::ifstream in(path);
  bool table = false;
  for (std::string line; std::getline(in, line);) {
    if (line.starts_with("level ")) {
      table = true;
    } else if (line.starts_with("total: ")) {
      break;
    } else if (table) {
      std::istringstream fields(line);
      std::string level, seed, result, retries;
      long moves = 0;
      fields >> level >> seed >> result >> retries >> moves;
      ++results.plays;
      results.won += result == "won" ? 1 : 0;
      results.moves += moves;
    }
  }
}

// The 1,000 plays of `level` from seed 1 over the workers.
Results PlayAll(const std::string& level, const std::vector<std::string>& extra = {}) {
  Results results;
  std::string folder = (std::filesystem::temp_directory_path() / "dwimbles-workers-XXXXXX").string();
  if (mkdtemp(folder.data()) == nullptr) return results;
  std::vector<pid_t> workers;
  int seed = 1;
  for (int w = 0; w < kWorkers; ++w) {
    const int plays = kPlays / kWorkers + (w < kPlays % kWorkers ? 1 : 0);
    const std::string name = folder + "/w" + std::to_string(w);
    workers.push_back(StartWorker(name, name + ".txt", level, seed, plays, extra));
    seed += plays;
  }
  bool failed = false;
  for (const pid_t pid : workers) {
    int status = 0;
    failed |= pid < 0 || waitpid(pid, &status, 0) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0;
  }
  for (int w = 0; w < kWorkers; ++w) Read(folder + "/w" + std::to_string(w) + ".txt", results);
  std::error_code ignored;
  std::filesystem::remove_all(folder, ignored);
  results.ok = !failed && results.plays == kPlays;
  return results;
}

void BM_ThousandPlayOutsOnEightWorkers(benchmark::State& state) {
  const std::string level = kLevels[state.range(0)];
  state.SetLabel(level);
  Results results;
  for (auto _ : state) {
    results = PlayAll(level);
    if (!results.ok) {
      state.SkipWithError("a worker failed");
      break;
    }
  }
  state.counters["plays"] = results.plays;
  state.counters["win rate %"] = results.plays > 0 ? 100.0 * results.won / results.plays : 0.0;
  state.counters["mean moves"] = results.plays > 0 ? static_cast<double>(results.moves) / results.plays : 0.0;
  Bench::AtMost(state, "real_time", 15e9);
}
BENCHMARK(BM_ThousandPlayOutsOnEightWorkers)
    ->DenseRange(0, 2)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(1)
    ->Repetitions(3);

void BM_PlayOutAsWindowFrames(benchmark::State& state) {
  Results skipping, window;
  for (auto _ : state) {
    skipping = PlayAll("Level0001");
    window = PlayAll("Level0001", {"--frame-step", "0.0166667"});
    if (!skipping.ok || !window.ok) {
      state.SkipWithError("a worker failed");
      break;
    }
  }
  if (!skipping.ok || !window.ok) return;
  const double rateSkipping = 100.0 * skipping.won / skipping.plays;
  const double rateWindow = 100.0 * window.won / window.plays;
  const double movesSkipping = static_cast<double>(skipping.moves) / skipping.plays;
  const double movesWindow = static_cast<double>(window.moves) / window.plays;
  state.counters["win rate % play-out"] = rateSkipping;
  state.counters["win rate % 1/60 s"] = rateWindow;
  state.counters["mean moves play-out"] = movesSkipping;
  state.counters["mean moves 1/60 s"] = movesWindow;
  state.counters["win rate gap points"] = std::abs(rateSkipping - rateWindow);
  state.counters["mean moves gap %"] = 100.0 * std::abs(movesSkipping - movesWindow) / movesWindow;
  Bench::AtMost(state, "win rate gap points", 2.0);
  Bench::AtMost(state, "mean moves gap %", 3.0);
}
BENCHMARK(BM_PlayOutAsWindowFrames)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1)->Repetitions(1);

}  // namespace

BENCHMARK_MAIN();
