// Test support, compiled into every test program above the session: before the first test, every
// port is bound to its null object, so a test that needs no service finds none, and one that needs
// one binds its fake for its scope.
#include <gtest/gtest.h>

#include "session/ports/Port.h"

namespace {

class NullPortsEnvironment : public ::testing::Environment {
 public:
  void SetUp() override { Ports::BindNullObjects(); }
  void TearDown() override { Ports::UnbindAll(); }
};

[[maybe_unused]] ::testing::Environment* const registered = ::testing::AddGlobalTestEnvironment(new NullPortsEnvironment);

}  // namespace
