/*
 * Drives Timer's countdowns and routines and checks when their callbacks run. The TimerTest cases
 * either call decreaseTimeRemaining by hand, so each call is one tick of 16 ms and no frame runs,
 * or advance a HeadlessRuntime and let its frames move the timer. The TimerTicks cases build their
 * own runtimes, one for each pass of a loop, and compare the two passes. Callbacks write into
 * locals captured by reference, which the checks then read.
 */
#include "foundation/core/Timer.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "foundation/core/TestLogCapture.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/HeadlessRuntime.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Time.h"

namespace Harrowind::Utilities::Testing {
namespace {

// Gives a routine a component other than the timer to run on, so that destroying its object can
// end the routine.
class Holder : public Engine::MonoBehaviour {};

class TimerTest : public ::testing::Test {
 protected:
  // Ticks the timer by hand and returns the tick numbers (from 1) at which `calls` grew.
  std::vector<int> TickAndRecord(int ticks, const std::vector<int32_t>& calls) {
    std::vector<int> at;
    // Calls made before the first tick are left out; several calls in one tick would record that
    // tick several times.
    size_t seen = calls.size();
    for (int tick = 1; tick <= ticks; ++tick) {
      Timer::Instance()->decreaseTimeRemaining();
      for (; seen < calls.size(); ++seen) at.push_back(tick);
    }
    return at;
  }

  // Order matters: the log is built after the runtime and destroyed before it.
  Engine::HeadlessRuntime runtime;
  TestLogCapture log;
};

TEST_F(TimerTest, CountdownsFireOnTheirTick) {
  struct Case {
    int32_t ms, repeat;
    int ticks;
    std::vector<int> firedAt;
  };
  // A tick takes off 16 ms, so 1000 ms ends on tick 63 (62.5 rounded up). A repeat keeps its
  // overshoot: multiples of 100 ms fall on ticks 7, 13, 19, 25 and 32, where restarting from 100
  // would give 7, 14, 21. Repeat 0 fires once, like 1; a zero time fires once whatever its repeat;
  // 10 ms, shorter than a tick, fires once per tick without catching up.
  const std::vector<Case> cases = {
      {1000, 1, 70, {63}},
      {1000, 0, 70, {63}},
      {100, -1, 33, {7, 13, 19, 25, 32}},
      {100, 3, 40, {7, 13, 19}},
      {0, 5, 4, {1}},
      {10, -1, 3, {1, 2, 3}},
  };
  for (const Case& c : cases) {
    std::vector<int32_t> calls;
    const int32_t id = Timer::SetTimer(c.ms, [&](int32_t got) { calls.push_back(got); }, c.repeat);
    EXPECT_EQ(TickAndRecord(c.ticks, calls), c.firedAt) << c.ms << " ms, repeat " << c.repeat;
    for (int32_t got : calls) EXPECT_EQ(got, id);
    // Countdowns with repeat -1 are still running here, and their callback refers to `calls`,
    // which ends with this pass of the loop.
    Timer::CancelTimer(id);
    Timer::Instance()->decreaseTimeRemaining();
    EXPECT_TRUE(Timer::Instance()->lstIimer().empty());
  }
}

TEST_F(TimerTest, OneShotIsGoneAfterItsTick) {
  int calls = 0;
  // Two ticks exactly: 32 - 16 leaves 16, and the second tick brings it to zero.
  Timer::SetTimer(32, [&](int32_t) { ++calls; }, 1);
  Timer::Instance()->decreaseTimeRemaining();
  EXPECT_EQ(Timer::Instance()->lstIimer().size(), 1u);
  Timer::Instance()->decreaseTimeRemaining();
  EXPECT_EQ(calls, 1);
  EXPECT_TRUE(Timer::Instance()->lstIimer().empty());
}

TEST_F(TimerTest, IdsRiseAndCancelStopsCalls) {
  const int32_t a = Timer::SetTimer(16, [](int32_t) {}, -1);
  const int32_t b = Timer::SetTimer(16, [](int32_t) {}, -1);
  EXPECT_EQ(b, a + 1);

  Timer::CancelTimer(b + 100);  // never handed out
  EXPECT_EQ(Timer::Instance()->lstIimer().size(), 2u);

  int calls = 0;
  const int32_t c = Timer::SetTimer(16, [&](int32_t) { ++calls; }, -1);
  Timer::Instance()->decreaseTimeRemaining();
  Timer::CancelTimer(c);
  Timer::Instance()->decreaseTimeRemaining();
  Timer::Instance()->decreaseTimeRemaining();
  EXPECT_EQ(calls, 1);
  // The two endless countdowns set first remain; only the cancelled one has left the list.
  EXPECT_EQ(Timer::Instance()->lstIimer().size(), 2u);
}

TEST_F(TimerTest, ListenersMayCancelSetAndFail) {
  std::vector<std::string> calls;
  // Captured by reference because the canceller is set before the id it cancels exists.
  int32_t later = 0;
  Timer::SetTimer(16, [&](int32_t) {
    calls.push_back("canceller");
    Timer::CancelTimer(later);
    // Set during the walk: joins from the next tick even with no time left.
    Timer::SetTimer(0, [&](int32_t) { calls.push_back("added"); }, 1);
    // The exception must end up in the log and not stop the walk: "after" still runs in the same
    // tick, and the failed countdown is removed like one that succeeded.
    throw std::runtime_error("listener failed");
  }, 1);
  later = Timer::SetTimer(16, [&](int32_t) { calls.push_back("cancelled"); }, 1);
  Timer::SetTimer(16, [&](int32_t) { calls.push_back("after"); }, 1);

  Timer::Instance()->decreaseTimeRemaining();
  EXPECT_EQ(calls, (std::vector<std::string>{"canceller", "after"}));
  EXPECT_EQ(log.Count(Engine::LogType::Exception), 1u);
  Timer::Instance()->decreaseTimeRemaining();
  EXPECT_EQ(calls, (std::vector<std::string>{"canceller", "after", "added"}));
  EXPECT_TRUE(Timer::Instance()->lstIimer().empty());
}

TEST_F(TimerTest, TicksFollowGameTimeAndTheTimerIsKept) {
  Engine::SceneManager::Register("Next", [](Engine::Scene&) {});
  int calls = 0;
  float firedAt = -1.0f;
  Timer::SetTimer(1000, [&](int32_t) {
    ++calls;
    firedAt = Engine::Time::time();
  }, 1);
  ASSERT_NE(Timer::Instance(), nullptr);
  EXPECT_EQ(Timer::Instance()->gameObject()->name, "Harrowind.Utilities.Timer");
  EXPECT_EQ(Timer::Instance()->m_SingletonType, SingletonType::DontDestroyOnLoad);

  // The scene changes before any time passes, so the countdown can fire only if the timer's object
  // outlives the load.
  Engine::SceneManager::LoadScene("Next");
  runtime.AdvanceTime(1.2f);
  EXPECT_EQ(calls, 1);
  // 63 ticks of 0.016 s, the first at once.
  EXPECT_NEAR(firedAt, 62 * 0.016f, 1.0f / 60.0f + 1e-4f);
}

TEST_F(TimerTest, TimerMadeByARoutineStarterEndsWithItsScene) {
  Engine::SceneManager::Register("Next", [](Engine::Scene&) {});
  bool called = false;
  Timer::WaitTime(10.0f, [&] { called = true; });
  // A Ref reads false once its object is destroyed, which is what the check after the load relies
  // on; a plain pointer could not show it.
  const Engine::Ref<Timer> first = Timer::Instance();
  ASSERT_TRUE(first);
  EXPECT_EQ(first->m_SingletonType, SingletonType::DestroyOnLoad);

  Engine::SceneManager::LoadScene("Next");
  runtime.RunFrames(1);
  EXPECT_FALSE(first);
  // Past the 10 s wait, so a routine that had survived the load would have called by now.
  runtime.AdvanceTime(11.0f);
  EXPECT_FALSE(called);
}

TEST_F(TimerTest, WaitUntilHoldingCallsBeforeReturning) {
  int calls = 0;
  Timer::WaitUntil([] { return true; }, [&] { ++calls; });
  EXPECT_EQ(calls, 1);
  // A missing condition counts as one that holds, so the callback runs at once.
  Timer::WaitUntil(nullptr, [&] { ++calls; });
  EXPECT_EQ(calls, 2);

  bool ready = false;
  Timer::WaitUntil([&] { return ready; }, [&] { ++calls; });
  runtime.RunFrames(3);
  EXPECT_EQ(calls, 2);
  ready = true;
  runtime.RunFrames(1);
  EXPECT_EQ(calls, 3);
}

TEST_F(TimerTest, FrameWaits) {
  std::vector<std::string> order;
  Timer::DoNextFrame([&] { order.push_back("next"); });
  Timer::WaitEndOfFrame([&] { order.push_back("end"); });
  Timer::WaitTime(0.5f, [&] { order.push_back("time"); });
  EXPECT_TRUE(order.empty());
  runtime.RunFrames(1);
  // Only the number is checked: the order of "next" and "end" within the frame is left open.
  EXPECT_EQ(order.size(), 2u);
  runtime.AdvanceTime(0.5f);
  EXPECT_EQ(order.back(), "time");
}

TEST_F(TimerTest, DoWhileRunsFromZeroToExactlyItsDuration) {
  std::vector<float> seen;
  Timer::DoWhile(1.0f, [&](float t) { seen.push_back(t); });
  // The first call, with 0, comes from DoWhile itself before a frame has run.
  ASSERT_EQ(seen.size(), 1u);
  EXPECT_EQ(seen[0], 0.0f);
  runtime.AdvanceTime(1.2f);
  // Exact equality is meant: the last value is the duration, not the overshoot of the final frame.
  // The strict rise checked below also rules out reporting it twice.
  EXPECT_EQ(seen.back(), 1.0f);
  EXPECT_GE(seen.size(), 60u);
  for (size_t i = 1; i < seen.size(); ++i) EXPECT_GT(seen[i], seen[i - 1]);

  std::vector<float> once;
  // With no duration the start is also the end, and one call covers both.
  Timer::DoWhile(0.0f, [&](float t) { once.push_back(t); });
  runtime.RunFrames(2);
  EXPECT_EQ(once, std::vector<float>{0.0f});
}

TEST_F(TimerTest, RoutineOnAGivenComponentEndsWithIt) {
  auto* owner = Engine::GameObject::Create("Owner");
  auto* holder = owner->AddComponent<Holder>();
  bool called = false;
  Timer::WaitTime(holder, 0.2f, [&] { called = true; });
  // The owner goes before the 0.2 s are over, and the routine must go with it.
  Engine::Object::Destroy(owner);
  runtime.AdvanceTime(0.5f);
  EXPECT_FALSE(called);

  // Without an owner the timer runs it.
  Timer::WaitTime(nullptr, 0.2f, [&] { called = true; });
  runtime.AdvanceTime(0.5f);
  EXPECT_TRUE(called);
}

// The ticks stop with the last countdown, so that a clock skipping frames is not held to 16 ms,
// and start again on the beat they had: a countdown set later fires in the frame it would anyway.
TEST(TimerTicks, StopWithTheLastCountdownAndResumeOnTheirBeat) {
  std::vector<int32_t> firedAt;
  // The first pass keeps an endless countdown so that the ticks never stop; the second lets them
  // stop after the 32 ms one. Five frames of 1/60 s, about 83 ms, are enough for that.
  for (const bool keepTicking : {true, false}) {
    Engine::HeadlessRuntime runtime;
    if (keepTicking) Timer::SetTimer(16, [](int32_t) {}, -1);
    Timer::SetTimer(32, [](int32_t) {}, 1);
    runtime.RunFrames(5);
    EXPECT_EQ(Timer::Instance()->IsInvoking(), keepTicking);
    runtime.RunFrames(7);
    int32_t fired = -1;
    Timer::SetTimer(48, [&](int32_t) { fired = Engine::Time::frameCount(); }, 1);
    runtime.RunFrames(10);
    firedAt.push_back(fired);
  }
  // Twelve frames pass before the countdown is set. This check also keeps two countdowns that
  // never fired, both -1, from passing as equal.
  EXPECT_GT(firedAt[0], 12);
  EXPECT_EQ(firedAt[0], firedAt[1]);
}

// A clock that skips frames stops only at the ticks that end a countdown, and makes the same calls
// as frames of 1/60 s do.
TEST(TimerTicks, AFastForwardClockStopsOnlyWhereACountdownEnds) {
  std::vector<int> calls;
  std::vector<int> frames;
  for (const bool fastForward : {false, true}) {
    Engine::HeadlessRuntime runtime;
    if (fastForward) runtime.SetFastForward(0.5);
    int called = 0;
    Timer::SetTimer(100, [&](int32_t) { ++called; }, -1);
    const int before = Engine::Time::frameCount();
    runtime.AdvanceTime(2.0);
    calls.push_back(called);
    frames.push_back(Engine::Time::frameCount() - before);
  }
  EXPECT_EQ(calls[0], calls[1]);
  EXPECT_GE(calls[1], 18);
  // Allows about two frames per call: 20 calls permit 42 frames, while 2 s in frames of 1/60 s
  // takes about 120.
  EXPECT_LE(frames[1], 2 * calls[1] + 2);
  EXPECT_GT(frames[0], 100);
}

}  // namespace
}  // namespace Harrowind::Utilities::Testing
