#pragma once
// Test support for the offscreen window tests' pixel checks: where a component's rectangle stands
// on the screen, a drawn colour near an expected one, and the frame kept as a screenshot in
// DW_SHOT_DIR when that is set.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/engine/Color.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/HeadlessRuntime.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/RectTransformUtility.h"
#include "platform/sdl/OffscreenCanvas.h"

namespace Dwimbles {

// In logical points counted from the bottom-left, as the canvas's pixel reads take them.
// The camera that draws the component's canvas; none for a canvas drawn straight on the screen.
inline const Engine::CameraView* DrawingCameraOf(const Engine::Component* component) {
  for (const Engine::Transform* t = component->transform(); t != nullptr; t = t->parent())
    if (const auto* canvas = t->gameObject()->GetComponent<Engine::Canvas>()) return canvas->renderCamera();
  return nullptr;
}
inline Engine::Rect ScreenRectOf(const Engine::Component* component) {
  return Engine::RectTransformUtility::ScreenRect(dynamic_cast<const Engine::RectTransform*>(component->transform()),
                                                  DrawingCameraOf(component));
}
inline Engine::Vector2 CentreOf(const Engine::Component* component) { return ScreenRectOf(component).center(); }
// A point inside the component's rectangle, a tenth of its width in from the left: its sprite
// beside a centred caption or icon.
inline Engine::Vector2 LeftOf(const Engine::Component* component) {
  const Engine::Rect r = ScreenRectOf(component);
  return {r.x + r.width * 0.1f, r.y + r.height * 0.5f};
}

// Within a small distance of the colour (0xRRGGBB), as drawn.
inline ::testing::AssertionResult Near(Engine::Color32 got, uint32_t rgb) {
  const int r = static_cast<int>((rgb >> 16) & 0xFF), g = static_cast<int>((rgb >> 8) & 0xFF),
            b = static_cast<int>(rgb & 0xFF);
  const int d = std::abs(got.r - r) + std::abs(got.g - g) + std::abs(got.b - b);
  if (d < 40) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "pixel " << int(got.r) << "," << int(got.g) << "," << int(got.b) << " is not #"
                                       << std::hex << rgb;
}

// The same colour to the last bit, ignoring alpha.
inline bool SameRgb(Engine::Color32 a, Engine::Color32 b) { return a.r == b.r && a.g == b.g && a.b == b.b; }

// Whether hiding the object for a drawn frame changes the colour at any of the points; it is
// shown again, and drawn, before this returns.
inline bool HidingChanges(const Engine::Sdl::OffscreenCanvas& canvas, Engine::HeadlessRuntime& runtime,
                          Engine::GameObject& object, const std::vector<Engine::Vector2>& points) {
  std::vector<Engine::Color32> shown;
  for (const auto& p : points) shown.push_back(canvas.PixelAt(p));
  object.SetActive(false);
  runtime.RunFrames(1);
  bool changed = false;
  for (size_t k = 0; k < points.size(); ++k) changed |= !SameRgb(shown[k], canvas.PixelAt(points[k]));
  object.SetActive(true);
  runtime.RunFrames(1);
  return changed;
}

inline void KeepShot(const Engine::Sdl::OffscreenCanvas& canvas, const std::string& name) {
  if (const char* keep = std::getenv("DW_SHOT_DIR"); keep != nullptr && *keep != '\0')
    canvas.device()->SaveScreenshot(std::string(keep) + "/" + name);
}

}  // namespace Dwimbles
