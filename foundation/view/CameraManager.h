#pragma once
// The camera registry: every camera and canvas handler registers here. Overlay, UI and tutorial
// cameras are stacked under the base camera, the stack's clear-depth flags are kept right, and
// every canvas is bound to the current UI camera after each registration (and on scene loads
// with autoSwitch).
#include <vector>

#include "foundation/core/SingletonMono.h"
#include "foundation/view/CameraHandler.h"
#include "foundation/view/CameraTypes.h"
#include "foundation/view/CanvasHandler.h"
#include "platform/engine/Ref.h"
#include "platform/engine/ui/Canvas.h"
#include <cstdint>

namespace Harrowind::module::camera {

class CameraManager : public Harrowind::Utilities::SingletonMono<CameraManager> {
 public:
  // Published on the process-wide broker once the manager has started.
  struct CameraManagerStartedEvent {};

  Engine::RenderMode mode = Engine::RenderMode::ScreenSpaceCamera;
  std::vector<Engine::Ref<CameraHandler>> defaultCameras;
  bool autoSwitch = false;
  bool ModeSwitch = false;
  std::vector<Engine::Ref<CanvasHandler>> m_lstCanvas;
  std::vector<Engine::Ref<CameraHandler>> m_lstCamera;
  // Handlers that have started and are not destroyed, in start order.
  std::vector<Engine::Ref<CameraHandler>> CameraObjects;

  std::vector<Engine::Ref<CameraHandler>>& CameraList() { return m_lstCamera; }
  std::vector<Engine::Ref<CanvasHandler>>& CanvasList() { return m_lstCanvas; }

  // The camera canvases are bound to: the UI camera's, else the last registered one's, else the
  // main camera; null without a manager.
  static Engine::Camera* Current();
  CameraHandler* UICamera() const;
  CameraHandler* BaseCamera() const;
  CameraHandler* FindCamera(Engine::CameraRenderType type, CameraType camType) const;
  CameraHandler* GetHandler(const Engine::Camera* cam) const;

  void Add(CameraHandler* cam);
  void Remove(CameraHandler* cam);
  void Add(CanvasHandler* canvas);
  void Remove(CanvasHandler* canvas);

  // Places a scene's cameras in the registry (made once, kept across scenes): the base camera's
  // handler when there is a base camera, and the scene's tutorial overlay camera, off until a
  // tutorial highlights something (it draws nothing itself).
  static CameraManager* PlaceInScene(Engine::Camera* base);

  void SwitchUICamera(const std::vector<CanvasHandler*>& canvasList, bool updateMode);
  void UpdateCanvasWithCamera(const std::vector<CanvasHandler*>& list, Engine::Camera* cam, bool force);

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  uint64_t sceneLoadedToken_ = 0;
};

}  // namespace Harrowind::module::camera
