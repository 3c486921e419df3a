#pragma once
// A game object: a name, tag, layer and active flag, one Transform (or a subclass such as
// RectTransform) and its components. Objects are owned by the engine (their scene, or the
// kept-across-scenes scene); create them with GameObject::Create or Instantiate and hold them
// across frames as Ref<GameObject>.
#include <concepts>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <utility>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/ComponentRoles.h"
#include "platform/engine/Object.h"
#include "platform/engine/Scene.h"

namespace Engine {

class GameObject final : public Object {
 public:
  // A new active object with a plain Transform, under `parent` or at the root of the scene being
  // built (during a scene or template builder) or else of the active scene.
  static GameObject* Create(std::string name = "New Game Object", Transform* parent = nullptr);

  std::string name;
  std::string tag = "Untagged";
  int32_t layer = 0;

  bool CompareTag(const std::string& t) const { return tag == t; }
  bool activeSelf() const { return activeSelf_; }
  bool activeInHierarchy() const { return hierarchyKnown_ ? hierarchyActive_ : WorkOutActiveInHierarchy(); }
  // Activating runs Awake (first time) and OnEnable on the components below that become active;
  // deactivating runs OnDisable and stops their routines and scheduled calls.
  void SetActive(bool value);

  Transform* transform() const { return transform_; }
  // The scene this object belongs to (its root's scene).
  Scene scene() const;

  // Adds a component and, on an active object, runs its Awake and OnEnable before returning
  // (inside a scene or template builder: once the builder returns). Adding a Transform subclass
  // replaces the object's Transform, keeping its place, children and local values.
  template <typename T, typename... Args>
    requires std::derived_from<T, Component>
  T* AddComponent(Args&&... args) {
    auto component = std::make_unique<T>(std::forward<Args>(args)...);
    T* raw = component.get();
    Component* base = raw;
    // A class that keeps the base's empty Update / LateUpdate is left out of that loop.
    base->noUpdate_ = KeepsBaseUpdate<T>();
    base->noLateUpdate_ = KeepsBaseLateUpdate<T>();
    base->roles_ = RolesOfClass<T>();
    Attach(std::move(component));
    return raw;
  }

  // The first component of class T (Transform first, then in the order added), or null.
  template <typename T>
  T* GetComponent() const {
    if constexpr (RoleOfBaseClass<T>() != 0) {
      if ((roles_ & RoleOfBaseClass<T>()) == 0) return nullptr;
    }
    for (const auto& c : components_) {
      if (c->destroying_) continue;
      if (auto* t = As<T>(c.get())) return t;
    }
    return nullptr;
  }
  template <typename T>
  bool TryGetComponent(T*& out) const {
    out = GetComponent<T>();
    return out != nullptr;
  }
  template <typename T>
  std::vector<T*> GetComponents() const {
    std::vector<T*> found;
    if constexpr (RoleOfBaseClass<T>() != 0) {
      if ((roles_ & RoleOfBaseClass<T>()) == 0) return found;
    }
    for (const auto& c : components_) {
      if (c->destroying_) continue;
      if (auto* t = As<T>(c.get())) found.push_back(t);
    }
    return found;
  }
  // Depth first, this object included; inactive objects are skipped unless includeInactive.
  template <typename T>
  T* GetComponentInChildren(bool includeInactive = false) const {
    T* found = nullptr;
    VisitTree(includeInactive, [](Component* c, void* ctx) {
      if (auto* t = As<T>(c)) {
        *static_cast<T**>(ctx) = t;
        return true;
      }
      return false;
    }, &found);
    return found;
  }
  template <typename T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
    std::vector<T*> found;
    VisitTree(includeInactive, [](Component* c, void* ctx) {
      if (auto* t = As<T>(c)) static_cast<std::vector<T*>*>(ctx)->push_back(t);
      return false;
    }, &found);
    return found;
  }
  // This object first, then its parents; only active objects, as in the engine.
  template <typename T>
  T* GetComponentInParent() const {
    for (const GameObject* o = this; o != nullptr; o = o->ParentObject()) {
      if (!o->activeInHierarchy()) continue;
      if (T* t = o->GetComponent<T>()) return t;
    }
    return nullptr;
  }

  // Whether a live component here has any of the roles (ComponentRoles.h).
  bool HasRole(uint16_t roles) const { return (roles_ & roles) != 0; }

  // The live components in order (Transform first).
  std::vector<Component*> components() const;
  // Calls visit(Component*) on each live component in order, without copying the list; one added
  // meanwhile is visited too.
  template <typename F>
  void ForEachComponent(F&& visit) const {
    for (size_t i = 0; i < components_.size(); ++i) {
      Component* c = components_[i].get();
      if (!c->destroying_) visit(c);
    }
  }

  // An active object by name, or by path "Root/Child/Leaf" from a root; null when none.
  static GameObject* Find(std::string_view nameOrPath);
  static GameObject* FindWithTag(std::string_view tag);
  static std::vector<GameObject*> FindGameObjectsWithTag(std::string_view tag);

  // Engine use: objects are created through Create.
  struct Key {
   private:
    friend class Detail::World;
    Key() = default;
  };
  GameObject(Key, std::string name);
  ~GameObject() override;

 private:
  friend class Detail::World;
  friend class Transform;
  friend class Component;

  void Attach(std::unique_ptr<Component> component);
  // The component as a T, or null. A class with a role of its own is known by the bit; a final
  // class by its type alone, which is cheaper than a cast through a many-based class.
  template <typename T>
  static T* As(Component* c) {
    if constexpr (RoleOfBaseClass<T>() != 0) {
      return (c->roles_ & RoleOfBaseClass<T>()) != 0 ? static_cast<T*>(c) : nullptr;
    } else if constexpr (std::is_final_v<T> && requires(Component* p) { static_cast<T*>(p); }) {
      return typeid(*c) == typeid(T) ? static_cast<T*>(c) : nullptr;
    } else {
      return dynamic_cast<T*>(c);
    }
  }
  // True only when T certainly has the base's step (an override that cannot be named here counts
  // as an override).
  template <typename T>
  static constexpr bool KeepsBaseUpdate() {
    if constexpr (requires { &T::Update; }) {
      return std::is_same_v<decltype(&T::Update), void (Component::*)()>;
    } else {
      return false;
    }
  }
  template <typename T>
  static constexpr bool KeepsBaseLateUpdate() {
    if constexpr (requires { &T::LateUpdate; }) {
      return std::is_same_v<decltype(&T::LateUpdate), void (Component::*)()>;
    } else {
      return false;
    }
  }
  GameObject* ParentObject() const;
  void VisitTree(bool includeInactive, Detail::ComponentVisitor visit, void* context) const;
  // activeInHierarchy is asked every frame by most objects and changes only with an active flag or
  // a parent: it is remembered until this object or one above it changes either. A known object
  // has known parents, so marking stops at the first object already unknown.
  bool WorkOutActiveInHierarchy() const;
  void ForgetActiveInHierarchy();
  void SetActiveFlag(bool value) {
    activeSelf_ = value;
    ForgetActiveInHierarchy();
  }

  // The union of the live components' roles.
  void RefreshRoles();

  bool activeSelf_ = true;
  uint16_t roles_ = 0;
  mutable bool hierarchyKnown_ = false;
  mutable bool hierarchyActive_ = false;
  bool destroying_ = false;
  bool awakePending_ = false;
  Transform* transform_ = nullptr;
  std::vector<std::unique_ptr<Component>> components_;
  int32_t sceneHandle_ = 0;      // meaningful on roots
  int32_t registryIndex_ = -1;
};

template <typename T>
T* Component::GetComponent() const {
  return gameObject_ ? gameObject_->GetComponent<T>() : nullptr;
}
template <typename T>
std::vector<T*> Component::GetComponents() const {
  return gameObject_ ? gameObject_->GetComponents<T>() : std::vector<T*>{};
}
template <typename T>
T* Component::GetComponentInChildren(bool includeInactive) const {
  return gameObject_ ? gameObject_->GetComponentInChildren<T>(includeInactive) : nullptr;
}
template <typename T>
std::vector<T*> Component::GetComponentsInChildren(bool includeInactive) const {
  return gameObject_ ? gameObject_->GetComponentsInChildren<T>(includeInactive) : std::vector<T*>{};
}
template <typename T>
T* Component::GetComponentInParent() const {
  return gameObject_ ? gameObject_->GetComponentInParent<T>() : nullptr;
}

}  // namespace Engine

#include "platform/engine/Transform.h"
