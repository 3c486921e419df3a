/*
 * Builds an inactive pooled template holding a small working graph, adds many further component
 * kinds to it, and spawns one copy. The copy is then checked in three stages: the class of each
 * added component, the targets of its references, and the run of its graph. The template stays at
 * hand throughout, because several checks depend on telling its objects from the copied ones. The
 * fixture's clock moves the wait along, so the return to the pool happens only when the test
 * advances time.
 */
#include <gtest/gtest.h>

#include <memory>
#include <typeinfo>
#include <vector>

#include "foundation/actions/ActionVarsContainer.h"
#include "foundation/actions/AnimatorController.h"
#include "foundation/actions/BehaviourActions.h"
#include "foundation/actions/DisplayActions.h"
#include "foundation/actions/LogActions.h"
#include "foundation/actions/ObjectActions.h"
#include "foundation/actions/Parallel.h"
#include "foundation/actions/Repeat.h"
#include "foundation/actions/SceneActions.h"
#include "foundation/actions/Sequence.h"
#include "foundation/actions/SetAnimatorNodes.h"
#include "foundation/actions/Starters.h"
#include "foundation/actions/StateEventAnimator.h"
#include "foundation/actions/StringId.h"
#include "foundation/actions/TestNodes.h"
#include "foundation/actions/VarTargetNodes.h"
#include "foundation/actions/Vars.h"
#include "foundation/actions/WaitNode.h"
#include "foundation/core/UtilObjectPool.h"
#include "platform/engine/Object.h"

namespace ActionBehaviour::Testing {
namespace {

// Pooled templates are copied component by component, so every node kind copies as itself and
// points its references into the copy.
TEST_F(NodeTest, PooledTemplateWithAGraphCopiesAsItselfAndRunsInTheCopy) {
  auto* root = Engine::GameObject::Create("Burst");
  // Deactivated before any component is added, so that the enable starter has no activation to
  // react to while the graph is being wired. The check near the end relies on this, as it expects
  // the template's own sequence to be still in None.
  root->SetActive(false);
  auto* prefab = root->AddComponent<Harrowind::Utilities::PooledObject>();
  auto* child = Engine::GameObject::Create("Glow", root->transform());
  auto* show = child->AddComponent<ActiveGameObject>();
  // The node lists the very object it sits on, which gives the copy a reference from a child back
  // into the same hierarchy.
  show->objects = {child};
  auto* wait = child->AddComponent<WaitNode>();
  wait->second = 0.2f;
  auto* back = root->AddComponent<ObjectPoolReturnToPool>();
  back->target = prefab;
  auto* sequence = root->AddComponent<Sequence>();
  // The order matters: the wait is at index 1, where the reference check looks for it, and the
  // return to the pool comes last because it ends the copy's run.
  sequence->childNodes = {show, wait, back};
  auto* starter = root->AddComponent<ExecuteOnEnable>();
  starter->Node = sequence;
  auto* variable = root->AddComponent<GameObjectVar>();
  variable->Value = child;
  auto* vars = root->AddComponent<ActionVarsContainer>();
  vars->AddVar("glow", variable);
  auto* animator = root->AddComponent<AnimatorController>();
  // The event is a shared object and not a component, so copying the pointer alone would leave
  // template and copy with one event between them. Pointing its node into the copy would then
  // change the template too.
  auto hit = std::make_shared<AnimationEvent>("Hit", nullptr);
  hit->m_AnimationEventNode = show;
  animator->m_AnimationEvents = {hit};

  // Every other kind at least copies as its own class.
  std::vector<Engine::Component*> kinds = {
      root->AddComponent<Parallel>(),          root->AddComponent<Repeat>(),
      root->AddComponent<ExecuteNodes>(),      root->AddComponent<ExecuteOnAwake>(),
      root->AddComponent<ExecuteOnStart>(),    root->AddComponent<ExecuteOnDisable>(),
      root->AddComponent<ExecuteOnSceneLoaded>(), root->AddComponent<ActionStarter>(),
      root->AddComponent<ExecuteOnParticleSystemStopped>(), root->AddComponent<StringId>(),
      root->AddComponent<InactiveGameObject>(), root->AddComponent<ToggleGameObject>(),
      root->AddComponent<DestroyGameObject>(), root->AddComponent<DestroyGameObjectVars>(),
      root->AddComponent<DontDestroyObject>(), root->AddComponent<Rigidbody2dAddForce>(),
      root->AddComponent<EnableBehaviour>(),   root->AddComponent<DisableBehaviour>(),
      root->AddComponent<EnableActionBehaviour>(), root->AddComponent<DisableActionBehaviour>(),
      root->AddComponent<ToggleInteractable>(), root->AddComponent<SetCanvasAction>(),
      root->AddComponent<SetImageSpriteAction>(), root->AddComponent<LocalScale>(),
      root->AddComponent<SetFloatAction>(),    root->AddComponent<TimeScale>(),
      root->AddComponent<Comment>(),           root->AddComponent<LogAction>(),
      root->AddComponent<ActiveScene>(),       root->AddComponent<LoadScene>(),
      root->AddComponent<UnloadScene>(),       root->AddComponent<SetAnimatorSetBool>(),
      root->AddComponent<SetAnimatorSetFloat>(), root->AddComponent<SetAnimatorSetInt>(),
      root->AddComponent<SetAnimatorTrigger>(), root->AddComponent<StateEventAnimator>(),
      root->AddComponent<ActionNodeVarTarget>(), root->AddComponent<FloatVar>(),
      root->AddComponent<Vector2Var>(),        root->AddComponent<Vector3Var>(),
      root->AddComponent<StringVar>(),
  };

  Harrowind::Utilities::PooledObject* copy = prefab->Spawn();
  ASSERT_NE(copy, nullptr);
  Engine::GameObject* made = copy->gameObject();
  for (Engine::Component* original : kinds) {
    bool found = false;
    // Dereferencing inside typeid gives the dynamic class, so a node that copied itself as its
    // base class would not match. One match is enough; neither the number nor the order of
    // components is compared.
    for (Engine::Component* c : made->components()) found = found || typeid(*c) == typeid(*original);
    EXPECT_TRUE(found) << typeid(*original).name();
  }

  auto* copiedSequence = made->GetComponent<Sequence>();
  auto* copiedBack = made->GetComponent<ObjectPoolReturnToPool>();
  Engine::GameObject* copiedChild = made->transform()->GetChild(0)->gameObject();
  // These compare addresses, not contents: a reference still aimed at the template's node would
  // fail even though that node has equal settings.
  EXPECT_EQ(copiedSequence->childNodes[1].get(), copiedChild->GetComponent<WaitNode>());
  EXPECT_EQ(copiedBack->target.get(), copy);
  EXPECT_EQ(made->GetComponent<GameObjectVar>()->Value.get(), copiedChild);
  EXPECT_EQ(made->GetComponent<ActionVarsContainer>()->GetVar("glow"), made->GetComponent<GameObjectVar>());
  const auto& copiedEvents = made->GetComponent<AnimatorController>()->m_AnimationEvents;
  // Asserted and not merely expected, since the next lines index the first element.
  ASSERT_EQ(copiedEvents.size(), 1u);
  // Checks both halves of the deep copy: the event is a new object, and the node it answers with
  // belongs to the copied child.
  EXPECT_NE(copiedEvents[0], hit);
  EXPECT_EQ(copiedEvents[0]->ReceiveEventNode(), copiedChild->GetComponent<ActiveGameObject>());

  // The copy's starter ran its own graph on activation; its wait ends and the copy goes back.
  EXPECT_EQ(copiedSequence->state(), ActionState::Running);
  // The copy is Running while the template has not moved, which shows that the two graphs share no
  // state.
  EXPECT_EQ(sequence->state(), ActionState::None);
  // Advancing 0.5 seconds takes the 0.2 second wait past its end, so the sequence reaches its last
  // child and returns the copy.
  runtime.AdvanceTime(0.5);
  EXPECT_FALSE(made->activeSelf());
  // Index 0 means that the pool now finds this same copy as its first entry.
  EXPECT_EQ(prefab->poolInstanceForPrefab->FindIndex(copy), 0);
}

}  // namespace
}  // namespace ActionBehaviour::Testing
