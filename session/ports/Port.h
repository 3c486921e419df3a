#pragma once
// A port is how one wing of the game answers for the others: an interface on the session floor,
// one implementation in the wing that owns the service, bound once at start-up by the application
// (app/PortBindings.cpp). A run without the service binds the port's named null object. A port used
// before anything is bound is a wiring fault: its first call fails at once, naming the port.
//
// Each port interface names itself: `static constexpr const char* kPortName = "Adverts";`.
#include <memory>
#include <utility>

namespace Ports {

// Logs the fault and throws std::logic_error("port <name> is used before it is bound").
[[noreturn]] void FailUnbound(const char* portName);

template <class I>
class Port {
 public:
  static I& Get() {
    if (!bound_) FailUnbound(I::kPortName);
    return *bound_;
  }
  static bool IsBound() { return bound_ != nullptr; }
  static void Bind(std::shared_ptr<I> implementation) {
    owned_ = std::move(implementation);
    bound_ = owned_.get();
  }
  static void Unbind() {
    owned_.reset();
    bound_ = nullptr;
  }
  // What is bound now, so a scope can put it back.
  static std::shared_ptr<I> Bound() { return owned_; }

 private:
  static inline std::shared_ptr<I> owned_;
  static inline I* bound_ = nullptr;
};

// Binds every port's null object: the state of a run where no wing has answered yet, used by the
// headless tools and by tests before they bind the one fake they need.
void BindNullObjects();
// Unbinds every port, so the next use of any fails loudly.
void UnbindAll();

}  // namespace Ports
