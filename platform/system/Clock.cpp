#include "platform/system/Clock.h"

#include <chrono>
#include <mutex>

namespace System {
namespace {

struct Sources {
  std::mutex mutex;
  Clock::TicksSource ticks;
  Clock::SecondsSource seconds;
};
Sources& Current() {
  static Sources sources;
  return sources;
}
const std::chrono::steady_clock::time_point kStart = std::chrono::steady_clock::now();

}  // namespace

int64_t Clock::UtcNowTicks() {
  {
    std::lock_guard lock(Current().mutex);
    if (Current().ticks) return Current().ticks();
  }
  const auto since = std::chrono::system_clock::now().time_since_epoch();
  return UnixEpochTicks + std::chrono::duration_cast<std::chrono::nanoseconds>(since).count() / 100;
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
