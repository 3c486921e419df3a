// The benchmarks run parts of the game without its start-up: every port answers as its null
// object, as in a run without the wings.
#include "session/ports/Port.h"

namespace {
[[maybe_unused]] const bool bound = (Ports::BindNullObjects(), true);
}  // namespace
