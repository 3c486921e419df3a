#pragma once
// Cloning of object templates and re-parenting with optional local position, rotation and scale:
// what is not given falls back to the origin, no rotation and unit scale. The rotation given is
// the child's world rotation.
#include <optional>

#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/engine/Vector3.h"

namespace Harrowind::Core {

class CorvaneObjectUtility {
 public:
  static constexpr Engine::Vector3 DEFAULT_POSITION{0.0f, 0.0f, 0.0f};
  static constexpr Engine::Vector3 DEFAULT_ROTATION{0.0f, 0.0f, 0.0f};  // Euler degrees: identity
  static constexpr Engine::Vector3 DEFAULT_SCALE{1.0f, 1.0f, 1.0f};

  using Optional = std::optional<Engine::Vector3>;

  // Without a parent the optional values are not applied.
  static Engine::GameObject* Instantiate(const Engine::GameObject* go, Engine::Transform* parent = nullptr,
                                         Optional localPosition = {}, Optional localRotation = {},
                                         Optional localScale = {});
  template <typename T>
    requires std::derived_from<T, Engine::Component>
  static T* Instantiate(const T* original, Engine::Transform* parent = nullptr, Optional localPosition = {},
                        Optional localRotation = {}, Optional localScale = {}) {
    if (original == nullptr) return nullptr;
    T* clone = Engine::Object::Instantiate(original);
    if (clone != nullptr && parent != nullptr) SetParent(clone->transform(), parent, localPosition, localRotation, localScale);
    return clone;
  }

  static void SetParent(Engine::Transform* child, Engine::Transform* parent, Optional localPosition = {},
                        Optional localRotation = {}, Optional localScale = {});
  static void SetParent(Engine::GameObject* go, Engine::Transform* parent, Optional localPosition = {},
                        Optional localRotation = {}, Optional localScale = {});
  static void SetParent(Engine::Component* component, Engine::Transform* parent, Optional localPosition = {},
                        Optional localRotation = {}, Optional localScale = {});
};

}  // namespace Harrowind::Core
