#pragma once
// A callback without arguments that knows which operation of which object it names, so that
// adding it twice or removing it later can tell it apart from others (as a delegate would).
#include <functional>
#include <string>
#include <utility>

namespace UISystem {

struct BoundCallback {
  BoundCallback() = default;
  BoundCallback(const void* target, std::string method, std::function<void()> call)
      : target(target), method(std::move(method)), call(std::move(call)) {}

  const void* target = nullptr;
  std::string method;
  std::function<void()> call;

  explicit operator bool() const { return static_cast<bool>(call); }
  void operator()() const {
    if (call) call();
  }
  // The same operation of the same object.
  bool operator==(const BoundCallback& other) const { return target == other.target && method == other.method; }
};

}  // namespace UISystem
