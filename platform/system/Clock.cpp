/*
 * Reads UTC ticks and elapsed seconds from replaceable sources, using the standard clocks while a
 * source is empty. One process-wide object holds both functions and the shift, guarded by its
 * mutex. The shift affects UTC readings only.
 */
#include "platform/system/Clock.h"

#include <chrono>
#include <mutex>

namespace System {
namespace {

struct Sources {
  std::mutex mutex;
  Clock::TicksSource ticks;
  Clock::SecondsSource seconds;
  int64_t shift = 0;
};
// Built on first call, so it is ready even for static initializers elsewhere.
Sources& Current() {
  static Sources sources;
  return sources;
}
const std::chrono::steady_clock::time_point kStart = std::chrono::steady_clock::now();

}  // namespace

int64_t Clock::UtcNowTicks() {
  int64_t shift = 0;
  {
    std::lock_guard lock(Current().mutex);
    shift = Current().shift;
    // The source runs with the mutex held, so it must not call back into Clock.
    if (Current().ticks) return Current().ticks() + shift;
  }
  const auto since = std::chrono::system_clock::now().time_since_epoch();
  return UnixEpochTicks + std::chrono::duration_cast<std::chrono::nanoseconds>(since).count() / 100 + shift;
}

void Clock::SetShiftTicks(int64_t ticks) {
  std::lock_guard lock(Current().mutex);
  Current().shift = ticks;
}

int64_t Clock::ShiftTicks() {
  std::lock_guard lock(Current().mutex);
  return Current().shift;
}

double Clock::RealtimeSeconds() {
  {
    std::lock_guard lock(Current().mutex);
    if (Current().seconds) return Current().seconds();
  }
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - kStart).count();
}

void Clock::SetSources(TicksSource utcTicks, SecondsSource realtimeSeconds) {
  std::lock_guard lock(Current().mutex);
  Current().ticks = std::move(utcTicks);
  Current().seconds = std::move(realtimeSeconds);
}

}  // namespace System
