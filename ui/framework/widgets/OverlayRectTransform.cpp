/*
 * Places an element over a world rectangle by resetting its anchors, pivot and rotation and then
 * setting size and position. Both updates end in the rect version; the one with a camera first
 * works out the rectangle from the reference.
 */
#include "ui/framework/widgets/OverlayRectTransform.h"

#include <array>

#include "platform/engine/GameObject.h"
#include "platform/engine/Vector3.h"

namespace Harrowind::TQV::UI {

Engine::RectTransform* OverlayRectTransform::rectTransform() const {
  return dynamic_cast<Engine::RectTransform*>(transform());
}

Engine::Rect OverlayRectTransform::WorldRect(const Engine::RectTransform& element) {
  std::array<Engine::Vector3, 4> corners;
  element.GetWorldCorners(corners);
  return {corners[0].x, corners[0].y, corners[2].x - corners[0].x, corners[2].y - corners[0].y};
}

void OverlayRectTransform::UpdateTransform(const Engine::Rect& rect) {
  Engine::RectTransform* own = rectTransform();
  if (own == nullptr) return;
  const Engine::Vector3 scale = own->parent() != nullptr ? own->parent()->lossyScale() : Engine::Vector3::one();
  // With both anchors on one point the size delta is the size itself.
  own->SetAnchorMin({0.5f, 0.5f});
  own->SetAnchorMax({0.5f, 0.5f});
  own->SetPivot({0.5f, 0.5f});
  own->SetLocalRotation(0.0f);
  // Size is local, so the parent's scale is divided out: 300 world units under a scale of 1.5
  // become 200. A zero scale gives size 0 instead of a division by zero.
  own->SetSizeDelta({scale.x != 0.0f ? rect.width / scale.x : 0.0f, scale.y != 0.0f ? rect.height / scale.y : 0.0f});
  const Engine::Vector3 at = own->position();
  own->SetPosition({rect.x + rect.width / 2.0f, rect.y + rect.height / 2.0f, at.z});
}

void OverlayRectTransform::UpdateTransform(Engine::Camera* /*camera*/, const Engine::Rect& /*canvasRect*/,
                                           Engine::Canvas* /*canvas*/) {
  // World units are shared by every overlay canvas, so the reference's rect is taken as it is.
  if (const Engine::RectTransform* target = reference.get()) UpdateTransform(WorldRect(*target));
}

}  // namespace Harrowind::TQV::UI
