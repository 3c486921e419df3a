// The log console under load: 100,000 lines through the engine log into its 1,000-entry list
// (time per line, and the list's own memory not growing once full), and one layout pass of the
// collapsed window over 1,000 distinct entries.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

#include "bench/BenchTargets.h"
#include "foundation/diagnostics/Log.h"
#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/HeadlessRuntime.h"
#include "platform/engine/gui/GUI.h"

namespace {

using Harrowind::Utilities::Log;

constexpr int kLines = 100000;

// The bytes the list's texts hold.
size_t ListBytes(const Log& log) {
  // Sums capacities, not lengths, so a string that keeps a larger buffer than its text needs still
  // counts. The entry objects themselves are left out.
  size_t bytes = 0;
  for (size_t i = 0; i < log.entryCount(); ++i) {
    const Log::Entry& e = log.entryAt(i);
    bytes += e.key.capacity() + e.log.capacity() + e.logSpaced.capacity() + e.stacktrace.capacity() +
             e.stacktraceTabed.capacity();
  }
  return bytes;
}

std::string Line(int i) {
  char text[64];
  std::snprintf(text, sizeof(text), "Tile pool refilled: %06d views", i);
  return text;
}

void ConsoleCaptureThroughEngineLog(benchmark::State& state) {
  Engine::HeadlessRuntime runtime;
  Engine::Debug::SetConsoleOutput(false);
  Log* log = Engine::GameObject::Create("Console")->AddComponent<Log>();
  // The texts are made ahead of the loop so that formatting them isn't part of the time per line.
  std::vector<std::string> lines;
  lines.reserve(kLines);
  for (int i = 0; i < kLines; ++i) lines.push_back(Line(i));
  double nsPerLine = 0.0;
  double growth = 0.0;
  for (auto _ : state) {
    // Each iteration starts from an emptied list; the first 1,000 lines fill it untimed, and the
    // other 99,000 are timed against a full one.
    log->Clear();
    for (int i = 0; i < 1000; ++i) Engine::Debug::Log(lines[static_cast<size_t>(i)]);
    const size_t full = ListBytes(*log);
    const auto start = std::chrono::steady_clock::now();
    for (int i = 1000; i < kLines; ++i) Engine::Debug::Log(lines[static_cast<size_t>(i)]);
    const auto took = std::chrono::duration<double, std::nano>(std::chrono::steady_clock::now() - start).count();
    nsPerLine = took / (kLines - 1000);
    // Both sizes become doubles before the subtraction: as size_t, a list that shrank would wrap
    // to a huge growth.
    growth = static_cast<double>(ListBytes(*log)) - static_cast<double>(full);
    benchmark::DoNotOptimize(log->messageCount);
  }
  // Both figures are overwritten in each iteration, so the counters report the last one.
  state.counters["ns per line"] = nsPerLine;
  state.counters["list growth bytes"] = growth;
  Bench::AtMost(state, "ns per line", 2000.0);
  Bench::AtMost(state, "list growth bytes", 0.0);
  Engine::Debug::SetConsoleOutput(true);
}
BENCHMARK(ConsoleCaptureThroughEngineLog)->Unit(benchmark::kMillisecond)->Iterations(3);

void ConsoleCollapsedLayoutPass(benchmark::State& state) {
  Engine::HeadlessRuntime runtime;
  Engine::Debug::SetConsoleOutput(false);
  Log* log = Engine::GameObject::Create("Console")->AddComponent<Log>();
  // The entries are put in by direct CaptureLog calls, which can carry a stack trace of the
  // bench's choosing. Every seventh is a warning, from 0 to 994, so 143 of the 1,000.
  log->isCaptureLog = false;
  for (int i = 0; i < 1000; ++i)
    log->CaptureLog(Line(i), "at TilePool.Refill\nat MatchThreeBoard.Update", i % 7 == 0 ? Engine::LogType::Warning : Engine::LogType::Log);
  // The texts all differ, so collapsing has no duplicates to merge and the pass faces the full
  // number of entries.
  log->collapse = true;
  Engine::GuiContext context;
  context.SetScreen({1080.0f, 1920.0f});
  const auto pass = [&] {
    Engine::GUILayout::BeginArea({10.0f, 1110.0f, 700.0f, 150.0f});
    log->DrawGUI();
    Engine::GUILayout::EndArea();
  };
  context.Run(pass);  // measures every text once, as the first frame does
  for (auto _ : state) {
    context.Run(pass);
    benchmark::DoNotOptimize(context.controls().size());
  }
  Bench::CpuTimeAtMost(state, 1.0e6);
  Engine::Debug::SetConsoleOutput(true);
}
BENCHMARK(ConsoleCollapsedLayoutPass)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
