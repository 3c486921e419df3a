/*
 * Checks when delayed tasks run and when they leave the list. Most tests call UpdateTasks with
 * their own step, which runs tasks but keeps them listed; the frame-driven test goes through
 * UpdateTime, which also reports the timeout and removes them.
 */
#include "matchthree/mechanics/TimedTaskController.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/engine/HeadlessRuntime.h"
#include "platform/engine/Time.h"

namespace Harrowind::TQV::MatchThree {
namespace {

// Advances the controller from its own per-frame update, as the effects controller does.
class ControllerDriver : public Engine::Component {
 public:
  TimedTaskController* controller = nullptr;

 protected:
  void Update() override { controller->UpdateTime(); }
};

// The runtime is a member built before the constructor body, which already creates a game object.
// Its step matters only to tests that run frames.
struct Fixture {
  Engine::HeadlessRuntime runtime;
  TimedTaskController* controller = nullptr;

  explicit Fixture(double step = 1.0 / 60.0) : runtime(step) {
    auto* go = Engine::GameObject::Create("Effects");
    controller = go->AddComponent<TimedTaskController>();
  }
};

TEST(TimedTaskController, RunsInTheFirstUpdateWhoseCheckFindsNoDelayLeft) {
  struct Case {
    float delay;
    float step;
    int32_t update;  // counted from 0
  };
  // In the first case the checks see 0.25, 0.15, 0.05 and -0.05, so the task runs in the fourth
  // update, number 3. In the last they see 0.2 and then 0, which is already due.
  const std::vector<Case> cases{{0.25f, 0.1f, 3}, {0.0f, 0.1f, 0}, {-1.0f, 0.1f, 0},
                                {0.1f, 0.2f, 1},  {0.3f, 0.2f, 2}, {0.2f, 0.2f, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.delay) + " s in steps of " + std::to_string(c.step));
    Fixture f;
    int32_t update = 0;
    int32_t ranAt = -1;
    f.controller->AddTimedTask(TaskInfo::Create(c.delay, [&](TaskInfo&) { ranAt = update; }));
    // The callback reads update by reference, so ranAt is the number of the running pass. The
    // result must be true in that pass alone, and the limit of 10 ends the loop if the task never
    // runs.
    for (; update < 10 && ranAt < 0; ++update) EXPECT_EQ(f.controller->UpdateTasks(c.step), update == c.update);
    EXPECT_EQ(ranAt, c.update);
  }
}

TEST(TimedTaskController, FrameDrivenTasksRunOnceAndLeaveTheList) {
  Fixture f(0.2);
  auto* driver = Engine::GameObject::Create("Driver")->AddComponent<ControllerDriver>();
  driver->controller = f.controller;
  std::vector<std::string> log;
  int32_t timeouts = 0;
  f.controller->onTimeout = [&](const std::vector<TaskInfoPtr>& tasks) {
    ++timeouts;
    // The run task is still listed, marked, when the timeout is told.
    bool anyTerminated = false;
    for (const TaskInfoPtr& t : tasks) anyTerminated = anyTerminated || t->isTerminated;
    EXPECT_TRUE(anyTerminated);
  };
  auto record = [&](const char* name) {
    // The name is captured by value because the outer call has returned long before the task runs;
    // the log outlives the tasks' runs and is captured by reference.
    return [&log, name](TaskInfo&) {
      log.push_back(std::string(name) + "@" + std::to_string(Engine::Time::frameCount()));
    };
  };
  f.controller->AddTimedTask(TaskInfo::Create(0.1f, record("short")))
      ->AddTimedTask(TaskInfo::Create(0.3f, record("long")));

  f.runtime.RunFrames(1);  // frame 1: 0.1 and 0.3 are checked, nothing is due
  EXPECT_TRUE(log.empty());
  EXPECT_EQ(f.controller->TimedTasksCount(), 2);
  // With steps of 0.2 the short delay is found at 0.1 and then -0.1, so it runs in frame 2. The
  // long one is found at 0.3, 0.1 and -0.1 and runs in frame 3.
  f.runtime.RunFrames(1);
  EXPECT_EQ(log, (std::vector<std::string>{"short@2"}));
  EXPECT_EQ(f.controller->TimedTasksCount(), 1);
  f.runtime.RunFrames(3);
  EXPECT_EQ(log, (std::vector<std::string>{"short@2", "long@3"}));
  EXPECT_EQ(f.controller->TimedTasksCount(), 0);
  // One timeout for each of the two frames in which a task ran, none for the idle frames.
  EXPECT_EQ(timeouts, 2);
}

TEST(TimedTaskController, TasksDueTogetherRunInAddOrder) {
  Fixture f;
  std::string order;
  for (const char name : std::string("ABC"))
    f.controller->AddTimedTask(TaskInfo::Create(0.05f, [&order, name](TaskInfo&) { order += name; }));
  // The first check still sees 0.05 and only then lowers it to -0.05, so nothing runs until the
  // second update.
  f.controller->UpdateTasks(0.1f);
  EXPECT_EQ(order, "");
  f.controller->UpdateTasks(0.1f);
  EXPECT_EQ(order, "ABC");
  f.controller->UpdateTasks(0.1f);
  EXPECT_EQ(order, "ABC") << "a run task is skipped until it is removed";
}

TEST(TimedTaskController, ListOperations) {
  Fixture f;
  // An absent task is dropped, but the controller is still returned, so a chain of adds goes on.
  EXPECT_EQ(f.controller->AddTimedTask(nullptr), f.controller);
  EXPECT_EQ(f.controller->TimedTasksCount(), 0);
  for (const auto kind : {TaskInfo::Type::General, TaskInfo::Type::Damage, TaskInfo::Type::General}) {
    auto task = TaskInfo::Create(1.0f, {});
    task->type = kind;
    f.controller->AddTimedTask(task);
  }
  f.controller->RemoveTimedTask([](const TaskInfo& t) { return t.type == TaskInfo::Type::General; });
  ASSERT_EQ(f.controller->TimedTasksCount(), 1);
  EXPECT_EQ(f.controller->timedTasks()[0]->type, TaskInfo::Type::Damage);
  // An empty predicate matches nothing, so the list stays as it is.
  f.controller->RemoveTimedTask({});
  EXPECT_EQ(f.controller->TimedTasksCount(), 1);
  f.controller->Clear();
  EXPECT_EQ(f.controller->TimedTasksCount(), 0);

  // A task without a callback still counts as run.
  f.controller->AddTimedTask(TaskInfo::Create(0.0f, {}));
  EXPECT_TRUE(f.controller->UpdateTasks(0.1f));
  // UpdateTasks marks the task without removing it, which is why index 0 is still valid here.
  EXPECT_TRUE(f.controller->timedTasks()[0]->isTerminated);
}

}  // namespace
}  // namespace Harrowind::TQV::MatchThree
