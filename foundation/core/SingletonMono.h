#pragma once
// The base of the scene-component singletons (the session hub, the timer, the popup manager ...).
// T derives from SingletonMono<T>; each T has its own instance and lock.
//
// The first component of T that wakes becomes Instance; a later one disables itself and stays in
// its scene. SafeInstance finds or creates the instance on demand (on a new object named after the
// class, "Harrowind.Utilities.Timer"), except while the application quits: from the quit step on
// it gives nothing. m_SingletonType (set in the scene or by Initialize) keeps the object across
// scene loads. A derived Awake / OnDestroy / OnApplicationQuit calls the base's first; the base
// never stops the derived step, so a derived class that must do nothing as a duplicate tests
// `Instance() != this` itself.
#include <functional>
#include <memory>
#include <mutex>

#include "foundation/core/SingletonType.h"
#include "foundation/core/TypeName.h"
#include "platform/engine/Component.h"
#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Runtime.h"

namespace Harrowind::Utilities {

template <typename T>
class SingletonMono : public Engine::MonoBehaviour {
 public:
  SingletonType m_SingletonType = SingletonType::DestroyOnLoad;
  std::function<void()> OnDestroyListener;
  std::function<void()> OnInstantiateListener;

  // The registered instance, or null (also once its object is destroyed).
  static T* Instance() { return instance_.get(); }
  // Replaces the instance without any test.
  static void SetInstance(T* value) { instance_ = value; }

  // The instance, created when there is none; null from the application's quit step on.
  static T* SafeInstance() {
    EnsureResetHook();
    if (!_lock) return Instance();
    std::lock_guard guard(*_lock);
    if (!Instance()) return Instantiate();
    return Instance();
  }

  // Registers an active T found in the loaded scenes, or creates one on a new object.
  static T* Instantiate() {
    EnsureResetHook();
    T* found = Engine::Object::FindObjectOfType<T>();
    instance_ = found;
    if (!found) {
      auto* holder = Engine::GameObject::Create(FullTypeName<T>());
      T* created = holder->template AddComponent<T>();
      // Inside a scene builder the new component wakes only once the builder returns.
      if (!Instance() && created) instance_ = created;
      if (!Instance()) Engine::Debug::LogError("FATAL! Cannot create an instance of " + FullTypeName<T>() + ".");
    } else {
      Engine::Debug::LogError("Aleady Instance of " + FullTypeName<T>() + " exists in the scene.");
    }
    return Instance();
  }

  // Makes sure an instance exists; DontDestroyOnLoad keeps this component's object across loads.
  virtual void Initialize(SingletonType type) {
    if (!Instance()) instance_ = Instantiate();
    if (type == SingletonType::DontDestroyOnLoad) {
      m_SingletonType = SingletonType::DontDestroyOnLoad;
      Engine::Object::DontDestroyOnLoad(gameObject());
    }
  }

  static void SelfDestroy() {
    T* current = Instance();
    if (!current) return;
    if (current->OnDestroyListener) {
      auto listener = std::move(current->OnDestroyListener);
      current->OnDestroyListener = nullptr;
      listener();
    }
    Engine::Object::Destroy(current->gameObject());
    instance_.reset();
  }

  // False once the application's quit step has run.
  static bool IsRunning() { return _lock != nullptr; }

 protected:
  void Awake() override {
    EnsureResetHook();
    T* self = static_cast<T*>(this);
    if (Instance() && Instance() != self) {
      SetEnabled(false);
      return;
    }
    instance_ = self;
    if (m_SingletonType == SingletonType::DontDestroyOnLoad) Engine::Object::DontDestroyOnLoad(gameObject());
    if (OnInstantiateListener) OnInstantiateListener();
  }

  void OnApplicationQuit() override {
    instance_.reset();
    _lock.reset();
  }

  void OnDestroy() override {
    if (!_lock) return;
    if (OnDestroyListener) {
      auto listener = std::move(OnDestroyListener);
      OnDestroyListener = nullptr;
      listener();
    }
    if (instance_.get() == static_cast<T*>(this)) instance_.reset();
  }

 private:
  // Each run starts with no instance and its lock in place.
  static void EnsureResetHook() {
    static const bool registered = [] {
      Engine::Runtime::AddResetHandler([] {
        instance_.reset();
        _lock = std::make_unique<std::recursive_mutex>();
      });
      return true;
    }();
    (void)registered;
  }

  inline static Engine::Ref<T> instance_;
  inline static std::unique_ptr<std::recursive_mutex> _lock = std::make_unique<std::recursive_mutex>();
};

}  // namespace Harrowind::Utilities
