#pragma once
// Multicast event: handlers are called in the order they were added; removing a handler takes its
// last occurrence. A handler is identified by the token Add returns.
//
// A raise runs on copies of the handlers taken when it begins: handlers added during it run from
// the next raise, handlers removed during it still run in it, each raise starts from a handler as it
// was added (a mutable lambda's captures start afresh), and the event may be destroyed by one of
// its handlers while the raise runs the rest. Events are raised many times a frame, so a handler
// small enough is held inside its entry and the copies live in storage kept by the thread: a raise
// allocates only for a handler too large to be held in place or whose captures allocate when
// copied (a std::string, a std::function holding a large target).
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <new>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/system/InlineFunction.h"

namespace System {

namespace EventDetail {

// Storage for the copies of the raises under way on this thread. Raises nest, so it is taken and
// given back in stack order; its blocks are kept for the raises to come.
class RaiseStorage {
 public:
  struct Mark {
    size_t block;
    size_t used;
  };
  static RaiseStorage& OfThisThread() {
    thread_local RaiseStorage storage;
    return storage;
  }
  Mark Here() const { return {current_, blocks_.empty() ? 0 : blocks_[current_].used}; }
  void* Take(size_t bytes) {
    bytes = (bytes + Align - 1) / Align * Align;
    if (!blocks_.empty() && blocks_[current_].used + bytes <= blocks_[current_].size) return Bump(bytes);
    // The current block is full: go on in the next one, made (or made larger) as needed.
    const size_t next = blocks_.empty() ? 0 : current_ + 1;
    if (next == blocks_.size()) blocks_.emplace_back();
    Block& block = blocks_[next];
    if (block.size < bytes) {
      block.size = std::max(bytes, BlockBytes);
      block.data.reset(static_cast<std::byte*>(::operator new(block.size, std::align_val_t{Align})));
    }
    block.used = 0;
    current_ = next;
    return Bump(bytes);
  }
  void GiveBack(Mark mark) {
    current_ = mark.block;
    if (!blocks_.empty()) blocks_[current_].used = mark.used;
  }

 private:
  static constexpr size_t Align = alignof(std::max_align_t);
  static constexpr size_t BlockBytes = 16 * 1024;
  struct Free {
    void operator()(std::byte* p) const { ::operator delete(p, std::align_val_t{Align}); }
  };
  struct Block {
    std::unique_ptr<std::byte, Free> data;
    size_t size = 0;
    size_t used = 0;
  };
  void* Bump(size_t bytes) {
    Block& block = blocks_[current_];
    void* at = block.data.get() + block.used;
    block.used += bytes;
    return at;
  }
  std::vector<Block> blocks_;
  size_t current_ = 0;
};

}  // namespace EventDetail

template <typename... Args>
class Event {
 public:
  using Handler = std::function<void(Args...)>;
  using Token = uint64_t;

  template <typename F>
    requires std::is_invocable_v<std::decay_t<F>&, Args...>
  Token Add(F&& handler) {
    const Token token = ++lastToken_;
    handlers_.push_back({token, Held(std::forward<F>(handler))});
    return token;
  }
  Token Add(std::nullptr_t) { return Add(Handler()); }
  template <typename F>
  Token operator+=(F&& handler) {
    return Add(std::forward<F>(handler));
  }

  // Removes the last handler added under this token; false when there is none.
  bool Remove(Token token) {
    for (auto it = handlers_.rbegin(); it != handlers_.rend(); ++it) {
      if (it->token == token) {
        handlers_.erase(std::next(it).base());
        return true;
      }
    }
    return false;
  }
  bool operator-=(Token token) { return Remove(token); }

  void Clear() { handlers_.clear(); }
  bool Empty() const { return handlers_.empty(); }
  size_t Count() const { return handlers_.size(); }

  // Raises the event on copies of the handlers, so handlers may add or remove handlers safely.
  void Invoke(Args... args) const {
    if (handlers_.empty()) return;
    const Copies copies(handlers_);
    for (size_t i = 0; i < copies.count; ++i) {
      if (copies.at[i]) copies.at[i](args...);
    }
  }
  void operator()(Args... args) const { Invoke(std::forward<Args>(args)...); }

 private:
  using Held = InlineFunction<void(Args...)>;
  struct Entry {
    Token token;
    Held handler;
  };
  // The handlers as a raise begins, in the thread's raise storage until the raise ends.
  struct Copies {
    explicit Copies(const std::vector<Entry>& entries)
        : storage(EventDetail::RaiseStorage::OfThisThread()), mark(storage.Here()) {
      at = static_cast<Held*>(storage.Take(entries.size() * sizeof(Held)));
      try {
        for (const Entry& entry : entries) {
          ::new (static_cast<void*>(at + count)) Held(entry.handler);
          ++count;
        }
      } catch (...) {
        Release();
        throw;
      }
    }
    Copies(const Copies&) = delete;
    Copies& operator=(const Copies&) = delete;
    ~Copies() { Release(); }
    // In the order a list of them would be destroyed.
    void Release() noexcept {
      for (size_t i = 0; i < count; ++i) at[i].~Held();
      count = 0;
      storage.GiveBack(mark);
    }
    EventDetail::RaiseStorage& storage;
    EventDetail::RaiseStorage::Mark mark;
    Held* at = nullptr;
    size_t count = 0;
  };

  std::vector<Entry> handlers_;
  Token lastToken_ = 0;
};

}  // namespace System
