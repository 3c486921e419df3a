#pragma once
// Multicast event: handlers are called in the order they were added; removing a handler takes its
// last occurrence. A handler is identified by the token Add returns.
//
// A raise sees the handlers as they were when it began: handlers added during it run from the next
// raise, handlers removed during it still run in it. The list is raised in place, so a raise copies
// nothing and a handler's own state (a mutable lambda's captures) lasts from raise to raise; the
// event, or the object holding it, may even be destroyed by one of its handlers, and the raise
// then still runs the rest of its handlers.
#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

namespace System {

template <typename... Args>
class Event {
 public:
  using Handler = std::function<void(Args...)>;
  using Token = uint64_t;

  Event() = default;
  Event(const Event& other) : handlers_(other.LiveCopy()), live_(handlers_.size()), lastToken_(other.lastToken_) {}
  Event(Event&& other) noexcept : lastToken_(other.lastToken_) { TakeFrom(other); }
  Event& operator=(const Event& other) {
    if (this != &other) {
      std::vector<Entry> copy = other.LiveCopy();
      Detach();
      handlers_ = std::move(copy);
      live_ = handlers_.size();
      lastToken_ = other.lastToken_;
    }
    return *this;
  }
  Event& operator=(Event&& other) noexcept {
    if (this != &other) {
      Detach();
      TakeFrom(other);
      lastToken_ = other.lastToken_;
    }
    return *this;
  }
  ~Event() { Detach(); }

  Token Add(Handler handler) {
    const Token token = ++lastToken_;
    handlers_.push_back({token, std::move(handler)});
    ++live_;
    return token;
  }
  Token operator+=(Handler handler) { return Add(std::move(handler)); }

  // Removes the last handler added under this token; false when there is none.
  bool Remove(Token token) {
    for (auto it = handlers_.rbegin(); it != handlers_.rend(); ++it) {
      if (it->token != token || it->removedAt != 0) continue;
      --live_;
      if (raising_ == nullptr) {
        handlers_.erase(std::next(it).base());
      } else {
        // Kept until the raise is over: it may be running, and the raises under way still see it.
        it->removedAt = raises_;
      }
      return true;
    }
    return false;
  }
  bool operator-=(Token token) { return Remove(token); }

  void Clear() {
    if (raising_ == nullptr) {
      handlers_.clear();
    } else {
      for (Entry& entry : handlers_)
        if (entry.removedAt == 0) entry.removedAt = raises_;
    }
    live_ = 0;
  }
  bool Empty() const { return live_ == 0; }
  size_t Count() const { return live_; }

  void Invoke(Args... args) const {
    if (live_ == 0) return;
    Raise frame;
    frame.outer = raising_;
    frame.list = &handlers_;
    frame.serial = ++raises_;
    frame.event = this;
    raising_ = &frame;
    const Closing closing{frame};
    const size_t count = handlers_.size();
    for (size_t i = 0; i < count; ++i) {
      Entry& entry = (*frame.list)[i];
      if (entry.removedAt != 0 && entry.removedAt < frame.serial) continue;
      // Raised again from inside its own run: the running handler is called where it is.
      if (entry.running != nullptr) {
        (*entry.running)(args...);
        continue;
      }
      if (!entry.handler) continue;
      // Out of the list while it runs: handlers added meanwhile may move the list's storage.
      Handler running = std::move(entry.handler);
      entry.running = &running;
      try {
        running(args...);
      } catch (...) {
        Restore((*frame.list)[i], running);
        throw;
      }
      Restore((*frame.list)[i], running);
    }
  }
  void operator()(Args... args) const { Invoke(std::forward<Args>(args)...); }

 private:
  struct Entry {
    Token token = 0;
    Handler handler;
    // While it runs, the handler lives in the raise that called it.
    Handler* running = nullptr;
    // The last raise begun before its removal; 0 while it is in the list.
    uint64_t removedAt = 0;
  };
  // One raise under way; raises begun from a handler chain to the one that called them.
  struct Raise {
    Raise* outer = nullptr;
    std::vector<Entry>* list = nullptr;
    // The handlers of an event destroyed or moved from during the raise.
    std::vector<Entry> orphans;
    uint64_t serial = 0;
    const Event* event = nullptr;
  };
  struct Closing {
    Raise& frame;
    ~Closing() {
      const Event* event = frame.event;
      if (event == nullptr) return;
      event->raising_ = frame.outer;
      if (frame.outer == nullptr) event->Compact();
    }
  };

  static void Restore(Entry& entry, Handler& running) {
    entry.running = nullptr;
    entry.handler = std::move(running);
  }
  void Compact() const {
    std::erase_if(handlers_, [](const Entry& entry) { return entry.removedAt != 0; });
  }
  std::vector<Entry> LiveCopy() const {
    std::vector<Entry> copy;
    for (const Entry& entry : handlers_) {
      if (entry.removedAt != 0) continue;
      copy.push_back({entry.token, entry.running != nullptr ? *entry.running : entry.handler});
    }
    return copy;
  }
  void TakeFrom(Event& other) {
    if (other.raising_ == nullptr) {
      handlers_ = std::move(other.handlers_);
      other.handlers_.clear();
      live_ = other.live_;
    } else {
      // The raises under way keep the moved-from handlers; this event starts with copies.
      handlers_ = other.LiveCopy();
      live_ = handlers_.size();
      other.Detach();
    }
    other.live_ = 0;
  }
  // Hands the handlers to the raises under way, which finish on them.
  void Detach() noexcept {
    if (raising_ == nullptr) return;
    Raise* outermost = raising_;
    while (outermost->outer != nullptr) outermost = outermost->outer;
    outermost->orphans = std::move(handlers_);
    for (Raise* r = raising_; r != nullptr; r = r->outer) {
      r->list = &outermost->orphans;
      r->event = nullptr;
    }
    raising_ = nullptr;
    handlers_.clear();
    live_ = 0;
  }

  mutable std::vector<Entry> handlers_;
  size_t live_ = 0;
  Token lastToken_ = 0;
  mutable uint64_t raises_ = 0;
  mutable Raise* raising_ = nullptr;
};

}  // namespace System
