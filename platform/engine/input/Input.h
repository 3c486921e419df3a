#pragma once
// What the player is doing this frame: touches with their phases, the mouse, keys and typed text.
// The state changes only at the start of a frame (from the queued InputEvents), so every
// component sees the same input during a frame. A press and its release queued for the same frame
// are spread over two frames, so no tap is lost. Without real mouse input the first touch also
// drives mouse button 0 (simulateMouseWithTouches), as on a phone.
//
// Tests feed input with the Simulate calls (which queue events), then run a frame:
//   Engine::Input::SimulateTouch(0, Engine::TouchPhase::Began, {540, 960});
//   runtime.RunFrames(1);
#include <cstdint>
#include <string>
#include <vector>

#include "platform/engine/Vector2.h"
#include "platform/engine/input/InputEvent.h"
#include "platform/engine/input/KeyCode.h"
#include "platform/engine/input/Touch.h"

namespace Engine {

class Input {
 public:
  static int32_t touchCount();
  // Index out of range: a default touch (and an error logged).
  static Touch GetTouch(int32_t index);
  static const std::vector<Touch>& touches();
  static bool touchSupported() { return true; }
  static bool multiTouchEnabled;
  static bool simulateMouseWithTouches;

  static bool GetMouseButton(int32_t button);
  static bool GetMouseButtonDown(int32_t button);
  static bool GetMouseButtonUp(int32_t button);
  static Vector2 mousePosition();
  // Whether the mouse state this frame comes from the first touch rather than a real mouse.
  static bool mouseFromTouch();
  static bool mousePresent();

  static bool GetKey(KeyCode key);
  static bool GetKeyDown(KeyCode key);
  static bool GetKeyUp(KeyCode key);
  static bool anyKey();
  static bool anyKeyDown();
  // Text typed this frame (UTF-8).
  static const std::string& inputString();

  static void SimulateTouch(int32_t fingerId, TouchPhase phase, Vector2 position);
  static void SimulateMouseMove(Vector2 position);
  static void SimulateMouseButton(int32_t button, bool down, Vector2 position);
  static void SimulateKey(KeyCode key, bool down);
  static void SimulateText(const std::string& text);

  // Adds the input step to the running frame loop (once per runtime).
  static void EnsureInstalled();
  // The start-of-frame step: ages last frame's state and applies the queued events.
  static void BeginFrame();
  // Forgets all state and queued events.
  static void ResetInputAxes();
};

}  // namespace Engine
