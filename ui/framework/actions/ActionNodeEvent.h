#pragma once
// The action nodes' own message bus, apart from the process-wide message broker: publisher nodes
// (and code) send Execute messages with a text key or Completed messages, and dispatchers placed
// in scenes run their nodes for the keys they were given. A message of a class nobody has asked
// to receive is dropped. Streams are guarded so that a publish from another thread is safe.
//
//   ActionNodeEvent::Broker().Publish(ActionNodeEvent::Execute{"show homeHud", menu});
#include <memory>
#include <mutex>
#include <stdexcept>
#include <string>
#include <typeindex>
#include <unordered_map>

#include "platform/engine/Object.h"
#include "platform/rx/Observable.h"
#include "platform/rx/Subject.h"

namespace Harrowind::TQV {

// Raised when a disposed object is used; the text names the object.
class ObjectDisposedException : public std::logic_error {
 public:
  using std::logic_error::logic_error;
};

class ActionNodeEvent {
 public:
  enum class eType : int32_t { None = 0, Execute = 1, Completed = 2 };

  struct Execute {
    std::string key;
    Engine::Object* param = nullptr;  // the publishing node, or the main menu
  };
  struct Completed {
    Engine::Object* param = nullptr;  // the publishing node
  };

  // The one bus of the process, made on first use.
  static ActionNodeEvent& Broker();

  ActionNodeEvent() = default;
  ActionNodeEvent(const ActionNodeEvent&) = delete;
  ActionNodeEvent& operator=(const ActionNodeEvent&) = delete;

  bool isDisposed() const {
    std::lock_guard<std::mutex> lock(mapLock_);
    return disposed_;
  }

  template <typename T>
  void Publish(const T& message) {
    std::shared_ptr<Stream<T>> stream;
    {
      std::lock_guard<std::mutex> lock(mapLock_);
      if (disposed_) return;
      const auto it = notifiers_.find(std::type_index(typeid(T)));
      if (it == notifiers_.end()) return;
      stream = std::static_pointer_cast<Stream<T>>(it->second);
    }
    std::lock_guard<std::recursive_mutex> deliver(stream->lock);
    stream->subject.OnNext(message);
  }

  // The stream of messages of class T; fails once the bus is disposed.
  template <typename T>
  Rx::Observable<T> Receive() {
    std::lock_guard<std::mutex> lock(mapLock_);
    if (disposed_) throw ObjectDisposedException("ActionNodeMessageBroker: the object is disposed");
    std::shared_ptr<StreamBase>& slot = notifiers_[std::type_index(typeid(T))];
    if (!slot) slot = std::make_shared<Stream<T>>();
    return std::static_pointer_cast<Stream<T>>(slot)->subject.AsObservable();
  }

  void Dispose() {
    std::lock_guard<std::mutex> lock(mapLock_);
    if (disposed_) return;
    disposed_ = true;
    notifiers_.clear();
  }

 private:
  struct StreamBase {
    virtual ~StreamBase() = default;
  };
  template <typename T>
  struct Stream : StreamBase {
    std::recursive_mutex lock;  // a subscriber may publish again
    Rx::Subject<T> subject;
  };

  mutable std::mutex mapLock_;
  bool disposed_ = false;
  std::unordered_map<std::type_index, std::shared_ptr<StreamBase>> notifiers_;
};

}  // namespace Harrowind::TQV
