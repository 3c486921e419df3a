#pragma once
// The process-wide message broker: any code publishes a message object, and every subscriber to
// that message's exact type receives it, in subscription order.
//
//   Rx::MessageBroker::Default().Receive<LogMessage>()
//       .Subscribe([this](const LogMessage& m) { Show(m); })
//       .AddTo(this);                                    // ends with the component
//   Rx::MessageBroker::Default().Publish(LogMessage{"loaded"});
//
// Subscribing or disposing while a message is being published is safe: a disposed subscriber
// receives nothing more, even later in the same publish; a new one receives from the next publish.
// The broker is emptied whenever an Engine runtime is created. Main thread only.
#include <memory>
#include <typeindex>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/rx/Disposable.h"
#include "platform/rx/Observable.h"

namespace Rx {

class MessageBroker {
 public:
  static MessageBroker& Default();

  MessageBroker() = default;
  MessageBroker(const MessageBroker&) = delete;
  MessageBroker& operator=(const MessageBroker&) = delete;

  template <typename T>
  void Publish(const T& message) {
    const auto it = channels_.find(std::type_index(typeid(T)));
    if (it != channels_.end()) static_cast<Channel<T>&>(*it->second).Publish(message);
  }

  template <typename T>
  Observable<T> Receive() {
    std::shared_ptr<Channel<T>> channel = ChannelOf<T>();
    std::weak_ptr<Channel<T>> weak = channel;
    return Observable<T>([weak](typename Observable<T>::Observer observer) -> Disposable {
      auto live = weak.lock();
      if (!live || !observer) return Disposable();
      return live->Add(std::move(observer));
    });
  }

  // Ends every subscription.
  void Clear() { channels_.clear(); }

 private:
  struct ChannelBase {
    virtual ~ChannelBase() = default;
  };

  template <typename T>
  struct Channel : ChannelBase, std::enable_shared_from_this<Channel<T>> {
    struct Entry {
      std::function<void(const T&)> observer;
      bool active = true;
    };
    struct Subscription : IDisposable {
      std::weak_ptr<Channel> channel;
      std::shared_ptr<Entry> entry;
      void Dispose() override {
        if (!entry || !entry->active) return;
        entry->active = false;
        if (auto live = channel.lock()) live->Compact();
      }
    };

    std::vector<std::shared_ptr<Entry>> entries;
    int publishing = 0;
    bool dirty = false;

    Disposable Add(std::function<void(const T&)> observer) {
      auto entry = std::make_shared<Entry>();
      entry->observer = std::move(observer);
      entries.push_back(entry);
      auto subscription = std::make_shared<Subscription>();
      subscription->channel = this->weak_from_this();
      subscription->entry = std::move(entry);
      return Disposable(std::move(subscription));
    }

    void Publish(const T& message) {
      auto keepAlive = this->shared_from_this();
      const size_t count = entries.size();
      ++publishing;
      struct Done {
        Channel& c;
        ~Done() {
          if (--c.publishing == 0 && c.dirty) c.Compact();
        }
      } done{*this};
      for (size_t i = 0; i < count && i < entries.size(); ++i) {
        std::shared_ptr<Entry> entry = entries[i];
        if (entry->active) entry->observer(message);
      }
    }

    void Compact() {
      if (publishing > 0) {
        dirty = true;
        return;
      }
      dirty = false;
      std::erase_if(entries, [](const std::shared_ptr<Entry>& e) { return !e->active; });
    }
  };

  template <typename T>
  std::shared_ptr<Channel<T>> ChannelOf() {
    auto& slot = channels_[std::type_index(typeid(T))];
    if (!slot) slot = std::make_shared<Channel<T>>();
    return std::static_pointer_cast<Channel<T>>(slot);
  }

  std::unordered_map<std::type_index, std::shared_ptr<ChannelBase>> channels_;
};

}  // namespace Rx
