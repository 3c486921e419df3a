/*
 * Forwards the engine's callbacks for an animator state to events that other code can subscribe
 * to. Each override hands its own event to Raise, which packs the arguments into one
 * StateMachineInfo and invokes the subscribers.
 */
#pragma once
// A behaviour placed on animator states that reports their entry, update and exit with the
// animator, the state's information and the layer.
#include <cstdint>

#include "platform/engine/anim/Animator.h"
#include "platform/engine/anim/AnimatorStateInfo.h"
#include "platform/engine/anim/StateMachineBehaviour.h"
#include "platform/system/Event.h"

namespace ActionBehaviour {

class StateMachineInfo {
 public:
  // Not owned: a kept copy of the info can use this pointer only while the animator lives.
  Engine::Animator* animator = nullptr;
  Engine::AnimatorStateInfo stateInfo;
  int32_t layer = 0;
};

class StateMachineHandler : public Engine::StateMachineBehaviour {
 public:
  System::Event<const StateMachineInfo&> OnEnterState;
  System::Event<const StateMachineInfo&> OnExitState;
  System::Event<const StateMachineInfo&> OnUpdateState;

  void OnStateEnter(Engine::Animator& animator, const Engine::AnimatorStateInfo& stateInfo, int32_t layerIndex) override {
    Raise(OnEnterState, animator, stateInfo, layerIndex);
  }
  void OnStateUpdate(Engine::Animator& animator, const Engine::AnimatorStateInfo& stateInfo, int32_t layerIndex) override {
    Raise(OnUpdateState, animator, stateInfo, layerIndex);
  }
  void OnStateExit(Engine::Animator& animator, const Engine::AnimatorStateInfo& stateInfo, int32_t layerIndex) override {
    Raise(OnExitState, animator, stateInfo, layerIndex);
  }

 private:
  static void Raise(const System::Event<const StateMachineInfo&>& event, Engine::Animator& animator,
                    const Engine::AnimatorStateInfo& stateInfo, int32_t layerIndex) {
    // Without subscribers the state information is not even copied.
    if (event.Empty()) return;
    // The info is a temporary that ends with this statement, so a subscriber that needs it later
    // has to copy it.
    event.Invoke(StateMachineInfo{&animator, stateInfo, layerIndex});
  }
};

}  // namespace ActionBehaviour
