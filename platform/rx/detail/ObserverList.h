#pragma once
// The observers of one subject or observable property, in subscription order. Subscribing or
// disposing while values are being sent is safe: a disposed observer receives nothing more, a new
// one receives from the next value. Owned through a shared pointer so that subscriptions can
// outlive their source (disposing one then does nothing).
#include <algorithm>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "platform/rx/Disposable.h"

namespace Rx::Detail {

template <typename T>
class ObserverList : public std::enable_shared_from_this<ObserverList<T>> {
 public:
  struct Entry {
    std::function<void(const T&)> onNext;
    std::function<void()> onCompleted;
    bool active = true;
  };

  // After Complete a new observer is told at once and nothing is kept.
  Disposable Add(std::function<void(const T&)> onNext, std::function<void()> onCompleted = nullptr) {
    if (completed_) {
      if (onCompleted) onCompleted();
      return Disposable();
    }
    auto entry = std::make_shared<Entry>();
    entry->onNext = std::move(onNext);
    entry->onCompleted = std::move(onCompleted);
    entries_.push_back(entry);
    std::weak_ptr<ObserverList> list = this->weak_from_this();
    std::weak_ptr<Entry> weakEntry = entry;
    return Disposable::Create([list, weakEntry] {
      auto e = weakEntry.lock();
      if (!e || !e->active) return;
      e->active = false;
      if (auto l = list.lock()) l->Compact();
    });
  }

  void Send(const T& value) {
    if (completed_) return;
    auto keep = this->shared_from_this();
    Sending sending(*this);
    const size_t count = entries_.size();
    for (size_t i = 0; i < count && i < entries_.size(); ++i) {
      const std::shared_ptr<Entry> entry = entries_[i];
      if (entry->active && entry->onNext) entry->onNext(value);
    }
  }

  // Ends every subscription, telling each observer that asked to be told.
  void Complete() {
    if (completed_) return;
    completed_ = true;
    auto keep = this->shared_from_this();
    std::vector<std::shared_ptr<Entry>> entries;
    entries.swap(entries_);
    for (const auto& entry : entries) {
      if (!entry->active) continue;
      entry->active = false;
      if (entry->onCompleted) entry->onCompleted();
    }
  }

  bool completed() const { return completed_; }
  bool HasObservers() const {
    return std::any_of(entries_.begin(), entries_.end(), [](const auto& e) { return e->active; });
  }

 private:
  struct Sending {
    ObserverList& list;
    explicit Sending(ObserverList& l) : list(l) { ++list.sending_; }
    ~Sending() {
      if (--list.sending_ == 0 && list.dirty_) list.Compact();
    }
  };

  void Compact() {
    if (sending_ > 0) {
      dirty_ = true;
      return;
    }
    dirty_ = false;
    std::erase_if(entries_, [](const std::shared_ptr<Entry>& e) { return !e->active; });
  }

  std::vector<std::shared_ptr<Entry>> entries_;
  int sending_ = 0;
  bool dirty_ = false;
  bool completed_ = false;
};

}  // namespace Rx::Detail
