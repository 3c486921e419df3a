#pragma once
// Routines: C++20 coroutines that wait across frames, the engine's way to spread work over time.
//
//   Engine::Routine Blink() {
//     while (true) {
//       co_await Engine::Wait::Seconds(0.5f);
//       ...
//     }
//   }
//   StartRoutine(Blink());          // inside a component
//
// A routine runs its first step inside StartRoutine and each later step once per frame, in the
// routine phase after Update (end-of-frame waits: after LateUpdate). It belongs to the component
// that started it: when that component is disabled or destroyed the routine stops without
// completing and its coroutine frame is destroyed, so capturing `this` is safe. `co_await Other()`
// runs the nested routine's first step at once and resumes the caller when it completes.
// An exception escaping a routine is logged as an exception and ends that routine.
#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <utility>

namespace Engine {

class Routine;

namespace Detail {

enum class WaitKind : uint8_t { None, NextFrame, EndOfFrame, Seconds, RealSeconds, Until, While };

struct RoutinePromise {
  Routine get_return_object();
  std::suspend_always initial_suspend() noexcept { return {}; }
  struct FinalAwaiter {
    bool await_ready() noexcept { return false; }
    std::coroutine_handle<> await_suspend(std::coroutine_handle<RoutinePromise> h) noexcept;
    void await_resume() noexcept {}
  };
  FinalAwaiter final_suspend() noexcept { return {}; }
  void return_void() {}
  void unhandled_exception() { error = std::current_exception(); }

  // What this frame waits for when it is the innermost suspended routine.
  WaitKind wait = WaitKind::None;
  int64_t suspendedFrame = 0;
  double until = 0.0;
  std::function<bool()> predicate;
  // The nested routine being awaited, and the routine awaiting this one (resumed when it ends).
  std::coroutine_handle<RoutinePromise> child;
  std::coroutine_handle<RoutinePromise> parent;
  std::exception_ptr error;
};

// Records a wait on the suspending routine; the engine resumes it when the wait is over.
void BeginWait(RoutinePromise& promise, WaitKind kind, double amount, std::function<bool()> predicate);

}  // namespace Detail

// The return type of a routine. Owns its coroutine frame until StartRoutine takes it.
class Routine {
 public:
  using promise_type = Detail::RoutinePromise;
  using Handle = std::coroutine_handle<promise_type>;

  Routine() = default;
  explicit Routine(Handle h) : handle_(h) {}
  Routine(Routine&& o) noexcept : handle_(std::exchange(o.handle_, {})) {}
  Routine& operator=(Routine&& o) noexcept {
    if (this != &o) {
      Reset();
      handle_ = std::exchange(o.handle_, {});
    }
    return *this;
  }
  Routine(const Routine&) = delete;
  Routine& operator=(const Routine&) = delete;
  ~Routine() { Reset(); }

  bool valid() const { return static_cast<bool>(handle_); }
  Handle release() { return std::exchange(handle_, {}); }

  // Awaiting a routine nests it: its first step runs at once.
  bool await_ready() const noexcept { return !handle_ || handle_.done(); }
  bool await_suspend(Handle awaiting);
  void await_resume() const {
    if (handle_ && handle_.promise().error) std::rethrow_exception(handle_.promise().error);
  }

 private:
  void Reset() {
    if (handle_) handle_.destroy();
    handle_ = {};
  }
  Handle handle_;
};

inline Routine Detail::RoutinePromise::get_return_object() {
  return Routine(std::coroutine_handle<RoutinePromise>::from_promise(*this));
}

// Identifies one started routine for StopRoutine; an empty handle (id 0) stops nothing.
struct RoutineHandle {
  uint64_t id = 0;
  explicit operator bool() const { return id != 0; }
  bool operator==(const RoutineHandle&) const = default;
};

namespace Wait {

// The awaitable behind every wait.
struct Awaiter {
  Detail::WaitKind kind;
  double amount = 0.0;
  std::function<bool()> predicate;

  bool await_ready() const {
    if (kind == Detail::WaitKind::Until) return !predicate || predicate();
    if (kind == Detail::WaitKind::While) return !predicate || !predicate();
    return false;
  }
  void await_suspend(Routine::Handle h) {
    Detail::BeginWait(h.promise(), kind, amount, std::move(predicate));
  }
  void await_resume() const noexcept {}
};

// Seconds of game time (scaled by Time::timeScale); always at least until the next frame.
inline Awaiter Seconds(float seconds) { return {Detail::WaitKind::Seconds, seconds, {}}; }
// Seconds of real time, whatever the time scale; always at least until the next frame.
inline Awaiter RealSeconds(float seconds) { return {Detail::WaitKind::RealSeconds, seconds, {}}; }
// The routine phase of the next frame.
inline Awaiter NextFrame() { return {Detail::WaitKind::NextFrame, 0.0, {}}; }
// After LateUpdate of this frame (of the next one when awaited between frames or after that point).
inline Awaiter EndOfFrame() { return {Detail::WaitKind::EndOfFrame, 0.0, {}}; }
// Goes on at once when the condition already holds, else tests it once per frame.
inline Awaiter Until(std::function<bool()> condition) {
  return {Detail::WaitKind::Until, 0.0, std::move(condition)};
}
// Goes on at once when the condition does not hold, else tests it once per frame.
inline Awaiter While(std::function<bool()> condition) {
  return {Detail::WaitKind::While, 0.0, std::move(condition)};
}

}  // namespace Wait

}  // namespace Engine
