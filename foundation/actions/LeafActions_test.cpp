/*
 * Checks the leaf actions, the particle starter and the scene actions by executing them and
 * reading what changed in the engine. Object, display and log effects are read straight after the
 * call, while destruction, physics, particle notices and scene loads need frames to run first. The
 * scene tests share a fixture that registers two empty scenes and opens one; nodes that must
 * survive a load are made through its Kept helper.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "foundation/actions/BehaviourActions.h"
#include "foundation/actions/DisplayActions.h"
#include "foundation/actions/LogActions.h"
#include "foundation/actions/ObjectActions.h"
#include "foundation/actions/Parallel.h"
#include "foundation/actions/SceneActions.h"
#include "foundation/actions/Starters.h"
#include "foundation/actions/Sequence.h"
#include "foundation/actions/TestNodes.h"
#include "foundation/actions/Vars.h"
#include "foundation/actions/WaitNode.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/engine/particles/ParticleSystem.h"
#include "platform/engine/scene2d/Rigidbody2D.h"
#include "platform/engine/ui/Button.h"

namespace ActionBehaviour::Testing {
namespace {

class LeafTest : public NodeTest {};

TEST_F(LeafTest, ObjectSwitchesSkipMissingEntriesAndWorkAgainWhenRepeated) {
  auto* a = Engine::GameObject::Create("a");
  auto* b = Engine::GameObject::Create("b");
  a->SetActive(false);
  b->SetActive(false);
  auto* activate = Add<ActiveGameObject>();
  // The null sits between a and b on purpose: b becoming active shows that a missing entry is
  // passed over and does not end the loop.
  activate->objects = {a, nullptr, b};
  EXPECT_EQ(activate->Execute(true), ActionState::Success);
  EXPECT_TRUE(a->activeSelf());
  EXPECT_TRUE(b->activeSelf());

  auto* toggle = Add<ToggleGameObject>();
  toggle->objects = {a};
  toggle->Execute(false);
  EXPECT_FALSE(a->activeSelf());
  // The state is Success from the call before. An instant action works again in that state even
  // without reset, so the object flips back.
  toggle->Execute(false);
  EXPECT_TRUE(a->activeSelf());

  // Outside None and Success an instant action does nothing.
  toggle->SetState(ActionState::Fail);
  EXPECT_EQ(toggle->Execute(false), ActionState::Fail);
  EXPECT_TRUE(a->activeSelf());

  auto* hide = Add<InactiveGameObject>();
  hide->objects = {b};
  hide->Execute(true);
  EXPECT_FALSE(b->activeSelf());

  auto* variable = Add<GameObjectVar>();
  variable->Value = b;
  auto* destroyVars = Add<DestroyGameObjectVars>();
  // b is reached through the variable's Value and a through a direct list, so each destroy action
  // is checked on an object of its own.
  destroyVars->objects = {variable, nullptr};
  auto* destroy = Add<DestroyGameObject>();
  destroy->objects = {a};
  destroy->Execute(true);
  destroyVars->Execute(true);
  EXPECT_TRUE(a->IsAlive());  // at the end of the frame
  // Refs are taken while both objects exist, because after the frame the raw pointers can no
  // longer be used to ask whether the objects are gone.
  Engine::Ref<Engine::GameObject> aRef(a), bRef(b);
  runtime.RunFrames(1);
  EXPECT_FALSE(aRef);
  EXPECT_FALSE(bRef);
}

TEST_F(LeafTest, ToggleUnderAParallelFlipsAtEveryStep) {
  auto* a = Engine::GameObject::Create("a");
  auto* toggle = Add<ToggleGameObject>();
  toggle->objects = {a};
  auto* wait = Add<WaitNode>();
  // Long enough to keep the parallel Running for the whole test, so that its routine goes on
  // executing the toggle.
  wait->second = 10.0f;
  auto* parallel = Add<Parallel>();
  parallel->childNodes = {toggle, wait};
  // The object starts active. The call turns it off and the routine's first step turns it on
  // again; after that each frame flips it once, so it is off after one frame and on after two.
  EXPECT_EQ(parallel->Execute(true), ActionState::Running);
  EXPECT_TRUE(a->activeSelf());  // flipped by the call and by the routine's first step
  runtime.RunFrames(1);
  EXPECT_FALSE(a->activeSelf());
  runtime.RunFrames(1);
  EXPECT_TRUE(a->activeSelf());
}

TEST_F(LeafTest, ReturnToPoolWorksInEveryStateAndNeedsATarget) {
  auto* templateObject = Engine::GameObject::Create("Coin");
  templateObject->SetActive(false);
  auto* prefab = templateObject->AddComponent<Harrowind::Utilities::PooledObject>();
  auto* copy = prefab->Spawn();

  auto* node = Add<ObjectPoolReturnToPool>();
  EXPECT_EQ(node->Execute(true), ActionState::Error);
  node->target = copy;
  // Fail would stop an InstantAction. Success from here, without reset, shows that this node does
  // its work regardless of that state.
  node->SetState(ActionState::Fail);
  EXPECT_EQ(node->Execute(false), ActionState::Success);
  EXPECT_FALSE(copy->gameObject()->activeSelf());
  // Index 0 means that the copy is in its prefab's pool as the first entry, not merely switched
  // off.
  EXPECT_EQ(prefab->poolInstanceForPrefab->FindIndex(copy), 0);
}

TEST_F(LeafTest, DisabledNodeComponentStillExecutes) {
  auto* target = Add<Probe>();
  auto* disable = Add<DisableActionBehaviour>();
  disable->targets = {target};
  disable->Execute(true);
  EXPECT_FALSE(target->enabled());
  // The enabled flag does not gate Execute: a node whose component is disabled still runs when
  // called, so disabling it does not take it out of a tree.
  EXPECT_EQ(target->Execute(true), ActionState::Success);
  EXPECT_EQ(target->runs, 1);

  auto* enable = Add<EnableActionBehaviour>();
  enable->targets = {target, nullptr};
  enable->Execute(true);
  EXPECT_TRUE(target->enabled());

  auto* plain = Add<Probe>();
  auto* off = Add<DisableBehaviour>();
  off->targets = {plain};
  off->Execute(true);
  EXPECT_FALSE(plain->enabled());
  auto* on = Add<EnableBehaviour>();
  on->targets = {plain};
  on->Execute(true);
  EXPECT_TRUE(plain->enabled());
}

TEST_F(LeafTest, ToggleInteractableFlipsOrForces) {
  auto* button = Engine::GameObject::Create("Button")->AddComponent<Engine::Button>();
  auto* node = Add<ToggleInteractable>();
  node->Selectables = {button, nullptr};
  node->Execute(true);
  EXPECT_FALSE(button->interactable());
  node->Execute(false);
  EXPECT_TRUE(button->interactable());
  // The button is interactable now, so a flip would turn it off. With force the node writes value
  // instead, and the button stays on.
  node->force = true;
  node->value = true;
  node->Execute(false);
  EXPECT_TRUE(button->interactable());
}

TEST_F(LeafTest, DisplayAndValueActions) {
  auto* scale = Add<LocalScale>();
  scale->newScale = {2, 3, 1};
  scale->Execute(true);
  EXPECT_EQ(scale->transform()->localScale(), Engine::Vector3(2, 3, 1));

  auto* src = Add<FloatVar>();
  auto* dest = Add<FloatVar>();
  src->Value = 4.5f;
  auto* copy = Add<SetFloatAction>();
  copy->src = src;
  // An unset image counts as nothing to do and gives Success, as an unset dest does above;
  // ObjectPoolReturnToPool, in contrast, answers Error without its target.
  EXPECT_EQ(copy->Execute(true), ActionState::Success);  // without dest: nothing
  copy->dest = dest;
  copy->Execute(true);
  EXPECT_EQ(dest->Value, 4.5f);

  auto* canvas = Engine::GameObject::Create("Canvas")->AddComponent<Engine::Canvas>();
  auto* sorting = Add<SetCanvasAction>();
  sorting->canvas = canvas;
  sorting->overrideSorting = true;
  sorting->sortingOrder = 12;
  sorting->Execute(true);
  EXPECT_TRUE(canvas->overrideSorting);
  EXPECT_EQ(canvas->sortingOrder, 12);

  auto* image = Engine::GameObject::Create("Icon")->AddComponent<Engine::Image>();
  auto star = std::make_shared<Engine::Sprite>();
  star->name = "star";
  auto* icon = Add<SetImageSpriteAction>();
  icon->sprite = star;
  EXPECT_EQ(icon->Execute(true), ActionState::Success);  // no image: nothing
  icon->image = image;
  icon->Execute(true);
  EXPECT_EQ(image->sprite, star);

  auto* time = Add<TimeScale>();
  time->timeScale = 0.5f;
  time->DebugRun();
  EXPECT_EQ(Engine::Time::timeScale(), 0.5f);
}

TEST_F(LeafTest, ForceFindsTheBodyOnItsOwnObject) {
  auto* node = Add<Rigidbody2dAddForce>();
  auto* body = node->gameObject()->AddComponent<Engine::Rigidbody2D>();
  // With gravity off, the push along x is the only motion set up here. The node's rigidbody is
  // left unset so that it has to find the body itself and keep it in that field.
  body->gravityScale = 0.0f;
  node->force = {10.0f, 0.0f};
  EXPECT_EQ(node->Execute(true), ActionState::Success);
  EXPECT_EQ(node->rigidbody.get(), body);
  // A force changes the velocity only when physics steps, so frames must run before it is read.
  runtime.RunFrames(2);
  EXPECT_GT(body->velocity.x, 0.0f);
}

TEST_F(LeafTest, ParticleStarterRunsWhenItsSystemStops) {
  auto* object = Engine::GameObject::Create("Burst");
  auto* particles = object->AddComponent<Engine::ParticleSystem>();
  // With playing on awake turned off, the single Play and Stop below are what leads to the one
  // expected run.
  particles->main.playOnAwake = false;
  auto* starter = object->AddComponent<ExecuteOnParticleSystemStopped>();
  auto* probe = Add<Probe>();
  starter->Node = probe;
  runtime.RunFrames(1);  // Start asks for the stop notice
  EXPECT_EQ(particles->main.stopAction, Engine::ParticleSystemStopAction::Callback);
  particles->Play();
  // Clearing removes the live particles as well, so the system stops now rather than when the last
  // of them dies, and a couple of frames are enough for the notice.
  particles->Stop(true, Engine::ParticleSystemStopBehavior::StopEmittingAndClear);
  runtime.RunFrames(2);
  EXPECT_EQ(probe->runs, 1);
}

TEST_F(LeafTest, LogActionWritesOnlyThroughLogWrite) {
  auto* node = Add<LogAction>();
  node->logString = "Hi";
  EXPECT_EQ(node->Execute(true), ActionState::Success);
  node->SetState(ActionState::Running);
  // An InstantAction would answer Running here; the log node answers Success from that state too.
  // The count of 0 that follows covers both executions.
  EXPECT_EQ(node->Execute(false), ActionState::Success);
  EXPECT_EQ(log.Count(Engine::LogType::Log), 0u);

  node->LogWrite();
  node->isColor = true;
  node->color = Engine::Color(1.0f, 0.5f, 0.0f, 1.0f);
  node->LogWrite();
  EXPECT_TRUE(log.Has("Hi", Engine::LogType::Log));
  // Each channel is scaled to 255 and loses its fraction: 0.5 gives 127.5, cut to 127, which is
  // 7F. Rounding up would give 80.
  EXPECT_TRUE(log.Has("<color=#FF7F00>Hi</color>", Engine::LogType::Log));

  auto* comment = Add<Comment>();
  comment->Execute(true);
  // The two entries are the plain and the coloured LogWrite above.
  EXPECT_EQ(log.Count(Engine::LogType::Log), 2u);  // an empty comment writes nothing
  comment->logText = "note";
  comment->Execute(true);
  EXPECT_TRUE(log.Has("note", Engine::LogType::Log));
}

class SceneActionTest : public NodeTest {
 protected:
  SceneActionTest() {
    Engine::SceneManager::Register("Start", [](Engine::Scene&) {});
    Engine::SceneManager::Register("Next", [](Engine::Scene&) {});
    Engine::SceneManager::LoadScene("Start");
    // The load takes effect when a frame runs. Without this frame a test would create its nodes in
    // the scene that is about to be replaced.
    runtime.RunFrames(1);
  }
  // A node that outlives the scene loads it starts.
  template <typename T>
  T* Kept(const std::string& name = "Kept") {
    T* node = Add<T>(name);
    // A load that replaces the scene destroys the objects in it, and a node's routines go with its
    // object. Without this a sequence could not carry on past the load it started.
    Engine::Object::DontDestroyOnLoad(node->gameObject());
    return node;
  }
};

TEST_F(SceneActionTest, AsyncLoadUnderASequenceCarriesOn) {
  auto* onStart = Kept<Probe>("onStart");
  auto* onLoaded = Kept<Probe>("onLoaded");
  auto* after = Kept<Probe>("after");
  auto* load = Kept<LoadScene>();
  load->isIndex = false;
  load->LevelName = "Next";
  load->loadMethod = LOAD_SCENE_METHOD::Async;
  load->NodeOnStartLoad = onStart;
  load->NodeOnSceneLoaded = onLoaded;
  auto* sequence = Kept<Sequence>();
  sequence->childNodes = {load, after};

  EXPECT_EQ(sequence->Execute(true), ActionState::Running);
  EXPECT_EQ(load->state(), ActionState::Running);
  // One run already within the call, and no more than one although the sequence's routine has
  // updated its children a second time: a load that is Running is not started again.
  EXPECT_EQ(onStart->runs, 1);
  runtime.RunUntil([&] { return sequence->state() != ActionState::Running; }, 20);
  EXPECT_EQ(sequence->state(), ActionState::Success);
  EXPECT_EQ(Engine::SceneManager::GetActiveScene().name(), "Next");
  EXPECT_EQ(onLoaded->runs, 1);
  EXPECT_EQ(after->runs, 1);

  // Executed again without reset it loads nothing; with reset it loads again.
  EXPECT_EQ(load->Execute(false), ActionState::Success);
  EXPECT_EQ(onStart->runs, 1);
  EXPECT_EQ(load->Execute(true), ActionState::Running);
  // onStart runs once for each load that starts, so its count tells a real reload from a repeated
  // answer.
  EXPECT_EQ(onStart->runs, 2);
}

TEST_F(SceneActionTest, SyncLoadSucceedsAtOnceWithoutTheLoadedNode) {
  auto* onLoaded = Kept<Probe>("onLoaded");
  auto* load = Kept<LoadScene>();
  load->isIndex = false;
  load->LevelName = "Next";
  load->NodeOnSceneLoaded = onLoaded;
  // loadMethod keeps its default, which loads synchronously. The node answers Success without
  // waiting for frames, and the active scene is checked after one has run.
  EXPECT_EQ(load->Execute(true), ActionState::Success);
  runtime.RunFrames(1);
  EXPECT_EQ(Engine::SceneManager::GetActiveScene().name(), "Next");
  EXPECT_EQ(onLoaded->runs, 0);

  // A scene that cannot be named is a set-up error.
  auto* byIndex = Kept<LoadScene>();
  // isIndex keeps its default here, so the scene is looked up by index, and none has been set.
  EXPECT_EQ(byIndex->Execute(true), ActionState::Error);
  auto* unknown = Kept<LoadScene>();
  unknown->isIndex = false;
  unknown->LevelName = "Nowhere";
  unknown->loadMethod = LOAD_SCENE_METHOD::Async;
  // An unregistered name is refused before any loading begins, so even the async method answers
  // Error at once and does not pass through Running.
  EXPECT_EQ(unknown->Execute(true), ActionState::Error);
}

TEST_F(SceneActionTest, AsyncLoadThatReplacesTheNodesOwnSceneIsSafe) {
  auto* load = Add<LoadScene>();  // lives in "Start", which the load destroys
  load->isIndex = false;
  load->LevelName = "Next";
  load->loadMethod = LOAD_SCENE_METHOD::Async;
  EXPECT_EQ(load->Execute(true), ActionState::Running);
  // load must not be used after these frames, since its object goes with the replaced scene; the
  // check below asks only the scene manager.
  runtime.RunFrames(5);
  EXPECT_EQ(Engine::SceneManager::GetActiveScene().name(), "Next");
}

TEST_F(SceneActionTest, UnloadAndActivateScenes) {
  auto* missing = Kept<UnloadScene>();
  missing->isIndex = false;
  missing->LevelName = "Next";  // not loaded
  EXPECT_EQ(missing->Execute(true), ActionState::None);
  auto* sequence = Kept<Sequence>();
  sequence->childNodes = {missing, Kept<Probe>("never")};
  // None is not Running, so the sequence hands it up, starts no routine and leaves the next child
  // unrun. A caller that puts an unload in a sequence must expect this when the scene is not
  // loaded.
  EXPECT_EQ(sequence->Execute(true), ActionState::None);  // stops there

  // Additive keeps Start loaded beside Next, so Next can be made active and later unloaded while
  // another scene remains.
  Engine::SceneManager::LoadScene("Next", Engine::LoadSceneMode::Additive);
  runtime.RunFrames(1);
  auto* activate = Kept<ActiveScene>();
  EXPECT_EQ(activate->Execute(true), ActionState::Error);
  activate->Reset();  // Error sticks until then
  activate->SceneName = "Next";
  EXPECT_EQ(activate->Execute(true), ActionState::Success);
  EXPECT_EQ(Engine::SceneManager::GetActiveScene().name(), "Next");

  auto* unload = Kept<UnloadScene>();
  unload->isIndex = false;
  unload->LevelName = "Next";
  unload->Method = LOAD_SCENE_METHOD::Async;
  EXPECT_EQ(unload->Execute(true), ActionState::Running);
  // An async unload needs frames to finish, so the scene is looked up only after the node has left
  // Running.
  runtime.RunUntil([&] { return unload->state() != ActionState::Running; }, 10);
  EXPECT_EQ(unload->state(), ActionState::Success);
  EXPECT_FALSE(Engine::SceneManager::GetSceneByName("Next").IsValid());
  // The scene is as absent as it was for the first node, which answered None; this one has
  // finished its unload and repeats its Success.
  EXPECT_EQ(unload->Execute(false), ActionState::Success);  // nothing more to unload
}

}  // namespace
}  // namespace ActionBehaviour::Testing
