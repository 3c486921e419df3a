/*
 * Turns an animator's state changes into callbacks and animation events. Awake finds the animator,
 * subscribes to its enter and exit events and hashes the event ids. Each notice then arrives at
 * OnEnterState or OnExitState, which reduce it to one key and match it against registeredStates
 * and an event list. currentState_ points into registeredStates and links the two paths: entering
 * sets it, leaving clears it.
 */
#include "foundation/actions/StateEventAnimator.h"

#include <utility>

namespace ActionBehaviour {

// Leaves currentState_, listened_ and both tokens at their defaults: the pointer would refer into
// the other object's map, and the tokens belong to its subscriptions.
StateEventAnimator::StateEventAnimator(const StateEventAnimator& other)
    : Engine::MonoBehaviour(other),
      animator(other.animator),
      hashType(other.hashType),
      EnterAnimationEvents(CopyEvents(other.EnterAnimationEvents)),
      ExitAnimationEvents(CopyEvents(other.ExitAnimationEvents)),
      registeredStates(other.registeredStates) {}

void StateEventAnimator::RemapReferences(const Engine::CloneMap& map) {
  map.Remap(animator);
  RemapEvents(map, EnterAnimationEvents);
  RemapEvents(map, ExitAnimationEvents);
}

void StateEventAnimator::Awake() {
  if (!animator) animator = GetComponent<Engine::Animator>();
  Initial();
}

void StateEventAnimator::Initial() {
  if (Engine::Animator* a = animator.get()) {
    // The animator reports every state change of its layers; that is what state handlers on
    // each state would report.
    listened_ = a;
    enterToken_ = a->stateEntered.Add([this, a](const Engine::AnimatorStateInfo& info, int32_t layer) {
      OnEnterState(StateMachineInfo{a, info, layer});
    });
    exitToken_ = a->stateExited.Add([this, a](const Engine::AnimatorStateInfo& info, int32_t layer) {
      OnExitState(StateMachineInfo{a, info, layer});
    });
  }
  for (const auto* list : {&EnterAnimationEvents, &ExitAnimationEvents}) {
    for (const auto& animationEvent : *list) {
      if (animationEvent) animationEvent->SetHash(Engine::Animator::StringToHash(animationEvent->animationEventId));
    }
  }
}

void StateEventAnimator::OnDestroy() {
  // Uses listened_ rather than animator, because the public field may have been changed since the
  // subscription was made.
  if (Engine::Animator* a = listened_.get()) {
    a->stateEntered.Remove(enterToken_);
    a->stateExited.Remove(exitToken_);
  }
  listened_.reset();
}

void StateEventAnimator::RegisterStateCallback(const std::string& stateName, std::function<void()> enter,
                                               std::function<void()> exit) {
  if (stateName.empty()) return;
  // The text is hashed the same way for both hash types, so under HashType::Tag it has to be a
  // tag.
  const int32_t key = Engine::Animator::StringToHash(stateName);
  if (registeredStates.count(key) != 0) return;
  registeredStates.emplace(key, StateCallbacks{key, std::move(enter), std::move(exit)});
}

void StateEventAnimator::Trigger(const std::string& name) {
  if (Engine::Animator* a = animator.get()) a->SetTrigger(name);
}

void StateEventAnimator::EnterState(int32_t hash) {
  const auto found = registeredStates.find(hash);
  if (found == registeredStates.end()) return;
  currentState_ = &found->second;
  if (currentState_->callbackEnter) currentState_->callbackEnter();
}

int32_t StateEventAnimator::KeyOf(const Engine::AnimatorStateInfo& info) const {
  return hashType == HashType::Tag ? info.tagHash : info.shortNameHash;
}

void StateEventAnimator::OnEnterState(const StateMachineInfo& info) {
  const int32_t key = KeyOf(info.stateInfo);
  if (registeredStates.count(key) != 0) {
    if (currentState_ != nullptr && currentState_->callbackExit) currentState_->callbackExit();
    EnterState(key);
  }
  // Loops over a copy, so an event that changes the list while it runs does not invalidate the
  // iteration.
  const auto events = EnterAnimationEvents;
  for (const auto& animationEvent : events) {
    if (animationEvent && animationEvent->hash() == key) animationEvent->RunEvent();
  }
}

void StateEventAnimator::OnExitState(const StateMachineInfo& info) {
  const int32_t key = KeyOf(info.stateInfo);
  // If another registered state was entered first, this state's exit callback has already run and
  // the key no longer matches, so it does not run twice.
  if (currentState_ != nullptr && currentState_->hash == key) {
    const StateCallbacks* left = currentState_;
    // Cleared before the callback, so an EnterState call made inside it is not overwritten
    // afterwards.
    currentState_ = nullptr;
    if (left->callbackExit) left->callbackExit();
  }
  const auto events = ExitAnimationEvents;
  for (const auto& animationEvent : events) {
    if (animationEvent && animationEvent->hash() == key) animationEvent->RunEvent();
  }
}

}  // namespace ActionBehaviour
