#pragma once
// Counts the program's heap allocations: a benchmark or test program that links
// AllocationCounter.cpp (testing_allocations) replaces the global operator new, so it can report
// or check the allocations made by what it runs.
#include <cstdint>

namespace Testing {

// Allocations made so far by this program.
int64_t AllocationCount();

}  // namespace Testing
