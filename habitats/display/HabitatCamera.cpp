/*
 * Sets the habitat camera's size and runs the pinch zoom. A press places the pan object under the
 * pointer, a two-finger move hangs the habitat on it and scales it, and a release tweens the scale
 * back to 1 before handing the habitat back. The state goes None, Zoom, Reset, None, and a new
 * press counts only in None.
 */
#include "habitats/display/HabitatCamera.h"

#include <algorithm>

#include "habitats/display/DisplayHabitatView.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/input/Input.h"
#include "platform/engine/scene2d/Camera.h"
#include "platform/engine/scene2d/Screen.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/RectTransformUtility.h"
#include "platform/tween/Shortcuts.h"

namespace Harrowind::TQV {

void HabitatAutoFit::Start() {
  if (Engine::Camera* camera = habitatCamera.get()) camera->orthographicSize = requiredCameraSize;
}

float PanZoom::PinchScale(float current, float previousDistance, float currentDistance) const {
  // At a rate of 0.01, fingers moving from 200 to 250 apart add 0.5 to the scale before clamping.
  // std::clamp needs zoomOutMin to be no greater than zoomOutMax.
  return std::clamp(current + (currentDistance - previousDistance) * PinchRate, zoomOutMin, zoomOutMax);
}

Engine::Vector3 PanZoom::WorldPoint(Engine::Vector2 screen) const {
  const Engine::Camera* camera = ZoomCamera.get();
  if (camera == nullptr) return {};
  Engine::Vector3 at = camera->ScreenToWorldPoint({screen.x, screen.y, 0.0f});
  // Flattened to z 0, so the pan object does not take on the camera's depth.
  at.z = 0.0f;
  return at;
}

void PanZoom::PlaceAt(Engine::Vector2 screen) {
  Engine::GameObject* pan = panObject.get();
  if (pan == nullptr) return;
  const DisplayHabitatView* view = habitatView.get();
  const auto* container = view != nullptr && view->propContainer
                              ? dynamic_cast<const Engine::RectTransform*>(view->propContainer->transform())
                              : nullptr;
  // A habitat on a screen canvas has no camera of its own: the point is taken in its container.
  Engine::Vector2 local;
  if (ZoomCamera.get() == nullptr && container != nullptr &&
      Engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(container, screen, nullptr, local)) {
    pan->transform()->SetLocalPosition({local.x, local.y, 0.0f});
    return;
  }
  pan->transform()->SetPosition(WorldPoint(screen));
}

void PanZoom::Start() {
  Engine::GameObject* pan = Engine::GameObject::Create("Pan");
  panObject = pan;
  // The pan object must be in the container before PlaceAt, which may set a position local to that
  // container.
  if (DisplayHabitatView* view = habitatView.get()) view->SetPanObject(pan);
  PlaceAt({static_cast<float>(Engine::Screen::width()) / 2.0f, static_cast<float>(Engine::Screen::height()) / 2.0f});
  startPosition = pan->transform()->position();
}

void PanZoom::ResetZoom() {
  Engine::GameObject* pan = panObject.get();
  // Reset blocks new presses and pinches until the tween ends, so the habitat is not moved again
  // on its way back.
  state = STATE::Reset;
  if (pan == nullptr) {
    state = STATE::None;
    return;
  }
  // Ends a pinch tween still running, which would compete for the same scale.
  Tweening::DOKill(pan->transform());
  const Engine::Ref<PanZoom> self(this);
  Tweening::DOScale(pan->transform(), 1.0f, TweenTime).OnComplete([self] {
    PanZoom* zoom = self.get();
    if (zoom == nullptr) return;
    // Released only at scale 1; any earlier, the habitat would carry the leftover zoom into its
    // container.
    if (DisplayHabitatView* view = zoom->habitatView.get()) view->ReleaseZoom();
    zoom->state = STATE::None;
  });
}

void PanZoom::Update() {
  Engine::GameObject* pan = panObject.get();
  if (pan == nullptr) return;
  const bool pressed = Engine::Input::GetMouseButtonDown(0) || Engine::Input::GetMouseButtonDown(1);
  const bool released = Engine::Input::GetMouseButtonUp(0) || Engine::Input::GetMouseButtonUp(1);
  // A second finger landing during a zoom does not move the pan object, so the centre stays where
  // the first press put it.
  if (pressed && state == STATE::None) {
    state = STATE::Zoom;
    PlaceAt(Engine::Input::mousePosition());
    touchStart = pan->transform()->position();
  }
  if (released && state == STATE::Zoom) {
    ResetZoom();
    return;
  }
  if (state != STATE::Zoom || Engine::Input::touchCount() != 2) return;
  const Engine::Touch first = Engine::Input::GetTouch(0);
  const Engine::Touch second = Engine::Input::GetTouch(1);
  // Taking off each finger's delta gives last frame's positions: fingers now at x 100 and 300 with
  // deltas -10 and 10 were 180 apart and are now 200.
  const Engine::Vector2 before = (first.position - first.deltaPosition) - (second.position - second.deltaPosition);
  const Engine::Vector2 now = first.position - second.position;
  if (DisplayHabitatView* view = habitatView.get()) view->HoldZoom();
  // Fingers held still change nothing: a fresh tween each frame would hold the zoom where it is.
  if (before.magnitude() == now.magnitude()) return;
  const float scale = PinchScale(pan->transform()->localScale().x, before.magnitude(), now.magnitude());
  // The new target starts from the current, perhaps half-tweened scale, so the older tween must go
  // first.
  Tweening::DOKill(pan->transform());
  Tweening::DOScale(pan->transform(), scale, TweenTime);
}

}  // namespace Harrowind::TQV
