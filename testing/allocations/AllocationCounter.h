#pragma once
// Counts the program's heap allocations: a benchmark or test program that links
// AllocationCounter.cpp (testing_allocations) replaces the global operator new, so it can report
// or check the allocations made by what it runs.
#include <cstdint>

namespace Testing {

// Allocations made so far by this program.
int64_t AllocationCount();

// While a file descriptor is set (not -1), each allocation also writes its call stack there, one
// frame a line after a line "== alloc <bytes>", to find what a counted run allocates.
void TraceAllocationsTo(int fd);

}  // namespace Testing
