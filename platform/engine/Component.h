#pragma once
// The base of every component: owned by its game object, it receives the engine's callbacks and
// runs routines and scheduled calls. Derive from it (MonoBehaviour is the same class) and override
// the callbacks you need:
//   Awake      when added to an active object, or when its object first becomes active
//   OnEnable   after Awake, and whenever it is enabled again on an active object
//   Start      once, before its first Update (a component added during a frame starts and
//              updates from the next frame)
//   Update, LateUpdate     each frame while enabled on an active object
//   OnDisable, OnDestroy   when disabled or deactivated, and when its destroy takes effect
//   OnApplicationPause(bool), OnApplicationFocus(bool), OnApplicationQuit   to every live component
// UpdateOrder() sets the order among components (lower runs first; ties run in enabling order).
// Components that can be copied by Instantiate(object) override Clone (usually
// `return std::make_unique<Foo>(*this);`); copying the base copies none of the engine's state.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/CloneMap.h"
#include "platform/engine/Object.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"

namespace Engine {

// Identifies one scheduled call for CancelInvoke; id 0 cancels nothing.
struct InvokeHandle {
  uint64_t id = 0;
  explicit operator bool() const { return id != 0; }
  bool operator==(const InvokeHandle&) const = default;
};

class Component : public Object {
 public:
  ~Component() override;

  GameObject* gameObject() const { return gameObject_; }
  Transform* transform() const;
  const std::string& name() const;
  const std::string& tag() const;
  bool CompareTag(const std::string& tag) const;

  bool enabled() const { return enabled_; }
  // Calls OnEnable / OnDisable when the object is active; disabling stops this component's
  // routines and scheduled calls.
  void SetEnabled(bool value);
  bool isActiveAndEnabled() const;

  template <typename T>
  T* GetComponent() const;
  template <typename T>
  std::vector<T*> GetComponents() const;
  template <typename T>
  T* GetComponentInChildren(bool includeInactive = false) const;
  template <typename T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
  template <typename T>
  T* GetComponentInParent() const;

  // Runs the routine's first step now. On a component that is disabled or on an inactive object
  // the routine is not started (an error is logged) and the handle is empty.
  RoutineHandle StartRoutine(Routine routine);
  void StopRoutine(RoutineHandle routine);
  void StopAllRoutines();

  // Calls `call` once after `delay` seconds of game time (in the routine phase of that frame).
  InvokeHandle Invoke(std::function<void()> call, float delay);
  // Calls `call` after `delay`, then every `rate` seconds of game time, on a fixed schedule (a frame
  // longer than the rate makes several calls in it). A rate of 0 or less calls once per frame.
  InvokeHandle InvokeRepeating(std::function<void()> call, float delay, float rate);
  // As InvokeRepeating, for calls that matter only at times the owner reports itself (a
  // FrameDeadlines source): a clock that skips frames is not held to each call, the frame that
  // passes them makes them up.
  InvokeHandle InvokeTicks(std::function<void()> call, float delay, float rate);
  void CancelInvoke();
  void CancelInvoke(InvokeHandle call);
  bool IsInvoking() const;
  bool IsInvoking(InvokeHandle call) const;

  // What the component's class takes part in (ComponentRoles.h).
  uint16_t roles() const { return roles_; }

  // Lower runs first in Update and LateUpdate; read when the component is enabled.
  virtual int UpdateOrder() const { return 0; }

  // A copy of this component for Instantiate(object); the default throws
  // System::InvalidOperationException naming the class.
  virtual std::unique_ptr<Component> Clone() const;
  // Called on each copy once the whole tree is copied.
  virtual void RemapReferences(const CloneMap& map);

 protected:
  Component();
  Component(const Component& other);

  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  // A class that does not override these is left out of the per-frame loops.
  virtual void Update();
  virtual void LateUpdate();
  virtual void OnDisable() {}
  virtual void OnDestroy() {}
  virtual void OnApplicationPause(bool paused);
  virtual void OnApplicationFocus(bool focused);
  virtual void OnApplicationQuit() {}
  virtual void OnTransformParentChanged() {}
  virtual void OnTransformChildrenChanged() {}

 private:
  friend class Detail::World;
  friend class GameObject;
  friend class Transform;

  GameObject* gameObject_ = nullptr;
  bool enabled_ = true;
  bool awoken_ = false;
  bool started_ = false;
  bool enabledCalled_ = false;  // OnEnable ran and OnDisable has not
  bool destroying_ = false;
  bool noUpdate_ = false;
  bool noLateUpdate_ = false;
  bool startQueued_ = false;
  uint16_t roles_ = 0;
  int32_t updateIndex_ = -1;
  int32_t pendingIndex_ = -1;
  uint64_t enableSeq_ = 0;
  int32_t updateOrder_ = 0;
  int32_t routineCount_ = 0;
  int32_t invokeCount_ = 0;
};

using MonoBehaviour = Component;

}  // namespace Engine

#include "platform/engine/GameObject.h"
