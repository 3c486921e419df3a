#pragma once
// Where a part of a screen stands and how large it is: its offset from the parent's centre
// (the anchored position) and its size, the two numbers every layout gives each part.
#include "platform/engine/Vector2.h"

namespace Engine {

struct UiPlace {
  Vector2 offset;
  Vector2 size;
};

}  // namespace Engine
