/*
 * Counts down millisecond timers on a shared tick and starts routines that call back later.
 * SetTimer appends an entry and arms the ticks; each tick runs decreaseTimeRemaining, which calls
 * the listeners that are due, reloads repeating entries and erases finished or cancelled ones. The
 * ticks stop once the list is empty. The routine starters do not use the list: they go through
 * Start, which runs a coroutine on the owner or on the timer.
 */
#include "foundation/core/Timer.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <utility>

#include "platform/engine/FrameDeadlines.h"
#include "platform/engine/Time.h"

namespace Harrowind::Utilities {

void Timer::Awake() {
  SingletonMono<Timer>::Awake();
  tickOrigin_ = Engine::Time::timeAsDouble();
  // A clock that skips frames need only stop at the tick that ends a countdown.
  static const bool reported = [] {
    // Registered once per process, so it looks the timer up at each call instead of capturing one
    // that may since have been replaced.
    Engine::FrameDeadlines::Add([]() -> std::optional<double> {
      const Timer* timer = Instance();
      return timer != nullptr ? timer->NextExpiry() : std::nullopt;
    });
    return true;
  }();
  (void)reported;
}

std::optional<double> Timer::NextExpiry() const {
  if (!IsInvoking(ticks_)) return std::nullopt;
  int32_t ticks = -1;
  for (const TIMER& t : lstIimer_) {
    if (t.isCanceled) continue;
    // Rounds up to whole ticks: 40 ms left gives (40 + 15) / 16 = 3, as 40 falls to 24, 8 and then
    // -8. At least one tick is needed even for a countdown of 0.
    const int32_t left = std::max(1, (t.remainTime + interval - 1) / interval);
    if (ticks < 0 || left < ticks) ticks = left;
  }
  if (ticks < 0) return std::nullopt;
  // nextTick_ is already the first of these ticks, so only the remaining ones are added.
  const double at = nextTick_ + static_cast<double>(ticks - 1) * static_cast<double>(intervalTick);
  return Engine::FrameDeadlines::FrameTimeFor(at - Engine::Time::timeAsDouble());
}

void Timer::ArmTicks() {
  if (IsInvoking(ticks_)) return;
  // The ticks keep the beat they had from Awake, as if they had never stopped.
  const double since = Engine::Time::timeAsDouble() - tickOrigin_;
  // The next beat is a multiple of the tick counted from tickOrigin_: 0.040 s after it is 2.5
  // beats, rounded up to 3, so the delay is 0.008 s. The small subtraction keeps a time that
  // rounding puts just past a beat from waiting for the following one.
  const double beats = std::ceil(since / intervalTick - 1e-6);
  const auto delay = static_cast<float>(std::max(0.0, beats * intervalTick - since));
  nextTick_ = Engine::Time::timeAsDouble() + static_cast<double>(delay);
  ticks_ = InvokeTicks(
      [this] {
        // Moved on before the listeners run, so nextTick_ already names the coming tick if it is
        // read during the walk.
        nextTick_ += static_cast<double>(intervalTick);
        decreaseTimeRemaining();
      },
      delay, intervalTick);
}

int32_t Timer::SetTimer(int32_t msElapse, std::function<void(int32_t)> listener, int32_t repeat) {
  // Only a timer created here is made to survive scene loads; one that already exists keeps its
  // own type.
  if (!Instance()) {
    Timer* created = SafeInstance();
    if (created) created->Initialize(SingletonType::DontDestroyOnLoad);
  }
  Timer* timer = SafeInstance();
  if (!timer) return 0;
  TIMER entry;
  // The counter is raised first, so ids start at 1 and 0 is left to mean that no timer was set.
  entry.id = ++time_uid;
  entry.remainTime = msElapse;
  entry.interval = msElapse;
  entry.repeatCount = repeat;
  entry.onListener = std::move(listener);
  timer->lstIimer_.push_back(std::move(entry));
  const int32_t id = timer->lstIimer_.back().id;
  timer->ArmTicks();
  return id;
}

void Timer::CancelTimer(int32_t id) {
  Timer* timer = SafeInstance();
  if (!timer) return;
  const auto it = std::find_if(timer->lstIimer_.begin(), timer->lstIimer_.end(),
                               [id](const TIMER& t) { return t.id == id; });
  // Only marks the entry, so a listener may cancel any countdown during a walk without shifting
  // the indices. The entry is erased at the end of a later or the current walk.
  if (it != timer->lstIimer_.end()) it->isCanceled = true;
}

void Timer::decreaseTimeRemaining() {
  // Countdowns set by a listener during this walk join from the next tick.
  const size_t walked = lstIimer_.size();
  for (size_t i = 0; i < walked; ++i) {
    if (lstIimer_[i].isCanceled) continue;
    lstIimer_[i].remainTime -= interval;
    if (lstIimer_[i].remainTime > 0) continue;

    // A listener may set countdowns and so move the list: call a copy, then index again.
    const auto listener = lstIimer_[i].onListener;
    const int32_t id = lstIimer_[i].id;
    if (listener) {
      // A std::exception from one listener is logged, and the remaining countdowns still get their
      // tick.
      try {
        listener(id);
      } catch (const std::exception& e) {
        Engine::Debug::LogException(e, this);
      }
    }

    TIMER& t = lstIimer_[i];
    // Negative counts are left alone and so repeat until cancelled; 0 and 1 both end after this
    // call.
    if (t.repeatCount > 0) --t.repeatCount;
    // The overshoot is carried over: a 100 ms timer reaches -12 after 7 ticks and reloads to 88,
    // so delays do not add up. An interval of 0 or less must not enter the loop, which would never
    // end, so such a timer fires once.
    if (t.repeatCount != 0 && t.interval > 0) {
      while (t.remainTime < 1) t.remainTime += t.interval;
    } else {
      t.onListener = nullptr;
    }
  }
  const auto walkedEnd = lstIimer_.begin() + static_cast<std::ptrdiff_t>(walked);
  // Stops at walkedEnd because a 0 ms countdown added by a listener already counts as over and
  // would be erased before its first call.
  lstIimer_.erase(std::remove_if(lstIimer_.begin(), walkedEnd,
                                 [](const TIMER& t) { return t.IsTimeOver() || t.isCanceled; }),
                  walkedEnd);
  // No countdown left: no ticks, so that a clock skipping frames is not held to them.
  if (lstIimer_.empty()) CancelInvoke(ticks_);
}

Engine::RoutineHandle Timer::Start(Engine::Component* owner,
                                   const std::function<Engine::Routine(const Timer&)>& make) {
  Timer* timer = SafeInstance();
  if (!timer) return {};
  Engine::Component* runner = owner ? owner : timer;
  // make runs before Start returns, which is why the starters' lambdas can capture their arguments
  // by reference. The routines take theirs by value, so the coroutine keeps its own.
  return runner->StartRoutine(make(*timer));
}

Engine::RoutineHandle Timer::WaitTime(float time, std::function<void()> callback) {
  return WaitTime(nullptr, time, std::move(callback));
}
Engine::RoutineHandle Timer::WaitTime(Engine::Component* owner, float time, std::function<void()> callback) {
  return Start(owner, [&](const Timer& t) { return t.WaitRoutine(time, std::move(callback)); });
}

Engine::RoutineHandle Timer::WaitUntil(std::function<bool()> condition, std::function<void()> callback) {
  return WaitUntil(nullptr, std::move(condition), std::move(callback));
}
Engine::RoutineHandle Timer::WaitUntil(Engine::Component* owner, std::function<bool()> condition,
                                       std::function<void()> callback) {
  return Start(owner, [&](const Timer& t) { return t.WaitRoutine(std::move(condition), std::move(callback)); });
}

Engine::RoutineHandle Timer::WaitEndOfFrame(std::function<void()> callback) {
  return WaitEndOfFrame(nullptr, std::move(callback));
}
Engine::RoutineHandle Timer::WaitEndOfFrame(Engine::Component* owner, std::function<void()> callback) {
  return Start(owner, [&](const Timer& t) { return t.WaitEndOfFrameRoutine(std::move(callback)); });
}

Engine::RoutineHandle Timer::DoNextFrame(std::function<void()> callback) {
  return DoNextFrame(nullptr, std::move(callback));
}
Engine::RoutineHandle Timer::DoNextFrame(Engine::Component* owner, std::function<void()> callback) {
  return Start(owner, [&](const Timer& t) { return t.WaitRoutine(std::move(callback)); });
}

Engine::RoutineHandle Timer::DoWhile(float during, std::function<void(float)> loop) {
  return DoWhile(nullptr, during, 0.0f, std::move(loop));
}
Engine::RoutineHandle Timer::DoWhile(float during, float interval, std::function<void(float)> loop) {
  return DoWhile(nullptr, during, interval, std::move(loop));
}
Engine::RoutineHandle Timer::DoWhile(Engine::Component* owner, float during, std::function<void(float)> loop) {
  return DoWhile(owner, during, 0.0f, std::move(loop));
}
Engine::RoutineHandle Timer::DoWhile(Engine::Component* owner, float during, float interval,
                                     std::function<void(float)> loop) {
  return Start(owner, [&](const Timer& t) { return t.WhileRoutine(during, interval, std::move(loop)); });
}

Engine::Routine Timer::WaitRoutine(float time, std::function<void()> callback) const {
  co_await Engine::Wait::Seconds(time);
  if (callback) callback();
}

// The condition is tested before the first wait, so one that already holds, or an empty one, leads
// to the callback without waiting a frame.
Engine::Routine Timer::WaitRoutine(std::function<bool()> condition, std::function<void()> callback) const {
  while (condition && !condition()) co_await Engine::Wait::NextFrame();
  if (callback) callback();
}

Engine::Routine Timer::WaitRoutine(std::function<void()> callback) const {
  co_await Engine::Wait::NextFrame();
  if (callback) callback();
}

Engine::Routine Timer::WaitEndOfFrameRoutine(std::function<void()> callback) const {
  co_await Engine::Wait::EndOfFrame();
  if (callback) callback();
}

// The interval parameter is in seconds and hides the member of the same name, which is in
// milliseconds. loop is called without a test and must be set.
Engine::Routine Timer::WhileRoutine(float during, float interval, std::function<void(float)> loop) const {
  float elapsed = 0.0f;
  loop(0.0f);
  while (elapsed < during) {
    if (interval == 0.0f) {
      co_await Engine::Wait::NextFrame();
    } else {
      co_await Engine::Wait::Seconds(interval);
    }
    elapsed += Engine::Time::deltaTime();
    // Capped so that the last value is exactly during: with 0.05 and frames of 0.02 s, loop gets
    // 0, 0.02, 0.04 and 0.05.
    loop(std::min(elapsed, during));
  }
}

}  // namespace Harrowind::Utilities
