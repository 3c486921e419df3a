#pragma once
// A UI element that lays itself over a rectangle of the screen: a screen rect given in the world
// units of its canvas (screen pixels for an overlay canvas), or its own reference element. The
// tutorial's hole, click area and veil use it to follow the element a step points at.
#include <memory>

#include "platform/engine/Cloneable.h"
#include "platform/engine/Component.h"
#include "platform/engine/Rect.h"
#include "platform/engine/Ref.h"
#include "platform/engine/ui/RectTransform.h"

namespace Engine {
class Camera;
class Canvas;
}  // namespace Engine

namespace Harrowind::TQV::UI {

class OverlayRectTransform : public Engine::Cloneable<OverlayRectTransform, Engine::MonoBehaviour> {
 public:
  // Set in the scene: the element it lays itself over without a rect.
  Engine::Ref<Engine::RectTransform> reference;

  Engine::RectTransform* rectTransform() const;
  // Centred on the rect and as large as it (in world units); no rotation.
  void UpdateTransform(const Engine::Rect& rect);
  // Over the reference element, where it is now; nothing without one.
  void UpdateTransform(Engine::Camera* camera, const Engine::Rect& canvasRect, Engine::Canvas* canvas);

  // The world rect of an element: x, y of its bottom-left corner, width and height to its top right.
  static Engine::Rect WorldRect(const Engine::RectTransform& element);

};

}  // namespace Harrowind::TQV::UI
