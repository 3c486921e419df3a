#pragma once
// A message broker of its own through which cameras announce their creation and destruction,
// apart from the process-wide one. Its table is guarded by a lock; deliveries run outside it.
#include <mutex>
#include <stdexcept>
#include <string>

#include "platform/engine/Ref.h"
#include "platform/rx/MessageBroker.h"

namespace Engine {
class GameObject;
}

// Raised when a disposed object is used; objectName names it.
class ObjectDisposedException : public std::logic_error {
 public:
  explicit ObjectDisposedException(const std::string& objectName)
      : std::logic_error("Cannot access a disposed object. Object name: '" + objectName + "'."), objectName_(objectName) {}
  const std::string& objectName() const { return objectName_; }

 private:
  std::string objectName_;
};

class CameraHandleEvent {
 public:
  struct Created {
    Engine::Ref<Engine::GameObject> obj;
  };
  struct Destroyed {
    Engine::Ref<Engine::GameObject> obj;
  };

  // The single instance, made on first use (and afresh for every engine runtime).
  static CameraHandleEvent& Broker();

  // Nothing when no one ever asked for T, or when disposed.
  template <typename T>
  void Publish(const T& message) {
    {
      std::lock_guard guard(lock_);
      if (isDisposed) return;
    }
    broker_.Publish(message);
  }

  // Throws ObjectDisposedException ("CameraHandleEventBroker") once disposed.
  template <typename T>
  Rx::Observable<T> Receive() {
    std::lock_guard guard(lock_);
    if (isDisposed) throw ObjectDisposedException("CameraHandleEventBroker");
    return broker_.Receive<T>();
  }

  // Ends every subscription; a second call does nothing.
  void Dispose();

  bool isDisposed = false;

 private:
  std::mutex lock_;
  Rx::MessageBroker broker_;
};
