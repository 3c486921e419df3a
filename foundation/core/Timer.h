#pragma once
// The shared timer: millisecond countdowns ticked 16 ms at a time every 0.016 s of game time (the
// ticks run only while a countdown is live), and starters of routines that call back after a
// time, once a condition holds, at the end of the frame, on the next frame, or every frame for a
// while. Every operation reaches the one Timer
// through its safe accessor, so the component is created on first use; a timer made by SetTimer
// is kept across scene loads.
//
//   const int32_t id = Timer::SetTimer(1000, [](int32_t) { ... }, -1);   // every second
//   Timer::CancelTimer(id);
//   Timer::WaitTime(0.5f, [] { ... });
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "foundation/core/SingletonMono.h"
#include "platform/engine/Routine.h"

namespace Harrowind::Utilities {

class Timer : public SingletonMono<Timer> {
 public:
  class TIMER {
   public:
    int32_t id = 0;
    std::function<void(int32_t)> onListener;
    int32_t remainTime = 0;
    int32_t interval = 0;
    int32_t repeatCount = 1;
    bool isCanceled = false;

    bool IsTimeOver() const { return remainTime < 1; }
  };

  static constexpr float intervalTick = 0.016f;
  const int32_t interval = 16;

  // `repeat`: 0 or 1 for one call, n for n calls, negative until cancelled. The listener gets the
  // id. Returns the id (1, 2, 3 ... over the whole run); 0 once the application is quitting.
  static int32_t SetTimer(int32_t msElapse, std::function<void(int32_t)> listener, int32_t repeat);
  // Unknown and finished ids are ignored.
  static void CancelTimer(int32_t id);

  // Routine starters. `owner` runs the routine when given (it ends with that component); else the
  // timer does. The handle stops the routine on whichever component runs it.
  static Engine::RoutineHandle WaitTime(float time, std::function<void()> callback);
  static Engine::RoutineHandle WaitTime(Engine::Component* owner, float time, std::function<void()> callback);
  static Engine::RoutineHandle WaitUntil(std::function<bool()> condition, std::function<void()> callback);
  static Engine::RoutineHandle WaitUntil(Engine::Component* owner, std::function<bool()> condition,
                                         std::function<void()> callback);
  static Engine::RoutineHandle WaitEndOfFrame(std::function<void()> callback);
  static Engine::RoutineHandle WaitEndOfFrame(Engine::Component* owner, std::function<void()> callback);
  static Engine::RoutineHandle DoNextFrame(std::function<void()> callback);
  static Engine::RoutineHandle DoNextFrame(Engine::Component* owner, std::function<void()> callback);
  // Calls `loop` with 0 at once, then each step with the elapsed seconds, last with exactly `during`.
  static Engine::RoutineHandle DoWhile(float during, std::function<void(float)> loop);
  static Engine::RoutineHandle DoWhile(float during, float interval, std::function<void(float)> loop);
  static Engine::RoutineHandle DoWhile(Engine::Component* owner, float during, std::function<void(float)> loop);
  static Engine::RoutineHandle DoWhile(Engine::Component* owner, float during, float interval,
                                       std::function<void(float)> loop);

  // The routines behind the starters, made without being started.
  Engine::Routine WaitRoutine(float time, std::function<void()> callback) const;
  Engine::Routine WaitRoutine(std::function<bool()> condition, std::function<void()> callback) const;
  Engine::Routine WaitRoutine(std::function<void()> callback) const;
  Engine::Routine WaitEndOfFrameRoutine(std::function<void()> callback) const;
  Engine::Routine WhileRoutine(float during, float interval, std::function<void(float)> loop) const;

  // One tick: 16 ms off every live countdown. Driven by the repeating call set up in Awake.
  void decreaseTimeRemaining();

  const std::vector<TIMER>& lstIimer() const { return lstIimer_; }

 protected:
  void Awake() override;

 private:
  // Makes the routine on the timer and runs it on `owner`, or on the timer without one.
  static Engine::RoutineHandle Start(Engine::Component* owner, const std::function<Engine::Routine(const Timer&)>& make);

  // Starts the 16 ms ticks when a countdown needs them; they stop when the last one ends.
  void ArmTicks();
  // Frame time until the tick that ends the soonest live countdown; nothing without one.
  std::optional<double> NextExpiry() const;

  std::vector<TIMER> lstIimer_;
  Engine::InvokeHandle ticks_;
  double tickOrigin_ = 0.0;
  double nextTick_ = 0.0;  // game time of the next tick while they run
  inline static int32_t time_uid = 0;
};

}  // namespace Harrowind::Utilities
