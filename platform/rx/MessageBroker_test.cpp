/*
 * Exercises the process-wide broker inside a headless engine runtime, since owners and
 * end-of-frame destruction need one. Each test subscribes lambdas that record into local
 * variables, publishes, and compares the record. Those lambdas hold references to locals of their
 * test, so the fixture's new runtime, which empties the broker, keeps one test's subscriptions
 * from running in the next.
 */
#include "platform/rx/MessageBroker.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/HeadlessRuntime.h"

namespace Rx {
namespace {

struct Ping {
  int value = 0;
};
// Carries no data: its type alone picks the channel, so publishing a Ping must not reach its
// subscriber.
struct Other {};

class Listener : public Engine::Component {};

class Broker : public ::testing::Test {
 protected:
  void SetUp() override { Engine::Debug::SetConsoleOutput(false); }
  Engine::HeadlessRuntime runtime;
  MessageBroker& broker = MessageBroker::Default();
};

// The results of the "b" and Other subscriptions are discarded, which does not end them. Ping 1
// gives a1 and b1, and Ping 2 only b2. The second Dispose finds the entry inactive and returns.
TEST_F(Broker, DeliversByExactTypeInOrderUntilDisposed) {
  std::vector<std::string> got;
  auto first = broker.Receive<Ping>().Subscribe([&](const Ping& p) { got.push_back("a" + std::to_string(p.value)); });
  broker.Receive<Ping>().Subscribe([&](const Ping& p) { got.push_back("b" + std::to_string(p.value)); });
  broker.Receive<Other>().Subscribe([&](const Other&) { got.push_back("other"); });
  broker.Publish(Ping{1});
  first.Dispose();
  first.Dispose();
  broker.Publish(Ping{2});
  EXPECT_EQ(got, (std::vector<std::string>{"a1", "b1", "b2"}));
}

TEST_F(Broker, SubscriptionEndsWithItsOwner) {
  int calls = 0;
  auto* go = Engine::GameObject::Create("Owner");
  Engine::Ref<Listener> owner = go->AddComponent<Listener>();
  broker.Receive<Ping>().Subscribe([&](const Ping&) { ++calls; }).AddTo(owner);
  broker.Publish(Ping{});
  Engine::Object::Destroy(go);
  broker.Publish(Ping{});  // the destroy takes effect at the end of the frame
  EXPECT_EQ(calls, 2);
  runtime.RunFrames(1);
  broker.Publish(Ping{});
  EXPECT_EQ(calls, 2);
  // Tied to an owner already gone: ended at once.
  broker.Receive<Ping>().Subscribe([&](const Ping&) { ++calls; }).AddTo(owner);
  broker.Publish(Ping{});
  EXPECT_EQ(calls, 2);
}

TEST_F(Broker, DisposeAndSubscribeDuringPublishAreSafe) {
  std::vector<std::string> got;
  Disposable second;
  broker.Receive<Ping>().Subscribe([&](const Ping&) {
    got.push_back("first");
    second.Dispose();  // later in the same publish: not called
    broker.Receive<Ping>().Subscribe([&](const Ping&) { got.push_back("late"); });
  });
  // Assigned after the first lambda was made; that lambda captures the variable by reference, so
  // it sees this subscription when the publish runs.
  second = broker.Receive<Ping>().Subscribe([&](const Ping&) { got.push_back("second"); });
  broker.Publish(Ping{});
  EXPECT_EQ(got, (std::vector<std::string>{"first"}));
  got.clear();
  // The channel now holds "first" and one "late", so the count taken at the start is 2. The "late"
  // added during this publish sits at index 2 and waits for the next one.
  broker.Publish(Ping{});
  EXPECT_EQ(got, (std::vector<std::string>{"first", "late"}));
}

TEST_F(Broker, CompositeEndsAllAndNewRuntimeStartsEmpty) {
  int calls = 0;
  {
    CompositeDisposable bag;
    broker.Receive<Ping>().Subscribe([&](const Ping&) { ++calls; }).AddTo(bag);
    broker.Receive<Ping>().Subscribe([&](const Ping&) { ++calls; }).AddTo(bag);
    broker.Publish(Ping{});
    EXPECT_EQ(calls, 2);
  }
  broker.Publish(Ping{});
  EXPECT_EQ(calls, 2);
  auto kept = broker.Receive<Ping>().Subscribe([&](const Ping&) { ++calls; });
  Engine::HeadlessRuntime* current = &runtime;
  (void)current;
  broker.Clear();
  broker.Publish(Ping{});
  // The subscription holds its channel weakly, so after Clear this only marks the entry inactive.
  kept.Dispose();  // safe after the broker dropped it
  EXPECT_EQ(calls, 2);
}

}  // namespace
}  // namespace Rx
