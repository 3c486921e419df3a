#pragma once
// Test support: binds a fake to one port for a test's scope and puts back what was bound before.
#include <memory>
#include <utility>

#include "session/ports/Port.h"

namespace Ports::Testing {

template <class I>
class ScopedPort {
 public:
  explicit ScopedPort(std::shared_ptr<I> fake) : previous_(Port<I>::Bound()) { Port<I>::Bind(std::move(fake)); }
  ~ScopedPort() {
    if (previous_)
      Port<I>::Bind(std::move(previous_));
    else
      Port<I>::Unbind();
  }
  ScopedPort(const ScopedPort&) = delete;
  ScopedPort& operator=(const ScopedPort&) = delete;

 private:
  std::shared_ptr<I> previous_;
};

}  // namespace Ports::Testing
