#pragma once
// The record through which a flow node keeps the routine that carries it across frames. Marking
// it done forgets the routine and calls the completion callbacks.
#include "platform/engine/Routine.h"
#include "platform/system/Event.h"

namespace ActionBehaviour {

class AsyncProcessing {
 public:
  explicit AsyncProcessing(Engine::RoutineHandle routine) : backgroundWorking(routine) {}

  bool isDone() const { return isDone_; }
  void SetIsDone(bool value) {
    isDone_ = value;
    if (!value) return;
    // Forgotten first: a callback that restarts the node must not stop the routine that is
    // finishing.
    backgroundWorking = {};
    onCompleted.Invoke();
  }

  System::Event<> onCompleted;
  Engine::RoutineHandle backgroundWorking;

 private:
  bool isDone_ = false;
};

}  // namespace ActionBehaviour
