// A tab switch back to the weekly world list held in cache: 100 rows (and the player's below
// them) made from the row template, filled and laid out in one frame. Target: one frame of CPU,
// under 16 ms.
#include <benchmark/benchmark.h>

#include <string>

#include "bench/BenchTargets.h"
#include "foundation/core/PrefabGroup.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/HeadlessRuntime.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/RectTransform.h"
#include "social/leaderboards/Leaderboard.h"
#include "social/leaderboards/LeaderboardTemplates.h"

namespace {

using namespace Harrowind::TQV;

void BM_WorldTabFromCache(benchmark::State& state) {
  Engine::HeadlessRuntime runtime;
  PrefabGroup group;
  LeaderboardTemplates::Register(group);
  Engine::RectTransform* canvas = Engine::CreateUiObject("Canvas");
  canvas->gameObject()->AddComponent<Engine::Canvas>();
  canvas->SetSizeDelta({1080.0f, 1920.0f});
  Engine::RectTransform* tab = Engine::CreateUiObject("TabLeaderBoard", canvas);
  tab->SetSizeDelta({1000.0f, 1460.0f});
  Leaderboard* screen = LeaderboardTemplates::BuildLeaderboard(tab->gameObject());
  PlayFab::ClientModels::GetLeaderboardResult world;
  for (int32_t i = 0; i < 100; ++i) {
    PlayFab::ClientModels::PlayerLeaderboardEntry entry;
    entry.Position = i;
    entry.PlayFabId = "P" + std::to_string(1000 + i);
    entry.DisplayName = "Player " + std::to_string(i + 1);
    entry.StatValue = 900 - i;
    world.Leaderboard.push_back(entry);
  }
  screen->worldLeaderboardResult = world;
  screen->worldAroundPlayerResult = PlayFab::ClientModels::GetLeaderboardAroundPlayerResult{};
  runtime.RunFrames(1);

  size_t rows = 0;
  for (auto _ : state) {
    screen->worldLeaderboard = false;
    screen->GetAllPlayerLeaderboard();
    runtime.RunFrames(1);
    rows = screen->playerTabs.size();
  }
  if (rows < 100) state.SkipWithError("the list was not shown");
  state.counters["rows"] = static_cast<double>(rows);
  Bench::CpuTimeAtMost(state, 16e6);
}
BENCHMARK(BM_WorldTabFromCache)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
