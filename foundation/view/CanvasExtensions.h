#pragma once
// Conversions between world, viewport, screen and canvas coordinates, for overlay widgets that
// follow world objects. W and H are the canvas rectangle's size delta. The camera defaults to the
// camera registry's current camera.
#include <optional>

#include "platform/engine/Rect.h"
#include "platform/engine/Vector2.h"
#include "platform/engine/Vector3.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/RectTransform.h"

namespace Engine {
class Camera;
}

namespace Harrowind::module::extension {

class CanvasExtensions {
 public:
  static constexpr Engine::Vector2 kViewPivot{-0.5f, -0.5f};
  static constexpr Engine::Vector2 kScreenPivot{0.5f, 0.5f};

  // Viewport (0..1) to a position from the canvas centre with the default pivot.
  static Engine::Vector2 CalcViewToCanvas(const Engine::RectTransform* canvasRect, Engine::Vector2 ViewportPosition,
                                          Engine::Vector2 pivot = kViewPivot);
  static Engine::Rect CalcViewToCanvas(const Engine::RectTransform* canvasRect, const Engine::Rect& ViewportRect,
                                       Engine::Vector2 pivot = kViewPivot);
  static Engine::Vector3 GetOffSetVector3(const Engine::Canvas* canvas, Engine::Vector2 origin);
  static Engine::Vector2 GetOffSetVector2(const Engine::Canvas* canvas, Engine::Vector2 origin);
  static Engine::Vector2 WorldToCanvas(const Engine::Canvas* canvas, Engine::Vector3 world_position,
                                       const Engine::RectTransform* canvasRect = nullptr,
                                       const Engine::Camera* camera = nullptr);
  // With the default pivot, a position from the canvas's lower-left corner.
  static Engine::Vector2 ScreenToCanvas(const Engine::Canvas* canvas, Engine::Vector2 screen_pos,
                                        Engine::Vector2 pivot = kScreenPivot);
  static Engine::Rect ScreenToCanvas(const Engine::Canvas* canvas, const Engine::Rect& screenRect,
                                     Engine::Vector2 pivot = kScreenPivot);
  // Places the element over a world point; nothing without a canvas above it.
  static void OverlayFromWorld(Engine::RectTransform* rectTrans, Engine::Vector3 world_pos,
                               Engine::Vector2 pivot = kViewPivot, const Engine::RectTransform* canvasRect = nullptr,
                               const Engine::Canvas* canvas = nullptr, const Engine::Camera* camera = nullptr);
  // Sizes and places the element over a world rectangle, anchored at its upper-left corner.
  static void OverlayFromWorld(Engine::RectTransform* rectTrans, const Engine::Rect& world_rect,
                               Engine::Vector2 pivot = kViewPivot, const Engine::RectTransform* canvasRect = nullptr,
                               const Engine::Canvas* canvas = nullptr, const Engine::Camera* camera = nullptr);
  static void OverlayLocalFromWorld(Engine::RectTransform* rectTrans, Engine::Vector3 world_pos,
                                    const Engine::RectTransform* parentRect = nullptr,
                                    const Engine::Canvas* canvas = nullptr, const Engine::Camera* camera = nullptr);
  static Engine::Rect GetScreenCoordinatesOfCorners(const Engine::RectTransform* uiElement);
  static Engine::Vector2 GetPixelPositionOfRect(const Engine::RectTransform* uiElement);

 private:
  static Engine::Vector2 LocalPoint(const Engine::Canvas* canvas, Engine::Vector2 screen);
};

}  // namespace Harrowind::module::extension
