#pragma once
// Sizes an orthographic camera so that a scene width fits the screen: 9.2 units at 9:16 or
// narrower, 13 units at 3:4 or wider, linear in the aspect between; refitted every 0.05 s.
#include "platform/engine/Cloneable.h"
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Vector2.h"
#include "platform/engine/scene2d/Camera.h"

namespace Harrowind::module::camera {

class CameraMatchWidth : public Engine::Cloneable<CameraMatchWidth, Engine::MonoBehaviour> {
 public:
  struct Chunk {
    Engine::Vector2 Screen;  // a reference aspect: width x, height y
    float size = 0.0f;       // the scene width to show at that aspect
    float ratio() const { return Screen.y == 0.0f ? 0.0f : Screen.x / Screen.y; }
  };

  float sceneWidth = 0.0f;
  Chunk ScreenMin{{9.0f, 16.0f}, 9.2f};
  Chunk ScreenMax{{3.0f, 4.0f}, 13.0f};


  // Sets and returns the camera's orthographic size.
  float FitScreen();
  float ScreenRatio() const;

 protected:
  void Awake() override;
  void Start() override;

 private:
  Engine::Ref<Engine::Camera> _camera;
};

}  // namespace Harrowind::module::camera
