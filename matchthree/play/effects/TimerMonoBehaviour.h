#pragma once
// A repeating wait on an object: each cycle waits the interval (a frame when it is 0 or less) and
// then runs the callback; -1 repeats for ever, a count of 1 or more ends after that many cycles,
// any other value after one.
#include <cstdint>
#include <functional>

#include "platform/engine/Cloneable.h"
#include "platform/engine/Component.h"
#include "platform/engine/Routine.h"

namespace Harrowind::TQV::MatchThree {

class TimerMonoBehaviour : public Engine::Cloneable<TimerMonoBehaviour, Engine::MonoBehaviour> {
 public:

  static TimerMonoBehaviour* StartTimer(Engine::GameObject* target, std::function<void()> callback, float interval,
                                        int32_t repeat);
  void Stop();
  bool Running() const { return running_; }

 private:
  Engine::Routine Run(std::function<void()> callback, float interval, int32_t repeat);
  Engine::RoutineHandle wait_;
  bool running_ = false;
};

}  // namespace Harrowind::TQV::MatchThree
