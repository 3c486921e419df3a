// The board alone played by its hint: a shipped level on a real board with its game states and
// mechanics, headless and without screens, the hint's move made with the finger and the board run
// until it rests again. One iteration is one resolved move; the goals are kept out of reach so the
// level never ends. The target is 5,000 moves a second on one core (Release) on every 9 x 9 board
// of four to six colours (Level0011's board with its colours cut down), fast-forwarding as the
// auto-player does; five repetitions, the median read, so that one slow run on a loaded machine
// (a spread of a fifth either way is common) does not decide it.
//
// Then the whole program's play-out: the headless program's auto-player in its play-out mode,
// with its screens, a hundred plays of Level0001, timed by the CPU it used. It must reach 150
// complete plays per CPU second; its moves per CPU second are shown beside it. Three repetitions,
// the median read.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <memory>
#include <string>

#include "bench/BenchTargets.h"
#include "bench/ProgramRun.h"
#include "matchthree/board/level/LevelRecords.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Time.h"
#include "testing/board/LevelPlayRig.h"
#include "tutorial/data/TutorialManager.h"
#include "tutorial/presentation/TutorialDialog.h"

namespace {

using namespace Harrowind::TQV::MatchThree;

// Frames of `frameTime`, or fast-forward up to `maxStep` (0: off), on a shipped level.
struct Clock {
  double frameTime;
  double maxStep = 0.0;
  const char* level = "Episodes/Level0001";
  // A tutorial manager with its executor is placed, with no tutorial running, as in the game.
  bool tutorialManager = false;
  // Only the first this many colours of the level's drop rates; 0: all of them.
  int colours = 0;
};

std::unique_ptr<LevelPlayRig> Fresh(int32_t seed, const Clock& clock) {
  auto rig = std::make_unique<LevelPlayRig>(seed, clock.frameTime);
  rig->runtime.SetFastForward(clock.maxStep);
  if (clock.tutorialManager) {
    Engine::GameObject* object = Engine::GameObject::Create("TutorialManager");
    auto* dialog = object->AddComponent<Harrowind::TQV::TutorialDialog>();
    object->AddComponent<Harrowind::TQV::TutorialManager>()->dialog = dialog;
  }
  if (clock.colours > 0) {
    LevelData level;
    bool loaded = false;
    level.LoadLevelAsync(clock.level, [&](bool ok, LevelData&) { loaded = ok; });
    if (!loaded) return nullptr;
    int kept = 0;
    std::erase_if(level.rates, [&](const PuzzleRate& rate) {
      return rate.piece.blockType == EBlockType::RegularTile && ++kept > clock.colours;
    });
    level.UpdateColorLevels();
    rig->Load(std::move(level));
  } else if (!rig->LoadShipped(clock.level)) {
    return nullptr;
  }
  for (VictoryCondition& condition : rig->game->activeLevel->victoryConditions) condition.numValue = 1000000;
  rig->game->SetremainingLimit(1000000);
  return rig;
}

// Moves per second of the timed loop.
double PlayOut(benchmark::State& state, const Clock& clock) {
  Engine::Debug::SetConsoleOutput(false);
  // At 1/10 s frames seed 1 meets a thirteen-link chain that outlasts ten seconds of frames.
  const int frames = LevelPlayRig::MoveFrames(clock.frameTime);
  int32_t seed = 1;
  auto rig = Fresh(seed, clock);
  if (!rig || !rig->Settle(frames)) {
    state.SkipWithError("the level did not load and settle");
    return 0.0;
  }
  int64_t moves = 0;
  int64_t freshBoards = 0;
  double virtualSeconds = 0.0;
  int64_t frameCount = 0;
  const auto start = std::chrono::steady_clock::now();
  double untimed = 0.0;
  for (auto _ : state) {
    auto hinted = rig->HintedMove();
    if (!hinted) {
      // A board the hint cannot play (it should not happen): start a fresh one, untimed.
      state.PauseTiming();
      const auto pause = std::chrono::steady_clock::now();
      ++freshBoards;
      virtualSeconds += rig->runtime.virtualRealtime();
      frameCount += Engine::Time::frameCount();
      rig.reset();
      rig = Fresh(++seed, clock);
      if (rig) rig->Settle(frames);
      untimed += std::chrono::duration<double>(std::chrono::steady_clock::now() - pause).count();
      state.ResumeTiming();
      if (!rig) break;
      continue;
    }
    const int32_t movesLeft = rig->game->remainingLimit();
    rig->Play(*hinted);
    if (!rig->Settle(frames)) {
      state.SkipWithError("a move never settled");
      break;
    }
    if (rig->game->remainingLimit() != movesLeft - 1) {
      state.SkipWithError("the hint's move was not played");
      break;
    }
    ++moves;
  }
  const double timed = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() - untimed;
  state.counters["moves/s"] = benchmark::Counter(static_cast<double>(moves), benchmark::Counter::kIsRate);
  state.counters["moves"] = static_cast<double>(moves);
  if (rig) {
    virtualSeconds += rig->runtime.virtualRealtime();
    frameCount += Engine::Time::frameCount();
  }
  state.counters["virtual s"] = virtualSeconds;
  // The last board's tiles, hashed: with the move count and virtual seconds, a seed's play-out
  // can be told apart from any other.
  if (rig) state.counters["board"] = static_cast<double>(std::hash<std::string>{}(rig->Picture()) % 1000000);
  state.counters["frames/move"] = moves > 0 ? static_cast<double>(frameCount) / static_cast<double>(moves) : 0.0;
  // Boards the hint could not play, replaced (untimed) by a board of the next seed.
  state.counters["fresh boards"] = static_cast<double>(freshBoards);
  return timed > 0.0 ? static_cast<double>(moves) / timed : 0.0;
}

// Frames of 1/60 s as the window runs them, and the long frames a headless play-out may take.
void BM_PlayOutLevel0001(benchmark::State& state) {
  PlayOut(state, {1.0 / static_cast<double>(state.range(0))});
}
BENCHMARK(BM_PlayOutLevel0001)->Arg(60)->Arg(20)->Arg(10)->Arg(5)->Unit(benchmark::kMicrosecond);

// Fast-forward from 1/60 s frames up to steps of range(0) ms. A fixed number of moves, so that the
// move count and the virtual seconds of one seed can be compared between runs.
void BM_PlayOutLevel0001FastForward(benchmark::State& state) {
  PlayOut(state, {1.0 / 60.0, static_cast<double>(state.range(0)) / 1000.0});
}
BENCHMARK(BM_PlayOutLevel0001FastForward)->Arg(250)->Arg(500)->Iterations(3000)->Unit(benchmark::kMicrosecond);

// The same 3,000 moves with the tutorial manager placed and no tutorial running: the board's
// questions of it (reserved cells, input blocks, triggers) must cost next to nothing.
void BM_PlayOutLevel0001FastForwardTutorialManager(benchmark::State& state) {
  PlayOut(state, {1.0 / 60.0, static_cast<double>(state.range(0)) / 1000.0, "Episodes/Level0001", true});
}
BENCHMARK(BM_PlayOutLevel0001FastForwardTutorialManager)->Arg(500)->Iterations(3000)->Unit(benchmark::kMicrosecond);

// Level0011's 9 x 9 board with range(0) of its six colours, fast-forwarding up to half a second as
// the auto-player does.
void BM_PlayOutNineByNineFastForward(benchmark::State& state) {
  PlayOut(state, {1.0 / 60.0, 0.5, "Episodes/Level0011", false, static_cast<int>(state.range(0))});
  state.SetLabel(std::to_string(state.range(0)) + " colours");
  Bench::AtLeast(state, "moves/s", 5000.0);
}
BENCHMARK(BM_PlayOutNineByNineFastForward)->DenseRange(4, 6)->Iterations(3000)->Repetitions(5)->Unit(benchmark::kMicrosecond);

// The program's own play-out with its screens, timed by the CPU the program used (its start
// included); one iteration is one run of a hundred plays.
void BM_ProgramPlayOutLevel0001(benchmark::State& state) {
  constexpr int kPlays = 100;
  double moves = 0.0;
  double cpu = 0.0;
  for (auto _ : state) {
    const Bench::ProgramRun run =
        Bench::RunProgram({"--headless", "--autoplay", std::to_string(kPlays), "--autoplay-mode", "playout", "--autoplay-level",
                           "Level0001", "--seed", "1", "--unlimited-lives"});
    const long total = Bench::TotalMoves(run.output);
    if (!run.started || run.exitCode != 0 || total <= 0) {
      state.SkipWithError("the program's play-out did not end with its table");
      return;
    }
    moves += static_cast<double>(total);
    cpu += run.cpuSeconds;
  }
  state.counters["moves/cpu s"] = cpu > 0.0 ? moves / cpu : 0.0;
  state.counters["plays/cpu s"] = cpu > 0.0 ? kPlays * static_cast<double>(state.iterations()) / cpu : 0.0;
  state.counters["moves"] = moves / static_cast<double>(state.iterations());
  Bench::AtLeast(state, "plays/cpu s", 150.0);
}
BENCHMARK(BM_ProgramPlayOutLevel0001)->Iterations(1)->Repetitions(3)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
