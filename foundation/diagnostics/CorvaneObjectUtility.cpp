/*
 * Clones objects and places them under a parent. Instantiate and the two forwarding overloads of
 * SetParent check for null and hand the transform to the Transform overload, which does the
 * placing.
 */
#include "foundation/diagnostics/CorvaneObjectUtility.h"

namespace Harrowind::Core {

Engine::GameObject* CorvaneObjectUtility::Instantiate(const Engine::GameObject* go, Engine::Transform* parent,
                                                      Optional localPosition, Optional localRotation,
                                                      Optional localScale) {
  if (go == nullptr) return nullptr;
  Engine::GameObject* clone = Engine::Object::Instantiate(go);
  if (clone != nullptr && parent != nullptr) SetParent(clone->transform(), parent, localPosition, localRotation, localScale);
  return clone;
}

// A value left out resets the child rather than keeping what it had: with only position (2, 3, 0)
// given, rotation becomes 0 and scale (1, 1, 1). Of a rotation (10, 20, 30) only the 30 is used.
void CorvaneObjectUtility::SetParent(Engine::Transform* child, Engine::Transform* parent, Optional localPosition,
                                     Optional localRotation, Optional localScale) {
  if (child == nullptr) return;
  // Comes first, as the local values below are relative to the parent.
  child->SetParent(parent, false);
  child->SetLocalPosition(localPosition.value_or(DEFAULT_POSITION));
  // The game turns about z only.
  child->SetRotation(localRotation.value_or(DEFAULT_ROTATION).z);
  child->SetLocalScale(localScale.value_or(DEFAULT_SCALE));
}

void CorvaneObjectUtility::SetParent(Engine::GameObject* go, Engine::Transform* parent, Optional localPosition,
                                     Optional localRotation, Optional localScale) {
  if (go != nullptr) SetParent(go->transform(), parent, localPosition, localRotation, localScale);
}

void CorvaneObjectUtility::SetParent(Engine::Component* component, Engine::Transform* parent, Optional localPosition,
                                     Optional localRotation, Optional localScale) {
  if (component != nullptr) SetParent(component->transform(), parent, localPosition, localRotation, localScale);
}

}  // namespace Harrowind::Core
