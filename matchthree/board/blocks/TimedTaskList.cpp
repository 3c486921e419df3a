#include "matchthree/board/blocks/TimedTaskList.h"

#include <algorithm>
#include <utility>

namespace Harrowind::TQV::MatchThree {

void TimedTaskList::Add(TaskInfoPtr task) {
  if (task) tasks_.push_back(std::move(task));
}

void TimedTaskList::RemoveIf(const TaskMatch& match) {
  if (!match) return;
  // Compacted in place: blocks sweep their lists every frame.
  size_t kept = 0;
  for (std::ptrdiff_t k = 0; k < static_cast<std::ptrdiff_t>(tasks_.size()); ++k) {
    TaskInfoPtr& task = tasks_[static_cast<size_t>(k)];
    if (!match(*task)) {
      if (kept != static_cast<size_t>(k)) tasks_[kept] = std::move(task);
      ++kept;
      continue;
    }
    // Keep a running pass on the same tasks: the entries before it shift down.
    if (walking_) {
      if (k < walkEnd_) --walkEnd_;
      if (k <= walkIndex_) --walkIndex_;
    }
  }
  tasks_.resize(kept);
}

void TimedTaskList::RemoveTerminated() {
  RemoveIf([](const TaskInfo& task) { return task.isTerminated; });
}

void TimedTaskList::Clear() {
  tasks_.clear();
  if (walking_) {
    walkIndex_ = -1;
    walkEnd_ = 0;
  }
}

int32_t TimedTaskList::CountIf(const TaskMatch& match) const {
  return static_cast<int32_t>(
      std::count_if(tasks_.begin(), tasks_.end(), [&](const TaskInfoPtr& task) { return match(*task); }));
}

bool TimedTaskList::Run(float deltaTime, Countdown countdown) {
  if (walking_) return false;
  struct WalkGuard {
    bool& flag;
    explicit WalkGuard(bool& f) : flag(f) { flag = true; }
    ~WalkGuard() { flag = false; }
  } guard(walking_);
  bool ran = false;
  // Callbacks may add and remove tasks: walk by index over the tasks present at the start, never
  // by iterators that a change of the list would leave dangling.
  walkEnd_ = static_cast<std::ptrdiff_t>(tasks_.size());
  for (walkIndex_ = 0; walkIndex_ < walkEnd_; ++walkIndex_) {
    // A copy, so that the task outlives its removal by its own callback.
    const TaskInfoPtr task = tasks_[static_cast<size_t>(walkIndex_)];
    if (task->isTerminated) continue;
    if (countdown == Countdown::BeforeCheck) task->delayTime -= deltaTime;
    if (task->delayTime <= 0.0f) {
      task->isTerminated = true;
      ran = true;
      if (task->callback) task->callback(*task);
    }
    if (countdown == Countdown::AfterCheck) task->delayTime -= deltaTime;
  }
  return ran;
}

}  // namespace Harrowind::TQV::MatchThree
