#pragma once
// The habitat scene's camera pieces: HabitatAutoFit sets the camera's size once; PanZoom lets a
// press pick the zoom point and a two-finger pinch scale the habitat about it, springing back
// when released.
#include <cstdint>
#include <memory>

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Vector2.h"
#include "platform/engine/Vector3.h"

namespace Engine {
class Camera;
class GameObject;
}  // namespace Engine

namespace Harrowind::TQV {

class DisplayHabitatView;

class HabitatAutoFit : public Engine::MonoBehaviour {
 public:
  Engine::Ref<Engine::Camera> habitatCamera;
  float requiredCameraSize = 5.0f;

 protected:
  void Start() override;
};

class PanZoom : public Engine::MonoBehaviour {
 public:
  enum class STATE : int32_t { None = 0, Zoom = 1, Reset = 2 };
  static constexpr float TweenTime = 0.1f;
  static constexpr float PinchRate = 0.01f;

  Engine::Vector3 touchStart;
  float zoomOutMin = 1.0f;
  float zoomOutMax = 4.5f;
  Engine::Ref<Engine::Camera> ZoomCamera;
  Engine::Vector3 startPosition;
  STATE state = STATE::None;
  Engine::Ref<Engine::GameObject> panObject;
  Engine::Ref<DisplayHabitatView> habitatView;

  // The scale a pinch leads to from the current one, held between the zoom limits.
  float PinchScale(float current, float previousDistance, float currentDistance) const;

 protected:
  void Start() override;
  void Update() override;

 private:
  Engine::Vector3 WorldPoint(Engine::Vector2 screen) const;
  // Puts the pan object under the screen point.
  void PlaceAt(Engine::Vector2 screen);
  void ResetZoom();
};

}  // namespace Harrowind::TQV
