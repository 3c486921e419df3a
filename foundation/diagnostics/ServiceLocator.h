#pragma once
// A process-wide registry of service objects, each under the id its class declares:
//
//   class AudioService : public Engine::MonoBehaviour {
//    public:
//     static constexpr Harrowind::Core::ServiceAttribute Service{"audio"};
//   };
//   ServiceLocator::Bind(audio);  ...  ServiceLocator::Get<AudioService>();
//
// A class without its own declaration has its base's id, as an inherited attribute would; a
// class with none has the empty id, under which nothing can be bound. Binding errors and lookup
// misses are logged, never raised. The registry outlives scene loads and the locator component;
// a new engine run starts it empty. The locator component is the one object cloned services live
// under; a second one destroys its own object.
#include <concepts>
#include <map>
#include <string>
#include <string_view>
#include <typeinfo>

#include "foundation/core/TypeName.h"
#include "foundation/diagnostics/CorvaneObjectUtility.h"
#include "platform/engine/Cloneable.h"
#include "platform/engine/Component.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Ref.h"

namespace Harrowind::Core {

struct ServiceAttribute {
  constexpr explicit ServiceAttribute(std::string_view id = {}) : serviceID(id) {}
  constexpr std::string_view ServiceID() const { return serviceID; }
  std::string_view serviceID;
};

template <typename T>
concept DeclaresService = requires {
  { T::Service } -> std::convertible_to<const ServiceAttribute&>;
};

class ServiceLocator : public Engine::Cloneable<ServiceLocator, Engine::MonoBehaviour> {
 public:
  template <typename T>
  static std::string GetServiceID() {
    if constexpr (DeclaresService<T>) {
      return std::string(T::Service.ServiceID());
    } else {
      return {};
    }
  }

  template <typename T>
    requires std::derived_from<T, Engine::Component>
  static void Bind(T* service) {
    if (service == nullptr) {
      Engine::Debug::LogError("Cannot bind an empty service object.");
      return;
    }
    BindUnder(GetServiceID<T>(), service, Utilities::FullTypeName<T>());
  }

  // Clones the template under the locator's object and binds the clone.
  template <typename T>
    requires std::derived_from<T, Engine::Component>
  static void BindPrefab(const T* prefab) {
    if (prefab == nullptr) {
      Engine::Debug::LogError("Cannot bind an empty service object.");
      return;
    }
    if (!instance()) {
      Engine::Debug::LogError("ServiceLocator cannot bind a template of " + Utilities::FullTypeName<T>() +
                              " without a locator in the scene.");
      return;
    }
    Bind(CorvaneObjectUtility::Instantiate(prefab, instance()->transform()));
  }

  // The service under T's id, or nothing (logged) when none is there or it is of another class.
  template <typename T>
  static T* Get() {
    Engine::Component* stored = Lookup(GetServiceID<T>(), Utilities::FullTypeName<T>());
    if (stored == nullptr) return nullptr;
    T* service = dynamic_cast<T*>(stored);
    if (service == nullptr)
      Engine::Debug::LogError("ServiceLocator holds a " + Utilities::FullTypeName(typeid(*stored)) + " under \"" +
                              GetServiceID<T>() + "\", not a " + Utilities::FullTypeName<T>());
    return service;
  }

  template <typename T>
  static bool Has() {
    return serviceMap().contains(GetServiceID<T>());
  }

  static ServiceLocator* instance() { return instance_.get(); }
  static std::string ToString();


 protected:
  void Awake() override;
  // Called once the locator is set up.
  virtual void Initialize() {}

 private:
  struct Entry {
    Engine::Ref<Engine::Component> service;
  };
  static std::map<std::string, Entry>& serviceMap();
  static void BindUnder(const std::string& id, Engine::Component* service, const std::string& className);
  static Engine::Component* Lookup(const std::string& id, const std::string& className);

  inline static Engine::Ref<ServiceLocator> instance_;
};

}  // namespace Harrowind::Core
