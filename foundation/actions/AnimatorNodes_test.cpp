#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "foundation/actions/AnimationController.h"
#include "foundation/actions/AnimatorController.h"
#include "foundation/actions/SetAnimatorNodes.h"
#include "foundation/actions/StateEventAnimator.h"
#include "foundation/actions/TestNodes.h"
#include "platform/engine/anim/Animator.h"
#include "platform/engine/anim/AnimatorController.h"

namespace ActionBehaviour::Testing {
namespace {

constexpr const char* kController = R"({
  "parameters": [ {"name": "Go", "type": "Trigger"}, {"name": "Level", "type": "Int", "default": 2},
                  {"name": "Fast", "type": "Bool"}, {"name": "Blend", "type": "Float", "default": 0.5} ],
  "layers": [ { "name": "Base Layer", "default": "Idle",
    "states": [ {"name": "Idle"}, {"name": "A", "tag": "Open"}, {"name": "B", "tag": "Close"} ],
    "transitions": [ {"from": "Idle", "to": "A", "conditions": [ {"parameter": "Go", "mode": "If"} ]} ] } ] })";

class AnimatorTest : public NodeTest {
 protected:
  AnimatorTest() {
    holder = Engine::GameObject::Create("Popup");
    animator = holder->AddComponent<Engine::Animator>();
    animator->SetRuntimeAnimatorController(
        Engine::AnimatorController::FromJson(nlohmann::json::parse(kController), "Test"));
  }
  static std::shared_ptr<AnimationEvent> Event(const std::string& id, std::vector<std::string>& trace) {
    return std::make_shared<AnimationEvent>(id, [id, &trace] { trace.push_back(id); });
  }

  Engine::GameObject* holder = nullptr;
  Engine::Animator* animator = nullptr;
  std::vector<std::string> trace;
};

TEST_F(AnimatorTest, PauseSavesTheFirstSpeedAndWritingSpeedEndsThePause) {
  auto* controller = holder->AddComponent<AnimatorController>();
  controller->SetSpeed(1.5f);
  controller->Pause();
  controller->Pause();
  EXPECT_TRUE(controller->IsPasue());
  EXPECT_EQ(animator->speed, 0.0f);
  controller->Resume();
  EXPECT_EQ(animator->speed, 1.5f);
  EXPECT_FALSE(controller->IsPasue());

  controller->SetIsPasue(true);
  controller->SetSpeed(2.0f);
  controller->Resume();
  EXPECT_EQ(controller->Speed(), 2.0f);
}

TEST_F(AnimatorTest, EnterAndExitEventsFollowStateTags) {
  auto* controller = holder->AddComponent<AnimatorController>();
  controller->m_EnterAnimationEvents = {Event("Open", trace), Event("Close", trace), nullptr};
  controller->m_ExitAnimationEvents = {Event("Open", trace)};
  std::vector<std::string> reported;
  controller->onEventRunAnimation = [&](const std::string& id) { reported.push_back(id); };
  // Enabling again must not subscribe twice.
  controller->SetEnabled(false);
  controller->SetEnabled(true);

  animator->Play("A");
  EXPECT_EQ(trace, std::vector<std::string>{"Open"});
  EXPECT_EQ(reported, std::vector<std::string>{"Open"});
  animator->Play("Idle");
  EXPECT_EQ(trace, (std::vector<std::string>{"Open", "Open"}));  // the exit event of A
}

TEST_F(AnimatorTest, RegisteredEventsMergeAndRunByIdWithTheirNode) {
  auto* controller = holder->AddComponent<AnimatorController>();
  auto* node = Add<Probe>();
  auto hit = Event("Hit", trace);
  hit->m_AnimationEventNode = node;
  controller->m_AnimationEvents = {hit, Event("Hit", trace)};  // the second is refused
  runtime.RunFrames(1);  // Start registers them
  ASSERT_NE(controller->registeredEvents(), nullptr);
  EXPECT_EQ(controller->registeredEvents()->at("Hit"), hit);
  EXPECT_FALSE(controller->RegisterEvent(Event("Hit", trace)));

  EXPECT_TRUE(controller->MergeEvent("Hit", [&] { trace.push_back("merged"); }));
  EXPECT_TRUE(controller->MergeEvent("New", [&] { trace.push_back("new"); }));
  std::vector<std::string> reported;
  controller->onEventRunAnimation = [&](const std::string& id) { reported.push_back(id); };
  controller->RunAnimationEvent("Hit");
  EXPECT_EQ(trace, (std::vector<std::string>{"Hit", "merged"}));
  EXPECT_EQ(node->runs, 1);
  EXPECT_EQ(node->resets, 1);
  controller->RunAnimationEvent("New");
  controller->RunAnimationEvent("Unknown");
  EXPECT_EQ(reported, (std::vector<std::string>{"Hit", "New"}));
}

TEST_F(AnimatorTest, ParametersAndQueries) {
  auto* controller = holder->AddComponent<AnimatorController>();
  controller->SetInt("Level", 7);
  controller->SetBool("Fast", true);
  controller->SetFloat("Blend", 1.0f, 0.5f, 0.25f);  // half way
  EXPECT_NEAR(controller->GetFloat("Blend"), 0.75f, 1e-5f);
  controller->ResetAllParameters();
  EXPECT_EQ(animator->GetInteger("Level"), 2);
  EXPECT_FALSE(animator->GetBool("Fast"));
  EXPECT_EQ(controller->GetFloat("Blend"), 0.5f);

  controller->SetTrigger("Go");
  animator->Update(0.01f);
  EXPECT_TRUE(controller->IsState(0, "A"));
  EXPECT_FALSE(controller->IsState(0, "Idle"));

  // Without an animator the setters do nothing.
  auto* bare = Engine::GameObject::Create("Bare")->AddComponent<AnimatorController>();
  bare->SetTrigger("Go");
  bare->ResetAllParameters();
  EXPECT_EQ(bare->Animator(), nullptr);
}

TEST_F(AnimatorTest, StateEventAnimatorHoldsOneCurrentState) {
  auto* states = holder->AddComponent<StateEventAnimator>();
  states->RegisterStateCallback("A", [&] { trace.push_back("enter A"); }, [&] { trace.push_back("exit A"); });
  states->RegisterStateCallback("B", [&] { trace.push_back("enter B"); }, [&] { trace.push_back("exit B"); });
  states->RegisterStateCallback("A", [&] { trace.push_back("again"); }, nullptr);
  states->RegisterStateCallback("", [&] { trace.push_back("empty"); }, nullptr);

  animator->Play("A");
  EXPECT_EQ(trace, (std::vector<std::string>{"enter A"}));
  // Entering B while A is current: A's exit first; leaving A afterwards changes nothing.
  states->OnEnterState(StateMachineInfo{animator, animator->GetCurrentAnimatorStateInfo(0), 0});
  trace.clear();
  Engine::AnimatorStateInfo b;
  b.name = "B";
  b.shortNameHash = Engine::Animator::StringToHash("B");
  Engine::AnimatorStateInfo a;
  a.name = "A";
  a.shortNameHash = Engine::Animator::StringToHash("A");
  states->OnEnterState(StateMachineInfo{animator, b, 0});
  EXPECT_EQ(trace, (std::vector<std::string>{"exit A", "enter B"}));
  states->OnExitState(StateMachineInfo{animator, a, 0});
  EXPECT_EQ(trace.size(), 2u);
  ASSERT_NE(states->currentState(), nullptr);
  EXPECT_EQ(states->currentState()->hash, b.shortNameHash);
  states->OnExitState(StateMachineInfo{animator, b, 0});
  EXPECT_EQ(states->currentState(), nullptr);
  EXPECT_EQ(trace.back(), "exit B");
}

TEST_F(AnimatorTest, StateEventAnimatorRunsEventsByTagHash) {
  holder->SetActive(false);
  auto* states = holder->AddComponent<StateEventAnimator>();
  states->hashType = HashType::Tag;
  states->EnterAnimationEvents = {Event("Open", trace)};
  states->ExitAnimationEvents = {Event("Open", trace)};
  holder->SetActive(true);  // wakes: hashes filled, animator heard
  animator->Play("A");
  animator->Play("B");
  EXPECT_EQ(trace, (std::vector<std::string>{"Open", "Open"}));
}

TEST_F(AnimatorTest, SetAnimatorNodesFindTheirControllerOnlyWhenReset) {
  auto* controller = holder->AddComponent<AnimatorController>();
  auto* trigger = holder->AddComponent<SetAnimatorTrigger>();
  trigger->eventName = "Go";
  trigger->SetState(ActionState::Fail);
  EXPECT_EQ(trigger->Execute(false), ActionState::Success);  // every state; no controller yet
  EXPECT_EQ(trigger->controller(), nullptr);
  EXPECT_EQ(trigger->Execute(true), ActionState::Success);
  EXPECT_EQ(trigger->controller(), controller);
  animator->Update(0.01f);
  EXPECT_TRUE(controller->IsState(0, "A"));

  auto* level = holder->AddComponent<SetAnimatorSetInt>();
  level->eventName = "Level";
  level->value = 9;
  level->Execute(true);
  EXPECT_EQ(animator->GetInteger("Level"), 9);
  auto* fast = holder->AddComponent<SetAnimatorSetBool>();
  fast->eventName = "Fast";
  fast->value = true;
  fast->Execute(true);
  EXPECT_TRUE(animator->GetBool("Fast"));
  auto* blend = holder->AddComponent<SetAnimatorSetFloat>();
  blend->eventName = "Blend";
  blend->value = 0.25f;
  blend->Execute(true);
  EXPECT_EQ(animator->GetFloat("Blend"), 0.25f);
}

TEST_F(AnimatorTest, PlayAnimationPlaysTheDefaultClip) {
  auto* object = Engine::GameObject::Create("Legacy");
  auto* animation = object->AddComponent<Engine::Animation>();
  animation->playAutomatically = false;
  Engine::AnimationClipData clip;
  clip.name = "Spin";
  clip.length = 2.0f;
  animation->AddClip(clip);
  animation->clip = "Spin";
  auto* node = object->AddComponent<PlayAnimation>();
  node->animationName = "Spin";
  node->startTime = 0.5f;
  EXPECT_EQ(node->Execute(true), ActionState::Success);  // no controller yet: no effect
  EXPECT_FALSE(animation->isPlaying());

  object->AddComponent<AnimationController>()->ani = animation;
  EXPECT_EQ(node->Execute(true), ActionState::Success);
  EXPECT_TRUE(animation->IsPlaying("Spin"));
  EXPECT_NEAR(animation->GetNormalizedTime("Spin"), 0.5f, 1e-5f);
}

}  // namespace
}  // namespace ActionBehaviour::Testing
