#pragma once
// Code attached to an animator state: told when the state is entered, each frame while it plays,
// and when it is left. Attach in code with Animator::AddStateBehaviour, or in controller data by
// type name ("behaviours": [{"type": "Name", ...}]) for types registered with RegisterType; the
// factory receives the entry's JSON.
#include <functional>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "platform/engine/anim/AnimatorStateInfo.h"

namespace Engine {

class Animator;

class StateMachineBehaviour {
 public:
  virtual ~StateMachineBehaviour() = default;

  virtual void OnStateEnter(Animator& animator, const AnimatorStateInfo& stateInfo, int32_t layerIndex) {
    (void)animator, (void)stateInfo, (void)layerIndex;
  }
  virtual void OnStateUpdate(Animator& animator, const AnimatorStateInfo& stateInfo, int32_t layerIndex) {
    (void)animator, (void)stateInfo, (void)layerIndex;
  }
  virtual void OnStateExit(Animator& animator, const AnimatorStateInfo& stateInfo, int32_t layerIndex) {
    (void)animator, (void)stateInfo, (void)layerIndex;
  }

  using Factory = std::function<std::unique_ptr<StateMachineBehaviour>(const nlohmann::json& settings)>;
  static void RegisterType(const std::string& typeName, Factory factory);
  // Null for a type nobody registered.
  static std::unique_ptr<StateMachineBehaviour> Create(const std::string& typeName, const nlohmann::json& settings);
};

}  // namespace Engine
