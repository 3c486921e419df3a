// The board's question of a loaded tutorial, asked for every cell when boosters drop or targets
// are picked: whether a step keeps the cell. One iteration scans all 81 cells of a 9 x 9 board
// against a table of 30 steps with 6 cells each; the target is under 5 µs a scan.
// The step executor's frame, which runs in every scene while tutorials are on: one iteration is
// the frame of a shown step waiting for its tap; the target is under 1 µs.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "bench/BenchTargets.h"
#include <memory>

#include "matchthree/board/level/MatchThreeGameSetting.h"
#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/HeadlessRuntime.h"
#include "tutorial/data/TutorialData.h"
#include "tutorial/data/TutorialManager.h"
#include "tutorial/data/tool/TutorialTableFiles.h"
#include "tutorial/presentation/TutorialDialog.h"
#include "tutorial/presentation/TutorialTemplates.h"

namespace {

using Harrowind::TQV::ByteTableReader;
using Harrowind::TQV::TutorialData;

void BM_ReservedCellScan(benchmark::State& state) {
  Engine::Debug::SetConsoleOutput(false);
  std::vector<TutorialData::Data> steps(30);
  for (size_t s = 0; s < steps.size(); ++s)
    for (int c = 0; c < 6; ++c)
      steps[s].highlightTiles.push_back(std::to_string((s + c) % 9) + "." + std::to_string((s * 2 + c) % 9));
  ByteTableReader reader(Harrowind::TQV::TutorialTableFiles::StepsToBytes(steps));
  if (!TutorialData::load(reader, "bench")) {
    state.SkipWithError("the table did not load");
    return;
  }
  int reserved = 0;
  for (auto _ : state) {
    for (int x = 0; x < 9; ++x)
      for (int y = 0; y < 9; ++y) reserved += TutorialData::IsReservedPos(x, y) ? 1 : 0;
    benchmark::DoNotOptimize(reserved);
  }
  state.counters["reserved/scan"] = static_cast<double>(reserved) / static_cast<double>(state.iterations());
  Bench::CpuTimeAtMost(state, 5000.0);
  TutorialData::unload();
}
BENCHMARK(BM_ReservedCellScan);

void BM_ShownStepFrame(benchmark::State& state) {
  using namespace Harrowind::TQV;
  Engine::Debug::SetConsoleOutput(false);
  Engine::HeadlessRuntime runtime;
  MatchThree::MatchThreeGameSetting::Publish(std::make_shared<const MatchThree::MatchThreeGameSetting>());
  TutorialTemplates::Register();
  TutorialData::Data step;
  step.trigger = static_cast<int32_t>(TutorialTriggerType::immediate);
  step.dismiss = static_cast<int32_t>(TutorialDismissType::button);
  step.args = {""};
  step.text = "Tap to go on";
  step.dimm = 1;
  ByteTableReader reader(Harrowind::TQV::TutorialTableFiles::StepsToBytes({step}));
  Engine::GameObject* object = Engine::GameObject::Create("TutorialManager");
  auto* dialog = object->AddComponent<TutorialDialog>();
  object->AddComponent<TutorialManager>()->dialog = dialog;
  runtime.RunFrames(1);
  if (!TutorialData::load(reader, "bench") || !dialog->OnLoaded() || !TutorialManager::Instance()->isTutorialShowing) {
    state.SkipWithError("the step did not show");
    return;
  }
  for (auto _ : state) {
    dialog->Tick(1.0f / 60.0f, false);
    benchmark::DoNotOptimize(dialog->buttonBlockTime);
  }
  Bench::CpuTimeAtMost(state, 1000.0);
  dialog->ForceDismissAll(false);
  TutorialData::unload();
  MatchThree::MatchThreeGameSetting::Publish(nullptr);
}
BENCHMARK(BM_ShownStepFrame);

}  // namespace

BENCHMARK_MAIN();
