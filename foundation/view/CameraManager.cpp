/*
 * Keeps the registry of enabled camera handlers and makes overlay stacks and canvases follow it.
 * Handlers arrive through Add and leave through Remove; both update the list, refresh the base
 * camera's clear-depth flags if there is a base, and end in SwitchUICamera, which points the
 * canvases at the current camera. Besides the registered m_lstCamera there are defaultCameras,
 * where the UI camera is looked up, and CameraObjects, filled from the events handlers publish
 * when they start. Stacking works in either order: an overlay joins an existing base, and a base
 * that comes later collects the started overlays.
 */
#include "foundation/view/CameraManager.h"

#include <algorithm>

#include "foundation/view/CameraHandleEvent.h"
#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Transform.h"
#include "platform/engine/scene2d/Camera.h"
#include "platform/rx/MessageBroker.h"

namespace Harrowind::module::camera {

// Prefers the UI camera, then the camera registered last, then the engine's main camera. Only the
// last entry of the list is tried: if it is gone, earlier ones are not considered.
Engine::Camera* CameraManager::Current() {
  const CameraManager* manager = Instance();
  if (manager == nullptr) return nullptr;
  if (const CameraHandler* ui = manager->UICamera(); ui != nullptr && ui->Camera) return ui->Camera;
  if (!manager->m_lstCamera.empty() && manager->m_lstCamera.back() && manager->m_lstCamera.back()->Camera)
    return manager->m_lstCamera.back()->Camera;
  return Engine::Camera::main();
}

// Searches defaultCameras, which Add and Remove do not change, so the UI camera is found even
// while it is disabled and unregistered.
CameraHandler* CameraManager::UICamera() const {
  for (const auto& handler : defaultCameras) {
    if (handler && handler->Type == CameraType::UICamera) return handler;
  }
  return nullptr;
}

// Both conditions count: a camera that renders as Base but has another CameraType, such as
// Independant, is not the base camera.
CameraHandler* CameraManager::BaseCamera() const { return FindCamera(Engine::CameraRenderType::Base, CameraType::Default); }

CameraHandler* CameraManager::FindCamera(Engine::CameraRenderType type, CameraType camType) const {
  for (const auto& handler : m_lstCamera) {
    // The references may have emptied since registration, so each is tested before it is read.
    // With several matches the one registered first wins.
    if (handler && handler->Data && handler->Data->renderType == type && handler->Type == camType) return handler;
  }
  return nullptr;
}

// Knows registered handlers only; for the camera of a disabled handler it returns null.
CameraHandler* CameraManager::GetHandler(const Engine::Camera* cam) const {
  if (cam == nullptr) return nullptr;
  for (const auto& handler : m_lstCamera) {
    if (handler && handler->Camera.get() == cam) return handler;
  }
  return nullptr;
}

CameraManager* CameraManager::PlaceInScene(Engine::Camera* base) {
  // One registry for the run: a scene's handlers join it as they wake, its cameras leave it with
  // their scene.
  CameraManager* manager = Instance();
  if (manager == nullptr) {
    Engine::GameObject* object = Engine::GameObject::Create("CameraManager");
    manager = object->AddComponent<CameraManager>();
    manager->m_SingletonType = Utilities::SingletonType::DontDestroyOnLoad;
    Engine::Object::DontDestroyOnLoad(object);
  }
  // The manager outlives scenes but their handlers do not. Dropping emptied references here keeps
  // the list from growing by a dead tutorial entry with each scene.
  std::erase_if(manager->defaultCameras, [](const auto& handler) { return !handler; });
  // A camera that already carries a handler keeps it, so it is not registered through two of them.
  if (base != nullptr && base->GetComponent<CameraHandler>() == nullptr) base->gameObject()->AddComponent<CameraHandler>();
  Engine::GameObject* tutorial = Engine::GameObject::Create("TutorialCamera");
  // Must come before the components are added. On an active object the handler would wake and
  // register at once, while its Type was still Default, and be treated as a base camera candidate.
  tutorial->SetActive(false);
  auto* camera = tutorial->AddComponent<Engine::Camera>();
  camera->renderType = Engine::CameraRenderType::Overlay;
  // The camera draws no layer until one is switched on, for instance through AddMaskLayer.
  camera->cullingMask = 0;
  camera->clearFlags = Engine::CameraClearFlags::Depth;
  auto* handler = tutorial->AddComponent<CameraHandler>();
  handler->Type = CameraType::Tutorial;
  manager->defaultCameras.emplace_back(handler);
  return manager;
}

void CameraManager::Add(CameraHandler* cam) {
  if (cam == nullptr) return;
  // A handler calls this both when enabled and on start, so a repeated add has to end here, before
  // it reaches the stacks or the log.
  if (std::any_of(m_lstCamera.begin(), m_lstCamera.end(), [cam](const auto& h) { return h.get() == cam; })) return;
  Engine::Debug::Log("[TRACE] Camera Added: " + CameraTypeName(cam->Type) + " | " + cam->gameObject()->name);

  switch (cam->Type) {
    case CameraType::Overlay:
    case CameraType::UICamera:
    case CameraType::Tutorial:
      // Without a base camera nothing is stacked yet; the Default case below makes up for it when
      // the base arrives.
      if (CameraHandler* base = BaseCamera()) {
        base->AddToStack(cam);
        if (cam->Type == CameraType::Tutorial) {
          if (const CameraHandler* ui = UICamera(); ui != nullptr && ui->Camera && cam->Camera) {
            // Takes over the UI camera's position and size so that both cameras frame the same
            // area.
            cam->transform()->SetLocalPosition(ui->transform()->localPosition());
            cam->Camera->orthographicSize = ui->Camera->orthographicSize;
          }
        }
      }
      break;
    case CameraType::Default: {
      // Gathers the overlays that started before this camera. Inactive ones are skipped and join
      // through their own Add when they are enabled.
      for (const auto& started : CameraObjects) {
        if (!started || !started->isActiveAndEnabled()) continue;
        const CameraType type = started->Type;
        if (type == CameraType::Overlay || type == CameraType::UICamera || type == CameraType::Tutorial) cam->AddToStack(started);
      }
      CameraHandler* ui = UICamera();
      // The UI camera comes from defaultCameras and may be absent from CameraObjects, so it is
      // added separately unless the loop has stacked it already.
      if (ui != nullptr && ui->Camera && cam->Data && !cam->Data->StackContains(ui->Camera)) cam->AddToStack(ui);
      break;
    }
    case CameraType::Independant:
      break;
  }

  // Appended only after the stacks are set up, so BaseCamera above sees the earlier cameras alone.
  // The two calls below must follow, since both are meant to take the new camera into account.
  m_lstCamera.emplace_back(cam);
  if (CameraHandler* base = BaseCamera()) base->UpdateClearDepth();
  SwitchUICamera({}, false);
}

void CameraManager::Remove(CameraHandler* cam) {
  if (cam == nullptr) return;
  Engine::Debug::Log("[TRACE] Camera Removed :" + CameraTypeName(cam->Type) + " | " + cam->gameObject()->name);
  const auto it = std::find_if(m_lstCamera.begin(), m_lstCamera.end(), [cam](const auto& h) { return h.get() == cam; });
  if (it != m_lstCamera.end()) m_lstCamera.erase(it);

  // Asked after the erase, so a base camera that is leaving is not found as its own base.
  CameraHandler* base = BaseCamera();
  if (base == nullptr) {
    Engine::Debug::Log("---- No Base Camera in the app for now -----------------------");
  } else {
    // The UI camera keeps its place in the stack.
    if (cam->Type == CameraType::Overlay || cam->Type == CameraType::Tutorial) base->RemoveToStack(cam);
    // The camera taken out may have been the first in the stack, in which case the next one has to
    // clear depth now.
    base->UpdateClearDepth();
  }
  SwitchUICamera({}, false);
}

void CameraManager::Add(CanvasHandler* canvas) {
  m_lstCanvas.emplace_back(canvas);
  // Gives the new canvas its camera now instead of at the next camera change.
  SwitchUICamera({}, false);
}

void CameraManager::Remove(CanvasHandler* canvas) {
  const auto it = std::find_if(m_lstCanvas.begin(), m_lstCanvas.end(), [canvas](const auto& h) { return h.get() == canvas; });
  if (it != m_lstCanvas.end()) m_lstCanvas.erase(it);
}

// Assigns the current camera to the registered canvases and to those passed in, which need not be
// registered. A canvas in both lists is assigned the same camera twice. When there is no current
// camera, the canvases keep the one they have.
void CameraManager::SwitchUICamera(const std::vector<CanvasHandler*>& canvasList, bool updateMode) {
  if (m_lstCamera.empty() && canvasList.empty()) return;
  Engine::Camera* current = Current();
  if (current == nullptr) return;

  std::vector<CanvasHandler*> working;
  for (const auto& canvas : m_lstCanvas) working.push_back(canvas.get());
  working.insert(working.end(), canvasList.begin(), canvasList.end());
  // Must run before the tutorial step below: it gives the tutorial canvas the common camera too,
  // and that step then replaces it with the tutorial camera.
  UpdateCanvasWithCamera(working, current, updateMode);

  const auto tutorialCanvas = std::find_if(working.begin(), working.end(),
                                           [](const CanvasHandler* c) { return c != nullptr && c->Type == CanvasType::Tutorial; });
  const auto tutorialCamera = std::find_if(m_lstCamera.begin(), m_lstCamera.end(),
                                           [](const auto& h) { return h && h->Type == CameraType::Tutorial; });
  if (tutorialCanvas != working.end() && tutorialCamera != m_lstCamera.end() && (*tutorialCanvas)->Canvas) {
    (*tutorialCanvas)->Canvas->worldCamera = (*tutorialCamera)->Camera.get();
  }
}

void CameraManager::UpdateCanvasWithCamera(const std::vector<CanvasHandler*>& list, Engine::Camera* cam, bool force) {
  for (CanvasHandler* entry : list) {
    // Custom canvases are left out and keep whatever camera they were given.
    if (entry == nullptr || !entry->IsAlive() || entry->Type == CanvasType::Custom || !entry->Canvas) continue;
    // The render mode changes only on request or with ModeSwitch on, while the camera below is
    // assigned either way.
    if (force || ModeSwitch) entry->Canvas->renderMode = mode;
    entry->Canvas->worldCamera = cam;
  }
}

void CameraManager::Start() {
  if (autoSwitch) {
    sceneLoadedToken_ = Engine::SceneManager::sceneLoaded.Add([this](Engine::Scene, Engine::LoadSceneMode) {
      // Searches the loaded scene for canvases so that those not registered here are served as
      // well.
      const auto handlers = Engine::Object::FindObjectsOfType<CanvasHandler>();
      SwitchUICamera(handlers, false);
    });
  }
  // UICamera may return null, which Add ignores.
  Add(UICamera());
  Rx::MessageBroker::Default().Publish(CameraManagerStartedEvent{});
  CameraHandleEvent::Broker()
      .Receive<CameraHandleEvent::Created>()
      .Subscribe([this](const CameraHandleEvent::Created& message) {
        // The message holds a reference that may have emptied by the time it is delivered.
        if (!message.obj) return;
        if (auto* handler = message.obj->GetComponent<CameraHandler>()) CameraObjects.emplace_back(handler);
      })
      .AddTo(this);
  CameraHandleEvent::Broker()
      .Receive<CameraHandleEvent::Destroyed>()
      .Subscribe([this](const CameraHandleEvent::Destroyed& message) {
        const Engine::GameObject* object = message.obj.get();
        // Sweeps out emptied references along with the destroyed object's handler. The empty test
        // comes first because gameObject() is called on the rest.
        std::erase_if(CameraObjects, [object](const auto& h) { return !h || h->gameObject() == object; });
      })
      .AddTo(this);
}

void CameraManager::OnDestroy() {
  SingletonMono<CameraManager>::OnDestroy();
  // The token is non-zero only if Start subscribed. The callback captures this manager, so leaving
  // it in place would let a later scene load call into a destroyed object.
  if (sceneLoadedToken_ != 0) Engine::SceneManager::sceneLoaded.Remove(sceneLoadedToken_);
  sceneLoadedToken_ = 0;
}

}  // namespace Harrowind::module::camera
