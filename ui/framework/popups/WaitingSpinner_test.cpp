/*
 * Drives the shared waiting spinner in a headless engine with fixed 0.1 s frames, so fades and
 * closings can be checked by counting frames. A task joins with a condition and a callback, and
 * ends through that condition, SetDone, Cancel or Close. In the first test the earlier task is
 * ready long before the later one, yet both callbacks run together once the spinner closes.
 */
#include "ui/framework/popups/WaitingSpinner.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/Debug.h"
#include "platform/engine/HeadlessRuntime.h"
#include "platform/engine/Time.h"
#include "ui/framework/popups/PopupTemplates.h"

namespace Harrowind::TQV::UI {
namespace {

class Spinner : public ::testing::Test {
 protected:
  Spinner() : runtime(0.1) {
    Engine::Debug::SetConsoleOutput(false);
    PrefabGroup group;
    UISystem::PopupTemplates::Register(group);
  }
  ~Spinner() override { Engine::Debug::SetConsoleOutput(true); }
  float Alpha() const {
    WaitingSpinner* spinner = WaitingSpinner::Instance();
    // -1 lies outside the alpha range, so it means no spinner is up, while 0 means one is up but
    // still invisible.
    return spinner != nullptr && spinner->spinnerGroup() != nullptr ? spinner->spinnerGroup()->alpha : -1.0f;
  }
  Engine::HeadlessRuntime runtime;
};

// Steps of 0.1 s: invisible for a second, then (elapsed - 1)^4.
TEST_F(Spinner, FadesInAfterTheFirstSecondAndClosesOneFrameAfterTheLastTask) {
  std::vector<std::string> done;
  // The 1e-4 slack absorbs the rounding of summed 0.1 s steps; without it the condition could turn
  // true a frame late.
  WaitingSpinner::Show([] { return Engine::Time::time() >= 0.5f - 1e-4f; }, [&] { done.push_back("first"); });
  WaitingSpinner::Show([] { return Engine::Time::time() >= 1.5f - 1e-4f; }, [&] { done.push_back("second"); });
  EXPECT_FLOAT_EQ(Alpha(), 0.0f);
  runtime.RunFrames(10);  // 1.0 s
  EXPECT_NEAR(Alpha(), 0.0f, 1e-6f);
  runtime.RunFrames(5);  // 1.5 s
  // Half a second into the fade: (1.5 - 1)^4 = 0.0625.
  EXPECT_NEAR(Alpha(), 0.0625f, 1e-4f);
  EXPECT_TRUE(done.empty());
  runtime.RunFrames(1);
  EXPECT_EQ(done, (std::vector<std::string>{"first", "second"}));
  EXPECT_FLOAT_EQ(Alpha(), -1.0f);
  EXPECT_FALSE(WaitingSpinner::Instance()->working);
}

TEST_F(Spinner, FullyOpaqueAfterTwoSeconds) {
  bool finished = false;
  auto task = WaitingSpinner::Show([&] { return finished; }, nullptr);
  runtime.RunFrames(25);
  EXPECT_FLOAT_EQ(Alpha(), 1.0f);
  // A second task joins the same spinner and keeps its fade.
  WaitingSpinner::Show([] { return true; }, nullptr);
  EXPECT_FLOAT_EQ(Alpha(), 1.0f);
  EXPECT_EQ(WaitingSpinner::Instance()->runningTask.size(), 2u);
  // Ends the task although its own condition still returns false.
  task->SetDone();
  runtime.RunFrames(2);
  EXPECT_TRUE(WaitingSpinner::Instance()->runningTask.empty());
}

TEST_F(Spinner, ACancelledTaskRunsNoCallback) {
  int cancelled = 0;
  int other = 0;
  auto task = WaitingSpinner::Show([] { return false; }, [&] { ++cancelled; });
  WaitingSpinner::Show([] { return true; }, [&] { ++other; });
  runtime.RunFrames(3);
  task->Cancel();
  runtime.RunFrames(2);
  EXPECT_EQ(cancelled, 0);
  EXPECT_EQ(other, 1);
}

TEST_F(Spinner, CloseEndsEveryTask) {
  int completed = 0;
  WaitingSpinner::Show([] { return false; }, [&] { ++completed; });
  runtime.RunFrames(3);
  WaitingSpinner::Close();
  runtime.RunFrames(2);
  EXPECT_EQ(completed, 1);
}

}  // namespace
}  // namespace Harrowind::TQV::UI
