/*
 * Checks what Sequence, Parallel, Repeat and WaitNode answer within a call and how they carry on
 * over simulated frames. Tests build nodes through the fixture, execute them, advance the runtime
 * and compare the state and, where it matters, the order of leaf runs in trace and the states
 * heard by listeners in ended. Both vectors gather entries across a whole test, so later
 * expectations include what earlier nodes added.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/actions/Parallel.h"
#include "foundation/actions/Repeat.h"
#include "foundation/actions/Sequence.h"
#include "foundation/actions/TestNodes.h"
#include "foundation/actions/WaitNode.h"
#include "platform/engine/Time.h"

namespace ActionBehaviour::Testing {
namespace {

class FlowTest : public NodeTest {
 protected:
  // The probes of a test share one trace, so it shows the order in which different leaves ran, not
  // just how often.
  Probe* Leaf(const std::string& label, ActionState answer = ActionState::Success) {
    auto* probe = Add<Probe>(label);
    probe->trace = &trace;
    probe->answer = answer;
    return probe;
  }
  WaitNode* Wait(float seconds) {
    auto* wait = Add<WaitNode>("wait");
    wait->second = seconds;
    return wait;
  }
  // Counts completions and keeps the state each one reported.
  void Listen(BaseNode* node) {
    node->AddListener([this](ActionState s) { ended.push_back(s); });
  }
  // Runs frames until the node leaves Running; the game time then.
  float RunWhileRunning(const BaseNode* node) {
    runtime.RunUntil([&] { return node->state() != ActionState::Running; }, 1000);
    // This is absolute game time, so comparing it with a duration works only for a node started at
    // time 0, as in the tests that use the result.
    return Engine::Time::time();
  }

  std::vector<std::string> trace;
  std::vector<ActionState> ended;
};

TEST_F(FlowTest, SequenceOfInstantLeavesFinishesInTheCall) {
  auto* sequence = Add<Sequence>();
  sequence->childNodes = {Leaf("A"), Leaf("B")};
  Listen(sequence);
  EXPECT_EQ(sequence->Execute(true), ActionState::Success);
  EXPECT_EQ(trace, (std::vector<std::string>{"A", "B"}));
  // An answer other than Running returns before FlowNode creates its routine record, so there must
  // be none.
  EXPECT_EQ(sequence->asyncRecord(), nullptr);
  EXPECT_EQ(ended, std::vector<ActionState>{ActionState::Success});

  auto* empty = Add<Sequence>();
  EXPECT_EQ(empty->Execute(true), ActionState::Success);
}

TEST_F(FlowTest, SequenceWaitsAcrossFramesAndCallsBackOnce) {
  auto* sequence = Add<Sequence>();
  sequence->childNodes = {Leaf("A"), Wait(1.0f), Leaf("B")};
  Listen(sequence);
  EXPECT_EQ(sequence->Execute(true), ActionState::Running);
  // The routine's first step has already updated the children a second time within this call; the
  // single A shows that the finished leaf was not run again.
  EXPECT_EQ(trace, std::vector<std::string>{"A"});
  EXPECT_TRUE(ended.empty());

  const float endedAt = RunWhileRunning(sequence);
  EXPECT_EQ(sequence->state(), ActionState::Success);
  EXPECT_NEAR(endedAt, 1.0f, 0.15f);
  EXPECT_EQ(trace, (std::vector<std::string>{"A", "B"}));
  EXPECT_EQ(ended, std::vector<ActionState>{ActionState::Success});

  // Finished: executing again runs no child but reports the success again.
  EXPECT_EQ(sequence->Execute(false), ActionState::Success);
  // The routine's record is done, so FlowNode does evaluate the children again; the unchanged
  // trace shows that the finished leaves are not repeated.
  EXPECT_EQ(trace.size(), 2u);
  EXPECT_EQ(ended.size(), 2u);
  // With reset it runs anew.
  EXPECT_EQ(sequence->Execute(true), ActionState::Running);
  EXPECT_EQ(trace, (std::vector<std::string>{"A", "B", "A"}));
}

TEST_F(FlowTest, SequenceFailureSticksUntilTheNodeIsReset) {
  auto* sequence = Add<Sequence>();
  sequence->childNodes = {Leaf("A"), Leaf("B", ActionState::Fail), Leaf("C")};
  EXPECT_EQ(sequence->Execute(true), ActionState::Fail);
  EXPECT_EQ(trace, (std::vector<std::string>{"A", "B"}));
  // Executing with reset leaves the Fail in place. Without a finished routine record FlowNode does
  // not evaluate in that state, and a sequence that failed within the call never had a record.
  EXPECT_EQ(sequence->Execute(true), ActionState::Fail);
  EXPECT_EQ(trace.size(), 2u);  // no child ran

  sequence->Reset();
  sequence->childNodes = {Leaf("A"), nullptr};
  EXPECT_EQ(sequence->Execute(true), ActionState::Error);
  sequence->Reset();
  sequence->childNodes = {sequence};
  // ResetChildren skips the node itself, so executing with reset ends in Error instead of
  // recursing.
  EXPECT_EQ(sequence->Execute(true), ActionState::Error);
}

TEST_F(FlowTest, FlowNodeReportsTheRealEndStateToItsCallbacks) {
  // A child that fails after running across frames ends the routine in Fail: the callbacks still
  // run (callers continue on them) but hear Fail, not Success.
  auto* late = Leaf("late", ActionState::Fail);
  auto* sequence = Add<Sequence>();
  sequence->childNodes = {Wait(0.5f), late};
  Listen(sequence);
  EXPECT_EQ(sequence->Execute(true), ActionState::Running);
  RunWhileRunning(sequence);
  EXPECT_EQ(sequence->state(), ActionState::Fail);
  EXPECT_EQ(ended, std::vector<ActionState>{ActionState::Fail});

  // The same through ExecuteThen, as screens use it.
  auto* other = Add<Sequence>();
  other->childNodes = {Wait(0.5f), Leaf("bad", ActionState::Error)};
  std::vector<ActionState> heard;
  other->ExecuteThen([&](ActionState s) { heard.push_back(s); }, false);
  RunWhileRunning(other);
  EXPECT_EQ(heard, std::vector<ActionState>{ActionState::Error});
}

TEST_F(FlowTest, ParallelEndsWithItsLongestChild) {
  auto* parallel = Add<Parallel>();
  parallel->childNodes = {Wait(1.0f), Wait(2.0f)};
  Listen(parallel);
  EXPECT_EQ(parallel->Execute(true), ActionState::Running);
  const float endedAt = RunWhileRunning(parallel);
  EXPECT_EQ(parallel->state(), ActionState::Success);
  // The waits run side by side: one after the other they would end near 3 seconds, not 2.
  EXPECT_NEAR(endedAt, 2.0f, 0.15f);
  EXPECT_EQ(ended, std::vector<ActionState>{ActionState::Success});
}

TEST_F(FlowTest, ParallelRunsEveryChildAndReportsTheFirstOtherAnswer) {
  auto* wait = Wait(1.0f);
  auto* parallel = Add<Parallel>();
  parallel->childNodes = {Leaf("fails", ActionState::Fail), wait, Leaf("after")};
  // Fail, Running and Success combine to Fail, so the parallel ends within this call and starts no
  // routine, although one child is still under way.
  EXPECT_EQ(parallel->Execute(true), ActionState::Fail);
  EXPECT_EQ(trace, (std::vector<std::string>{"fails", "after"}));
  EXPECT_TRUE(wait->isWaiting());  // goes on by itself
  runtime.AdvanceTime(1.2);
  EXPECT_EQ(wait->state(), ActionState::Success);

  auto* broken = Add<Parallel>();
  broken->childNodes = {Leaf("x", ActionState::Fail), nullptr};  // Error wins, whatever came first
  EXPECT_EQ(broken->Execute(true), ActionState::Error);
}

TEST_F(FlowTest, RepeatCountsItsPasses) {
  auto* timed = Add<Repeat>();
  timed->SetLoop(3);
  timed->childNodes = {Wait(1.0f)};
  EXPECT_EQ(timed->Execute(true), ActionState::Running);
  // Executed by a caller while Running it answers Running without stepping.
  EXPECT_EQ(timed->Execute(false), ActionState::Running);
  const float endedAt = RunWhileRunning(timed);
  EXPECT_EQ(timed->state(), ActionState::Success);
  EXPECT_EQ(timed->count(), 3);
  // Three waits of 1 second each. The tolerance is wider than for a single wait because a small
  // overrun in each pass adds up.
  EXPECT_NEAR(endedAt, 3.0f, 0.35f);

  auto* none = Add<Repeat>();
  none->SetLoop(0);
  none->childNodes = {Leaf("never")};
  EXPECT_EQ(none->Execute(true), ActionState::Success);

  auto* twice = Add<Repeat>();
  twice->SetLoop(2);
  twice->childNodes = {Leaf("A"), Leaf("B")};
  EXPECT_EQ(twice->Execute(true), ActionState::Success);
  // Instant leaves let both passes finish in one call. The trace is shared with the zero-loop case
  // above, so this also shows that its leaf did not run.
  EXPECT_EQ(trace, (std::vector<std::string>{"A", "B", "A", "B"}));
}

TEST_F(FlowTest, EndlessRepeatOfInstantChildrenYieldsEachFrame) {
  auto* leaf = Leaf("tick");
  auto* endless = Add<Repeat>();
  endless->isInifinity = true;
  endless->childNodes = {leaf};
  EXPECT_EQ(endless->Execute(true), ActionState::Running);  // returns at all
  const int afterCall = leaf->runs;
  // At most two runs: one from the call's own update and one from the first step of the routine it
  // starts. From then on each frame makes one pass, so 10 frames add exactly 10.
  EXPECT_LE(afterCall, 2);
  runtime.RunFrames(10);
  EXPECT_EQ(leaf->runs, afterCall + 10);
  EXPECT_EQ(endless->state(), ActionState::Running);

  // A pass that runs across frames goes straight on into the next one.
  auto* waits = Add<Repeat>();
  waits->isInifinity = true;
  waits->childNodes = {Wait(0.5f)};
  waits->Execute(true);
  runtime.AdvanceTime(2.05);
  // Passes of 0.5 seconds leave room for four in 2.05 seconds; asking for three allows for waits
  // that end a little late.
  EXPECT_GE(waits->count(), 3);
}

TEST_F(FlowTest, WaitNodeAutoResetAndRestarts) {
  auto* once = Wait(0.3f);
  once->autoReset = true;
  EXPECT_EQ(once->Execute(true), ActionState::Running);
  runtime.AdvanceTime(0.5);
  EXPECT_EQ(once->state(), ActionState::Success);
  EXPECT_EQ(once->Execute(false), ActionState::Success);
  // With autoReset the execution that reports Success also puts the state back to None, which is
  // why the next one starts a wait instead of repeating the answer.
  EXPECT_EQ(once->state(), ActionState::None);
  EXPECT_EQ(once->Execute(false), ActionState::Running);  // a new wait

  auto* kept = Wait(0.3f);
  kept->Execute(true);
  runtime.AdvanceTime(0.5);
  // Without autoReset the Success stays, so asking repeatedly gives the same answer and starts no
  // wait.
  EXPECT_EQ(kept->Execute(false), ActionState::Success);
  EXPECT_EQ(kept->Execute(false), ActionState::Success);
  EXPECT_FALSE(kept->isWaiting());

  auto* zero = Wait(0.0f);
  EXPECT_EQ(zero->Execute(true), ActionState::Running);  // never within the call
  runtime.RunFrames(1);
  EXPECT_EQ(zero->state(), ActionState::Success);
}

TEST_F(FlowTest, WaitNodeResetKeepsTheEarlierDeadline) {
  auto* wait = Wait(1.0f);
  wait->Execute(true);
  runtime.AdvanceTime(0.4);
  wait->Reset();
  // A new wait from here would end at 1.4 seconds. Still Running at 0.9 and finished by 1.1, the
  // node must have kept its first deadline of 1.0.
  EXPECT_EQ(wait->Execute(true), ActionState::Running);
  runtime.AdvanceTime(0.5);
  EXPECT_EQ(wait->state(), ActionState::Running);
  runtime.AdvanceTime(0.2);
  EXPECT_EQ(wait->state(), ActionState::Success);  // at the first wait's deadline

  // Running and executed with reset: no new wait.
  auto* running = Wait(1.0f);
  running->Execute(true);
  runtime.AdvanceTime(0.5);
  // A restart at 0.5 would move the end to 1.5 seconds; Success by 1.1 shows that the running wait
  // was left alone.
  EXPECT_EQ(running->Execute(true), ActionState::Running);
  runtime.AdvanceTime(0.6);
  EXPECT_EQ(running->state(), ActionState::Success);
}

TEST_F(FlowTest, DeactivatedFlowNodeStopsWithoutCompleting) {
  auto* sequence = Add<Sequence>();
  sequence->childNodes = {Wait(0.5f)};
  Listen(sequence);
  sequence->Execute(true);
  // Routines stop with their object, so Carry does not reach SetIsDone: the state stays Running
  // and no listener is called. The second that follows is well past the half-second wait.
  sequence->gameObject()->SetActive(false);
  runtime.AdvanceTime(1.0);
  EXPECT_EQ(sequence->state(), ActionState::Running);
  EXPECT_TRUE(ended.empty());
}

}  // namespace
}  // namespace ActionBehaviour::Testing
