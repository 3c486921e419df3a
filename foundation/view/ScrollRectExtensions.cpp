/*
 * Works out where a scroll view's content must sit for an element to show. Both calls force a
 * canvas rebuild before reading positions; SnapTo moves the content itself, while the other only
 * returns a position for the caller to apply.
 */
#include "foundation/view/ScrollRectExtensions.h"

#include "platform/engine/ui/Canvas.h"

namespace Harrowind {

void ScrollRectExtensions::SnapTo(Engine::ScrollRect* scrollRect, Engine::RectTransform* contentPanel,
                                  Engine::RectTransform* target) {
  Engine::Canvas::ForceUpdateCanvases();
  // Both points are taken in the scroll view's space before subtracting: content at y 0 and target
  // at y -300 give an anchored y of 300.
  const Engine::Vector3 content = scrollRect->transform()->InverseTransformPoint(contentPanel->position());
  const Engine::Vector3 aim = scrollRect->transform()->InverseTransformPoint(target->position());
  contentPanel->SetAnchoredPosition({content.x - aim.x, content.y - aim.y});
}

Engine::Vector2 ScrollRectExtensions::GetSnapToPositionToBringChildIntoView(Engine::ScrollRect* scrollRect,
                                                                            Engine::RectTransform* child) {
  Engine::Canvas::ForceUpdateCanvases();
  const Engine::Vector3 viewport = scrollRect->viewport ? scrollRect->viewport->localPosition() : Engine::Vector3::zero();
  const Engine::Vector3 local = child->localPosition();
  return {-(viewport.x + local.x), -(viewport.y + local.y)};
}

}  // namespace Harrowind
