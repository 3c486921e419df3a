/*
 * Maps points between screen and UI rectangles by chaining small steps. A screen point becomes a
 * world point on a plane of constant z, then a point in the rectangle's local space, which the hit
 * test compares with the rectangle's bounds. ScreenRect goes the other way, from world corners to
 * the screen. A null rectangle yields false or an empty result, so callers need no check of their
 * own.
 */
#include "platform/engine/ui/RectTransformUtility.h"

#include <algorithm>
#include <array>

#include "platform/engine/render/Drawable.h"

namespace Engine {

Vector2 RectTransformUtility::WorldToScreenPoint(const CameraView* camera, Vector3 world) {
  if (camera == nullptr) return {world.x, world.y};
  return camera->ProjectToScreen(world);
}

Vector3 RectTransformUtility::ScreenToWorldPoint(const CameraView* camera, Vector2 screen, float planeZ) {
  if (camera == nullptr) return {screen.x, screen.y, planeZ};
  // The camera's projection is affine in x and y: invert it from three projected points.
  const Vector2 o = camera->ProjectToScreen({0.0f, 0.0f, planeZ});
  // ex and ey are the screen steps made by one world unit along x and y.
  const Vector2 ex = camera->ProjectToScreen({1.0f, 0.0f, planeZ}) - o;
  const Vector2 ey = camera->ProjectToScreen({0.0f, 1.0f, planeZ}) - o;
  const float det = ex.x * ey.y - ey.x * ex.y;
  // With a zero determinant both axes fall on one screen line and no inverse exists, so the
  // plane's origin is returned instead of dividing by zero.
  if (det == 0.0f) return {0.0f, 0.0f, planeZ};
  const Vector2 d = screen - o;
  // Cramer's rule for ex * x + ey * y = d. With ex = (2, 0), ey = (0, 2) and d = (20, -20), det is
  // 4 and the result is (10, -10).
  return {(d.x * ey.y - ey.x * d.y) / det, (ex.x * d.y - d.x * ex.y) / det, planeZ};
}

bool RectTransformUtility::ScreenPointToWorldPointInRectangle(const RectTransform* rect, Vector2 screenPoint,
                                                              const CameraView* camera, Vector3& worldPoint) {
  if (rect == nullptr) return false;
  worldPoint = ScreenToWorldPoint(camera, screenPoint, rect->position().z);
  return true;
}

bool RectTransformUtility::ScreenPointToLocalPointInRectangle(const RectTransform* rect, Vector2 screenPoint,
                                                              const CameraView* camera, Vector2& localPoint) {
  Vector3 world;
  if (!ScreenPointToWorldPointInRectangle(rect, screenPoint, camera, world)) return false;
  const Vector3 local = rect->InverseTransformPoint(world);
  localPoint = {local.x, local.y};
  return true;
}

bool RectTransformUtility::RectangleContainsScreenPoint(const RectTransform* rect, Vector2 screenPoint,
                                                        const CameraView* camera) {
  Vector2 local;
  if (!ScreenPointToLocalPointInRectangle(rect, screenPoint, camera, local)) return false;
  const Rect r = rect->rect();
  // Both edges count, so that a point on a shared border hits one of two neighbours at least.
  return local.x >= r.xMin() && local.x <= r.xMax() && local.y >= r.yMin() && local.y <= r.yMax();
}

Rect RectTransformUtility::ScreenRect(const RectTransform* rect, const CameraView* camera) {
  if (rect == nullptr) return {};
  std::array<Vector3, 4> corners;
  rect->GetWorldCorners(corners);
  // Starting from a real corner, not from zero, keeps the screen origin out of the box.
  Vector2 lo = WorldToScreenPoint(camera, corners[0]);
  Vector2 hi = lo;
  for (const auto& c : corners) {
    const Vector2 s = WorldToScreenPoint(camera, c);
    lo = {std::min(lo.x, s.x), std::min(lo.y, s.y)};
    hi = {std::max(hi.x, s.x), std::max(hi.y, s.y)};
  }
  return Rect::MinMaxRect(lo.x, lo.y, hi.x, hi.y);
}

}  // namespace Engine
