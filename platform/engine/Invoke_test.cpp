/*
 * Checks delayed calls, repeating calls and the clocks on the fixed 1/60 s frames of
 * HeadlessRuntime, which lets the tests expect exact frame and tick counts. Each test gets its own
 * runtime, built before SetUp creates the object and the host that the calls belong to.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/HeadlessRuntime.h"
#include "platform/engine/Time.h"
#include "platform/system/Clock.h"

namespace Engine {
namespace {

class Host : public Component {};

class Invokes : public ::testing::Test {
 protected:
  void SetUp() override {
    Debug::SetConsoleOutput(false);
    go = GameObject::Create("H");
    host = go->AddComponent<Host>();
  }
  HeadlessRuntime runtime;
  GameObject* go = nullptr;
  Host* host = nullptr;
};

TEST_F(Invokes, InvokeFiresOnceAfterDelay) {
  std::vector<int> frames;
  host->Invoke([&] { frames.push_back(Time::frameCount()); }, 0.5f);
  EXPECT_TRUE(host->IsInvoking());
  runtime.RunFrames(60);
  // 0.5 s is 30 frames of 1/60 s, and the single entry after 60 frames shows that the call did not
  // repeat.
  EXPECT_EQ(frames, (std::vector<int>{30}));
  EXPECT_FALSE(host->IsInvoking());
}

TEST_F(Invokes, RepeatingKeepsScheduleAndMakesUpLongFrames) {
  // 0.016 s ticks on 1/60 s frames: 60 frames are 1 s, which holds 62 whole ticks.
  int ticks = 0;
  host->InvokeRepeating([&] { ++ticks; }, 0.0f, 0.016f);
  runtime.RunFrames(60);
  EXPECT_EQ(ticks, 63);  // the tick at time 0 fires in the first frame too
  runtime.SetDeltaTime(0.1f);
  runtime.RunFrames(1);
  // Game time is now about 1.1 s, and 1.1 / 0.016 is 68.75: ticks 0 to 68 make 69, so this one
  // long frame fired six of them.
  EXPECT_EQ(ticks, 69);
}

TEST_F(Invokes, CancelAndStopWithOwner) {
  int a = 0;
  int b = 0;
  const auto first = host->InvokeRepeating([&] { ++a; }, 0.1f, 0.1f);
  host->InvokeRepeating([&] { ++b; }, 0.1f, 0.1f);
  runtime.AdvanceTime(0.35f);
  // 0.35 s is 21 frames, which pass the ticks at 0.1, 0.2 and 0.3.
  EXPECT_EQ(a, 3);
  host->CancelInvoke(first);
  EXPECT_TRUE(host->IsInvoking());
  EXPECT_FALSE(host->IsInvoking(first));
  runtime.AdvanceTime(0.2f);
  EXPECT_EQ(a, 3);
  EXPECT_EQ(b, 5);
  // Switching the object off drops its pending calls and switching it on does not bring them back,
  // so b stays at 5 through another second.
  go->SetActive(false);
  go->SetActive(true);
  runtime.AdvanceTime(1.0f);
  EXPECT_EQ(b, 5);
}

TEST_F(Invokes, TimeScaleSlowsGameTimeOnly) {
  Time::SetTimeScale(0.5f);
  runtime.RunFrames(60);
  EXPECT_NEAR(Time::time(), 0.5f, 1e-4f);
  EXPECT_NEAR(Time::unscaledTime(), 1.0f, 1e-4f);
  EXPECT_NEAR(Time::realtimeSinceStartup(), 1.0f, 1e-4f);
  EXPECT_EQ(Time::frameCount(), 60);
}

TEST_F(Invokes, VirtualClockDrivesSystemClock) {
  EXPECT_EQ(System::Clock::UtcNowTicks(), HeadlessRuntime::DefaultStartTicks);
  runtime.AdvanceTime(2.0f);
  EXPECT_EQ(System::Clock::UtcNowTicks(), HeadlessRuntime::DefaultStartTicks + 2 * System::Clock::TicksPerSecond);
  runtime.SkipRealTime(3600.0);
  // 2 s of frames plus the 3600 s skipped.
  EXPECT_NEAR(System::Clock::RealtimeSeconds(), 3602.0, 1e-6);
}

}  // namespace
}  // namespace Engine
