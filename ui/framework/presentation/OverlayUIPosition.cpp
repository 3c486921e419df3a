/*
 * Places UI elements over a world object by converting the target's position and then adding an
 * offset; both components share PlaceOver and differ in when they call it.
 */
#include "ui/framework/presentation/OverlayUIPosition.h"

#include "foundation/view/CameraManager.h"
#include "foundation/view/CanvasExtensions.h"
#include "platform/engine/Transform.h"
#include "platform/engine/input/Input.h"
#include "platform/engine/scene2d/Camera.h"
#include "platform/engine/ui/RectTransform.h"

namespace Harrowind::TQV {

namespace {

using Harrowind::module::extension::CanvasExtensions;

void PlaceOver(Engine::Component& self, const Engine::GameObject* target, Engine::Vector2 offset) {
  auto* rect = dynamic_cast<Engine::RectTransform*>(self.transform());
  if (target == nullptr || rect == nullptr) return;
  CanvasExtensions::OverlayFromWorld(rect, target->transform()->position());
  // Added after the conversion; repeated calls do not pile up the offset as long as
  // OverlayFromWorld sets the anchored position afresh.
  rect->SetAnchoredPosition(rect->anchoredPosition() + offset);
}

}  // namespace

void OverlayUIPosition::OverlayPosition() { PlaceOver(*this, m_Target.get(), m_OffSet); }

void UpdateUIPosition::OverlayPosition() { PlaceOver(*this, m_Target.get(), m_OffSet); }

void UpdateUIPosition::Update() {
  if (m_isDebug && Engine::Input::GetMouseButton(1)) OverlayPosition();
}

void UpdateUIPosition::UpdateObjectOnMouse() {
  Engine::GameObject* target = m_Target.get();
  const Engine::Camera* camera = Harrowind::module::camera::CameraManager::Current();
  if (target == nullptr || camera == nullptr) return;
  const Engine::Vector2 mouse = Engine::Input::mousePosition();
  const Engine::Vector3 p = camera->ScreenToWorldPoint({mouse.x, mouse.y, 0.0f});
  // z is forced to 0, so the depth at which the conversion returns its point is dropped; the UI
  // element itself is not re-placed here.
  target->transform()->SetPosition({p.x, p.y, 0.0f});
}

}  // namespace Harrowind::TQV
