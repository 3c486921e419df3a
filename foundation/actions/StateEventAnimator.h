#pragma once
// Calls registered enter and exit callbacks when its animator enters or leaves given states
// (matched by state name or by tag, through the engine's name hash), and runs its enter and
// exit animation events of the same hash. It holds at most one current state: entering another
// registered state first calls the current one's exit callback.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "foundation/actions/AnimationEvent.h"
#include "foundation/actions/StateMachineHandler.h"
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/engine/anim/Animator.h"
#include "platform/system/Event.h"

namespace ActionBehaviour {

enum class HashType : int32_t { State = 0, Tag = 1 };

class StateEventAnimator : public Engine::MonoBehaviour {
 public:
  std::unique_ptr<Engine::Component> Clone() const override { return std::make_unique<StateEventAnimator>(*this); }

  struct StateCallbacks {
    int32_t hash = 0;
    std::function<void()> callbackEnter;
    std::function<void()> callbackExit;
  };

  Engine::Ref<Engine::Animator> animator;
  HashType hashType = HashType::State;
  std::vector<std::shared_ptr<AnimationEvent>> EnterAnimationEvents;
  std::vector<std::shared_ptr<AnimationEvent>> ExitAnimationEvents;

  StateEventAnimator() = default;
  StateEventAnimator(const StateEventAnimator& other);
  void RemapReferences(const Engine::CloneMap& map) override;

  // Nothing happens for an empty name or one already registered.
  void RegisterStateCallback(const std::string& stateName, std::function<void()> enter, std::function<void()> exit);
  void Trigger(const std::string& name);
  // The registered state becomes current and its enter callback runs.
  void EnterState(int32_t hash);

  // The state-machine notices; the animator's state changes arrive here.
  void OnEnterState(const StateMachineInfo& info);
  void OnExitState(const StateMachineInfo& info);

  const StateCallbacks* currentState() const { return currentState_; }

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  void Initial();
  int32_t KeyOf(const Engine::AnimatorStateInfo& info) const;

  const StateCallbacks* currentState_ = nullptr;
  std::map<int32_t, StateCallbacks> registeredStates;
  Engine::Ref<Engine::Animator> listened_;
  System::Event<const Engine::AnimatorStateInfo&, int32_t>::Token enterToken_ = 0;
  System::Event<const Engine::AnimatorStateInfo&, int32_t>::Token exitToken_ = 0;
};

}  // namespace ActionBehaviour
