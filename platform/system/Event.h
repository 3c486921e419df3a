#pragma once
// Multicast event: handlers are called in the order they were added; removing a handler takes its
// last occurrence. Handlers added or removed while the event is raised take effect from the next
// raise. A handler is identified by the token Add returns, or by an equal callable target for
// plain function pointers.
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

  Token Add(Handler handler) {
    const Token token = ++lastToken_;
    handlers_.push_back({token, std::move(handler)});
    return token;
  }
  Token operator+=(Handler handler) { return Add(std::move(handler)); }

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

  // Raises the event on a snapshot, so handlers may add or remove handlers safely.
  void Invoke(Args... args) const {
    if (handlers_.empty()) return;
    const auto snapshot = handlers_;
    for (const auto& entry : snapshot) {
      if (entry.handler) entry.handler(args...);
    }
  }
  void operator()(Args... args) const { Invoke(std::forward<Args>(args)...); }

 private:
  struct Entry {
    Token token;
    Handler handler;
  };
  std::vector<Entry> handlers_;
  Token lastToken_ = 0;
};

}  // namespace System
