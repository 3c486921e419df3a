// Warm pools hand out and take back 10,000 tile-sized objects per iteration without allocating:
// the level takes tile views and effects from them thousands of times. Allocations are counted by
// the replaced global operator new below and reported per iteration ("allocs" must stay 0).
#include <benchmark/benchmark.h>

#include "testing/allocations/AllocationCounter.h"
#include "bench/BenchTargets.h"

#include <array>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <memory>
#include <vector>

#include "foundation/core/CoreObjectPool.h"
#include "foundation/core/Pool.h"

namespace {

// About the size of a tile view's state: place, colour, type and a few flags.
struct TileView {
  std::array<float, 12> placeAndColour{};
  int32_t blockType = 0;
  int32_t column = 0;
  int32_t row = 0;
  bool visible = false;
  void Reset() {
    placeAndColour.fill(0.0f);
    visible = false;
  }
};

constexpr int kTiles = 10000;

void CoreObjectPoolWarmGetRelease(benchmark::State& state) {
  std::vector<std::unique_ptr<TileView>> owned;
  owned.reserve(kTiles);
  Harrowind::Core::ObjectPool<TileView*> pool(
      [&owned] {
        owned.push_back(std::make_unique<TileView>());
        return owned.back().get();
      },
      [](TileView*& view) { view->Reset(); }, 0, std::numeric_limits<int32_t>::max());
  std::vector<TileView*> taken(kTiles);
  // Warm up: every node and object exists once.
  for (auto& view : taken) view = pool.RequestObject();
  for (TileView* view : taken) pool.Release(view);

  int64_t counted = 0;
  for (auto _ : state) {
    const int64_t before = Testing::AllocationCount();
    for (auto& view : taken) view = pool.RequestObject();
    for (TileView* view : taken) {
      view->visible = true;
      benchmark::DoNotOptimize(pool.Release(view));
    }
    counted += Testing::AllocationCount() - before;
  }
  state.counters["allocs"] = benchmark::Counter(static_cast<double>(counted), benchmark::Counter::kAvgIterations);
  Bench::AtMost(state, "allocs", 0.0);
  state.SetItemsProcessed(state.iterations() * kTiles);
}
BENCHMARK(CoreObjectPoolWarmGetRelease);

void UtilPoolWarmGetFlagFree(benchmark::State& state) {
  std::vector<std::unique_ptr<TileView>> owned;
  owned.reserve(kTiles);
  Harrowind::Utilities::Pool<TileView*> pool([&owned] {
    owned.push_back(std::make_unique<TileView>());
    return owned.back().get();
  });
  std::vector<TileView*> taken(kTiles);
  for (auto& view : taken) view = pool.GetFreeItem();
  for (TileView* view : taken) pool.FlagFreeItem(view);

  int64_t counted = 0;
  for (auto _ : state) {
    const int64_t before = Testing::AllocationCount();
    for (auto& view : taken) view = pool.GetFreeItem();
    for (TileView* view : taken) pool.FlagFreeItem(view);
    counted += Testing::AllocationCount() - before;
  }
  state.counters["allocs"] = benchmark::Counter(static_cast<double>(counted), benchmark::Counter::kAvgIterations);
  Bench::AtMost(state, "allocs", 0.0);
  state.SetItemsProcessed(state.iterations() * kTiles);
}
BENCHMARK(UtilPoolWarmGetFlagFree);

}  // namespace

BENCHMARK_MAIN();
