/*
 * Forwards parameter and speed changes to one animator and dispatches animation events by two
 * routes. State changes reach OnAnimationEnter and OnAnimationExit, which match the state's tag
 * against the enter and exit lists; requests by id go through RunAnimationEvent and the registered
 * map, which is filled at start or by code. Both routes end in ExecuteEvent. Subscribing happens
 * on the first enable that finds an animator and lasts until destruction.
 */
#include "foundation/actions/AnimatorController.h"

#include <algorithm>
#include <utility>

#include "platform/engine/anim/AnimatorController.h"

namespace ActionBehaviour {

// The saved speed, the registered map and the subscription are left at their defaults. The map is
// filled again from m_AnimationEvents when the copy starts, so an event that only code registered
// does not carry over.
AnimatorController::AnimatorController(const AnimatorController& other)
    : Engine::MonoBehaviour(other),
      m_Animator(other.m_Animator),
      m_AnimationEvents(CopyEvents(other.m_AnimationEvents)),
      m_EnterAnimationEvents(CopyEvents(other.m_EnterAnimationEvents)),
      m_ExitAnimationEvents(CopyEvents(other.m_ExitAnimationEvents)),
      onEventRunAnimation(other.onEventRunAnimation) {}

void AnimatorController::RemapReferences(const Engine::CloneMap& map) {
  map.Remap(m_Animator);
  RemapEvents(map, m_AnimationEvents);
  RemapEvents(map, m_EnterAnimationEvents);
  RemapEvents(map, m_ExitAnimationEvents);
}

Engine::Animator* AnimatorController::Animator() {
  // Looks again on each call while the handle is absent, so an animator added later is still
  // found.
  if (!m_Animator) m_Animator = GetComponent<Engine::Animator>();
  return m_Animator.get();
}

float AnimatorController::Speed() { return Engine::Ref<Engine::Animator>(Animator())->speed; }

void AnimatorController::SetSpeed(float value) {
  Engine::Ref<Engine::Animator>(Animator())->speed = value;
  // Forgetting the saved speed is what ends the pause: paused at 1.5, then set to 2, the animator
  // runs at 2 and a later Resume does nothing.
  m_LastAniSpeed.reset();
}

void AnimatorController::Pause() {
  Engine::Animator& animator = *Engine::Ref<Engine::Animator>(Animator());
  // A second Pause must not save the 0 written by the first, or Resume would leave the animator
  // stopped.
  if (!m_LastAniSpeed) m_LastAniSpeed = animator.speed;
  animator.speed = 0.0f;
}

void AnimatorController::Resume() {
  if (m_LastAniSpeed) SetSpeed(*m_LastAniSpeed);
}

void AnimatorController::SetTrigger(const std::string& name) {
  if (Engine::Animator* animator = Animator()) animator->SetTrigger(name);
}

void AnimatorController::ResetTrigger(const std::string& name) {
  if (Engine::Animator* animator = Animator()) animator->ResetTrigger(name);
}

void AnimatorController::SetBool(const std::string& name, bool value) {
  if (Engine::Animator* animator = Animator()) animator->SetBool(name, value);
}

void AnimatorController::SetInt(const std::string& name, int32_t value) {
  if (Engine::Animator* animator = Animator()) animator->SetInteger(name, value);
}

void AnimatorController::SetFloat(const std::string& name, float value) {
  if (Engine::Animator* animator = Animator()) animator->SetFloat(name, value);
}

void AnimatorController::SetFloat(const std::string& name, float value, float dampTime, float deltaTime) {
  Engine::Animator* animator = Animator();
  if (animator == nullptr) return;
  // Guards the division below; with no damping time the value is written directly.
  if (dampTime <= 0.0f) {
    animator->SetFloat(name, value);
    return;
  }
  const float current = animator->GetFloat(name);
  // The fraction of the remaining distance to cover in this call. From 0 toward 10 with dampTime
  // 0.5 and deltaTime 0.1 it is 0.2, giving 2, then 3.6 on the next call. A deltaTime of dampTime
  // or more lands exactly on the value.
  const float step = std::clamp(deltaTime / dampTime, 0.0f, 1.0f);
  animator->SetFloat(name, current + (value - current) * step);
}

float AnimatorController::GetFloat(const std::string& name) {
  return Engine::Ref<Engine::Animator>(Animator())->GetFloat(name);
}

bool AnimatorController::IsState(int32_t layer, const std::string& stateName) {
  return Engine::Ref<Engine::Animator>(Animator())->GetCurrentAnimatorStateInfo(layer).IsName(stateName);
}

float AnimatorController::GetCurrentTime(int32_t layer) {
  return Engine::Ref<Engine::Animator>(Animator())->GetCurrentAnimatorStateInfo(layer).normalizedTime;
}

void AnimatorController::RegisterEvent(const std::vector<EventPtr>* events) {
  if (events == nullptr) return;
  for (const EventPtr& animationEvent : *events) {
    if (animationEvent) RegisterEvent(animationEvent);
  }
}

bool AnimatorController::RegisterEvent(const EventPtr& animationEvent) {
  if (!animationEvent) return false;
  // Created on first use, so registeredEvents() answers null until something has been registered.
  if (!m_RegisteredEvents) m_RegisteredEvents = std::make_unique<std::map<std::string, EventPtr>>();
  // An existing id is not overwritten: of two events called "open" the first stays and the second
  // gives false. The key is a copy, so changing an event's id afterwards does not move its entry.
  return m_RegisteredEvents->emplace(animationEvent->animationEventId, animationEvent).second;
}

// Merging before the component starts takes the id: an event in m_AnimationEvents with the same id
// is then refused by RegisterEvent. Merging after the start adds to that event instead.
bool AnimatorController::MergeEvent(const std::string& key, std::function<void()> callback) {
  if (m_RegisteredEvents) {
    const auto found = m_RegisteredEvents->find(key);
    if (found != m_RegisteredEvents->end()) {
      found->second->AddEvent(std::move(callback));
      return true;
    }
  }
  RegisterEvent(std::make_shared<AnimationEvent>(key, std::move(callback)));
  return true;
}

// An unknown id, or a call before anything is registered, is ignored.
void AnimatorController::RunAnimationEvent(const std::string& id) {
  if (!m_RegisteredEvents) return;
  const auto found = m_RegisteredEvents->find(id);
  if (found != m_RegisteredEvents->end()) ExecuteEvent(found->second);
}

void AnimatorController::ExecuteEvent(const EventPtr& animationEvent) {
  if (!animationEvent) return;
  // Held here: a callback may drop the event from its lists.
  const EventPtr held = animationEvent;
  held->RunEvent();
  if (onEventRunAnimation) onEventRunAnimation(held->animationEventId);
}

void AnimatorController::ResetAllParameters() {
  Engine::Animator* animator = Animator();
  if (animator == nullptr) return;
  for (const Engine::AnimatorControllerParameter& p : animator->parameters()) {
    switch (p.type) {
      case Engine::AnimatorControllerParameterType::Float:
        animator->SetFloat(p.name, p.defaultFloat);
        break;
      case Engine::AnimatorControllerParameterType::Int:
        animator->SetInteger(p.name, p.defaultInt);
        break;
      case Engine::AnimatorControllerParameterType::Bool:
        animator->SetBool(p.name, p.defaultBool);
        break;
      case Engine::AnimatorControllerParameterType::Trigger:
        // A trigger has no default to write back; a pending one is cleared instead.
        animator->ResetTrigger(p.name);
        break;
    }
  }
}

void AnimatorController::OnAnimationEnter(const Engine::AnimatorStateInfo& stateInfo) {
  // Walks a copy, since a callback may change the member list and that would invalidate the loop.
  // An event added meanwhile is first considered at the next state entry.
  const auto events = m_EnterAnimationEvents;
  for (const EventPtr& animationEvent : events) {
    // Every event with a matching tag runs, in list order, so unlike in the registered map ids may
    // repeat here.
    if (animationEvent && stateInfo.tag == animationEvent->animationEventId) ExecuteEvent(animationEvent);
  }
}

void AnimatorController::OnAnimationExit(const Engine::AnimatorStateInfo& stateInfo) {
  const auto events = m_ExitAnimationEvents;
  for (const EventPtr& animationEvent : events) {
    if (animationEvent && stateInfo.tag == animationEvent->animationEventId) ExecuteEvent(animationEvent);
  }
}

void AnimatorController::OnEnable() {
  // Subscribed once, for the life of the object: enabling again must not dispatch each state
  // change twice.
  Engine::Animator* animator = Animator();
  if (animator == nullptr || listened_.get() == animator) return;
  // Must come before the tokens are overwritten, as they are needed to take the handlers off the
  // old animator.
  StopListening();  // an animator swapped in since
  listened_ = animator;
  enterToken_ = animator->stateEntered.Add(
      [this](const Engine::AnimatorStateInfo& info, int32_t) { OnAnimationEnter(info); });
  exitToken_ = animator->stateExited.Add(
      [this](const Engine::AnimatorStateInfo& info, int32_t) { OnAnimationExit(info); });
}

// The handlers capture this component's raw pointer, so they have to be removed before it goes.
// Disabling alone leaves them subscribed.
void AnimatorController::OnDestroy() { StopListening(); }

void AnimatorController::StopListening() {
  // Absent when nothing was subscribed, so calling this again has no effect.
  if (Engine::Animator* animator = listened_.get()) {
    animator->stateEntered.Remove(enterToken_);
    animator->stateExited.Remove(exitToken_);
  }
  listened_.reset();
}

}  // namespace ActionBehaviour
