#pragma once
// Counts the program's heap allocations: a benchmark that links AllocationCounter.cpp replaces
// the global operator new, so it can report allocations per iteration next to its times.
#include <cstdint>

namespace Bench {

// Allocations made so far by this program.
int64_t AllocationCount();

}  // namespace Bench
