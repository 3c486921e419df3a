#include "platform/engine/HeadlessRuntime.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Debug.h"
#include "platform/engine/FrameDeadlines.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Routine.h"
#include "platform/engine/Time.h"

namespace Engine {
namespace {

constexpr double kBase = 1.0 / 60.0;

class Host : public Component {
 public:
  // While set, a mover that integrates per frame.
  bool moving = false;
  std::vector<double> wokeAt;

  Routine SleepThenWake(float seconds) {
    co_await Wait::Seconds(seconds);
    wokeAt.push_back(Time::timeAsDouble());
  }
  Routine EveryFrame(int frames) {
    for (int i = 0; i < frames; ++i) co_await Wait::NextFrame();
  }

 protected:
  void Update() override {
    if (moving) FrameDeadlines::RequestFineFrame();
  }
};

class FastForward : public ::testing::Test {
 protected:
  void SetUp() override {
    Debug::SetConsoleOutput(false);
    host = GameObject::Create("H")->AddComponent<Host>();
    runtime.RunFrames(1);
    runtime.SetFastForward(1.0);
  }
  // The steps of the next n frames.
  std::vector<double> Steps(int n) {
    std::vector<double> steps;
    for (int i = 0; i < n; ++i) {
      const double before = runtime.virtualRealtime();
      runtime.RunFrames(1);
      steps.push_back(runtime.virtualRealtime() - before);
    }
    return steps;
  }
  HeadlessRuntime runtime{kBase};
  Host* host = nullptr;
};

TEST_F(FastForward, FramesLandOnTheEngineDeadlines) {
  const double start = Time::timeAsDouble();
  host->StartRoutine(host->SleepThenWake(0.3f));
  std::vector<double> calledAt;
  host->Invoke([&] { calledAt.push_back(Time::timeAsDouble()); }, 0.5f);
  Object::Destroy(GameObject::Create("Late"), 0.8f);
  const std::vector<double> steps = Steps(4);
  ASSERT_EQ(steps.size(), 4u);
  EXPECT_NEAR(steps[0], 0.3, 1e-5);
  EXPECT_NEAR(steps[1], 0.2, 1e-5);
  EXPECT_NEAR(steps[2], 0.3, 1e-5);
  EXPECT_NEAR(steps[3], 1.0, 1e-9);  // nothing left to wait for: the longest step
  ASSERT_EQ(host->wokeAt.size(), 1u);
  EXPECT_NEAR(host->wokeAt[0] - start, 0.3, 1e-5);
  ASSERT_EQ(calledAt.size(), 1u);
  EXPECT_NEAR(calledAt[0] - start, 0.5, 1e-5);
  EXPECT_EQ(GameObject::Find("Late"), nullptr);
}

TEST_F(FastForward, MoversAndEveryFrameRoutinesKeepTheBaseStep) {
  host->Invoke([] {}, 0.5f);
  // A mover that starts between frames asks at once, then in every frame it moves.
  host->moving = true;
  FrameDeadlines::RequestFineFrame();
  for (double step : Steps(3)) EXPECT_NEAR(step, kBase, 1e-9);
  host->moving = false;
  host->StartRoutine(host->EveryFrame(3));
  for (double step : Steps(3)) EXPECT_NEAR(step, kBase, 1e-9);
  // Both done: on to the call.
  EXPECT_GT(Steps(1)[0], 0.3);
}

TEST_F(FastForward, StepsStayWithinTheBaseAndTheLongest) {
  FrameDeadlines::RequestWithin(0.001);
  EXPECT_NEAR(Steps(1)[0], kBase, 1e-9);  // a deadline sooner than the base step
  const FrameDeadlines::SourceId far = FrameDeadlines::Add([] { return 5.0; });
  EXPECT_NEAR(Steps(1)[0], 1.0, 1e-9);
  FrameDeadlines::Remove(far);
  // A time scale of 2 reaches a game-time deadline in half the frame time.
  Time::SetTimeScale(2.0f);
  host->Invoke([] {}, 0.5f);
  EXPECT_NEAR(Steps(1)[0], 0.25, 1e-5);
  Time::SetTimeScale(1.0f);
}

TEST_F(FastForward, AdvanceTimeCoversTheSecondsAndOffRestoresFixedFrames) {
  host->Invoke([] {}, 0.5f);
  const double before = runtime.virtualRealtime();
  const int32_t frames = Time::frameCount();
  runtime.AdvanceTime(2.25);
  EXPECT_NEAR(runtime.virtualRealtime() - before, 2.25, 1e-6);
  EXPECT_EQ(Time::frameCount() - frames, 3);  // to the call, the longest step, the time left
  runtime.SetFastForward(0.0);
  host->Invoke([] {}, 0.5f);
  EXPECT_NEAR(Steps(1)[0], kBase, 1e-9);
}

// While shown deadlines do not count, a shown-only routine's waits and shown requests do not stop
// the clock; the routine still wakes on the first frame past its time, and the rest keep theirs.
TEST_F(FastForward, ShownOnlyWaitsAndRequestsHoldTheClockOnlyWhileShownDeadlinesCount) {
  const auto shownSleep = [&] { FrameDeadlines::ShownOnly(*host, host->StartRoutine(host->SleepThenWake(0.2f))); };
  shownSleep();
  FrameDeadlines::RequestShownWithin(0.1);
  EXPECT_NEAR(Steps(1)[0], 0.1, 1e-5);  // by default both count
  EXPECT_NEAR(Steps(1)[0], 0.1, 1e-5);
  ASSERT_EQ(host->wokeAt.size(), 1u);

  FrameDeadlines::SetShownCount(false);
  host->wokeAt.clear();
  shownSleep();
  host->StartRoutine(host->SleepThenWake(0.7f));
  FrameDeadlines::RequestShownWithin(0.1);
  const double at = Time::timeAsDouble();
  EXPECT_NEAR(Steps(1)[0], 0.7, 1e-5);
  ASSERT_EQ(host->wokeAt.size(), 2u);
  EXPECT_NEAR(host->wokeAt[0] - at, 0.7, 1e-5);  // the shown-only one, late
  EXPECT_NEAR(Steps(1)[0], 1.0, 1e-9);
  FrameDeadlines::SetShownCount(true);
}

}  // namespace
}  // namespace Engine
