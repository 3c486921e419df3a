/*
 * Runs a callback after a wait, once or repeatedly, as a routine on a component added to the
 * target. Each StartTimer call adds its own component, so several timers can run side by side on
 * one object.
 */
#include "matchthree/play/effects/TimerMonoBehaviour.h"

#include <utility>

#include "platform/engine/GameObject.h"

namespace Harrowind::TQV::MatchThree {

TimerMonoBehaviour* TimerMonoBehaviour::StartTimer(Engine::GameObject* target, std::function<void()> callback,
                                                   float interval, int32_t repeat) {
  if (target == nullptr) return nullptr;
  auto* timer = target->AddComponent<TimerMonoBehaviour>();
  // Raised before the routine starts, so it cannot overwrite the false that Run writes at its end.
  timer->running_ = true;
  timer->wait_ = timer->StartRoutine(timer->Run(std::move(callback), interval, repeat));
  return timer;
}

void TimerMonoBehaviour::Stop() {
  running_ = false;
  StopRoutine(wait_);
}

Engine::Routine TimerMonoBehaviour::Run(std::function<void()> callback, float interval, int32_t repeat) {
  // A repeat of 3 gives three callbacks; 0 or -5 gives one. For -1 the count is never used,
  // because the loop continues before reaching it.
  int32_t left = repeat >= 1 ? repeat : 1;
  while (true) {
    if (interval <= 0.0f) {
      co_await Engine::Wait::NextFrame();
    } else {
      co_await Engine::Wait::Seconds(interval);
    }
    if (callback) callback();
    if (repeat == -1) continue;
    if (--left <= 0) break;
  }
  running_ = false;
}

}  // namespace Harrowind::TQV::MatchThree
