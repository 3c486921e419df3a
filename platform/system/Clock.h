#pragma once
// The device's clock as the game reads it. By default it is the system clock; the headless runtime
// replaces the source with its virtual clock so that every date-time read in a test is repeatable.
#include <cstdint>
#include <functional>

namespace System {

class Clock {
 public:
  // Ticks of 100 ns since 0001-01-01 00:00 UTC.
  static int64_t UtcNowTicks();
  // Seconds since the process started, on the same source (real time unless replaced).
  static double RealtimeSeconds();

  using Source = std::function<int64_t()>;
  // Replaces the source of UtcNowTicks; an empty function restores the system clock.
  static void SetSource(Source utcTicks);

  static constexpr int64_t TicksPerSecond = 10'000'000;
  // Ticks from 0001-01-01 to 1970-01-01.
  static constexpr int64_t UnixEpochTicks = 621'355'968'000'000'000;
};

}  // namespace System
