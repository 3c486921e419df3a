// Test support: every test starts with each port bound to its null object, as a run without the
// wings; a test binds the one fake it needs over that (Ports::Testing::ScopedPort).
#include <gtest/gtest.h>

#include "session/ports/Port.h"

namespace {

class NullPortsEachTest : public ::testing::EmptyTestEventListener {
  void OnTestStart(const ::testing::TestInfo&) override { Ports::BindNullObjects(); }
};

[[maybe_unused]] const bool registered = [] {
  ::testing::UnitTest::GetInstance()->listeners().Append(new NullPortsEachTest);
  return true;
}();

}  // namespace
