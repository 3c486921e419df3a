// A headless start-up on the virtual clock with the real steps: splash, application scene and
// session, the start-up steps with the offline login, up to the main menu with its loading screen
// gone and the habitat behind it shown. A fresh data folder each time, so each run is a first
// start: in-process, and as the program itself (a new player who accepted the terms, whose first
// screen is the first level), whose CPU time from its start to its exit at its first screen must
// stay under 35 ms. The same two online, against the local backend on 127.0.0.1: the program's
// own CPU time is reported, the server's not in it.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <filesystem>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "app/AppOptions.h"
#include "bench/BenchTargets.h"
#include "bench/ProgramRun.h"
#include "platform/engine/Application.h"
#include "platform/engine/PlayerPrefs.h"
#include "app/GameBoot.h"
#include "backend/loader/SystemLoader.h"
#include "habitats/display/HabitatMapController.h"
#include "platform/engine/Debug.h"
#include "platform/engine/HeadlessRuntime.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Time.h"
#include "session/hub/GameData.h"
#include "ui/mainmenu/MainMenuPopup.h"
#include "testing/backend/LocalBackendServer.h"
#include "tutorial/data/TutorialManager.h"

namespace {

// Frames from the start to the main menu, as the in-process starts counted them.
int64_t menuFrames = 0;
int64_t onlineMenuFrames = 0;

// A backend of its own for the online cases, its accounts in a folder that goes with it.
struct LocalBackend {
  std::string folder = [] {
    std::string pattern = (std::filesystem::temp_directory_path() / "dwimbles-bench-backend-XXXXXX").string();
    return mkdtemp(pattern.data()) != nullptr ? pattern : std::string();
  }();
  ::Testing::LocalBackendServer server{::Testing::LocalBackendServer::Options{0, folder + "/accounts", "", false}};
  ~LocalBackend() {
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
  }
};

// A first start in-process, to the main menu; with a backend address it logs in there.
int64_t StartToMainMenu(benchmark::State& state, const std::string& backend) {
  Engine::Debug::SetConsoleOutput(false);
  std::ostringstream discarded;
  std::streambuf* out = std::cout.rdbuf(discarded.rdbuf());
  int64_t frames = 0;
  for (auto _ : state) {
    state.PauseTiming();
    std::string pattern = (std::filesystem::temp_directory_path() / "dwimbles-bench-XXXXXX").string();
    const bool made = mkdtemp(pattern.data()) != nullptr;
    discarded.str("");
    state.ResumeTiming();
    {
      Engine::HeadlessRuntime runtime;
      Dwimbles::AppOptions options;
      options.dataDir = pattern;
      options.seed = 7;
      if (!backend.empty()) {
        options.titleId = "LOCAL";
        options.backendAddress = backend;
      }
      // Start-up up to the map, as a returning player's.
      Harrowind::TQV::TutorialManager::isEnabled = false;
      // A player who accepted the consent popup on an earlier start.
      Engine::Application::SetPersistentDataPath(pattern);
      Engine::PlayerPrefs::SetInt("policy", 1);
      Engine::PlayerPrefs::Save();
      Dwimbles::BootGame(options);
      const bool reached = runtime.RunUntil(
          [] {
            const GameData* hub = GameData::Instance();
            return SystemLoader::IsCompleted() && Engine::SceneManager::GetActiveScene().name() == "WorldMap" && hub &&
                   hub->load() && !hub->load()->LoadingNewScene() &&
                   Harrowind::TQV::MainMenuPopup::Instance() != nullptr && Harrowind::TQV::MainMenuPopup::Instance()->isEntered &&
                   Harrowind::TQV::HabitatMapController::Instance() != nullptr &&
                   Harrowind::TQV::HabitatMapController::Instance()->IsInitialized;
          },
          // Online, frames run on while a reply is awaited: many more of them.
          backend.empty() ? 4000 : 400000);
      frames = Engine::Time::frameCount();
      if (!reached) {
        state.SkipWithError("the main menu was not reached");
        if (made) std::filesystem::remove_all(pattern);
        break;
      }
    }
    state.PauseTiming();
    if (made) std::filesystem::remove_all(pattern);
    state.ResumeTiming();
  }
  std::cout.rdbuf(out);
  state.counters["frames"] = static_cast<double>(frames);
  return frames;
}

void StartupToMainMenu(benchmark::State& state) { menuFrames = StartToMainMenu(state, ""); }
BENCHMARK(StartupToMainMenu)->Unit(benchmark::kMillisecond);

void StartupToMainMenuOnline(benchmark::State& state) {
  LocalBackend backend;
  onlineMenuFrames = StartToMainMenu(state, backend.server.BaseAddress());
}
BENCHMARK(StartupToMainMenuOnline)->Unit(benchmark::kMillisecond);

// The program run for as many frames as the in-process start above took to the main menu.
void ProgramFirstStartToMainMenu(benchmark::State& state) {
  if (menuFrames <= 0) {
    state.SkipWithError("the in-process start did not reach the main menu");
    return;
  }
  std::vector<double> cpu;
  for (auto _ : state) {
    // A new player who has just accepted the terms: the consent popup would hold the start.
    const Bench::ProgramRun run =
        Bench::RunProgram({"--headless", "--frames", std::to_string(menuFrames), "--seed", "7"}, R"({"policy": 1})");
    // A new player's first screen is the first level, a returning player's the map.
    const bool firstScreen = run.output.find("scene loaded: WorldMap") != std::string::npos ||
                             run.output.find("scene loaded: MatchThree") != std::string::npos;
    if (!run.started || run.exitCode != 0 || !firstScreen) {
      state.SkipWithError("the program did not reach the main menu");
      return;
    }
    cpu.push_back(run.cpuSeconds);
  }
  std::sort(cpu.begin(), cpu.end());
  state.counters["cpu ms"] = cpu[cpu.size() / 2] * 1e3;  // the median run
  Bench::AtMost(state, "cpu ms", 35.0);
}
BENCHMARK(ProgramFirstStartToMainMenu)->Iterations(15)->Unit(benchmark::kMillisecond);

// The program's first start online. Its frames run on while a reply is awaited, so it gets twice
// the frames the in-process online start took, and more when its replies came later; its CPU
// time holds those waiting frames.
void ProgramFirstStartToMainMenuOnline(benchmark::State& state) {
  if (onlineMenuFrames <= 0) {
    state.SkipWithError("the in-process online start did not reach the main menu");
    return;
  }
  LocalBackend backend;
  std::vector<double> cpu;
  int64_t frames = 2 * onlineMenuFrames;
  for (auto _ : state) {
    // A run that has not reached its first screen yet is run again on twice the frames.
    Bench::ProgramRun run;
    bool firstScreen = false;
    for (int attempt = 0; attempt < 4; ++attempt, frames *= 2) {
      run = Bench::RunProgram({"--headless", "--frames", std::to_string(frames), "--seed", "7", "--title-id", "LOCAL",
                               "--backend-address", backend.server.BaseAddress()},
                              R"({"policy": 1})");
      firstScreen = run.output.find("scene loaded: WorldMap") != std::string::npos ||
                    run.output.find("scene loaded: MatchThree") != std::string::npos;
      if (firstScreen) break;
    }
    if (!run.started || run.exitCode != 0 || !firstScreen) {
      state.SkipWithError("the program did not reach the main menu online");
      return;
    }
    cpu.push_back(run.cpuSeconds);
  }
  std::sort(cpu.begin(), cpu.end());
  state.counters["cpu ms"] = cpu[cpu.size() / 2] * 1e3;
  state.counters["frames"] = static_cast<double>(frames);
}
BENCHMARK(ProgramFirstStartToMainMenuOnline)->Iterations(15)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
