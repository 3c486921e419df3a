#pragma once
// Scroll-view helpers: snap the content so a target shows, and the content position that brings
// a child into view.
#include "platform/engine/Vector2.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/ScrollRect.h"

namespace Harrowind {

class ScrollRectExtensions {
 public:
  static void SnapTo(Engine::ScrollRect* scrollRect, Engine::RectTransform* contentPanel, Engine::RectTransform* target);
  static Engine::Vector2 GetSnapToPositionToBringChildIntoView(Engine::ScrollRect* scrollRect,
                                                               Engine::RectTransform* child);
};

}  // namespace Harrowind
