// The store formats a price for every tile it shows: a call on the built map must stay under
// 20 µs, and the first build of the map (every specific locale's currency) under 50 ms.
#include <benchmark/benchmark.h>

#include "bench/BenchTargets.h"
#include "store/CurrencyFormatter.h"

namespace {

void FormatCurrencyWarm(benchmark::State& state) {
  CurrencyFormatter::FormatCurrency(1.0, "EUR");  // builds the map and the format
  double amount = 3.99;
  for (auto _ : state) {
    benchmark::DoNotOptimize(CurrencyFormatter::FormatCurrency(amount, "EUR"));
    amount += 0.01;
  }
  Bench::CpuTimeAtMost(state, 20'000.0);
}
BENCHMARK(FormatCurrencyWarm);

void CultureMapFirstBuild(benchmark::State& state) {
  for (auto _ : state) {
    CurrencyFormatter::Reset();
    benchmark::DoNotOptimize(&CurrencyFormatter::ISOCurrenciesToACultureMap());
  }
  Bench::CpuTimeAtMost(state, 50'000'000.0);
}
BENCHMARK(CultureMapFirstBuild)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
