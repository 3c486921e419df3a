#pragma once
// The base of everything that lives in a scene (game objects and their components): it carries the
// life anchor that Ref<T> reads, and the engine's object-wide operations (Destroy, Instantiate,
// DontDestroyOnLoad, FindObjectOfType), reachable unqualified from inside any component.
//
// Destroy takes effect at the end of the frame (after the end-of-frame routines); until then the
// object still reads present. DestroyImmediate takes effect at once. Once a destroy has taken
// effect every Ref to the object, to its children and to their components reads absent.
#include <concepts>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace Engine {

class Component;
class GameObject;
class Transform;
struct Template;

namespace Detail {
class World;

// How many anchors have died in the run so far: a holder of many references to objects that
// rarely die (parked tweens) looks at them again only when this moved.
inline uint64_t anchorDeaths = 0;

// The shared life flag of one object. Main thread only: the counts are not atomic.
struct Anchor {
  uint32_t refs = 1;
  bool alive = true;
  void Kill() {
    if (!alive) return;
    alive = false;
    ++anchorDeaths;
  }
  void Retain() { ++refs; }
  void Release() {
    if (--refs == 0) delete this;
  }
};

// Holds one count on an anchor.
class AnchorPtr {
 public:
  AnchorPtr() = default;
  explicit AnchorPtr(Anchor* adopted) : anchor_(adopted) {}
  AnchorPtr(const AnchorPtr& o) : anchor_(o.anchor_) {
    if (anchor_) anchor_->Retain();
  }
  AnchorPtr(AnchorPtr&& o) noexcept : anchor_(o.anchor_) { o.anchor_ = nullptr; }
  AnchorPtr& operator=(AnchorPtr o) noexcept {
    std::swap(anchor_, o.anchor_);
    return *this;
  }
  ~AnchorPtr() {
    if (anchor_) anchor_->Release();
  }
  bool alive() const { return anchor_ != nullptr && anchor_->alive; }
  Anchor* get() const { return anchor_; }

 private:
  Anchor* anchor_ = nullptr;
};

// Walks live components (of active objects unless includeInactive) until visit returns true.
using ComponentVisitor = bool (*)(Component*, void* context);
void VisitComponents(bool includeInactive, ComponentVisitor visit, void* context);
}  // namespace Detail

class Object {
 public:
  virtual ~Object();

  // True until a destroy of this object has taken effect.
  bool IsAlive() const { return anchor_.alive(); }
  // Unique for the run.
  int32_t GetInstanceID() const { return instanceId_; }
  // Runs once when a destroy of this object takes effect (after OnDestroy). The broker ties
  // subscriptions to their owners through it.
  void AddDestroyCallback(std::function<void()> callback);

  // Takes effect at the end of the frame, or `delay` seconds of game time later. A component's
  // Transform cannot be destroyed on its own (logged). Null is ignored.
  static void Destroy(Object* target, float delay = 0.0f);
  static void DestroyImmediate(Object* target);
  // Moves the root of the target's object into the kept-across-scenes scene.
  static void DontDestroyOnLoad(Object* target);

  // A live copy of `original` and its children, built through each component's Clone and named
  // "<name>(Clone)"; placed under `parent` or, without one, in the active scene. Throws
  // System::InvalidOperationException when a component cannot be copied (nothing is left behind).
  static GameObject* Instantiate(const GameObject* original, Transform* parent = nullptr);
  // Copies the component's whole object and returns the copy's matching component.
  template <typename T>
    requires std::derived_from<T, Component>
  static T* Instantiate(const T* original, Transform* parent = nullptr);
  // Builds a fresh copy from a registered template (see Templates). Throws
  // System::ArgumentException for an unknown name.
  static GameObject* Instantiate(const std::string& templateName, Transform* parent = nullptr);
  static GameObject* Instantiate(const char* templateName, Transform* parent = nullptr) {
    return Instantiate(std::string(templateName), parent);
  }
  static GameObject* Instantiate(const Template& objectTemplate, Transform* parent = nullptr);

  // The first live component of class T on an active object (in creation order), or null.
  template <typename T>
  static T* FindObjectOfType(bool includeInactive = false) {
    T* found = nullptr;
    Detail::VisitComponents(
        includeInactive,
        [](Component* c, void* ctx) {
          if (auto* t = dynamic_cast<T*>(c)) {
            *static_cast<T**>(ctx) = t;
            return true;
          }
          return false;
        },
        &found);
    return found;
  }
  template <typename T>
  static std::vector<T*> FindObjectsOfType(bool includeInactive = false) {
    std::vector<T*> found;
    Detail::VisitComponents(
        includeInactive,
        [](Component* c, void* ctx) {
          if (auto* t = dynamic_cast<T*>(c)) static_cast<std::vector<T*>*>(ctx)->push_back(t);
          return false;
        },
        &found);
    return found;
  }

 protected:
  Object();
  // A copy is a new object with a life of its own.
  Object(const Object&);
  Object& operator=(const Object&) = delete;

 private:
  friend class Detail::World;
  template <typename T>
  friend class Ref;
  static GameObject* ObjectOf(const Component* component);
  static Component* MatchingComponent(const Component* original, GameObject* copy);

  Detail::AnchorPtr anchor_;
  int32_t instanceId_;
  std::vector<std::function<void()>> destroyCallbacks_;
};

template <typename T>
  requires std::derived_from<T, Component>
T* Object::Instantiate(const T* original, Transform* parent) {
  if (original == nullptr) return nullptr;
  GameObject* copy = Instantiate(ObjectOf(original), parent);
  return static_cast<T*>(MatchingComponent(original, copy));
}

}  // namespace Engine
