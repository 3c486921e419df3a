// Test support: every test program of the game's folders starts with each port bound to its null
// object, the state of a run without that service, so a test binds only the fake it needs.
#include <gtest/gtest.h>

#include "session/ports/Port.h"

namespace {

class NullPortsEnvironment final : public ::testing::Environment {
 public:
  void SetUp() override { Ports::BindNullObjects(); }
  void TearDown() override { Ports::UnbindAll(); }
};

[[maybe_unused]] ::testing::Environment* const kNullPorts =
    ::testing::AddGlobalTestEnvironment(new NullPortsEnvironment);

}  // namespace
