/*
 * Maps positions between world, viewport, screen and canvas space and places overlay elements with
 * the result. World positions go through a camera to viewport fractions, which are scaled by the
 * canvas size; screen positions go through LocalPoint, which depends on the canvas's render mode.
 * The Overlay functions first fill in whatever canvas, rectangle or camera the caller left out,
 * and leave the element untouched when no canvas or camera can be found.
 */
#include "foundation/view/CanvasExtensions.h"

#include <array>

#include "foundation/view/CameraManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/scene2d/Camera.h"

namespace Harrowind::module::extension {

namespace {
// The fallback can itself be null, so callers check the result before using it.
const Engine::Camera* CameraOr(const Engine::Camera* camera) {
  return camera != nullptr ? camera : Harrowind::module::camera::CameraManager::Current();
}

// Null when the canvas is null, has no camera, or holds one that is not a CameraView; LocalPoint
// then takes its route without a camera.
const Engine::CameraView* CanvasCamera(const Engine::Canvas* canvas) {
  return canvas != nullptr ? dynamic_cast<const Engine::CameraView*>(canvas->worldCamera.get()) : nullptr;
}

// What an overlay is placed with: the canvas, its rect and the camera given, else the target's
// canvas and the main camera; false without a canvas or a camera.
bool OverlayFrame(Engine::RectTransform* target, const Engine::RectTransform*& canvasRect,
                  const Engine::Canvas*& canvas, const Engine::Camera*& camera) {
  // The last three parameters are both input and output: values given by the caller stay and nulls
  // are replaced. The target is searched for a canvas only when none was passed.
  camera = CameraOr(camera);
  if (canvas == nullptr) canvas = target->GetComponentInParent<Engine::Canvas>();
  if (canvas == nullptr || camera == nullptr) return false;
  if (canvasRect == nullptr) canvasRect = canvas->rectTransform();
  return true;
}

}  // namespace

// Scales the fraction by the canvas size and then shifts by pivot times that size. On a canvas 800
// wide with pivot -0.5, x = 0.75 gives 600 - 400 = 200, and 0.5 gives 0, the centre.
Engine::Vector2 CanvasExtensions::CalcViewToCanvas(const Engine::RectTransform* canvasRect, Engine::Vector2 v,
                                                   Engine::Vector2 pivot) {
  const Engine::Vector2 s = canvasRect->sizeDelta();
  return {v.x * s.x + s.x * pivot.x, v.y * s.y + s.y * pivot.y};
}

// Only the corner is shifted by the pivot; the size is just scaled. For x from 0.25 to 0.75 on a
// width of 800 the result starts at 200 - 400 = -200 and is 400 wide.
Engine::Rect CanvasExtensions::CalcViewToCanvas(const Engine::RectTransform* canvasRect, const Engine::Rect& r,
                                                Engine::Vector2 pivot) {
  const Engine::Vector2 s = canvasRect->sizeDelta();
  return {r.xMin() * s.x + s.x * pivot.x, r.yMin() * s.y + s.y * pivot.y, (r.xMax() - r.xMin()) * s.x,
          (r.yMax() - r.yMin()) * s.y};
}

Engine::Vector3 CanvasExtensions::GetOffSetVector3(const Engine::Canvas* canvas, Engine::Vector2 origin) {
  const Engine::Vector2 v = GetOffSetVector2(canvas, origin);
  return {v.x, v.y, 0.0f};
}

// Half of what the canvas has beyond the given size, which is the margin on each side when that
// size is centred: 1000 against 800 gives 100. The result is negative when the canvas is smaller.
Engine::Vector2 CanvasExtensions::GetOffSetVector2(const Engine::Canvas* canvas, Engine::Vector2 origin) {
  const Engine::Vector2 s = canvas->rectTransform()->sizeDelta();
  return {(s.x - origin.x) * 0.5f, (s.y - origin.y) * 0.5f};
}

// The canvas is read only when no rectangle is given. A missing camera or rectangle yields (0, 0),
// which is also the answer for a point at the canvas centre.
Engine::Vector2 CanvasExtensions::WorldToCanvas(const Engine::Canvas* canvas, Engine::Vector3 world_position,
                                                const Engine::RectTransform* canvasRect, const Engine::Camera* camera) {
  camera = CameraOr(camera);
  if (canvasRect == nullptr) canvasRect = canvas->rectTransform();
  if (camera == nullptr || canvasRect == nullptr) return {};
  const Engine::Vector3 viewport = camera->WorldToViewportPoint(world_position);
  return CalcViewToCanvas(canvasRect, Engine::Vector2(viewport.x, viewport.y));
}

// Gives the position relative to the canvas rectangle's pivot, which both ScreenToCanvas overloads
// then shift. A canvas drawn through a camera needs that camera to project the pixel onto its
// plane.
Engine::Vector2 CanvasExtensions::LocalPoint(const Engine::Canvas* canvas, Engine::Vector2 screen) {
  const Engine::RectTransform* rect = canvas->rectTransform();
  const Engine::CameraView* camera = CanvasCamera(canvas);
  if (canvas->renderMode != Engine::RenderMode::ScreenSpaceOverlay && camera != nullptr) {
    Engine::Vector2 local;
    Engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(rect, screen, camera, local);
    return local;
  }
  // Without a camera the canvas lies in screen pixels, so removing its position and scale is
  // enough: with position x 960 and scale 2, pixel 1160 becomes (1160 - 960) / 2 = 100.
  const Engine::Vector3 position = rect->position();
  const Engine::Vector3 scale = rect->lossyScale();
  return {(screen.x - position.x) / scale.x, (screen.y - position.y) / scale.y};
}

Engine::Vector2 CanvasExtensions::ScreenToCanvas(const Engine::Canvas* canvas, Engine::Vector2 screen_pos,
                                                 Engine::Vector2 pivot) {
  const Engine::Vector2 s = canvas->rectTransform()->sizeDelta();
  const Engine::Vector2 local = LocalPoint(canvas, screen_pos);
  return {local.x + s.x * pivot.x, local.y + s.y * pivot.y};
}

// Both corners are converted separately. The pivot shift would cancel out in the size, so it is
// added to the first corner only.
Engine::Rect CanvasExtensions::ScreenToCanvas(const Engine::Canvas* canvas, const Engine::Rect& screenRect,
                                              Engine::Vector2 pivot) {
  const Engine::Vector2 s = canvas->rectTransform()->sizeDelta();
  const Engine::Vector2 first = LocalPoint(canvas, {screenRect.xMin(), screenRect.yMin()});
  const Engine::Vector2 second = LocalPoint(canvas, {screenRect.xMax(), screenRect.yMax()});
  return {first.x + s.x * pivot.x, first.y + s.y * pivot.y, second.x - first.x, second.y - first.y};
}

void CanvasExtensions::OverlayFromWorld(Engine::RectTransform* rectTrans, Engine::Vector3 world_pos,
                                        Engine::Vector2 pivot, const Engine::RectTransform* canvasRect,
                                        const Engine::Canvas* canvas, const Engine::Camera* camera) {
  if (!OverlayFrame(rectTrans, canvasRect, canvas, camera)) return;
  const Engine::Vector3 viewport = camera->WorldToViewportPoint(world_pos);
  rectTrans->SetAnchoredPosition(CalcViewToCanvas(canvasRect, Engine::Vector2(viewport.x, viewport.y), pivot));
}

void CanvasExtensions::OverlayFromWorld(Engine::RectTransform* rectTrans, const Engine::Rect& world_rect,
                                        Engine::Vector2 pivot, const Engine::RectTransform* canvasRect,
                                        const Engine::Canvas* canvas, const Engine::Camera* camera) {
  if (!OverlayFrame(rectTrans, canvasRect, canvas, camera)) return;
  // The rectangle is taken to lie in the plane z = 0; two opposite corners are enough to span its
  // image in the viewport.
  const Engine::Vector3 a = camera->WorldToViewportPoint({world_rect.xMin(), world_rect.yMin(), 0.0f});
  const Engine::Vector3 b = camera->WorldToViewportPoint({world_rect.xMax(), world_rect.yMax(), 0.0f});
  const Engine::Rect mapped = CalcViewToCanvas(canvasRect, Engine::Rect::MinMaxRect(a.x, a.y, b.x, b.y), pivot);
  const Engine::Vector2 centre = mapped.center();
  rectTrans->SetSizeDelta(mapped.size());
  // Centre minus half the width and plus half the height is the upper-left corner. A mapped
  // rectangle at (-200, -100) sized 400 by 200 has its centre at (0, 0), so the element goes to
  // (-200, 100).
  rectTrans->SetAnchoredPosition({centre.x - mapped.width / 2.0f, centre.y + mapped.height / 2.0f});
}

// Goes through screen pixels into the parent's rectangle instead of scaling by the canvas size, so
// the position is local to parentRect, or to the canvas when none is given. A canvas is required
// even if parentRect is passed.
void CanvasExtensions::OverlayLocalFromWorld(Engine::RectTransform* rectTrans, Engine::Vector3 world_pos,
                                             const Engine::RectTransform* parentRect, const Engine::Canvas* canvas,
                                             const Engine::Camera* camera) {
  if (canvas == nullptr) canvas = rectTrans->GetComponentInParent<Engine::Canvas>();
  if (canvas == nullptr) return;
  camera = CameraOr(camera);
  if (camera == nullptr) return;
  if (parentRect == nullptr) parentRect = canvas->rectTransform();
  const Engine::Vector3 screen = camera->WorldToScreenPoint(world_pos);
  Engine::Vector2 local;
  Engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(parentRect, {screen.x, screen.y},
                                                                   Engine::Camera::main(), local);
  rectTrans->SetAnchoredPosition(local);
}

// Corners 0 and 2 are used as diagonal opposites, from which origin and size follow. These are
// world coordinates, which match screen pixels for a canvas in ScreenSpaceOverlay mode.
Engine::Rect CanvasExtensions::GetScreenCoordinatesOfCorners(const Engine::RectTransform* uiElement) {
  std::array<Engine::Vector3, 4> corners;
  uiElement->GetWorldCorners(corners);
  return {corners[0].x, corners[0].y, corners[2].x - corners[0].x, corners[2].y - corners[0].y};
}

Engine::Vector2 CanvasExtensions::GetPixelPositionOfRect(const Engine::RectTransform* uiElement) {
  return GetScreenCoordinatesOfCorners(uiElement).center();
}

}  // namespace Harrowind::module::extension
