#include "matchthree/mechanics/TimedTaskController.h"

#include <utility>

#include "platform/engine/Time.h"

namespace Harrowind::TQV::MatchThree {

TimedTaskController* TimedTaskController::AddTimedTask(TaskInfoPtr task) {
  if (task) timedTasks_.push_back(std::move(task));
  return this;
}

void TimedTaskController::RemoveTimedTask(const TaskMatch& match) {
  if (!match) return;
  std::vector<TaskInfoPtr> kept;
  kept.reserve(timedTasks_.size());
  for (std::ptrdiff_t k = 0; k < static_cast<std::ptrdiff_t>(timedTasks_.size()); ++k) {
    TaskInfoPtr& task = timedTasks_[static_cast<size_t>(k)];
    if (!match(*task)) {
      kept.push_back(std::move(task));
      continue;
    }
    // Keep a running pass on the same tasks: the entries before it shift down.
    if (walking_) {
      if (k < walkEnd_) --walkEnd_;
      if (k <= walkIndex_) --walkIndex_;
    }
  }
  timedTasks_ = std::move(kept);
}

void TimedTaskController::Clear() {
  timedTasks_.clear();
  if (walking_) {
    walkIndex_ = -1;
    walkEnd_ = 0;
  }
}

bool TimedTaskController::UpdateTasks(float deltaTime) {
  if (walking_) return false;
  // Callbacks may add and remove tasks: walk by index over the tasks present at the start, never
  // by iterators that a change of the list would leave dangling.
  struct WalkGuard {
    bool& flag;
    explicit WalkGuard(bool& f) : flag(f) { flag = true; }
    ~WalkGuard() { flag = false; }
  } guard(walking_);
  bool ran = false;
  walkEnd_ = static_cast<std::ptrdiff_t>(timedTasks_.size());
  for (walkIndex_ = 0; walkIndex_ < walkEnd_; ++walkIndex_) {
    // A copy, so that the task outlives its removal by its own callback.
    const TaskInfoPtr task = timedTasks_[static_cast<size_t>(walkIndex_)];
    if (task->isTerminated) continue;
    if (task->delayTime <= 0.0f) {
      if (task->callback) task->callback(*task);
      task->isTerminated = true;
      ran = true;
    }
    task->delayTime -= deltaTime;
  }
  return ran;
}

void TimedTaskController::UpdateTime() {
  if (!UpdateTasks(Engine::Time::deltaTime())) return;
  if (onTimeout) onTimeout(timedTasks_);
  std::erase_if(timedTasks_, [](const TaskInfoPtr& task) { return task->isTerminated; });
}

}  // namespace Harrowind::TQV::MatchThree
