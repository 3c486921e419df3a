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
  // Seconds of real time since the process started (the runtime's clock when one is set).
  static double RealtimeSeconds();

  using TicksSource = std::function<int64_t()>;
  using SecondsSource = std::function<double()>;
  // Replaces both sources; empty functions restore the system clocks.
  static void SetSources(TicksSource utcTicks, SecondsSource realtimeSeconds);

  // Moves the UTC clock by the ticks, over whichever source is set (--clock); 0 for none.
  static void SetShiftTicks(int64_t ticks);
  static int64_t ShiftTicks();

  static constexpr int64_t TicksPerSecond = 10'000'000;
  // Ticks from 0001-01-01 to 1970-01-01.
  static constexpr int64_t UnixEpochTicks = 621'355'968'000'000'000;
};

}  // namespace System
