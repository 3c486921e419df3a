// One hundred seeded play-outs of one shipped level with the real screens, shared out over eight
// worker processes of the headless program (the engine is single-threaded): the wall time from
// the first start to the last exit. Each worker plays its share of seeds in a fresh data folder
// with unlimited lives. The target is under 2 s.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "bench/BenchTargets.h"

extern char** environ;

namespace {

constexpr int kPlays = 100;
constexpr int kWorkers = 8;
constexpr const char* kLevel = "Level0001";

// Starts one worker on `plays` plays from `seed`, its output thrown away; -1 when it cannot start.
pid_t StartWorker(const std::string& dataDir, int seed, int plays) {
  std::vector<std::string> args = {DWIMBLES_EXE,     "--headless",       "--data-dir",    dataDir,
                                   "--autoplay",     std::to_string(plays), "--seed",     std::to_string(seed),
                                   "--autoplay-level", kLevel,           "--autoplay-mode", "playout",
                                   "--unlimited-lives"};
  std::vector<char*> argv;
  for (std::string& arg : args) argv.push_back(arg.data());
  argv.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
  pid_t pid = -1;
  const int error = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  return error == 0 ? pid : -1;
}

void BM_HundredPlayOutsOnEightWorkers(benchmark::State& state) {
  for (auto _ : state) {
    state.PauseTiming();
    std::string pattern = (std::filesystem::temp_directory_path() / "dwimbles-workers-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) {
      state.SkipWithError("no temporary folder");
      break;
    }
    state.ResumeTiming();
    std::vector<pid_t> workers;
    int seed = 1;
    for (int w = 0; w < kWorkers; ++w) {
      const int plays = kPlays / kWorkers + (w < kPlays % kWorkers ? 1 : 0);
      workers.push_back(StartWorker(pattern + "/w" + std::to_string(w), seed, plays));
      seed += plays;
    }
    bool failed = false;
    for (const pid_t pid : workers) {
      int status = 0;
      failed |= pid < 0 || waitpid(pid, &status, 0) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0;
    }
    state.PauseTiming();
    std::filesystem::remove_all(pattern);
    state.ResumeTiming();
    if (failed) {
      state.SkipWithError("a worker failed");
      break;
    }
  }
  state.counters["plays"] = kPlays;
  Bench::AtMost(state, "real_time", 2e9);
}
BENCHMARK(BM_HundredPlayOutsOnEightWorkers)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

}  // namespace

BENCHMARK_MAIN();
