/*
 * Ties a camera's life cycle to the camera manager and edits the overlay stack of its own camera.
 * Enabling and disabling add and remove the handler at the manager, while start and destruction
 * are published as events. The manager calls back into AddToStack, RemoveToStack and
 * UpdateClearDepth when the set of cameras changes. Changes of order end by refreshing the
 * clear-depth flags, because these depend on the position in the stack.
 */
#include "foundation/view/CameraHandler.h"

#include <algorithm>

#include "foundation/view/CameraExtensions.h"
#include "foundation/view/CameraHandleEvent.h"
#include "foundation/view/CameraManager.h"

namespace Harrowind::module::camera {

void CameraHandler::Awake() {
  // Both references must be set before the handler is passed to the manager, whose Add reads them.
  Camera = GetComponent<Engine::Camera>();
  Data = Camera;
}

void CameraHandler::Start() {
  // A handler that woke before the registry of its scene joins it now (a second add does nothing).
  if (auto* manager = CameraManager::Instance()) manager->Add(this);
  CameraHandleEvent::Broker().Publish(CameraHandleEvent::Created{gameObject()});
}

void CameraHandler::OnDestroy() { CameraHandleEvent::Broker().Publish(CameraHandleEvent::Destroyed{gameObject()}); }

void CameraHandler::OnEnable() {
  if (auto* manager = CameraManager::Instance()) manager->Add(this);
}

void CameraHandler::OnDisable() {
  if (auto* manager = CameraManager::Instance()) manager->Remove(this);
}

void CameraHandler::AddMaskLayer(const std::string& layer) { CameraExtensions::LayerCullingShow(Camera, layer); }

void CameraHandler::RemoveMaskLayer(const std::string& layer) { CameraExtensions::LayerCullingHide(Camera, layer); }

Engine::Camera* CameraHandler::StackData() {
  // Fetches the camera again when the reference is empty, as it is before the handler wakes.
  if (!Data) Data = GetComponent<Engine::Camera>();
  return Data;
}

void CameraHandler::AddToStack(CameraHandler* cam) {
  Engine::Camera* data = StackData();
  if (data == nullptr || cam == nullptr || !cam->Camera) return;
  if (!data->StackContains(cam->Camera)) data->AddToStack(cam->Camera);
}

void CameraHandler::RemoveToStack(CameraHandler* cam) {
  Engine::Camera* data = StackData();
  if (data == nullptr || cam == nullptr || !cam->Camera) return;
  data->RemoveFromStack(cam->Camera);
}

void CameraHandler::UpdateClearDepth() {
  Engine::Camera* data = StackData();
  if (data == nullptr) return;
  // The manager may be absent; the flags are then written to the stacked cameras directly.
  const CameraManager* manager = CameraManager::Instance();
  const auto& stack = data->cameraStack();
  for (size_t i = 0; i < stack.size(); ++i) {
    Engine::Camera* stacked = stack[i].get();
    if (stacked == nullptr) continue;
    CameraHandler* handler = manager != nullptr ? manager->GetHandler(stacked) : nullptr;
    Engine::Camera* target = handler != nullptr && handler->Data ? handler->Data.get() : stacked;
    // In a stack of A, B, C this gives true, false, false.
    target->clearDepth = i == 0;
  }
}

void CameraHandler::UpdateBaseClearDepth() {
  // Refreshes the stack of the manager's base camera, whichever handler the call came from.
  // Without a manager or a base camera the flags stay as they are.
  if (const CameraManager* manager = CameraManager::Instance()) {
    if (CameraHandler* base = manager->BaseCamera()) base->UpdateClearDepth();
  }
}

void CameraHandler::BringTopCamera(Engine::Camera* cam) {
  Engine::Camera* data = Data;
  // Only a camera already in the stack is moved; a foreign one is not added.
  if (data == nullptr || !data->StackContains(cam)) return;
  // Removed before the search, so the indexes below are those of the shortened stack. With A, B,
  // Tutorial, bringing A up leaves B, Tutorial; the tutorial is found at 1 and the result is B, A,
  // Tutorial. A tutorial camera brought up itself is not found and goes to the end.
  data->RemoveFromStack(cam);
  const CameraManager* manager = CameraManager::Instance();
  const auto& stack = data->cameraStack();
  for (size_t i = 0; i < stack.size(); ++i) {
    const CameraHandler* handler = manager != nullptr ? manager->GetHandler(stack[i].get()) : nullptr;
    if (handler != nullptr && handler->Type == CameraType::Tutorial) {
      // Below the tutorial camera; the flags follow the new order here too.
      data->InsertInStack(static_cast<int32_t>(i), cam);
      UpdateBaseClearDepth();
      return;
    }
  }
  data->AddToStack(cam);
  UpdateBaseClearDepth();
}

void CameraHandler::PushToBottom(Engine::Camera* cam) {
  Engine::Camera* data = Data;
  if (data == nullptr || !data->StackContains(cam)) return;
  data->RemoveFromStack(cam);
  data->InsertInStack(0, cam);
  // The moved camera is now first, so the clear-depth flag has to pass to it from the former first
  // one.
  UpdateBaseClearDepth();
}

}  // namespace Harrowind::module::camera
