#pragma once
// The scene-component singleton of Harrowind::module::util: always kept across scene loads, found
// or created under a lock; once any component of T is destroyed, or the application quits, the
// accessor gives nothing for the rest of the run. The library offers it for components of any
// class T.
#include <mutex>
#include <string>

#include "foundation/core/TypeName.h"
#include "platform/engine/Component.h"
#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Runtime.h"

namespace Harrowind::module::util {

template <typename T>
class Singleton : public Engine::MonoBehaviour {
 public:
  static T* Instance() {
    EnsureResetHook();
    const std::string& name = Utilities::FullTypeName<T>();
    if (m_ShuttingDown) {
      Engine::Debug::LogWarning("[Singleton] Instance '" + name + "' already destroyed. Returning null.");
      return nullptr;
    }
    std::lock_guard guard(m_Lock);
    if (!m_Instance) {
      m_Instance = Engine::Object::FindObjectOfType<T>();
      if (!m_Instance) {
        auto* holder = Engine::GameObject::Create();
        m_Instance = holder->template AddComponent<T>();
        holder->name = name + " (Singleton)";
        Engine::Object::DontDestroyOnLoad(holder);
      }
    }
    return m_Instance.get();
  }

  // Destroys this component (not its object) at the end of the frame.
  void DestroySelf() { Engine::Object::Destroy(this); }

 protected:
  void Awake() override {
    EnsureResetHook();
    if (!m_Instance) m_Instance = dynamic_cast<T*>(this);
  }
  void OnApplicationQuit() override { m_ShuttingDown = true; }
  void OnDestroy() override { m_ShuttingDown = true; }

 private:
  static void EnsureResetHook() {
    static const bool registered = [] {
      Engine::Runtime::AddResetHandler([] {
        m_Instance.reset();
        m_ShuttingDown = false;
      });
      return true;
    }();
    (void)registered;
  }

  inline static bool m_ShuttingDown = false;
  inline static std::recursive_mutex m_Lock;
  inline static Engine::Ref<T> m_Instance;
};

}  // namespace Harrowind::module::util
