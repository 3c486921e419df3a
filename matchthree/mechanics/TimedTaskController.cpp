/*
 * Passes the work to a TimedTaskList and adds the per-frame step that reports and clears the run
 * tasks.
 */
#include "matchthree/mechanics/TimedTaskController.h"

#include <utility>

#include "platform/engine/Time.h"

namespace Harrowind::TQV::MatchThree {

TimedTaskController* TimedTaskController::AddTimedTask(TaskInfoPtr task) {
  timedTasks_.Add(std::move(task));
  return this;
}

void TimedTaskController::RemoveTimedTask(const TaskMatch& match) { timedTasks_.RemoveIf(match); }

void TimedTaskController::Clear() { timedTasks_.Clear(); }

bool TimedTaskController::UpdateTasks(float deltaTime) {
  return timedTasks_.Run(deltaTime, TimedTaskList::Countdown::AfterCheck);
}

void TimedTaskController::UpdateTime() {
  if (!UpdateTasks(Engine::Time::deltaTime())) return;
  // The callback comes before the removal so that it still finds the run tasks in the list, marked
  // as terminated.
  if (onTimeout) onTimeout(timedTasks_.tasks());
  timedTasks_.RemoveTerminated();
}

}  // namespace Harrowind::TQV::MatchThree
