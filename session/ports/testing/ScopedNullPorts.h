#pragma once
// Test support: a test starts with every port bound to its null object, whatever an earlier test
// of the program left bound, and leaves them so. Declare it before the fakes the test binds.
#include "session/ports/Port.h"

namespace Ports::Testing {

class ScopedNullPorts {
 public:
  ScopedNullPorts() { BindNullObjects(); }
  ~ScopedNullPorts() { BindNullObjects(); }
  ScopedNullPorts(const ScopedNullPorts&) = delete;
  ScopedNullPorts& operator=(const ScopedNullPorts&) = delete;
};

}  // namespace Ports::Testing
