// Test support: every test program starts as a run where no wing has answered yet, with each
// port's null object bound, so a test binds only the one fake it needs.
#include <gtest/gtest.h>

#include "session/ports/Port.h"

namespace {

class NullPortsEnvironment : public ::testing::Environment {
 public:
  void SetUp() override { Ports::BindNullObjects(); }
};

[[maybe_unused]] ::testing::Environment* const environment =
    ::testing::AddGlobalTestEnvironment(new NullPortsEnvironment);

}  // namespace
