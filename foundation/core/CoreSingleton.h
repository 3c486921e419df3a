/*
 * Each T has its own held reference, quit flag and initialised flag. Instance and Awake can both
 * adopt an object and run Init, so whichever comes first does the work and the other finds it
 * done. The statics outlive a single runtime, so both first make sure that a reset handler is
 * registered to clear them.
 */
#pragma once
// The scene-component singleton of Harrowind::Core (the connectivity tester derives from it): the
// accessor finds or creates the instance and runs Init once, a duplicate destroys its own object
// while waking, and after the application's quit step the accessor gives nothing.
#include <string>

#include "foundation/core/TypeName.h"
#include "platform/engine/Component.h"
#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Runtime.h"

namespace Harrowind::Core {

template <typename T>
class Singleton : public Engine::MonoBehaviour {
 public:
  static T* Instance() {
    EnsureResetHook();
    if (!_Instance) {
      const std::string& name = Utilities::FullTypeName<T>();
      if (_Quitting) {
        Engine::Debug::LogWarning("[Singleton] Instance '" + name +
                                  "' already destroyed on application quit. Won't create again - returning null.");
        return nullptr;
      }
      _Instance = Engine::Object::FindObjectOfType<T>();
      if (!_Instance) {
        auto* holder = Engine::GameObject::Create(name + " (Singleton)");
        T* created = holder->template AddComponent<T>();
        // If the component woke inside AddComponent, Awake has already stored this same pointer.
        _Instance = created;
        Engine::Debug::Log("[Singleton] An instance of " + name + " is needed in the scene, so '" + holder->name +
                           " (GameObject)' was created.");
      }
    }
    if (!_Initialized && _Instance) _Instance->Init();
    return _Instance.get();
  }

  static bool Quitting() { return _Quitting; }
  static bool Initialized() { return _Initialized; }

  // An override must call this version: the flag set here is what keeps the next access from
  // running Init again.
  virtual void Init() {
    if (!_Quitting) _Initialized = true;
  }

 protected:
  void Awake() override {
    EnsureResetHook();
    T* self = static_cast<T*>(this);
    if (!_Instance) {
      _Instance = self;
    } else if (_Instance.get() != self) {
      Engine::Object::Destroy(gameObject());
      // Leaves before Init, so a duplicate never touches the state of the held instance.
      return;
    }
    if (!_Initialized) _Instance->Init();
  }

  void OnDestroy() override {
    // The check matters because a duplicate is destroyed too, and must not make the live instance
    // initialise a second time.
    if (_Instance.get() == static_cast<T*>(this)) _Initialized = false;
  }

  void OnApplicationQuit() override {
    _Quitting = true;
    _Initialized = false;
  }

 private:
  static void EnsureResetHook() {
    // A static local is initialised once, so each T adds one handler however often this is called.
    static const bool registered = [] {
      Engine::Runtime::AddResetHandler([] {
        _Instance.reset();
        _Quitting = false;
        _Initialized = false;
      });
      return true;
    }();
    (void)registered;
  }

  // Reads as false once its object is destroyed, which lets the accessor notice and look for
  // another.
  inline static Engine::Ref<T> _Instance;
  inline static bool _Quitting = false;
  inline static bool _Initialized = false;
};

}  // namespace Harrowind::Core
