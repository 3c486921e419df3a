/*
 * Runs the waits inside a real routine and checks how and when they end. A Waiter component awaits
 * the wait under test and records the outcome, the fixture starts it, and the tests then move the
 * headless clock and compare the outcome with the number of polls.
 */
#include "foundation/diagnostics/TaskEx.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/HeadlessRuntime.h"
#include "platform/engine/Time.h"

using Harrowind::module::extension::TaskEx;

namespace {

// Awaits one wait and notes how it ended and when.
class Waiter : public Engine::MonoBehaviour {
 public:
  enum class End { Running, Met, TimedOut, Failed };
  End end = End::Running;
  std::string error;
  float endedAt = -1.0f;

  // Turns each way a wait can end into a value the test can read after the routine has finished.
  // The time-out handler must come first: TimeoutException is a std::exception too and would
  // otherwise be noted as Failed.
  Engine::Routine Await(Engine::Routine wait) {
    try {
      co_await std::move(wait);
      end = End::Met;
    } catch (const TaskEx::TimeoutException&) {
      end = End::TimedOut;
    } catch (const std::exception& e) {
      end = End::Failed;
      error = e.what();
    }
    endedAt = Engine::Time::realtimeSinceStartup();
  }
};

class TaskExTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Engine::Debug::SetConsoleOutput(false);
    waiter = Engine::GameObject::Create("W")->AddComponent<Waiter>();
  }
  void Start(Engine::Routine wait) { waiter->StartRoutine(waiter->Await(std::move(wait))); }

  // As a member it exists before SetUp creates the object that needs it.
  Engine::HeadlessRuntime runtime;
  Waiter* waiter = nullptr;
  int polls = 0;
};

TEST_F(TaskExTest, AMetConditionCompletesWithoutAWait) {
  Start(TaskEx::WaitUntil([this] { return ++polls > 0; }));
  EXPECT_EQ(waiter->end, Waiter::End::Met);
  // The timeout is 0, yet the wait is met, because the condition is asked before the time is
  // checked.
  Start(TaskEx::WaitWhile([this] { return ++polls < 0; }, 25, 0));
  EXPECT_EQ(waiter->end, Waiter::End::Met);
  EXPECT_EQ(polls, 2);
}

TEST_F(TaskExTest, WaitsUntilTheConditionTurnsAndPollsAtItsFrequency) {
  bool ready = false;
  Start(TaskEx::WaitUntil([&] { ++polls; return ready; }, 100));
  runtime.AdvanceTime(0.5);
  EXPECT_EQ(waiter->end, Waiter::End::Running);
  // One poll at the start and about five more in 500 ms at 100 ms each; the range leaves room for
  // frame timing.
  EXPECT_GE(polls, 5);
  EXPECT_LE(polls, 7);
  ready = true;
  runtime.AdvanceTime(0.2);
  EXPECT_EQ(waiter->end, Waiter::End::Met);
}

TEST_F(TaskExTest, ATimeOutFailsTheWaitAndStopsThePolling) {
  const float started = Engine::Time::realtimeSinceStartup();
  Start(TaskEx::WaitUntil([this] { ++polls; return false; }, 25, 100));
  runtime.AdvanceTime(0.3);
  ASSERT_EQ(waiter->end, Waiter::End::TimedOut);
  EXPECT_NEAR(waiter->endedAt - started, 0.1f, 0.02f);
  const int atTimeOut = polls;
  runtime.AdvanceTime(1.0);
  // A full second more adds no poll, so the routine has really ended.
  EXPECT_EQ(polls, atTimeOut);
}

TEST_F(TaskExTest, ATimeOutOfZeroFailsAtOnce) {
  Start(TaskEx::WaitUntil([this] { ++polls; return false; }, 25, 0));
  EXPECT_EQ(waiter->end, Waiter::End::TimedOut);
  EXPECT_EQ(polls, 1);
}

TEST_F(TaskExTest, AThrowingConditionFailsTheWaitWithItsError) {
  int calls = 0;
  Start(TaskEx::WaitUntil([&]() -> bool {
    // The first poll returns false and the wait sleeps once; the second throws, and the error
    // passes through co_await into the waiter's general handler.
    if (++calls == 2) throw std::runtime_error("board gone");
    return false;
  }));
  runtime.RunFrames(5);
  EXPECT_EQ(waiter->end, Waiter::End::Failed);
  EXPECT_EQ(waiter->error, "board gone");
  EXPECT_EQ(calls, 2);
}

}  // namespace
