#pragma once
// Sits on every camera's object: registers the camera with the camera manager while enabled,
// announces its creation and destruction on CameraHandleEvent, and keeps the camera's overlay
// stack (order and clear-depth flags) on behalf of the manager.
#include <string>

#include "foundation/view/CameraTypes.h"
#include "platform/engine/Cloneable.h"
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/engine/scene2d/Camera.h"

namespace Harrowind::module::camera {

class CameraHandler : public Engine::Cloneable<CameraHandler, Engine::MonoBehaviour> {
 public:
  CameraType Type = CameraType::Default;
  // The camera of this object, taken on wake.
  Engine::Ref<Engine::Camera> Camera;
  // The camera's render data (render type, stack, clear-depth flag): the camera itself here.
  Engine::Ref<Engine::Camera> Data;


  // Switch the named layer's bit in the culling mask; an unknown name changes nothing.
  void AddMaskLayer(const std::string& layer);
  void RemoveMaskLayer(const std::string& layer);

  // Appends cam's camera to this camera's stack unless it is there already.
  void AddToStack(CameraHandler* cam);
  void RemoveToStack(CameraHandler* cam);
  // Only the first stacked camera clears depth; none does when the first entry is missing.
  void UpdateClearDepth();
  // Moves cam to the top of the stack, below a tutorial camera when there is one.
  void BringTopCamera(Engine::Camera* cam);
  void PushToBottom(Engine::Camera* cam);

 protected:
  void Awake() override;
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  Engine::Camera* StackData();
  static void UpdateBaseClearDepth();
};

}  // namespace Harrowind::module::camera
