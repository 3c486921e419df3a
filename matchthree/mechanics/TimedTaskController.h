#pragma once
// Runs callbacks after a delay counted down in frame time. The match effects controller hands it
// the board's delayed particle effects and advances it once per frame. A task runs in the first
// update whose check finds its remaining delay at 0 or below; the delay is lowered after the
// check, so a task of delay 0 runs in the next update. The tasks are a TimedTaskList.
#include <cstdint>
#include <functional>
#include <vector>

#include "matchthree/board/blocks/TimedTaskList.h"
#include "platform/engine/Component.h"

namespace Harrowind::TQV::MatchThree {

class TimedTaskController : public Engine::Component {
 public:
  using TaskMatch = TimedTaskList::TaskMatch;
  using TimeoutCallback = std::function<void(const std::vector<TaskInfoPtr>&)>;

  // Called after an update in which at least one task ran, with the task list.
  TimeoutCallback onTimeout;

  int32_t TimedTasksCount() const { return static_cast<int32_t>(timedTasks_.size()); }
  const std::vector<TaskInfoPtr>& timedTasks() const { return timedTasks_.tasks(); }

  // Appends the task (an absent task is ignored). A task added by a callback while the list is
  // being run is not checked in that pass; it starts in the next one.
  TimedTaskController* AddTimedTask(TaskInfoPtr task);
  // Removes every task the predicate accepts; a removed task that has not run yet never runs.
  void RemoveTimedTask(const TaskMatch& match);
  void Clear();

  // Runs the due tasks; true when at least one ran. A call from inside a task's callback does
  // nothing and answers false.
  bool UpdateTasks(float deltaTime);
  // UpdateTasks with the frame time; when a task ran, tells onTimeout and drops the run tasks.
  virtual void UpdateTime();

 private:
  TimedTaskList timedTasks_;
};

}  // namespace Harrowind::TQV::MatchThree
