#pragma once
// Moves `targetObject` under the scene object named `targetLable` (keeping its world placement,
// then at the new parent's origin); the effect canvas uses it to aim animation ends.
#include <memory>
#include <string>

#include "platform/engine/Cloneable.h"
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"

class SetAnimationEndTarget : public Engine::Cloneable<SetAnimationEndTarget, Engine::MonoBehaviour> {
 public:
  std::string targetLable;
  Engine::Ref<Engine::GameObject> targetObject;


  // Nothing when the label is empty or names no object.
  void Init();
};
