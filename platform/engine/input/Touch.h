#pragma once
// One finger on the screen, as Input reports it for the current frame.
#include <cstdint>

#include "platform/engine/Vector2.h"

namespace Engine {

enum class TouchPhase { Began = 0, Moved = 1, Stationary = 2, Ended = 3, Canceled = 4 };

struct Touch {
  int32_t fingerId = 0;
  Vector2 position;
  Vector2 rawPosition;  // where it began
  Vector2 deltaPosition;  // moved since the last frame
  float deltaTime = 0.0f;
  int32_t tapCount = 1;
  TouchPhase phase = TouchPhase::Began;
};

}  // namespace Engine
