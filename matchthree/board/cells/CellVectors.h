#pragma once
// The small vector values that cells and pieces convert to and from: an integer pair (a cell or a
// piece's size) beside the engine's float pair and world position.
#include <cstdint>

#include "platform/engine/Vector2.h"
#include "platform/engine/Vector3.h"

namespace Harrowind::TQV::MatchThree {

struct Vector2Int {
  int32_t x = 0;
  int32_t y = 0;
  bool operator==(const Vector2Int&) const = default;
};

using Vector2 = Engine::Vector2;
using Vector3 = Engine::Vector3;

}  // namespace Harrowind::TQV::MatchThree
