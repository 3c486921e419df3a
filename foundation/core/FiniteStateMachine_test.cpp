/*
 * Checks the machine that is built from transitions instead of nodes, and the Entity that switches
 * state objects by event name. Callbacks made by Note write into a shared journal, so a test can
 * compare which steps ran and in what order. A state must be set with Initialize and the
 * transitions added before Advance can take one. Refused moves are checked through the return
 * value, the log and an unchanged journal.
 */
#include "foundation/core/FiniteStateMachine.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/core/Entity.h"
#include "foundation/core/TestLogCapture.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/HeadlessRuntime.h"

namespace Harrowind::Utilities::Testing {
namespace {

// The order matters to the hash test below, which counts A as 1 and B as 2.
DW_ENUM(Stage, int32_t, Start, A, B, C)

class Finale : public FiniteStateMachine<Stage> {};

class Fsm : public ::testing::Test {
 protected:
  // The callback keeps its own copy of the text, because the temporary string passed in is gone by
  // the time the machine calls it.
  Callback Note(const std::string& what) {
    return [this, what] { journal.push_back(what); };
  }

  Engine::HeadlessRuntime runtime;
  TestLogCapture log;
  Finale fsm;
  std::vector<std::string> journal;
};

TEST_F(Fsm, ExitBelongsToTheTransitionIntoAState) {
  fsm.Initialize(Stage::A);
  // The steps belong to the pair, not to a state: "exit A-B" runs when B, the state this
  // transition led to, is left. "exit B-C" does not appear in the journal because C is not left.
  fsm.AddTransition(Stage::A, Stage::B, Note("execute A-B"), Note("enter A-B"), Note("exit A-B"));
  fsm.AddTransition(Stage::B, Stage::C, Note("execute B-C"), Note("enter B-C"), Note("exit B-C"));

  EXPECT_TRUE(fsm.Advance(Stage::B));
  // Update runs the execute step of the transition taken last; no Update follows the move to C, so
  // "execute B-C" is missing below.
  fsm.Update();
  EXPECT_TRUE(fsm.Advance(Stage::C));
  EXPECT_EQ(journal, (std::vector<std::string>{"enter A-B", "execute A-B", "exit A-B", "enter B-C"}));
  EXPECT_EQ(fsm.GetState(), Stage::C);
  EXPECT_EQ(fsm.GetPrevState(), Stage::B);

  journal.clear();
  EXPECT_FALSE(fsm.Advance(Stage::A));
  EXPECT_TRUE(log.Has("[FSM] Cannot advance from C  to A state", Engine::LogType::Error));
  EXPECT_TRUE(journal.empty());
  EXPECT_EQ(fsm.GetState(), Stage::C);
}

TEST_F(Fsm, LockRefusesAndUnlockGoesBack) {
  fsm.Initialize(Stage::A);
  fsm.AddTransition(Stage::A, Stage::B, nullptr, Note("enter A-B"));
  fsm.AddTransition(Stage::B, Stage::A, nullptr, Note("enter B-A"));
  fsm.Advance(Stage::B);

  fsm.Lock();
  // The B to A transition exists, so the lock alone causes this refusal. After Unlock the machine
  // is in A, reached through that transition's enter step.
  EXPECT_FALSE(fsm.IsNextConfirm(Stage::A));
  EXPECT_FALSE(fsm.Advance(Stage::A));
  fsm.Unlock();
  EXPECT_EQ(fsm.GetState(), Stage::A);
  EXPECT_EQ(journal, (std::vector<std::string>{"enter A-B", "enter B-A"}));
  EXPECT_TRUE(fsm.IsNextConfirm(Stage::B));
}

TEST_F(Fsm, DuplicateTransitionKeepsTheFirst) {
  fsm.Initialize(Stage::Start);
  EXPECT_TRUE(fsm.AddTransition(Stage::Start, Stage::A, nullptr, Note("first")).has_value());
  EXPECT_FALSE(fsm.AddTransition(Stage::Start, Stage::A, nullptr, Note("second")).has_value());
  EXPECT_TRUE(log.Has("[FSM] Transition: Start - A exists already.", Engine::LogType::Error));
  fsm.Advance(Stage::A);
  EXPECT_EQ(journal, std::vector<std::string>{"first"});
  // Neither call passed a routine, so taking the transition leaves nothing to run.
  EXPECT_FALSE(fsm.HasRoutine());
}

class Runner : public Engine::MonoBehaviour {};

TEST_F(Fsm, TransitionRoutineRunsFreshOnTheGivenComponent) {
  int steps = 0;
  // A coroutine lambda reaches its captures through the closure object, so the stored closure and
  // `steps` must both outlive the routines started from them.
  auto counting = [&steps]() -> Engine::Routine {
    ++steps;
    co_await Engine::Wait::NextFrame();
    ++steps;
  };
  fsm.Initialize(Stage::A);
  fsm.AddTransition(Stage::A, Stage::B, nullptr, nullptr, nullptr, counting);
  auto* runner = Engine::GameObject::Create("Runner")->AddComponent<Runner>();
  fsm.DoCororutine(*runner);  // no transition taken yet: nothing to run
  EXPECT_EQ(steps, 0);

  fsm.Advance(Stage::B);
  ASSERT_TRUE(fsm.HasRoutine());
  fsm.DoCororutine(*runner);
  fsm.DoCororutine(*runner);
  // Each call starts a new routine that runs at once up to its wait, giving 1 + 1 = 2. One frame
  // later both resume and add one each, giving 4.
  EXPECT_EQ(steps, 2);
  runtime.RunFrames(1);
  EXPECT_EQ(steps, 4);
}

TEST(StateTransition, EqualityAndHash) {
  using T = StateTransition<Stage>;
  EXPECT_EQ(T(Stage::A, Stage::B), T(Stage::A, Stage::B));
  EXPECT_FALSE(T(Stage::A, Stage::B) == T(Stage::B, Stage::A));
  // The first stage is weighted by 23: A to B gives 8993 + 23 + 2 = 9018, while B to A would give
  // 8993 + 46 + 1 = 9040.
  EXPECT_EQ(T(Stage::A, Stage::B).GetHashCode(), 8993 + 23 * 1 + 2);
  EXPECT_EQ(T().GetHashCode(), 8993);
}

// An entity with two states, registered under the event names that select them. The states keep a
// pointer to the caller's journal, which must outlive the door.
class Door : public Entity {
 public:
  explicit Door(std::vector<std::string>& journal) {
    struct Noted : IState {
      std::string name;
      std::vector<std::string>* journal;
      void Enter(Entity&) override { journal->push_back("enter " + name); }
      void Execute(Entity&) override { journal->push_back("execute " + name); }
      void Exit(Entity&) override { journal->push_back("exit " + name); }
    };
    for (const char* name : {"open", "shut"}) {
      auto state = std::make_shared<Noted>();
      state->name = name;
      state->journal = &journal;
      transitionTable.SetState(name, state);
    }
  }
};

TEST_F(Fsm, EntitySwitchesByEvent) {
  Door door(journal);
  door.SetEvent("open");
  door.UpdateState();
  door.SetEvent("knock");  // recorded, no state for it
  EXPECT_EQ(door.Event(), "knock");
  door.SetEvent("shut");
  door.SetEvent(std::nullopt);
  EXPECT_EQ(door.currentState(), nullptr);
  door.SetEvent(std::nullopt);
  // "knock" leaves no trace here: the open state stays current until "shut" arrives. The first
  // empty event leaves the shut state, and the second finds no state to leave.
  EXPECT_EQ(journal, (std::vector<std::string>{"enter open", "execute open", "exit open", "enter shut",
                                               "exit shut"}));
  EXPECT_TRUE(log.Has("FSM Event:knock", Engine::LogType::Log));
}

}  // namespace
}  // namespace Harrowind::Utilities::Testing
