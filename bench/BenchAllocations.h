#pragma once
// The heap allocations a benchmark's loop makes, as its "allocs" counter per iteration.
#include <benchmark/benchmark.h>

#include <cstdint>

#include "testing/allocations/AllocationCounter.h"

namespace Bench {

// `before` is the allocation count taken just before the loop.
inline void CountAllocations(benchmark::State& state, int64_t before) {
  state.counters["allocs"] = benchmark::Counter(static_cast<double>(Testing::AllocationCount() - before),
                                                benchmark::Counter::kAvgIterations);
}

}  // namespace Bench
