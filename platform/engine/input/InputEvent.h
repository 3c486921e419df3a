#pragma once
// The raw input a back end (the SDL window) or a test feeds the engine. Events are queued from
// any thread and applied at the start of the next frame, in order; positions are logical screen
// pixels (origin lower-left, y up).
#include <cstdint>
#include <string>
#include <vector>

#include "platform/engine/Vector2.h"
#include "platform/engine/input/KeyCode.h"
#include "platform/engine/input/Touch.h"

namespace Engine {

struct InputEvent {
  enum class Type { Touch, MouseMove, MouseDown, MouseUp, KeyDown, KeyUp, Text };

  Type type = Type::MouseMove;
  Vector2 position;
  // Touch: its finger and phase (Began, Moved, Ended or Canceled).
  int32_t fingerId = 0;
  TouchPhase phase = TouchPhase::Began;
  // Mouse button 0 left, 1 right, 2 middle.
  int32_t button = 0;
  KeyCode key = KeyCode::None;
  // Typed text (UTF-8).
  std::string text;
};

class InputQueue {
 public:
  // Thread-safe.
  static void Push(InputEvent event);
  // Main thread: takes every queued event.
  static void TakeAll(std::vector<InputEvent>& out);
  static void Clear();
};

}  // namespace Engine
