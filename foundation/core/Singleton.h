#pragma once
// The bases of the plain-object singletons (the tuning store, the account service, the game-event
// bus ...): the instance is constructed on the first read of Instance, OnInstantiated runs once
// after it is stored, and constructing a second object of the class is an error.
//
//   class TuningData : public Harrowind::Utilities::Singleton<TuningData> { ... };
//   TuningData::Instance().Load(...);
#include <memory>

#include "platform/system/Exceptions.h"

namespace Harrowind::Utilities {

class ISingleton {
 public:
  virtual ~ISingleton() = default;
  virtual void OnInstantiated() = 0;
};

// Holds the one instance of T; T must be default-constructible and implement ISingleton.
template <typename T>
class SingletonBase {
 public:
  // The instance, or nothing.
  static T* Instance() { return _instance.get(); }
  // Stores the instance; a second one while the first is held is refused.
  static void SetInstance(std::shared_ptr<T> value) {
    ThrowIfInstanced();
    _instance = std::move(value);
  }
  static bool IsInstanced() { return _instance != nullptr; }

  static T& Instantiate() {
    auto created = std::make_shared<T>();
    SetInstance(created);
    static_cast<ISingleton&>(*created).OnInstantiated();
    return *created;
  }

  // Forgets the instance; whoever still shares it keeps it alive.
  static void Destroy() { _instance.reset(); }

 protected:
  SingletonBase() { ThrowIfInstanced(); }
  ~SingletonBase() = default;

  static void ThrowIfInstanced() {
    if (_instance) throw System::InvalidOperationException("cannot set Instance twice!");
  }

 private:
  inline static std::shared_ptr<T> _instance;
};

template <typename T>
class Singleton : public SingletonBase<T>, public ISingleton {
 public:
  // The instance, constructed on first use.
  static T& Instance() {
    if (T* existing = SingletonBase<T>::Instance()) return *existing;
    return SingletonBase<T>::Instantiate();
  }
  // Whether the instance exists, without constructing it.
  static T* InstanceOrNull() { return SingletonBase<T>::Instance(); }

  void OnInstantiated() override {}

 protected:
  Singleton() { SingletonBase<T>::ThrowIfInstanced(); }
};

}  // namespace Harrowind::Utilities
