#pragma once
// Test support: every port bound to its null object for a test's scope, all unbound after it.
#include "session/ports/Port.h"

namespace Ports::Testing {

class ScopedNullPorts {
 public:
  ScopedNullPorts() { BindNullObjects(); }
  ~ScopedNullPorts() { UnbindAll(); }
  ScopedNullPorts(const ScopedNullPorts&) = delete;
  ScopedNullPorts& operator=(const ScopedNullPorts&) = delete;
};

}  // namespace Ports::Testing
