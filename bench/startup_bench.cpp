// A headless start-up on the virtual clock with the real steps: splash, application scene and
// session, the start-up steps with the offline login, up to the main menu with its loading screen
// gone and the habitat behind it shown. A fresh data folder each time, so each run is a first
// start: in-process, and as the program itself (a new player who accepted the terms, whose first
// screen is the first level), whose CPU time from its start to its exit at its first screen must
// stay under 35 ms. The same two online, against the local backend on 127.0.0.1: the program's
// own CPU time is reported, the server's not in it. And a new player's first start with nothing
// preset, its first screens answered up to the first swap, in frames and CPU time.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <functional>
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
#include "matchthree/board/MatchThreeBoard.h"
#include "matchthree/play/MatchThreeGame.h"
#include "platform/engine/Debug.h"
#include "platform/engine/HeadlessRuntime.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Time.h"
#include "platform/engine/input/Touch.h"
#include "session/hub/GameData.h"
#include "session/hub/GameManager.h"
#include "ui/framework/popups/UIBasePopup.h"
#include "ui/framework/popups/UIPopupManager.h"
#include "ui/mainmenu/gates/PrivacyGates.h"
#include "ui/mainmenu/MainMenuPopup.h"
#include "testing/backend/LocalBackendServer.h"
#include "tutorial/data/TutorialManager.h"
#include "tutorial/presentation/TutorialDialog.h"
#include "tutorial/story/StoryPopup.h"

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

// Each iteration boots the game in-process on a fresh data folder of its own (untimed to make and
// remove) and runs `start` on it with a runtime of its own, the program's printing discarded;
// false from it ends the bench with `failure`. The frames of the last start.
int64_t FreshStarts(benchmark::State& state, const char* failure,
                    const std::function<bool(Engine::HeadlessRuntime&, const std::string& folder)>& start) {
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
    bool reached = false;
    {
      Engine::HeadlessRuntime runtime;
      reached = start(runtime, pattern);
      frames = Engine::Time::frameCount();
    }
    state.PauseTiming();
    if (made) std::filesystem::remove_all(pattern);
    state.ResumeTiming();
    if (!reached) {
      state.SkipWithError(failure);
      break;
    }
  }
  std::cout.rdbuf(out);
  state.counters["frames"] = static_cast<double>(frames);
  return frames;
}

// A first start in-process, to the main menu; with a backend address it logs in there.
int64_t StartToMainMenu(benchmark::State& state, const std::string& backend) {
  return FreshStarts(state, "the main menu was not reached", [&backend](Engine::HeadlessRuntime& runtime, const std::string& pattern) {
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
    return runtime.RunUntil(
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
  });
}

void StartupToMainMenu(benchmark::State& state) { menuFrames = StartToMainMenu(state, ""); }
BENCHMARK(StartupToMainMenu)->Unit(benchmark::kMillisecond);

// A new player's first start, in-process on a fresh data folder and frames of 1/60 s, with its
// first screens answered as a player would: the consent popup's accept button pressed once it
// takes presses, the opening scene watched to its end, each line of the first level's story tapped
// on once it has stood a second, and the guided swap dragged as its step allows. Timed from the
// boot to the frame the swap starts to resolve, in the CPU time of the whole process (its loading
// threads too); the frames it took are counted. It must stay under the 35 ms that a first start
// to the player's first screen is allowed. Run before the online starts: a boot in this process
// after an online one finds the online login's state left behind and stops.
class FirstScreens {
 public:
  // One frame's look; true once the guided swap is under way.
  bool Answer(double now) {
    if (!accepted_) {
      const GameManager* app = GameManager::Instance();
      const auto* consent = app != nullptr && app->GDPRPopup && app->GDPRPopup->activeInHierarchy()
                                ? app->GDPRPopup->GetComponent<Harrowind::TQV::GDPRPopup>()
                                : nullptr;
      if (consent != nullptr && consent->acceptButton && consent->acceptButton->IsInteractable()) {
        consent->acceptButton->onClick.Invoke();
        accepted_ = true;
      }
      return false;
    }
    auto* game = Harrowind::TQV::MatchThree::MatchThreeGame::Instance();
    if (game == nullptr || !game->board) return false;
    Harrowind::TQV::MatchThree::MatchThreeBoard& board = *game->board;
    if (dragged_) return Harrowind::TQV::MatchThree::MatchThreeBoard::IsCascadeState(board.Current());
    TapStory(now);
    const Harrowind::TQV::TutorialManager* manager = Harrowind::TQV::TutorialManager::Instance();
    const Harrowind::TQV::TutorialDialog* dialog = manager != nullptr && manager->dialog ? manager->dialog.get() : nullptr;
    const auto* step = dialog != nullptr ? dialog->CurrentStepData() : nullptr;
    if (step == nullptr || !manager->isTutorialShowing || step->movableTiles.size() != 2 || manager->IsBlockInput() ||
        board.Current() != MatchThreeState::Idle)
      return false;
    const auto [fromX, fromY] = Cell(step->movableTiles[1]);
    const auto [toX, toY] = Cell(step->movableTiles[0]);
    board.OnTouchEvent(Engine::TouchPhase::Began, fromX, fromY);
    board.OnTouchEvent(Engine::TouchPhase::Moved, toX, toY);
    board.OnTouchEvent(Engine::TouchPhase::Ended, toX, toY);
    dragged_ = true;
    return false;
  }

 private:
  // A story line on top is read for a second, then tapped on.
  void TapStory(double now) {
    UISystem::UIPopupManager* popups = UISystem::UIPopupManager::Current();
    UISystem::UIBasePopup* top = popups != nullptr ? popups->getTopMostPopup(false) : nullptr;
    auto* story = top != nullptr ? top->gameObject()->GetComponent<Harrowind::TQV::StoryPopup>() : nullptr;
    if (story == nullptr || story->SteppedAside() || !story->nextButton || !story->nextButton->gameObject()->activeInHierarchy()) {
      lineShown_ = -1.0;
      return;
    }
    if (story->count != line_ || lineShown_ < 0.0) {
      line_ = story->count;
      lineShown_ = now;
    } else if (now - lineShown_ >= 1.0) {
      story->nextButton->onClick.Invoke();
      lineShown_ = -1.0;
    }
  }
  // A tutorial's cell, "x.y".
  static std::pair<int32_t, int32_t> Cell(const std::string& text) {
    const size_t dot = text.find('.');
    return {std::atoi(text.c_str()), dot == std::string::npos ? 0 : std::atoi(text.c_str() + dot + 1)};
  }

  bool accepted_ = false;
  bool dragged_ = false;
  int32_t line_ = -1;
  double lineShown_ = -1.0;
};

void FirstStartToFirstSwap(benchmark::State& state) {
  FreshStarts(state, "the first swap was not reached", [](Engine::HeadlessRuntime& runtime, const std::string& pattern) {
    Dwimbles::AppOptions options;
    options.dataDir = pattern;
    options.seed = 7;
    Harrowind::TQV::TutorialManager::isEnabled = true;
    Dwimbles::BootGame(options);
    FirstScreens player;
    return runtime.RunUntil([&] { return player.Answer(runtime.virtualRealtime()); }, 20000);
  });
  Bench::CpuTimeAtMost(state, 35.0e6);
}
BENCHMARK(FirstStartToFirstSwap)->MeasureProcessCPUTime()->Iterations(3)->Unit(benchmark::kMillisecond);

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
