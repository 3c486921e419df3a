// A benchmark runs as a program where no wing has answered yet: every port's null object is
// bound before its cases start.
#include "session/ports/Port.h"

namespace {

[[maybe_unused]] const bool bound = [] {
  Ports::BindNullObjects();
  return true;
}();

}  // namespace
