/*
 * Reparents one object under another found by name, then zeroes its local position, which replaces
 * the world placement SetParent kept.
 */
#include "foundation/actions/SetAnimationEndTarget.h"

#include "platform/engine/Transform.h"

void SetAnimationEndTarget::Init() {
  if (targetLable.empty() || !targetObject) return;
  Engine::GameObject* target = Engine::GameObject::Find(targetLable);
  if (target == nullptr) return;
  targetObject->transform()->SetParent(target->transform(), true);
  targetObject->transform()->SetLocalPosition(Engine::Vector3::zero());
}
