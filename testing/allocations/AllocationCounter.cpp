#include "testing/allocations/AllocationCounter.h"

#include <execinfo.h>
#include <unistd.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <new>

namespace {
std::atomic<int64_t> allocations{0};
std::atomic<int> traceFd{-1};
thread_local bool tracing = false;

void Trace(std::size_t size) {
  const int fd = traceFd.load(std::memory_order_relaxed);
  if (fd < 0 || tracing) return;
  // The stack walk may allocate the first time it runs.
  tracing = true;
  char line[48];
  const int length = std::snprintf(line, sizeof line, "== alloc %zu\n", size);
  if (length > 0 && write(fd, line, static_cast<size_t>(length)) < 0) traceFd.store(-1);
  void* frames[24];
  backtrace_symbols_fd(frames, backtrace(frames, 24), fd);
  tracing = false;
}
}  // namespace

namespace Testing {
int64_t AllocationCount() { return allocations.load(std::memory_order_relaxed); }
void TraceAllocationsTo(int fd) {
  if (fd >= 0 && !tracing) {
    // Loads the unwinder before the first traced allocation.
    tracing = true;
    void* frame[1];
    backtrace(frame, 1);
    tracing = false;
  }
  traceFd.store(fd);
}
}  // namespace Testing

// Counting replacements of the global allocation functions. The aligned forms forward to these in
// the standard library; the nothrow forms are replaced too, since AddressSanitizer takes them over
// and would pair its own new with this file's free. Once inlined, g++ 12 takes the malloc/free pair for
// a mismatch with new/delete, so that warning is off for this file.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void* operator new(std::size_t size) {
  allocations.fetch_add(1, std::memory_order_relaxed);
  Trace(size);
  if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
  throw std::bad_alloc();
}
void* operator new[](std::size_t size) { return ::operator new(size); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
  allocations.fetch_add(1, std::memory_order_relaxed);
  Trace(size);
  return std::malloc(size == 0 ? 1 : size);
}
void* operator new[](std::size_t size, const std::nothrow_t& tag) noexcept { return ::operator new(size, tag); }
void operator delete(void* p, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete[](void* p, const std::nothrow_t&) noexcept { std::free(p); }
