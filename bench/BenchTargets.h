#pragma once
// A benchmark's targets, stated beside its figures: the counter "<figure> max" (or "<figure> min")
// holds the most (or least) the figure may be. The figure is one of the benchmark's counters, or
// "cpu_time" / "real_time" of one iteration in nanoseconds. scripts/bench reads both from every
// program's output and prints the figure, the target and "met" or "missed".
#include <benchmark/benchmark.h>

#include <string>

namespace Bench {

inline void AtMost(benchmark::State& state, const std::string& figure, double limit) {
  state.counters[figure + " max"] = limit;
}

inline void AtLeast(benchmark::State& state, const std::string& figure, double limit) {
  state.counters[figure + " min"] = limit;
}

// Time per iteration, in nanoseconds of CPU time.
inline void CpuTimeAtMost(benchmark::State& state, double nanoseconds) { AtMost(state, "cpu_time", nanoseconds); }

}  // namespace Bench
