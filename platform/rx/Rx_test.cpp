/*
 * Covers the value-holding and pushed streams, then the clock-driven ones. ReactiveProperty and
 * Subject call their observers directly, so their tests need no engine, while Timer, Interval and
 * EveryUpdate move only when a headless runtime runs frames. The tests record what observers
 * receive and compare it, including its order, with what disposal, completion and destruction
 * should leave.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/engine/HeadlessRuntime.h"
#include "platform/engine/Time.h"
#include "platform/rx/Observables.h"
#include "platform/rx/ReactiveProperty.h"
#include "platform/rx/Subject.h"

namespace Rx {
namespace {

// The 5 arrives on subscribing. Setting 5 again is dropped, 7 is sent, the repeated 7 is dropped,
// and the forced 7 is sent, which gives {5, 7, 7}.
TEST(ReactiveProperty, SendsTheCurrentValueThenChangesOnly) {
  ReactiveProperty<int> coins(5);
  std::vector<int> seen;
  Disposable d = coins.Subscribe([&](int v) { seen.push_back(v); });
  coins.SetValue(5);
  coins.SetValue(7);
  coins.SetValue(7);
  coins.SetValueAndForceNotify(7);
  EXPECT_EQ(coins.Value(), 7);
  EXPECT_EQ(seen, (std::vector<int>{5, 7, 7}));
  d.Dispose();
  coins.SetValue(9);
  EXPECT_EQ(seen.size(), 3u);
  EXPECT_FALSE(coins.HasObservers());
}

// The copy gets a state of its own, so its change to "b" reaches nobody; the one call counted
// until then is the initial value.
TEST(ReactiveProperty, CopiesTakeTheValueNotTheSubscribers) {
  ReactiveProperty<std::string> name("a");
  int calls = 0;
  name.Subscribe([&](const std::string&) { ++calls; });
  ReactiveProperty<std::string> copy = name;
  copy.SetValue("b");
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(name.Value(), "a");
  name = copy;  // assignment is a change: subscribers hear it
  EXPECT_EQ(calls, 2);
  EXPECT_EQ(name.Value(), "b");
}

TEST(ReactiveProperty, ObservablesOutlivingThePropertyAreHarmless) {
  Disposable d;
  // Observable has no default constructor, so a placeholder stands here until the property's
  // stream is assigned in the inner scope.
  Observable<int> stream([](Observable<int>::Observer) { return Disposable(); });
  {
    ReactiveProperty<int> p(1);
    stream = p.AsObservable();
    d = stream.Subscribe([](int) {});
  }
  d.Dispose();
  int calls = 0;
  // The stream holds the property's state weakly. With the property gone, the subscriber does not
  // even get a current value, and the Disposable it receives is empty.
  stream.Subscribe([&](int) { ++calls; }).Dispose();
  EXPECT_EQ(calls, 0);
}

// Both observers hear 0 when they subscribe. On 1 the first disposes the second before its turn in
// the same send, so "second 1" never appears.
TEST(ReactiveProperty, AnObserverMayDisposeItselfOrOthersWhileNotified) {
  ReactiveProperty<int> p(0);
  std::vector<std::string> log;
  Disposable second;
  Disposable first = p.Subscribe([&](int v) {
    log.push_back("first " + std::to_string(v));
    if (v == 1) second.Dispose();
  });
  second = p.Subscribe([&](int v) { log.push_back("second " + std::to_string(v)); });
  p.SetValue(1);
  p.SetValue(2);
  EXPECT_EQ(log, (std::vector<std::string>{"first 0", "second 0", "first 1", "first 2"}));
  first.Dispose();
}

// Value 1 reaches both observers. The one attached through AsObservable is disposed before 2, and
// 3 comes after completion, so neither "o2" nor "3" is logged. The repeated OnCompleted adds no
// second "done".
TEST(Subject, DeliversUntilCompleted) {
  Subject<int> s;
  std::vector<std::string> log;
  s.Subscribe([&](int v) { log.push_back(std::to_string(v)); }, [&] { log.push_back("done"); });
  Disposable viaObservable = s.AsObservable().Subscribe([&](int v) { log.push_back("o" + std::to_string(v)); });
  s.OnNext(1);
  viaObservable.Dispose();
  s.OnNext(2);
  s.OnCompleted();
  s.OnNext(3);
  s.OnCompleted();
  EXPECT_TRUE(s.IsCompleted());
  EXPECT_FALSE(s.HasObservers());
  // Subscribing to a completed subject calls only the completion callback, and does so at once.
  s.Subscribe([&](int) { log.push_back("late"); }, [&] { log.push_back("late done"); });
  EXPECT_EQ(log, (std::vector<std::string>{"1", "o1", "2", "done", "late done"}));
}

// The new runtime for each test also ends clocks left by an earlier one, whose observers refer to
// locals that no longer exist.
class FrameClockTest : public ::testing::Test {
 protected:
  Engine::HeadlessRuntime runtime;
};

TEST_F(FrameClockTest, TimerFiresOnceAfterItsTime) {
  std::vector<int64_t> got;
  Observables::Timer(0.5f).Subscribe([&](int64_t v) { got.push_back(v); });
  runtime.AdvanceTime(0.45f);
  EXPECT_TRUE(got.empty());
  // The steps add up to 0.5 only within float rounding; the clock's small tolerance keeps the
  // timer from slipping to a later frame.
  runtime.AdvanceTime(0.05f);
  EXPECT_EQ(got, std::vector<int64_t>{0});
  runtime.AdvanceTime(2.0f);
  EXPECT_EQ(got.size(), 1u);
}

TEST_F(FrameClockTest, IntervalCountsAndStopsWhenDisposedOrItsOwnerGoes) {
  std::vector<int64_t> got;
  Disposable d = Observables::Interval(System::TimeSpan::FromSeconds(0.25)).Subscribe([&](int64_t v) {
    got.push_back(v);
  });
  // Values fall due at 0.25, 0.5, 0.75 and 1.0 seconds, so one second yields 0 to 3.
  runtime.AdvanceTime(1.0f);
  EXPECT_EQ(got, (std::vector<int64_t>{0, 1, 2, 3}));
  d.Dispose();
  runtime.AdvanceTime(1.0f);
  EXPECT_EQ(got.size(), 4u);

  Engine::GameObject* owner = Engine::GameObject::Create("Owner");
  int ticks = 0;
  Observables::EveryUpdate().Subscribe([&](int64_t) { ++ticks; }).AddTo(owner);
  runtime.RunFrames(3);
  EXPECT_EQ(ticks, 3);
  // Destroyed between frames, the owner still lives through the next one, so one more tick brings
  // 3 to 4.
  Engine::Object::Destroy(owner);
  runtime.RunFrames(3);
  EXPECT_EQ(ticks, 4) << "the destroy takes effect at the end of its frame";
}

TEST_F(FrameClockTest, GameTimeOrRealTime) {
  int game = 0;
  int real = 0;
  Observables::Timer(0.5f).Subscribe([&](int64_t) { ++game; });
  Observables::Timer(0.5f, true).Subscribe([&](int64_t) { ++real; });
  // With game time stopped, only the timer on unscaled time advances. The other stays subscribed
  // with nothing elapsed and fires once 0.5 seconds of game time have passed.
  Engine::Time::SetTimeScale(0.0f);
  runtime.AdvanceTime(1.0f);
  EXPECT_EQ(game, 0);
  EXPECT_EQ(real, 1);
  Engine::Time::SetTimeScale(1.0f);
  runtime.AdvanceTime(0.5f);
  EXPECT_EQ(game, 1);
}

// Has no fixture, because the runtime must be destroyed and built again within the test; the
// optional allows that.
TEST(FrameClock, ANewRuntimeEndsEveryClock) {
  std::optional<Engine::HeadlessRuntime> runtime;
  runtime.emplace();
  int ticks = 0;
  Observables::EveryUpdate().Subscribe([&](int64_t) { ++ticks; });
  runtime->RunFrames(2);
  EXPECT_EQ(ticks, 2);
  runtime.reset();
  runtime.emplace();
  runtime->RunFrames(2);
  EXPECT_EQ(ticks, 2);
  // The reset also forgot the component that drives the clock, so this subscription has to create
  // another one. Two frames then bring 2 to 4.
  Observables::EveryUpdate().Subscribe([&](int64_t) { ++ticks; });
  runtime->RunFrames(2);
  EXPECT_EQ(ticks, 4) << "and clocks work again in the new one";
}

}  // namespace
}  // namespace Rx
