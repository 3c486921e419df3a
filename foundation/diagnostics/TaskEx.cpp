/*
 * Both waits run the same polling coroutine and differ only in the answer they wait for. Each
 * round asks the condition, then checks the time left, then sleeps.
 */
#include "foundation/diagnostics/TaskEx.h"

#include <algorithm>
#include <utility>

#include "platform/engine/Time.h"

namespace Harrowind::module::extension {

namespace {

// Polls until the condition gives `awaited`. A time-out ends the routine, so nothing polls on
// after the wait has failed.
Engine::Routine Poll(std::function<bool()> condition, bool awaited, int32_t frequency, int32_t timeout) {
  const double started = Engine::Time::realtimeSinceStartup();
  const double interval = std::max(frequency, 1) / 1000.0;
  while (true) {
    // An empty condition ends either wait at once. The condition comes before the time check, so
    // even a timeout of 0 gets one poll.
    if (!condition || condition() == awaited) co_return;
    const double elapsed = Engine::Time::realtimeSinceStartup() - started;
    double wait = interval;
    if (timeout >= 0) {
      const double left = timeout / 1000.0 - elapsed;
      if (left <= 0.0) throw TaskEx::TimeoutException();
      // Shortens the last sleep to end at the deadline: with a frequency of 25 and a timeout of 60
      // the sleeps are about 25, 25 and 10 ms.
      wait = std::min(wait, left);
    }
    co_await Engine::Wait::RealSeconds(static_cast<float>(wait));
  }
}

}  // namespace

Engine::Routine TaskEx::WaitWhile(std::function<bool()> condition, int32_t frequency, int32_t timeout) {
  // Poll takes the condition by value, so it lives in the coroutine's frame across suspensions.
  return Poll(std::move(condition), false, frequency, timeout);
}

Engine::Routine TaskEx::WaitUntil(std::function<bool()> condition, int32_t frequency, int32_t timeout) {
  return Poll(std::move(condition), true, frequency, timeout);
}

}  // namespace Harrowind::module::extension
