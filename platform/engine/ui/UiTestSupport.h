#pragma once
// Test support for UI tests: a headless runtime drawing to a recording device, and short ways to
// make a canvas, boxes on it and taps or drags of a finger.
#include <gtest/gtest.h>

#include <string>

#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/HeadlessRuntime.h"
#include "platform/engine/input/Input.h"
#include "platform/engine/render/RecordingGraphicsDevice.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectTransform.h"

namespace Engine::Testing {

class UiTest : public ::testing::Test {
 protected:
  UiTest() {
    Debug::SetConsoleOutput(false);
    SetGraphicsDevice(&device);
  }
  ~UiTest() override { SetGraphicsDevice(nullptr); }

  Canvas* MakeCanvas(const std::string& name = "Canvas", int32_t sortingOrder = 0) {
    RectTransform* rt = CreateUiObject(name);
    auto* canvas = rt->gameObject()->AddComponent<Canvas>();
    canvas->sortingOrder = sortingOrder;
    return canvas;
  }
  // A box centred on the parent's centre, moved by `offset`.
  static RectTransform* Box(Transform* parent, const std::string& name, Vector2 offset, Vector2 size) {
    RectTransform* rt = CreateUiObject(name, parent);
    rt->SetSizeDelta(size);
    rt->SetAnchoredPosition(offset);
    return rt;
  }
  static Image* ImageBox(Transform* parent, const std::string& name, Vector2 offset, Vector2 size,
                         Color color = Color::white()) {
    auto* image = Box(parent, name, offset, size)->gameObject()->AddComponent<Image>();
    image->color = color;
    return image;
  }
  void Tap(Vector2 at, int32_t finger = 0) {
    Input::SimulateTouch(finger, TouchPhase::Began, at);
    runtime.RunFrames(1);
    Input::SimulateTouch(finger, TouchPhase::Ended, at);
    runtime.RunFrames(1);
  }
  // Presses at `from`, moves to `to` in `steps` frames, and lifts.
  void Drag(Vector2 from, Vector2 to, int steps = 5, int32_t finger = 0) {
    Input::SimulateTouch(finger, TouchPhase::Began, from);
    runtime.RunFrames(1);
    for (int i = 1; i <= steps; ++i) {
      Input::SimulateTouch(finger, TouchPhase::Moved, Vector2::Lerp(from, to, static_cast<float>(i) / steps));
      runtime.RunFrames(1);
    }
    Input::SimulateTouch(finger, TouchPhase::Ended, to);
    runtime.RunFrames(1);
  }

  static constexpr Vector2 centre{540.0f, 960.0f};

  HeadlessRuntime runtime;
  RecordingGraphicsDevice device;
};

}  // namespace Engine::Testing
