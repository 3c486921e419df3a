#include "platform/system/Clock.h"

#include <chrono>
#include <mutex>

namespace System {
namespace {

std::mutex& SourceMutex() {
  static std::mutex m;
  return m;
}
Clock::Source& CurrentSource() {
  static Clock::Source source;
  return source;
}
const std::chrono::steady_clock::time_point kStart = std::chrono::steady_clock::now();

}  // namespace

int64_t Clock::UtcNowTicks() {
  {
    std::lock_guard lock(SourceMutex());
    if (CurrentSource()) return CurrentSource()();
  }
  const auto since = std::chrono::system_clock::now().time_since_epoch();
  return UnixEpochTicks + std::chrono::duration_cast<std::chrono::nanoseconds>(since).count() / 100;
}

double Clock::RealtimeSeconds() {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - kStart).count();
}

void Clock::SetSource(Source utcTicks) {
  std::lock_guard lock(SourceMutex());
  CurrentSource() = std::move(utcTicks);
}

}  // namespace System
