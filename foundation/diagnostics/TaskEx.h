#pragma once
// Turns a condition into a wait: WaitWhile ends when it no longer holds, WaitUntil when it holds.
// The condition is asked at once and then every `frequency` milliseconds of real time, on the main
// thread (game state is not safe to read from another). A `timeout` in milliseconds (-1: none)
// fails the wait with TimeoutException and stops the polling; a condition that throws fails the
// wait with its own error. Await it inside a routine:
//
//   try {
//     co_await TaskEx::WaitUntil([this] { return loaded; }, 25, 5000);
//   } catch (const TaskEx::TimeoutException&) { ... }
#include <cstdint>
#include <functional>
#include <stdexcept>

#include "platform/engine/Routine.h"

namespace Harrowind::module::extension {

class TaskEx {
 public:
  class TimeoutException : public std::runtime_error {
   public:
    TimeoutException() : std::runtime_error("The operation has timed out.") {}
  };

  static Engine::Routine WaitWhile(std::function<bool()> condition, int32_t frequency = 25, int32_t timeout = -1);
  static Engine::Routine WaitUntil(std::function<bool()> condition, int32_t frequency = 25, int32_t timeout = -1);
};

}  // namespace Harrowind::module::extension
