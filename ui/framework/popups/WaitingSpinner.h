#pragma once
// A spinner over everything while background tasks run. Each task is a condition polled once per
// frame; the spinner stays invisible for firstPass seconds, then fades in along a fourth-power
// curve over secondPass seconds, and closes (running the tasks' completion callbacks in the order
// they were added) one frame after the last task is done. Kept across scene changes.
#include <functional>
#include <memory>
#include <vector>

#include "foundation/core/SingletonMono.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"
#include "platform/engine/ui/CanvasGroup.h"

namespace Harrowind::TQV::UI {

class WaitingSpinner : public Utilities::SingletonMono<WaitingSpinner> {
 public:
  class TaskSet {
   public:
    bool isDone = false;
    std::function<bool()> predicate;
    std::function<void()> completed;
    float firstPass = 0.0f;
    float secondPass = 0.0f;

    void SetDone() { isDone = true; }
    // Drops the completion callback and marks the task done.
    void Cancel() {
      completed = nullptr;
      isDone = true;
    }
  };

  // The canvas the spinner draws on; made on demand, destroyed when the spinner closes.
  Engine::Ref<Engine::GameObject> working;
  std::vector<std::shared_ptr<TaskSet>> runningTask;
  Engine::RoutineHandle coRunning;
  float firstPass = 1.0f;
  float secondPass = 1.0f;

  static std::shared_ptr<TaskSet> Show(std::function<bool()> predicate, std::function<void()> completed);
  // Marks every task done, so that the spinner closes at its next check.
  static void Close(bool ignored = false);
  std::shared_ptr<TaskSet> AddTask(std::function<bool()> predicate, std::function<void()> completed);

  // The spinner's look while it runs; null when idle.
  Engine::CanvasGroup* spinnerGroup() const { return spinnerGroup_.get(); }

 protected:
  void Awake() override;

 private:
  Engine::Routine RunTask();
  void Finish();

  Engine::Ref<Engine::CanvasGroup> spinnerGroup_;
};

}  // namespace Harrowind::TQV::UI
