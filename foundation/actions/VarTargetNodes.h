#pragma once
// Node bases whose target is given directly or through a variable: ActionNodeVarTarget acts on
// one scene object, FloatVarNodeAction on one decimal number. The setters always store the
// direct value, and the variable too when one is set.
#include <memory>
#include "foundation/actions/ActionNode.h"
#include "foundation/actions/Vars.h"
#include "platform/engine/Cloneable.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"

namespace ActionBehaviour {

class ActionNodeVarTarget : public Engine::Cloneable<ActionNodeVarTarget, ActionNode> {
 public:

  bool useObjectVar = false;
  Engine::Ref<Engine::GameObject> targetObject;
  Engine::Ref<GameObjectVar> gameObjectVar;
  void RemapReferences(const Engine::CloneMap& map) override {
    map.Remap(targetObject, gameObjectVar);
  }

  // The variable's object when useObjectVar is set (null without a variable), else targetObject.
  Engine::GameObject* target() const;
  void SetTargetObject(Engine::GameObject* value);
};

class FloatVarNodeAction : public ActionNode {
 public:
  bool useVar = false;
  float floatValue = 0.0f;
  Engine::Ref<FloatVar> floatVar;
  void RemapReferences(const Engine::CloneMap& map) override { map.Remap(floatVar); }

  // The variable's value when useVar is set (0 without a variable), else floatValue.
  float target() const;
  void SetValue(float value);

 protected:
  FloatVarNodeAction() = default;
};

}  // namespace ActionBehaviour
