#pragma once
// The one list of timed tasks of the match-three code: the board's, each block's and the effects'
// task controller's. A pass lowers the delays by the frame time and runs the tasks that are due, in
// the order they were added. A task added by a callback during a pass waits for the next pass; a
// task removed during a pass does not run. A task that ran stays listed, marked terminated, until
// its owner sweeps the list (RemoveTerminated), so that the owner can still read what ran.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <vector>

#include "matchthree/board/blocks/TaskInfo.h"

namespace Harrowind::TQV::MatchThree {

class TimedTaskList {
 public:
  using TaskMatch = std::function<bool(const TaskInfo&)>;
  // Whether a task's delay is lowered before it is tested (a task of delay 0 runs in the first
  // pass) or after (it runs in the pass after that, when it was added before one).
  enum class Countdown { BeforeCheck, AfterCheck };

  // Appends the task; an absent task is ignored.
  void Add(TaskInfoPtr task);
  // Room for `count` tasks, for a list that fills and empties every cascade.
  void Reserve(size_t count) { tasks_.reserve(count); }
  // Removes every task the predicate accepts.
  void RemoveIf(const TaskMatch& match);
  void RemoveTerminated();
  void Clear();
  int32_t CountIf(const TaskMatch& match) const;

  // One pass; true when at least one task ran. A call from inside a task's callback does nothing
  // and answers false.
  bool Run(float deltaTime, Countdown countdown);
  bool running() const { return walking_; }

  const std::vector<TaskInfoPtr>& tasks() const { return tasks_; }
  bool empty() const { return tasks_.empty(); }
  size_t size() const { return tasks_.size(); }
  std::vector<TaskInfoPtr>::const_iterator begin() const { return tasks_.begin(); }
  std::vector<TaskInfoPtr>::const_iterator end() const { return tasks_.end(); }

 private:
  std::vector<TaskInfoPtr> tasks_;
  // While a pass walks the list: the index in hand and the end of the tasks of this pass, kept
  // right when callbacks remove tasks.
  bool walking_ = false;
  std::ptrdiff_t walkIndex_ = 0;
  std::ptrdiff_t walkEnd_ = 0;
};

}  // namespace Harrowind::TQV::MatchThree
