/*
 * Enabling a handler looks up the canvas on its own object, registers with the camera manager and
 * applies the stored settings; disabling only unregisters. A single subscription to the manager's
 * started event runs UpdateMode again with the canvas's current mode, which renews the plane
 * distance in camera mode.
 */
#include "foundation/view/CanvasHandler.h"

#include <algorithm>

#include "foundation/view/CameraManager.h"
#include "platform/engine/scene2d/Camera.h"
#include "platform/rx/MessageBroker.h"

namespace Harrowind::module::camera {

int32_t CanvasHandler::HighestSortOrder() {
  const auto canvases = Engine::Object::FindObjectsOfType<Engine::Canvas>(true);
  if (canvases.empty()) return 0;
  // Seeding from the first canvas instead of 0 keeps the result right when all orders are
  // negative: -5 and -3 give -3.
  int32_t highest = canvases.front()->sortingOrder;
  for (const Engine::Canvas* canvas : canvases) highest = std::max(highest, canvas->sortingOrder);
  return highest;
}

void CanvasHandler::UpdateMode(Engine::RenderMode mode, Engine::Camera* cam) {
  if (Canvas) Canvas->worldCamera = cam;
  UpdateMode(mode);
}

void CanvasHandler::UpdateMode(Engine::RenderMode mode) {
  if (!Canvas) return;
  Canvas->renderMode = mode;
  if (Canvas->renderMode == Engine::RenderMode::ScreenSpaceCamera) Canvas->planeDistance = planeDistance;
}

void CanvasHandler::OnEnable() {
  Canvas = GetComponent<Engine::Canvas>();
  if (auto* manager = CameraManager::Instance()) manager->Add(this);
  if (Canvas && Canvas->renderMode == Engine::RenderMode::ScreenSpaceCamera) {
    Canvas->planeDistance = planeDistance;
    if (sortOrder >= 0) Canvas->sortingOrder = sortOrder;
  }
  // The flag survives disabling, so enabling again does not add a second subscription.
  if (!subscribed) {
    subscribed = true;
    Rx::MessageBroker::Default()
        .Receive<CameraManager::CameraManagerStartedEvent>()
        .Subscribe([this](const CameraManager::CameraManagerStartedEvent&) {
          if (Canvas) UpdateMode(Canvas->renderMode);
        })
        .AddTo(this);
  }
}

void CanvasHandler::OnDisable() {
  if (auto* manager = CameraManager::Instance()) manager->Remove(this);
}

}  // namespace Harrowind::module::camera
