/*
 * Checks the small scene and presentation nodes by building real objects, adding a node to one,
 * running it through Execute and reading the result back from the scene. Most cases call
 * Execute(true); the colour case also calls Execute(false), to show what a node keeps between
 * resets. Where an effect needs the engine to move on, as with destroyed children or a running
 * tween, the fixture's runtime runs frames or advances time before the check.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/actions/TestNodes.h"
#include "platform/engine/Transform.h"
#include "platform/engine/anim/AnimatorController.h"
#include "ui/framework/actions/ObjectActionNodes.h"
#include "ui/framework/actions/PresentationNodes.h"

namespace Harrowind::TQV {
namespace {

using ActionBehaviour::ActionState;
using Objects = ActionBehaviour::Testing::NodeTest;

TEST_F(Objects, ACloneWithoutSpreadSitsAtItsParentsOrigin) {
  auto* parent = Engine::GameObject::Create("Parent");
  parent->transform()->SetPosition({10.0f, 20.0f, 0.0f});
  auto* original = Engine::GameObject::Create("Original");
  original->transform()->SetLocalScale({3.0f, 3.0f, 1.0f});
  // The original is scaled and switched off so that the checks below can tell a plain copy from
  // what the node sets itself: scale one and active.
  original->SetActive(false);
  auto* node = Add<CloneAction>();
  node->target = original;
  node->context = parent->transform();
  // With both ends of the ring at zero the random point can only be the parent's origin, which
  // makes the expected position exact.
  node->spreadMin = node->spreadMax = 0.0f;
  auto* var = Add<ActionBehaviour::GameObjectVar>();
  node->clonedObjectVar = var;
  node->setAsValue = true;
  EXPECT_EQ(node->Execute(true), ActionState::Success);
  ASSERT_NE(node->cloned(), nullptr);
  EXPECT_EQ(node->cloned()->transform()->parent(), parent->transform());
  // The parent stands at (10, 20, 0), so a zero local position also shows that the clone is placed
  // relative to its parent and not to the world.
  EXPECT_EQ(node->cloned()->transform()->localPosition(), Engine::Vector3(0.0f, 0.0f, 0.0f));
  EXPECT_EQ(node->cloned()->transform()->localScale(), Engine::Vector3(1.0f, 1.0f, 1.0f));
  EXPECT_TRUE(node->cloned()->activeSelf());
  EXPECT_EQ(var->Value.get(), node->cloned());
}

TEST_F(Objects, RandomAnimatorNumberStaysInItsRange) {
  auto* animator = Engine::GameObject::Create("Animated")->AddComponent<Engine::Animator>();
  auto controller = std::make_shared<Engine::AnimatorController>();
  controller->parameters.push_back({"Pick", Engine::AnimatorControllerParameterType::Int});
  animator->SetRuntimeAnimatorController(controller);
  auto* node = Add<SetAnimatorRandomParamInt>();
  node->animator = animator;
  node->paramName = "Pick";
  struct Case {
    int32_t x, y, expected;
  };
  // The upper end is excluded: 2..3 can only give 2. An empty range (3..3) or a reversed one
  // (5..1) gives its first number. Each case has a single possible answer, so the check holds
  // whatever the random generator yields.
  for (const Case& c : {Case{2, 3, 2}, Case{3, 3, 3}, Case{5, 1, 5}}) {
    // Repeated draws give a wrongly included upper end several chances to show up; a single draw
    // of 2..3 could miss it.
    for (int i = 0; i < 10; ++i) {
      node->rangeX = c.x;
      node->rangeY = c.y;
      node->Execute(true);
      EXPECT_EQ(animator->GetInteger("Pick"), c.expected) << c.x << ".." << c.y;
    }
  }
}

TEST_F(Objects, SetParentToTheTopLevelAndResetLocally) {
  auto* parent = Engine::GameObject::Create("Parent");
  auto* child = Engine::GameObject::Create("Child");
  child->transform()->SetParent(parent->transform());
  // Position and scale start away from their defaults, so the zero and one expected below can only
  // come from the local reset.
  child->transform()->SetLocalPosition({4.0f, 5.0f, 0.0f});
  child->transform()->SetLocalScale({2.0f, 2.0f, 2.0f});
  // Neither Target nor Context is assigned: the node sits on the child and so acts on the child,
  // and an empty Context means the top level.
  auto* node = child->AddComponent<SetParentAction>();
  node->isResetLocal = true;
  node->Execute(true);
  EXPECT_EQ(child->transform()->parent(), nullptr);
  EXPECT_EQ(child->transform()->localPosition(), Engine::Vector3(0.0f, 0.0f, 0.0f));
  EXPECT_EQ(child->transform()->localScale(), Engine::Vector3(1.0f, 1.0f, 1.0f));
}

TEST_F(Objects, DeletingChildrenLeavesTheInactiveOnes) {
  auto* parent = Engine::GameObject::Create("Parent");
  auto* active = Engine::GameObject::Create("Active");
  auto* inactive = Engine::GameObject::Create("Inactive");
  active->transform()->SetParent(parent->transform());
  inactive->transform()->SetParent(parent->transform());
  inactive->SetActive(false);
  auto* node = Add<DeleteTransformChildernAction>();
  EXPECT_EQ(node->Execute(true), ActionState::Fail) << "no target";
  // The first run ended in Fail, a state in which the node does not act, so it is reset before it
  // gets its target and runs again.
  node->Reset();
  node->target = parent->transform();
  EXPECT_EQ(node->Execute(true), ActionState::Success);
  // Destroyed objects leave the hierarchy only once a frame has run; counting the children before
  // that could still find the active one.
  runtime.RunFrames(1);
  ASSERT_EQ(parent->transform()->childCount(), 1);
  EXPECT_EQ(parent->transform()->GetChild(0)->gameObject(), inactive);
}

TEST_F(Objects, SiblingOrder) {
  auto* parent = Engine::GameObject::Create("Parent");
  std::vector<Engine::GameObject*> children;
  for (const char* n : {"a", "b", "c"}) {
    children.push_back(Engine::GameObject::Create(n));
    children.back()->transform()->SetParent(parent->transform());
  }
  auto* node = Add<SetAsSiblingAction>();
  node->targetObject = children[0];
  node->option = SetAsSiblingAction::Option::Last;
  node->Execute(true);
  // Last moves the first child behind its two siblings, from index 0 to 2.
  EXPECT_EQ(children[0]->transform()->GetSiblingIndex(), 2);
  node->option = SetAsSiblingAction::Option::Custum;
  node->index = 1;
  // The node runs again without a Reset in between, since Success is a state in which it still
  // acts. Index 1 puts the child in the middle.
  node->Execute(true);
  EXPECT_EQ(children[0]->transform()->GetSiblingIndex(), 1);
}

TEST_F(Objects, ALocaleTextNodeWithoutItsTextErrs) {
  auto* node = Add<SetLocaleTextIdAction>();
  EXPECT_EQ(node->Execute(true), ActionState::Error);
  EXPECT_EQ(node->Execute(true), ActionState::Error) << "whatever its state";
}

TEST_F(Objects, PlayUITweenerBackwardsFromWhereItStands) {
  auto* object = Engine::GameObject::Create("Faded");
  auto* group = object->AddComponent<Engine::CanvasGroup>();
  auto* tween = object->AddComponent<Harrowind::Animation::TweenCanvasGroupAlpha>();
  tween->canvasGroup = group;
  tween->from = 0.0f;
  tween->to = 1.0f;
  tween->tweenFactor = 0.5f;
  runtime.RunFrames(1);  // its first frame, standing still
  auto* node = Add<PlayUITweener>();
  node->tweener = tween;
  // Without the rewind the tween keeps its factor of 0.5, so playing backwards covers only the
  // remaining half.
  node->isReset = false;
  node->playFoward = false;
  node->Execute(true);
  runtime.AdvanceTime(0.2);
  // 0.2 seconds backwards take the factor from 0.5 to 0.3, so a full run lasts one second here.
  EXPECT_NEAR(tween->tweenFactor, 0.3f, 0.01f);
  // Another 0.5 seconds is more than the 0.3 that is left, so the tween stops at its start and the
  // alpha equals `from`.
  runtime.AdvanceTime(0.5);
  EXPECT_FLOAT_EQ(group->alpha, 0.0f);
}

TEST_F(Objects, ColourNodes) {
  auto* root = Engine::GameObject::Create("Root");
  auto* child = Engine::GameObject::Create("Child");
  child->transform()->SetParent(root->transform());
  auto* renderer = child->AddComponent<Engine::SpriteRenderer>();
  auto* node = Add<SetColorSpriteRenderer>();
  node->targetObject = root;
  node->color = Engine::Color(1.0f, 0.0f, 0.0f, 1.0f);
  node->Execute(true);
  EXPECT_EQ(renderer->color, node->color);
  // This renderer joins the tree after the node has collected its targets, so it is missing from
  // the node's list.
  auto* later = Engine::GameObject::Create("Later")->AddComponent<Engine::SpriteRenderer>();
  later->transform()->SetParent(root->transform());
  node->color = Engine::Color(0.0f, 0.0f, 1.0f, 1.0f);
  // Execute(false) acts without collecting again: the known renderer turns blue while the late one
  // keeps its white.
  node->Execute(false);
  EXPECT_EQ(later->color, Engine::Color::white()) << "collected at the last reset";
  EXPECT_EQ(renderer->color, node->color);
}

}  // namespace
}  // namespace Harrowind::TQV
