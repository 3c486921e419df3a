/*
 * Exercises the labelled-node container and the action-node bus with its publisher and dispatcher
 * nodes. The fixture supplies Add and a runtime whose frames and time each test moves on itself,
 * so the expectations can separate what happens inside a call from what needs time. The dispatcher
 * tests publish on the process-wide broker and first run one frame, because a dispatcher
 * subscribes in its Start. The tests of lost messages and of disposal build a bus of their own,
 * since disposing the shared broker would silence it for the rest of the process.
 */
#include "ui/framework/actions/ActionNodeContainer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/actions/Sequence.h"
#include "foundation/actions/TestNodes.h"
#include "foundation/actions/WaitNode.h"
#include "ui/framework/actions/ActionNodeEvent.h"
#include "ui/framework/actions/ActionNodeEventNodes.h"

namespace Harrowind::TQV {
namespace {

using ActionBehaviour::ActionState;
using ActionBehaviour::Testing::NodeTest;
using ActionBehaviour::Testing::Probe;

using Container = NodeTest;

TEST_F(Container, LooksUpTheFirstChunkOfALabel) {
  auto* container = Add<ActionNodeContainer>("Screen");
  auto* first = Add<Probe>("first");
  auto* second = Add<Probe>("second");
  auto* wait = Add<ActionBehaviour::WaitNode>("wait");
  container->AddActionNode("open", first);
  container->AddActionNode("open", second);
  // Under "Icon" the wait node comes first and a Probe second. The typed lookup below has to stop
  // at the wait node and give null, not go on to the Probe.
  container->AddActionNode("Icon", wait);
  container->AddActionNode("Icon", first);
  EXPECT_EQ(container->GetNode("open"), first);
  EXPECT_EQ(container->GetNode("Open"), nullptr) << "case counts";
  EXPECT_EQ(container->GetNode("missing"), nullptr);
  EXPECT_EQ(container->GetNode<Probe>("open"), first);
  EXPECT_EQ(container->GetNode<Probe>("Icon"), nullptr) << "a later chunk of the class is not looked at";
  EXPECT_FALSE(container->ExecuteInvoke("missing"));
  // Two chunks share the label "open", yet one invoke runs the first alone: the run counts end at
  // 1 and 0.
  EXPECT_TRUE(container->ExecuteInvoke("open"));
  EXPECT_EQ(first->runs, 1);
  EXPECT_EQ(second->runs, 0);
}

TEST_F(Container, CopyTakesAllChunksOrKeepsItsOwn) {
  auto* a = Add<Probe>("a");
  auto* b = Add<Probe>("b");
  auto* c = Add<Probe>("c");
  auto* target = Add<ActionNodeContainer>("target");
  target->AddActionNode("kept", a);
  auto* empty = Add<ActionNodeContainer>("empty");
  // Copying from a container without chunks must leave the target's own list alone, so "kept" is
  // still its single entry afterwards.
  target->Copy(*empty);
  ASSERT_EQ(target->actionList.size(), 1u);
  auto* source = Add<ActionNodeContainer>("source");
  source->AddActionNode("x", a);
  source->AddActionNode("y", b);
  source->AddActionNode("z", c);
  // A source with chunks replaces the list and does not append to it: one old and three new chunks
  // give 3, not 4, with "x" at index 0.
  target->Copy(*source);
  ASSERT_EQ(target->actionList.size(), 3u);
  EXPECT_EQ(target->actionList[0].label, "x");
  // The copy is shallow. Both containers refer to the same node objects, so running a chunk
  // through one changes the state seen through the other.
  EXPECT_EQ(target->actionList[2].actionNode.get(), c) << "the same nodes";
}

// A chunk that fails in its first update still answers a caller waiting on it.
TEST_F(Container, ExecuteThenAnswersWithTheEndState) {
  struct Case {
    const char* name;
    ActionState answer;
  };
  // Every case gets a container and a probe of its own, so no end state carries over from the case
  // before.
  for (const Case& c :
       {Case{"succeeds", ActionState::Success}, Case{"fails", ActionState::Fail}, Case{"errs", ActionState::Error}}) {
    SCOPED_TRACE(c.name);
    auto* container = Add<ActionNodeContainer>("Screen");
    auto* probe = Add<Probe>("probe");
    probe->answer = c.answer;
    container->AddActionNode("open", probe);
    std::vector<ActionState> heard;
    EXPECT_TRUE(container->ExecuteThen("open", [&](ActionState end) { heard.push_back(end); }));
    // No frame has run since ExecuteThen, so the answer must have come inside that call. Comparing
    // the whole vector also proves that it came exactly once.
    EXPECT_EQ(heard, std::vector<ActionState>{c.answer});
  }
  auto* container = Add<ActionNodeContainer>("Screen");
  int calls = 0;
  // This callback takes no state, the other form ExecuteThen accepts. An unknown label is reported
  // by the false result alone, and the callback is dropped without a call.
  EXPECT_FALSE(container->ExecuteThen("open", [&] { ++calls; }));
  EXPECT_EQ(calls, 0);
}

TEST_F(Container, ExecuteThenWaitsForARunningChunk) {
  auto* container = Add<ActionNodeContainer>("Screen");
  auto* sequence = Add<ActionBehaviour::Sequence>("sequence");
  auto* wait = Add<ActionBehaviour::WaitNode>("wait");
  wait->second = 0.5f;
  sequence->childNodes.emplace_back(wait);
  container->AddActionNode("open", sequence);
  std::vector<ActionState> heard;
  container->ExecuteThen("open", [&](ActionState end) { heard.push_back(end); });
  // The sequence is still held by its half-second wait, so an answer at this point would have come
  // too early.
  EXPECT_TRUE(heard.empty());
  // One second is well past the 0.5 s wait, so the sequence ends within this step and the single
  // Success is heard.
  runtime.AdvanceTime(1.0);
  EXPECT_EQ(heard, std::vector<ActionState>{ActionState::Success});
}

// Fixture for the bus tests. A dispatcher made here hears nothing until a frame has run its Start.
class Bus : public NodeTest {
 protected:
  ActionNodeEventDispatcher* Dispatcher(const std::string& name) {
    auto* dispatcher = Add<ActionNodeEventDispatcher>(name);
    return dispatcher;
  }
};

TEST_F(Bus, DispatcherRunsTheMatchingChunksAfterItsCallback) {
  std::vector<std::string> trace;
  auto* dispatcher = Dispatcher("dispatcher");
  auto node = [&](const std::string& name) {
    auto* probe = Add<Probe>(name);
    probe->trace = &trace;
    return probe;
  };
  // The five chunks each cover one case for an Execute message with key "a": "first" and "third"
  // match, "second" has the wrong type, "other" has the wrong key, and the last matches but has no
  // node and must be skipped.
  dispatcher->list = {{ActionNodeEvent::eType::Execute, "a", Engine::Ref<ActionBehaviour::BaseNode>(node("first"))},
                      {ActionNodeEvent::eType::Completed, "a", Engine::Ref<ActionBehaviour::BaseNode>(node("second"))},
                      {ActionNodeEvent::eType::Execute, "a", Engine::Ref<ActionBehaviour::BaseNode>(node("third"))},
                      {ActionNodeEvent::eType::Execute, "b", Engine::Ref<ActionBehaviour::BaseNode>(node("other"))},
                      {ActionNodeEvent::eType::Execute, "a", {}}};
  dispatcher->onExecute = [&](const ActionNodeEvent::Execute&) { trace.push_back("onExecute"); };
  runtime.RunFrames(1);
  ActionNodeEvent::Broker().Publish(ActionNodeEvent::Execute{"a", nullptr});
  // The order matters as well as the content: the callback comes before the nodes, and the nodes
  // follow list order.
  EXPECT_EQ(trace, (std::vector<std::string>{"onExecute", "first", "third"}));
}

TEST_F(Bus, PublisherSendsCompletedByItsKey) {
  std::vector<std::string> trace;
  auto* target = Add<Probe>("completedX");
  target->trace = &trace;
  auto* executeX = Add<Probe>("executeX");
  executeX->trace = &trace;
  auto* dispatcher = Dispatcher("dispatcher");
  // Both chunks use the key "x", so only the message type can tell them apart.
  dispatcher->list = {{ActionNodeEvent::eType::Completed, "x", Engine::Ref<ActionBehaviour::BaseNode>(target)},
                      {ActionNodeEvent::eType::Execute, "x", Engine::Ref<ActionBehaviour::BaseNode>(executeX)}};
  runtime.RunFrames(1);
  auto* publisher = Add<MessageBrokerAction>("publisher");
  publisher->action = ActionNodeEvent::eType::Completed;
  publisher->key = "x";
  EXPECT_EQ(publisher->Execute(true), ActionState::Success);
  // The Completed message carries no key. The dispatcher finds "x" by reading it from the
  // publisher that sent the message.
  EXPECT_EQ(trace, std::vector<std::string>{"completedX"});
  // A Completed message whose sender is not a publisher runs nothing.
  ActionNodeEvent::Broker().Publish(ActionNodeEvent::Completed{target});
  EXPECT_EQ(trace.size(), 1u);
  // A failed publisher sends nothing.
  publisher->SetState(ActionState::Fail);
  EXPECT_EQ(publisher->Execute(false), ActionState::Fail);
  EXPECT_EQ(trace.size(), 1u);
}

TEST_F(Bus, AMessageBeforeAnyReceiverIsLost) {
  struct Late {
    int value = 0;
  };
  ActionNodeEvent bus;
  // Nobody has called Receive for Late yet, so the bus has no stream for it and Late{1} is neither
  // delivered nor kept for later.
  bus.Publish(Late{1});
  std::vector<int> heard;
  auto subscription = bus.Receive<Late>().Subscribe([&](const Late& m) { heard.push_back(m.value); });
  bus.Publish(Late{2});
  EXPECT_EQ(heard, std::vector<int>{2});
  // After this the stream still exists in the bus, but it has no subscriber, so Late{3} goes
  // unheard.
  subscription.Dispose();
  bus.Publish(Late{3});
  EXPECT_EQ(heard, std::vector<int>{2});
}

TEST_F(Bus, ADisposedBusDropsMessagesAndRefusesReceivers) {
  ActionNodeEvent bus;
  int heard = 0;
  bus.Receive<ActionNodeEvent::Execute>().Subscribe([&](const ActionNodeEvent::Execute&) { ++heard; });
  bus.Dispose();
  // The second call must return quietly, as disposal may be repeated.
  bus.Dispose();
  bus.Publish(ActionNodeEvent::Execute{"a", nullptr});
  EXPECT_EQ(heard, 0);
  // Publishing on a disposed bus is silent while Receive throws. The catch is written out so that
  // the text of the error can be checked too.
  try {
    bus.Receive<ActionNodeEvent::Execute>();
    FAIL() << "no error";
  } catch (const ObjectDisposedException& failure) {
    EXPECT_NE(std::string(failure.what()).find("ActionNodeMessageBroker"), std::string::npos);
  }
}

TEST_F(Bus, ADispatcherStopsListeningWhenItsObjectGoes) {
  auto* probe = Add<Probe>("probe");
  auto* dispatcher = Dispatcher("dispatcher");
  dispatcher->list = {{ActionNodeEvent::eType::Execute, "k", Engine::Ref<ActionBehaviour::BaseNode>(probe)}};
  runtime.RunFrames(1);
  // The dispatcher's subscriptions are tied to its game object. A frame passes after Destroy, and
  // the publish that follows must no longer reach the probe.
  Engine::Object::Destroy(dispatcher->gameObject());
  runtime.RunFrames(1);
  ActionNodeEvent::Broker().Publish(ActionNodeEvent::Execute{"k", nullptr});
  EXPECT_EQ(probe->runs, 0);
}

}  // namespace
}  // namespace Harrowind::TQV
