/*
 * Exercises the node base, the execute and sequence nodes, the starters and the log by way of
 * probes that count their runs and resets and can write their names to a shared trace. Some tests
 * call a node directly; others move the runtime's frames, time or scenes and let a starter do it.
 * The expected counts build up through a test, so the order of its steps matters.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "foundation/actions/Execute.h"
#include "foundation/actions/Sequence.h"
#include "foundation/actions/Starters.h"
#include "foundation/actions/StringId.h"
#include "foundation/actions/TestNodes.h"
#include "foundation/actions/WaitNode.h"
#include "platform/engine/SceneManager.h"

namespace ActionBehaviour::Testing {
namespace {

using Changes = std::vector<std::pair<ActionState, ActionState>>;

TEST_F(NodeTest, DisabledNodeAnswersFailWithoutAnyEffect) {
  auto* probe = Add<Probe>();
  int callbacks = 0;
  probe->AddListener([&] { ++callbacks; });
  probe->isDisabled = true;
  // Fail is only the answer here: the stored state stays None, and even a call that asks for a
  // reset does not reach the reset hook.
  EXPECT_EQ(probe->Execute(true), ActionState::Fail);
  EXPECT_EQ(probe->state(), ActionState::None);
  EXPECT_EQ(probe->runs, 0);
  EXPECT_EQ(probe->resets, 0);
  EXPECT_EQ(callbacks, 0);
}

TEST_F(NodeTest, EverySuccessCallsTheCallbacksAgain) {
  auto* probe = Add<Probe>();
  std::vector<ActionState> heard;
  probe->AddListener([&](ActionState s) { heard.push_back(s); });
  EXPECT_EQ(probe->Execute(false), ActionState::Success);
  EXPECT_EQ(probe->Execute(false), ActionState::Success);
  EXPECT_EQ(probe->runs, 2);
  EXPECT_EQ(heard, (std::vector<ActionState>{ActionState::Success, ActionState::Success}));

  probe->answer = ActionState::Fail;
  EXPECT_EQ(probe->Execute(false), ActionState::Fail);
  EXPECT_EQ(probe->Execute(true), ActionState::Fail);  // sticks: a reset hook does not clear it
  // Two successes and one failure make three runs; the last call found the state at Fail and added
  // none.
  EXPECT_EQ(probe->runs, 3);
  EXPECT_EQ(heard.size(), 2u);
}

TEST_F(NodeTest, ListenersAreIdentifiedByTheirRegistration) {
  auto* probe = Add<Probe>();
  int a = 0, b = 0;
  const NodeCallback countA = [&] { ++a; };
  const NodeCallback countB = [&] { ++b; };
  // Registering the same callback twice gives two entries, so removing one leaves countA to be
  // called once.
  probe->AddListener(countA);
  probe->AddListener(countA);
  probe->AddListener(countB);
  probe->RemoveListener(countA);  // the last registration of it
  probe->Execute(false);
  EXPECT_EQ(a, 1);
  EXPECT_EQ(b, 1);
  // Replaces the whole list: from here a stays at 1 while b goes on to 2.
  probe->SetListener(countB);
  probe->Execute(false);
  EXPECT_EQ(a, 1);
  EXPECT_EQ(b, 2);
  probe->RemoveAllListener();
  probe->Execute(false);
  EXPECT_EQ(b, 2);
}

TEST_F(NodeTest, ExecuteThenCallsAtOnceOnlyWhenAlreadySucceededWithoutReset) {
  auto* probe = Add<Probe>();
  int calls = 0;
  const NodeCallback then = [&] { ++calls; };
  probe->ExecuteThen(then, false);  // None: registers and runs
  EXPECT_EQ(probe->runs, 1);
  EXPECT_EQ(calls, 1);
  probe->ExecuteThen(then, false);  // Success: called at once, not run
  EXPECT_EQ(probe->runs, 1);
  EXPECT_EQ(calls, 2);
  // With reset the node runs although it has already succeeded. Calls goes from 2 to 3, not 4,
  // which shows that the callback was not registered a second time.
  probe->ExecuteThen(then, true);  // runs again; registered once only
  EXPECT_EQ(probe->runs, 2);
  EXPECT_EQ(calls, 3);
  probe->Execute(false);  // still registered
  EXPECT_EQ(calls, 4);
}

TEST_F(NodeTest, StateSetterNotifiesRealChangesAndResetIsSilent) {
  auto* probe = Add<Probe>();
  Changes changes;
  // The new state comes first and the one before it second. Setting Running twice is recorded
  // once, because the second call changes nothing.
  probe->onChangedState = [&](ActionState now, ActionState before) { changes.emplace_back(now, before); };
  probe->SetState(ActionState::Running);
  probe->SetState(ActionState::Running);
  probe->SetState(ActionState::Fail);
  EXPECT_EQ(changes, (Changes{{ActionState::Running, ActionState::None}, {ActionState::Fail, ActionState::Running}}));
  EXPECT_EQ(probe->previousState(), ActionState::Running);
  // Clears both the current and the previous state and calls the reset hook, but onChangedState is
  // not told, so two changes remain recorded.
  probe->Reset();
  EXPECT_EQ(probe->state(), ActionState::None);
  EXPECT_EQ(probe->previousState(), ActionState::None);
  EXPECT_EQ(probe->resets, 1);
  EXPECT_EQ(changes.size(), 2u);
}

TEST_F(NodeTest, ExecuteRunsItsNodeAndMayReportAFixedResponse) {
  auto* execute = Add<Execute>();
  // A node that points at itself must answer Error instead of calling itself without end.
  execute->Node = execute;
  // The class is itself named Execute, and that name hides the inherited method, so the call has
  // to be qualified with BaseNode.
  EXPECT_EQ(execute->BaseNode::Execute(true), ActionState::Error);
  execute->Node = nullptr;
  EXPECT_EQ(execute->BaseNode::Execute(true), ActionState::Error);

  auto* probe = Add<Probe>();
  probe->answer = ActionState::Fail;
  // The calls above left the node in Error, a state in which it does not act, so it has to be
  // cleared before the next part.
  execute->Reset();
  execute->Node = probe;
  execute->response = ActionState::Success;
  int callbacks = 0;
  execute->AddListener([&] { ++callbacks; });
  // The probe fails, yet the fixed response is what the node reports, and its own callbacks follow
  // that reported Success.
  EXPECT_EQ(execute->BaseNode::Execute(true), ActionState::Success);
  EXPECT_EQ(probe->resets, 1);  // its node runs with reset
  EXPECT_EQ(callbacks, 1);
}

TEST_F(NodeTest, ExecuteNodesStopsAtAMissingEntryAndReportsOnlyItsOwnState) {
  std::vector<std::string> trace;
  auto* a = Add<Probe>("A");
  auto* b = Add<Probe>("B");
  a->trace = b->trace = &trace;
  auto* nodes = Add<ExecuteNodes>();
  nodes->Nodes = {a, nullptr, b};
  // The missing entry ends the walk: A has already run, B is never reached.
  EXPECT_EQ(nodes->Execute(true), ActionState::Error);
  EXPECT_EQ(trace, std::vector<std::string>{"A"});

  nodes->Reset();
  nodes->Nodes = {a, b};
  int callbacks = 0;
  nodes->AddListener([&] { ++callbacks; });
  // Both children succeed, but the list node's own state stays None, so its success callback is
  // not called.
  EXPECT_EQ(nodes->Execute(true), ActionState::None);
  EXPECT_EQ(trace, (std::vector<std::string>{"A", "A", "B"}));
  EXPECT_EQ(callbacks, 0);
}

TEST_F(NodeTest, StarterRunAgainRestartsARunningSequence) {
  std::vector<std::string> trace;
  auto* first = Add<Probe>("first");
  first->trace = &trace;
  auto* wait = Add<WaitNode>();
  // The wait keeps the sequence Running after its first child, which lets the second start arrive
  // halfway through, at 0.5 of 1 second.
  wait->second = 1.0f;
  auto* sequence = Add<Sequence>();
  sequence->childNodes = {first, wait};
  auto* starter = Add<ActionStarter>();
  starter->Node = sequence;

  starter->StartManually();
  EXPECT_EQ(sequence->state(), ActionState::Running);
  runtime.AdvanceTime(0.5);
  starter->StartManually();
  // The second start begins again from the first child, so it is traced twice; index 1 is the wait
  // node once more.
  EXPECT_EQ(trace, (std::vector<std::string>{"first", "first"}));
  EXPECT_EQ(sequence->index(), 1);
}

TEST_F(NodeTest, StartersRunAtTheirMoment) {
  auto* holder = Engine::GameObject::Create("Holder");
  // Inactive while it is being built, so that no starter fires before its probe is attached.
  holder->SetActive(false);
  struct Watch {
    std::string name;
    Probe* probe;
  };
  auto* awake = holder->AddComponent<ExecuteOnAwake>();
  auto* start = holder->AddComponent<ExecuteOnStart>();
  auto* enable = holder->AddComponent<ExecuteOnEnable>();
  auto* disable = holder->AddComponent<ExecuteOnDisable>();
  auto* chosen = holder->AddComponent<ActionStarter>();
  chosen->startType = StartOption::Disabled;
  std::vector<Watch> watches;
  for (auto [label, node] : std::vector<std::pair<std::string, Execute*>>{
           {"awake", awake}, {"start", start}, {"enable", enable}, {"disable", disable}, {"chosen", chosen}}) {
    auto* probe = Add<Probe>(label);
    node->Node = probe;
    watches.push_back({label, probe});
  }
  const auto runs = [&] {
    std::vector<int> out;
    for (const auto& w : watches) out.push_back(w.probe->runs);
    return out;
  };
  holder->SetActive(true);
  // Activation runs the awake and enable starters at once, while the start one waits for the next
  // frame.
  EXPECT_EQ(runs(), (std::vector<int>{1, 0, 1, 0, 0}));
  runtime.RunFrames(1);
  EXPECT_EQ(runs(), (std::vector<int>{1, 1, 1, 0, 0}));
  holder->SetActive(false);
  holder->SetActive(true);
  // Switching off runs the disable starter and the one set to Disabled; switching on again adds
  // only a second enable run, as awake and start happen once.
  EXPECT_EQ(runs(), (std::vector<int>{1, 1, 2, 1, 1}));
}

TEST_F(NodeTest, SceneLoadedStarterMatchesItsSceneAndLogsEveryLoad) {
  Engine::SceneManager::Register("Loading", [](Engine::Scene&) {});
  Engine::SceneManager::Register("MainMenu", [](Engine::Scene&) {});
  auto* starter = Add<ExecuteOnSceneLoaded>();
  // The starter and its probe must outlive the single-mode loads below, which would destroy them
  // along with their scene.
  Engine::Object::DontDestroyOnLoad(starter->gameObject());
  auto* probe = Add<Probe>();
  Engine::Object::DontDestroyOnLoad(probe->gameObject());
  starter->Node = probe;
  starter->isAny = false;
  starter->SceneName = "MainMenu";

  Engine::SceneManager::LoadScene("Loading");
  runtime.RunFrames(1);
  // The scene name does not match, so the probe stays idle, though the load is still logged.
  EXPECT_EQ(probe->runs, 0);
  Engine::SceneManager::LoadScene("MainMenu", Engine::LoadSceneMode::Additive);
  runtime.RunFrames(1);
  EXPECT_EQ(probe->runs, 1);
  EXPECT_TRUE(log.Has("OnSceneLoaded: Loading,Mode = Single", Engine::LogType::Log));
  EXPECT_TRUE(log.Has("OnSceneLoaded: MainMenu,Mode = Additive", Engine::LogType::Log));

  starter->SetEnabled(false);
  Engine::SceneManager::LoadScene("MainMenu");
  runtime.RunFrames(1);
  EXPECT_EQ(probe->runs, 1);
}

TEST_F(NodeTest, QuitDisablesEveryNodeAndLogFollowsItsMode) {
  auto* probe = Add<Probe>();
  StringId* id = Add<StringId>();
  id->id = "intro";
  EXPECT_EQ(id->Execute(false), ActionState::Success);
  EXPECT_EQ(id->Value(), "intro");

  ActionNode::Log(Engine::LogType::Error, "broken");
  ActionNode::m_LogMode = ActionNode::LogMode::JustErrors;
  ActionNode::Log(Engine::LogType::Log, "quiet");
  // The mode is static and shared by every node, so it has to be put back or later tests in this
  // process would run with the wrong one.
  ActionNode::m_LogMode = ActionNode::LogMode::All;
  EXPECT_TRUE(log.Has("[ActionNode] broken", Engine::LogType::Error));
  EXPECT_FALSE(log.Has("[ActionNode] quiet", Engine::LogType::Log));

  runtime.Quit();
  // After quitting, a node answers as a disabled one does: Fail, without running.
  EXPECT_EQ(probe->Execute(true), ActionState::Fail);
  EXPECT_EQ(probe->runs, 0);
}

}  // namespace
}  // namespace ActionBehaviour::Testing
