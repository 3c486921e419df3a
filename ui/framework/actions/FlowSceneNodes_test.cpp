/*
 * Drives the flow action nodes directly: a test builds a node, calls Execute(true), steps the
 * runtime by frames or seconds and then reads the node's state. Probe nodes take the place of
 * follow-up nodes and count their runs, which shows both what ran and what stayed untouched. The
 * message box tests also open a popup and tap its buttons; the others cover scene loading, asset
 * unloading, reset, triggers and a failing prefab load.
 */
#include "ui/framework/actions/FlowSceneNodes.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/actions/Sequence.h"
#include "foundation/actions/TestNodes.h"
#include "foundation/actions/WaitNode.h"
#include "foundation/assets/AssetPrefabContainer.h"
#include "ui/framework/actions/AssetLoadNodes.h"
#include "ui/framework/popups/BackbuttonController.h"
#include "ui/framework/popups/MessageBox.h"
#include "ui/framework/popups/testing/PopupTestSupport.h"

namespace Harrowind::TQV {
namespace {

using ActionBehaviour::ActionState;
using ActionBehaviour::Testing::Probe;

class MessageNode : public UISystem::Testing::PopupTest {
 protected:
  MessageNode() {
    Engine::GameObject::Create("Hub")->AddComponent<UI::BackbuttonController>();
    node = Engine::GameObject::Create("Node")->AddComponent<ShowMessageBox>();
    ok = Engine::GameObject::Create("Ok")->AddComponent<Probe>();
    close = Engine::GameObject::Create("Close")->AddComponent<Probe>();
    node->onClickOk = ok;
    node->onClickClose = close;
    node->Title = "Title";
    node->Text = "Text";
  }
  // Execute reports Success while the box is still open; the player's choice arrives later through
  // onClickOk or onClickClose. Half a second passes before the box is handed out for taps. The
  // returned pointer can be null, so callers assert on it before using it.
  MessageBox* Open() {
    EXPECT_EQ(node->Execute(true), ActionState::Success) << "does not wait for the player";
    runtime.AdvanceTime(0.5);
    return node->msgBox.get();
  }
  ShowMessageBox* node = nullptr;
  Probe* ok = nullptr;
  Probe* close = nullptr;
};

TEST_F(MessageNode, OkClosesTheBoxAndRunsOnlyItsNode) {
  MessageBox* box = Open();
  ASSERT_NE(box, nullptr);
  // The Ref turns false once the box is destroyed, so the closing can be checked without touching
  // the raw pointer, which is dangling by then.
  Engine::Ref<MessageBox> held(box);
  EXPECT_EQ(box->title->text, "Title");
  EXPECT_EQ(box->info->text, "Text");
  TapOn(box->YesButton.get());
  runtime.AdvanceTime(0.6);
  EXPECT_FALSE(held) << "closed";
  EXPECT_EQ(ok->runs, 1);
  EXPECT_EQ(close->runs, 0);
  EXPECT_FALSE(node->msgBox);
}

TEST_F(MessageNode, CloseRunsOnlyTheCloseNode) {
  MessageBox* box = Open();
  ASSERT_NE(box, nullptr);
  TapOn(box->closeButton.get());
  runtime.AdvanceTime(0.6);
  EXPECT_EQ(ok->runs, 0);
  EXPECT_EQ(close->runs, 1);
}

// The steps build on each other: Text goes from "Text" to "New" to empty. Show and UpdateText
// treat an empty string differently, so one can't replace the other.
TEST_F(MessageNode, ShowAndUpdateText) {
  node->Show(std::string());
  EXPECT_EQ(node->Text, "Text") << "an empty text keeps the old one";
  node->Show(std::string("New"));
  EXPECT_EQ(node->Text, "New");
  node->UpdateText(std::string());
  EXPECT_EQ(node->Text, "") << "an empty text clears it";
  node->UpdateText(std::nullopt);
  EXPECT_EQ(node->Text, "");
}

using Nodes = ActionBehaviour::Testing::NodeTest;

TEST_F(Nodes, ALoadedSceneNodeLoadsNothingAgain) {
  auto* node = Add<LoadSceneUI>();
  node->current = ActionState::Success;  // loaded before
  EXPECT_EQ(node->Execute(true), ActionState::Success);
  // Clears the finished state so that Execute takes the load path; with Success left in place it
  // would return at once, as above.
  node->current = ActionState::None;
  node->sceneName = "WorldMap";
  EXPECT_EQ(node->Execute(true), ActionState::Running);
  runtime.RunFrames(1);
  EXPECT_EQ(node->current, ActionState::Success) << "without a session there is no load to wait for";
  EXPECT_EQ(node->Execute(true), ActionState::Success);
}

TEST_F(Nodes, UnloadingUnusedAssetsHoldsItsSequence) {
  auto* unload = Add<UnloadUnusedAssetsAction>();
  auto* after = Add<Probe>();
  auto* sequence = Add<ActionBehaviour::Sequence>();
  sequence->childNodes = {Engine::Ref<ActionBehaviour::ActionNode>(unload),
                          Engine::Ref<ActionBehaviour::ActionNode>(after)};
  EXPECT_EQ(sequence->Execute(true), ActionState::Running);
  EXPECT_EQ(after->runs, 0);
  runtime.RunFrames(3);
  EXPECT_EQ(after->runs, 1);
  EXPECT_EQ(sequence->state(), ActionState::Success);
  EXPECT_TRUE(unload->isDone);
}

TEST_F(Nodes, AResetStopsARunningSequence) {
  auto* wait = Add<ActionBehaviour::WaitNode>();
  wait->second = 1.0f;
  auto* after = Add<Probe>();
  auto* sequence = Add<ActionBehaviour::Sequence>();
  sequence->childNodes = {Engine::Ref<ActionBehaviour::ActionNode>(wait),
                          Engine::Ref<ActionBehaviour::ActionNode>(after)};
  int ended = 0;
  sequence->AddListener([&] { ++ended; });
  ASSERT_EQ(sequence->Execute(true), ActionState::Running);
  auto* reset = Add<ResetAction>();
  reset->target = sequence;
  EXPECT_EQ(reset->Execute(true), ActionState::Success);
  EXPECT_EQ(sequence->state(), ActionState::None);
  // Two seconds is well past the 1.0 second wait, so a sequence that was still alive would have
  // run the probe and called the listener by now.
  runtime.AdvanceTime(2.0);
  EXPECT_EQ(after->runs, 0) << "the routine stopped";
  EXPECT_EQ(ended, 0);
}

TEST_F(Nodes, TriggersWithoutTheirSubsystemsStillSucceed) {
  std::vector<std::string> heard;
  TutorialTrigger::SetHook([&](const std::string& key, const std::string& object) {
    heard.push_back(key + ":" + object);
    return false;
  });
  auto* tutorial = Add<TutorialTrigger>();
  tutorial->Key = "boosters";
  tutorial->Object = "3";
  EXPECT_EQ(tutorial->Execute(true), ActionState::Success);
  EXPECT_EQ(heard, std::vector<std::string>{"boosters:3"});
  // The hook is set on the class, not on one node, and captures heard by reference, so it has to
  // be cleared before the test ends. The next Execute also covers the case with no hook.
  TutorialTrigger::SetHook(nullptr);
  EXPECT_EQ(tutorial->Execute(true), ActionState::Success);

  auto* inner = Add<Probe>();
  auto* habitat = Add<HabitatTriggerAction>();
  habitat->list = {{"Habitat_1", inner}};
  EXPECT_EQ(habitat->Execute(true), ActionState::Success) << "no player, no current habitat";
  EXPECT_EQ(inner->runs, 0);
  auto* current = Add<CurrentHabitaAction>();
  current->actionNode = inner;
  EXPECT_EQ(current->Execute(true), ActionState::Success);
  EXPECT_EQ(inner->runs, 0);
}

// Provides a container with a single entry, labelled "Reward", whose asset path leads to no
// template, so a lookup by that label succeeds and the load behind it fails.
class Loads : public ActionBehaviour::Testing::NodeTest {
 protected:
  Loads() {
    container = std::make_shared<AssetPrefabContainer>();
    auto chunk = std::make_shared<AssetPrefabContainer::Chunk>();
    chunk->label = "Reward";
    chunk->asset = std::make_shared<Engine::AssetReferenceGameObject>("no/such/template");
    container->list.push_back(chunk);
  }
  std::shared_ptr<AssetPrefabContainer> container;
};

TEST_F(Loads, AMissingLabelOrAFailedLoadFails) {
  auto* node = Add<AssetBundlePrefabSpawnAction>();
  node->assetPrefabContainer = container;
  node->label = "Other";
  EXPECT_EQ(node->Execute(true), ActionState::Fail);
  node->Reset();  // a Fail sticks until then
  node->label = "Reward";
  // The failure may show at once or some frames later, so either first state is accepted; the
  // state after five frames is the one that must be Fail.
  const ActionState first = node->Execute(true);
  runtime.RunFrames(5);
  EXPECT_TRUE(first == ActionState::Running || first == ActionState::Fail);
  EXPECT_EQ(node->state(), ActionState::Fail) << "a failed load hands nothing on";
  EXPECT_EQ(node->targetObject.get(), nullptr);
  EXPECT_TRUE(log.Has("Loading: failed Reward", Engine::LogType::Error));
}

}  // namespace
}  // namespace Harrowind::TQV
