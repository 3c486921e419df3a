#pragma once
// Sits on every canvas's object: registers the canvas with the camera manager while enabled, so
// that it is bound to the current UI camera, and applies its plane distance and forced sorting
// order in camera mode.
#include <cstdint>

#include "foundation/view/CameraTypes.h"
#include "platform/engine/Cloneable.h"
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/engine/ui/Canvas.h"

namespace Engine {
class Camera;
}

namespace Harrowind::module::camera {

class CanvasHandler : public Engine::Cloneable<CanvasHandler, Engine::MonoBehaviour> {
 public:
  CanvasType Type = CanvasType::Default;
  Engine::Ref<Engine::Canvas> Canvas;
  float planeDistance = 10.0f;
  // -1 keeps the canvas's own sorting order.
  int32_t sortOrder = -1;
  bool subscribed = false;


  // The highest sorting order among the canvases of the loaded scenes; 0 when there is none.
  static int32_t HighestSortOrder();

  void UpdateMode(Engine::RenderMode mode, Engine::Camera* cam);
  void UpdateMode(Engine::RenderMode mode);

 protected:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace Harrowind::module::camera
