/*
 * Drives a component state machine through a journal: each Step node writes its enter and leave
 * steps, the fixture's listener adds a "changed" entry, and a test compares the list with the
 * order Advance must keep. Nodes for A, B and C are registered in SetUp, while X usually has none
 * and stands for an unknown state. Requests made inside a step or the listener show how the queue
 * drains, and throwing steps show what a failed switch leaves behind.
 */
#include "foundation/core/FiniteStateMachineMono.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "foundation/core/TestLogCapture.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/HeadlessRuntime.h"

namespace Harrowind::Utilities::Testing {
namespace {

// Idle comes first and so equals the value-initialised Phase, which is what Current and Previous
// hold before the first switch.
DW_ENUM(Phase, int32_t, Idle, A, B, C, X)

std::vector<std::string> journal;

class Step : public FiniteStateNode<Phase> {
 public:
  using FiniteStateNode::FiniteStateNode;
  std::function<void()> onEnter;
  int updates = 0;
  int resets = 0;

  void OnEnter() override {
    journal.push_back("enter " + System::Enum::ToString(State));
    if (onEnter) onEnter();
  }
  void OnLeave() override { journal.push_back("leave " + System::Enum::ToString(State)); }
  void OnUpdate() override { ++updates; }
  void OnReset() override { ++resets; }
};

class OtherStep : public Step {
 public:
  using Step::Step;
};

class Machine : public FiniteStateMachineMono<Phase> {};

class FsmMono : public ::testing::Test {
 protected:
  void SetUp() override {
    journal.clear();
    fsm = Engine::GameObject::Create("Machine")->AddComponent<Machine>();
    for (Phase p : {Phase::A, Phase::B, Phase::C}) {
      steps.push_back(std::make_shared<Step>(p));
      fsm->Register(steps.back());
    }
    // The entry is written before onChange runs, so it is in the journal even when onChange
    // throws. onChange is looked up at each call, which lets a test replace it midway.
    fsm->ChangeListener = [this](Phase p) {
      journal.push_back("changed " + System::Enum::ToString(p));
      if (onChange) onChange(p);
    };
  }

  Engine::HeadlessRuntime runtime;
  TestLogCapture log;
  Machine* fsm = nullptr;
  std::vector<std::shared_ptr<Step>> steps;
  std::function<void(Phase)> onChange;
};

TEST_F(FsmMono, FirstAdvanceHasNothingToLeave) {
  EXPECT_TRUE(fsm->Advance(Phase::A));
  EXPECT_EQ(journal, (std::vector<std::string>{"enter A", "changed A"}));
  EXPECT_EQ(fsm->Current, Phase::A);
  EXPECT_EQ(fsm->Previous, Phase::Idle);
  EXPECT_EQ(fsm->CurrentNode(), steps[0].get());
}

TEST_F(FsmMono, RequestsDuringASwitchRunAfterItInOrder) {
  bool asked = false;
  onChange = [&](Phase p) {
    // A is entered twice here, first directly and then from the queue. Without `asked` the second
    // visit would queue B, C and A again, and the switches would never end.
    if (p != Phase::A || asked) return;
    asked = true;
    EXPECT_FALSE(fsm->Advance(Phase::B));
    EXPECT_FALSE(fsm->Advance(Phase::C));
    EXPECT_FALSE(fsm->Advance(Phase::A));
  };
  // Only the outer call returns true to the test: once A completes it takes B from the queue, B's
  // own Advance takes C, and that one takes A.
  EXPECT_TRUE(fsm->Advance(Phase::A));
  EXPECT_EQ(journal, (std::vector<std::string>{"enter A", "changed A", "leave A", "enter B", "changed B",
                                               "leave B", "enter C", "changed C", "leave C", "enter A",
                                               "changed A"}));
  EXPECT_EQ(fsm->Current, Phase::A);
  EXPECT_EQ(fsm->Previous, Phase::C);
}

TEST_F(FsmMono, UnregisteredQueuedRequestIsDroppedAndTheRestWait) {
  steps[0]->onEnter = [this] {
    // While a switch runs, Advance queues without looking the state up, so X is accepted here and
    // reported only when its turn comes. That lookup returns before the queue is read again, which
    // leaves B waiting.
    fsm->Advance(Phase::X);
    fsm->Advance(Phase::B);
  };
  fsm->Advance(Phase::A);
  EXPECT_TRUE(log.Has("not found key !! : X", Engine::LogType::Warning));
  EXPECT_EQ(fsm->Current, Phase::A);

  steps[0]->onEnter = nullptr;
  fsm->Advance(Phase::C);  // B runs once this switch completes
  EXPECT_EQ(fsm->Current, Phase::B);
  EXPECT_EQ(fsm->Previous, Phase::C);
}

TEST_F(FsmMono, UnknownStateChangesNothing) {
  fsm->Advance(Phase::A);
  journal.clear();
  EXPECT_FALSE(fsm->Advance(Phase::X));
  EXPECT_TRUE(log.Has("not found key !! : X", Engine::LogType::Warning));
  EXPECT_TRUE(journal.empty());
  EXPECT_EQ(fsm->Current, Phase::A);
  EXPECT_EQ(fsm->Previous, Phase::Idle);
  EXPECT_EQ(fsm->CurrentNode(), steps[0].get());
}

// Advance does not compare the new state with Current, so B is left and entered again and Previous
// becomes B as well.
TEST_F(FsmMono, SameStateRunsTheWholeSwitchAgain) {
  fsm->Advance(Phase::B);
  journal.clear();
  EXPECT_TRUE(fsm->Advance(Phase::B));
  EXPECT_EQ(journal, (std::vector<std::string>{"leave B", "enter B", "changed B"}));
  EXPECT_EQ(fsm->Previous, Phase::B);
}

TEST_F(FsmMono, AFailedSwitchDoesNotWedgeTheMachine) {
  // The throw comes after B's node has become current, so B stays the current node although its
  // enter step failed. That is why the next switch starts with "leave B".
  steps[1]->onEnter = [] { throw std::runtime_error("enter failed"); };
  fsm->Advance(Phase::A);
  EXPECT_THROW(fsm->Advance(Phase::B), std::runtime_error);
  EXPECT_EQ(log.Count(Engine::LogType::Exception), 1u);
  EXPECT_FALSE(fsm->InTransaction());

  journal.clear();
  EXPECT_TRUE(fsm->Advance(Phase::C));
  EXPECT_EQ(journal, (std::vector<std::string>{"leave B", "enter C", "changed C"}));

  onChange = [](Phase) { throw std::logic_error("listener failed"); };
  EXPECT_THROW(fsm->Advance(Phase::A), std::logic_error);
  // The listener runs last, after A was entered, so its exception does not undo the switch.
  EXPECT_EQ(fsm->Current, Phase::A);
  onChange = nullptr;
  steps[1]->onEnter = nullptr;
  EXPECT_TRUE(fsm->Advance(Phase::B));
}

TEST_F(FsmMono, RegisterFindResetAndUpdate) {
  EXPECT_FALSE(fsm->Register(std::make_shared<Step>(Phase::A)));
  EXPECT_TRUE(log.Has("Duplicated key !! : A", Engine::LogType::Error));
  EXPECT_EQ(fsm->GetState(Phase::A), steps[0].get());
  EXPECT_EQ(fsm->GetState(Phase::X), nullptr);

  EXPECT_EQ(fsm->Find<OtherStep>(), nullptr);
  auto other = std::make_shared<OtherStep>(Phase::X);
  fsm->Register(other);
  EXPECT_EQ(fsm->Find<OtherStep>(), other.get());
  // Find compares run-time classes exactly: an OtherStep is a Step but would not match, and among
  // the three plain steps the first registered wins.
  EXPECT_EQ(fsm->Find<Step>(), steps[0].get());
  EXPECT_EQ(fsm->StateAll().size(), 4u);

  fsm->ResetAll();
  for (const auto& s : steps) EXPECT_EQ(s->resets, 1);

  runtime.RunFrames(2);
  // No node is current yet, so the two frames update nothing; after the switch to C, two more
  // frames give exactly two updates.
  EXPECT_EQ(steps[2]->updates, 0);
  fsm->Advance(Phase::C);
  runtime.RunFrames(2);
  EXPECT_EQ(steps[2]->updates, 2);
}

TEST_F(FsmMono, InitialLeavesThePreviousNode) {
  fsm->Initial(Phase::B, Phase::A);
  EXPECT_EQ(journal, (std::vector<std::string>{"leave A", "enter B", "changed B"}));
  EXPECT_EQ(fsm->Current, Phase::B);
  // Initial makes A's node current but does not touch Current, which is still Idle. The Advance
  // inside it then copies that Idle into Previous.
  EXPECT_EQ(fsm->Previous, Phase::Idle);
}

}  // namespace
}  // namespace Harrowind::Utilities::Testing
