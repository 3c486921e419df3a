// One session event with sixteen properties through the analytics hub into the product-analytics
// stand-in, which writes its line to the analytics file and the log (console output off), as every
// screen's event does. Target: under 50 us.
#include <benchmark/benchmark.h>

#include <string>

#include "bench/BenchTargets.h"
#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/HeadlessRuntime.h"
#include "platform/vendors/ProductAnalytics.h"
#include "services/analytics/AmplitudeWrapper.h"

namespace {

void BM_LogEventWithinSessionSixteenKeys(benchmark::State& state) {
  Engine::Debug::SetConsoleOutput(false);
  Engine::HeadlessRuntime runtime;
  Vendors::ProductAnalytics::Reset();
  auto* hub = Engine::GameObject::Create("Analytics")->AddComponent<AmplitudeWrapper>();
  hub->InitializeAmplitude(std::string("bench-player"), std::string("Offline"), std::nullopt, false, 500);
  hub->ABtestId = "3";
  hub->ABtestName = "Control";
  AmplitudeWrapper::Properties properties;
  for (int32_t i = 0; i < 16; ++i) {
    const std::string key = "key_" + std::to_string(i);
    if (i % 4 == 0) properties[key] = i;
    else if (i % 4 == 1) properties[key] = std::string("value ") + std::to_string(i);
    else if (i % 4 == 2) properties[key] = 0.5 * i;
    else properties[key] = (i % 2) == 1;
  }
  for (auto _ : state) hub->LogEventWithinSession("level_complete", properties);
  Vendors::ProductAnalytics::Reset();
  Engine::Debug::SetConsoleOutput(true);
  Bench::CpuTimeAtMost(state, 50'000.0);
}
BENCHMARK(BM_LogEventWithinSessionSixteenKeys)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
