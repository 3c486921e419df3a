#pragma once
// Test support: a fake made and bound to its port for a test's scope; the test reaches it by ->.
#include <memory>

#include "session/ports/testing/ScopedPort.h"

namespace Ports::Testing {

template <class Fake, class I>
class ScopedFake {
 public:
  ScopedFake() : fake_(std::make_shared<Fake>()), port_(fake_) {}
  Fake* operator->() const { return fake_.get(); }
  Fake& operator*() const { return *fake_; }

 private:
  std::shared_ptr<Fake> fake_;
  ScopedPort<I> port_;
};

}  // namespace Ports::Testing
