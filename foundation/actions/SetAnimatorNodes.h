#pragma once
// Nodes that set a parameter of an AnimatorController: they work in every state and always
// answer Success (without a controller, with no effect). The controller is looked up on the
// node's own object only when the node is executed with reset and none is set.
#include <cstdint>
#include <memory>
#include <string>

#include "foundation/actions/ActionNode.h"
#include "foundation/actions/AnimatorController.h"
#include "platform/engine/Cloneable.h"
#include "platform/engine/Ref.h"

namespace ActionBehaviour {

class SetAnimatorBase : public ActionNode {
 public:
  Engine::Ref<AnimatorController> animatorController;
  AnimatorController* controller() const { return animatorController.get(); }
  void RemapReferences(const Engine::CloneMap& map) override { map.Remap(animatorController); }

 protected:
  SetAnimatorBase() = default;
  void OnReset() override {
    if (!animatorController) animatorController = GetComponent<AnimatorController>();
  }
  ActionState OnUpdate() override {
    if (AnimatorController* c = controller()) Apply(*c);
    return ActionState::Success;
  }
  virtual void Apply(AnimatorController& c) = 0;
};

class SetAnimatorSetBool : public Engine::Cloneable<SetAnimatorSetBool, SetAnimatorBase> {
 public:

  std::string eventName;
  bool value = false;

 protected:
  void Apply(AnimatorController& c) override { c.SetBool(eventName, value); }
};

class SetAnimatorSetFloat : public Engine::Cloneable<SetAnimatorSetFloat, SetAnimatorBase> {
 public:

  std::string eventName;
  float value = 0.0f;

 protected:
  void Apply(AnimatorController& c) override { c.SetFloat(eventName, value); }
};

class SetAnimatorSetInt : public Engine::Cloneable<SetAnimatorSetInt, SetAnimatorBase> {
 public:

  std::string eventName;
  int32_t value = 0;

 protected:
  void Apply(AnimatorController& c) override { c.SetInt(eventName, value); }
};

class SetAnimatorTrigger : public Engine::Cloneable<SetAnimatorTrigger, SetAnimatorBase> {
 public:

  std::string eventName;

 protected:
  void Apply(AnimatorController& c) override { c.SetTrigger(eventName); }
};

}  // namespace ActionBehaviour
