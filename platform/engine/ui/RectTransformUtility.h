#pragma once
// Conversions between screen points and UI rectangles. `camera` is the canvas's camera, or null
// for a screen-space overlay canvas (whose world space is the screen).
#include "platform/engine/Rect.h"
#include "platform/engine/Vector2.h"
#include "platform/engine/Vector3.h"
#include "platform/engine/ui/RectTransform.h"

namespace Engine {

class CameraView;

class RectTransformUtility {
 public:
  static Vector2 WorldToScreenPoint(const CameraView* camera, Vector3 world);
  // The world point under a screen point, on the plane z = planeZ.
  static Vector3 ScreenToWorldPoint(const CameraView* camera, Vector2 screen, float planeZ = 0.0f);
  static bool ScreenPointToLocalPointInRectangle(const RectTransform* rect, Vector2 screenPoint,
                                                 const CameraView* camera, Vector2& localPoint);
  static bool ScreenPointToWorldPointInRectangle(const RectTransform* rect, Vector2 screenPoint,
                                                 const CameraView* camera, Vector3& worldPoint);
  static bool RectangleContainsScreenPoint(const RectTransform* rect, Vector2 screenPoint,
                                           const CameraView* camera = nullptr);
  // The screen-space bounding box of the rectangle's corners.
  static Rect ScreenRect(const RectTransform* rect, const CameraView* camera);
};

}  // namespace Engine
