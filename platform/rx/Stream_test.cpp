/*
 * Checks how a Stream starts, maps, fails and ends, and how a routine waits on one. The first
 * tests use streams that send everything inside Subscribe, so results can be compared straight
 * away. The last keeps the observer and finishes the stream by hand between frames.
 */
#include "platform/rx/Stream.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/HeadlessRuntime.h"
#include "platform/rx/StreamYieldInstruction.h"

namespace Rx {
namespace {

// Sends 1 to n before Subscribe returns. The counter is held by pointer, so it must outlive every
// subscription to the stream.
Stream<int> CountTo(int n, int* subscriptions) {
  return Stream<int>::Create([n, subscriptions](StreamObserver<int> o) {
    ++*subscriptions;
    for (int i = 1; i <= n; ++i) o.OnNext(i);
    o.OnCompleted();
    o.OnNext(99);  // ignored after the end
    return Disposable();
  });
}

TEST(Stream, DeferRunsTheFactoryAtEachSubscriptionAndSelectMaps) {
  int subscriptions = 0;
  int factories = 0;
  auto deferred = Stream<int>::Defer([&] {
    ++factories;
    return CountTo(3, &subscriptions);
  });
  // Building the deferred stream runs nothing; the factory waits for a subscriber.
  EXPECT_EQ(factories, 0);
  std::vector<std::string> seen;
  bool completed = false;
  deferred.Select([](const int& v) { return std::to_string(v * 10); })
      .Subscribe([&](const std::string& v) { seen.push_back(v); }, nullptr, [&] { completed = true; });
  deferred.Subscribe([](const int&) {});
  EXPECT_EQ(factories, 2);
  EXPECT_EQ(subscriptions, 2);
  EXPECT_EQ(seen, (std::vector<std::string>{"10", "20", "30"}));
  EXPECT_TRUE(completed);
}

// The selector throws on 1, which sends the first error and stops the outer observer. The
// subscribe step then throws "boom"; Subscribe catches it and forwards it to that stopped
// observer, which ignores it. So errors is 1, not 2.
TEST(Stream, ErrorsEndTheStreamOnce) {
  auto failing = Stream<int>::Create([](StreamObserver<int> o) -> Disposable {
    o.OnNext(1);
    throw std::runtime_error("boom");
  });
  int errors = 0;
  bool completed = false;
  std::vector<int> values;
  failing.Select([](const int& v) {
    if (v == 1) throw std::logic_error("bad value");
    return v;
  }).Subscribe([&](const int& v) { values.push_back(v); }, [&](std::exception_ptr) { ++errors; },
               [&] { completed = true; });
  EXPECT_EQ(errors, 1);
  EXPECT_TRUE(values.empty());
  EXPECT_FALSE(completed);
}

struct Waiter : Engine::Component {
  Engine::Routine WaitFor(Stream<int> s, int* out, bool* done) {
    // Subscribes right here, before the wait. A stream that ends without a value leaves -1 in
    // `out`.
    StreamYieldInstruction<int> wait(s);
    co_await wait;
    *out = wait.HasResult() ? wait.Result() : -1;
    *done = true;
  }
};

TEST(Stream, RoutinesWaitUntilTheStreamEnds) {
  Engine::HeadlessRuntime runtime;
  StreamObserver<int>* pending = nullptr;
  // Holds the observer beyond the subscribe step. Copies share one state, so pushing through this
  // one reaches the waiting routine.
  std::optional<StreamObserver<int>> held;
  auto later = Stream<int>::Create([&](StreamObserver<int> o) {
    held.emplace(o);
    pending = &*held;
    return Disposable();
  });
  auto* waiter = Engine::GameObject::Create("W")->AddComponent<Waiter>();
  int value = 0;
  bool done = false;
  waiter->StartRoutine(waiter->WaitFor(later, &value, &done));
  runtime.RunFrames(2);
  EXPECT_FALSE(done);
  pending->OnNext(7);
  // Completion only marks the wait as done; the routine resumes in the next frame and reads 7, the
  // last value sent.
  pending->OnCompleted();
  runtime.RunFrames(1);
  EXPECT_TRUE(done);
  EXPECT_EQ(value, 7);
}

}  // namespace
}  // namespace Rx
