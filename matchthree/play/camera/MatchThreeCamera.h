#pragma once
// The board camera rig, a scene singleton: it frames the board on any screen shape (a fixed
// visible width by aspect, the board's bounds centred with the game setting's offset) and shakes
// on explosions, settling back to its framed place. Input and positions are measured with its
// orthographic camera.
#include "foundation/core/SingletonMono.h"
#include "foundation/view/CameraMatchWidth.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Vector2.h"
#include "platform/engine/Vector3.h"
#include "platform/engine/scene2d/Camera.h"

namespace Harrowind::TQV::MatchThree {

class MatchThreeCamera : public Utilities::SingletonMono<MatchThreeCamera> {
 public:
  Engine::Vector2 screenPositionFit;
  Engine::Ref<Engine::Camera> artCam;
  Engine::Ref<Engine::Camera> orthoCam;
  Engine::Ref<Engine::Camera> artCamFront;
  Engine::Ref<Engine::Camera> artCamTop;

  std::unique_ptr<Engine::Component> Clone() const override { return nullptr; }

  // The game setting's offset of the framing, or zero while no level controller exists.
  Engine::Vector3 OffSet() const;
  Engine::Vector3 CameraPosition() const { return cameraPosition_; }
  void SetCameraPosition(Engine::Vector3 value) { cameraPosition_ = value; }

  // Frames the board drawn under the well; false (the cameras stay) when its first child has no
  // renderer.
  bool FitBoardToScreen(Engine::Transform* puzzleWell, bool smooth);
  void Shake(float duration, int vibrato, float elasticity, float delay, float offset);
  Engine::Vector3 ScreenToWorldPoint(Engine::Vector3 screen) const;
  Engine::Vector3 GetWorldPosCenter(Engine::Vector3 screen) const;
  void ToggleBoardHighlight(bool highlighted);
  // The ortho camera's visible width in world units.
  float VisibleWidth() const;

 protected:
  void Awake() override;

 private:
  module::camera::CameraMatchWidth* MatchWidth();

  Engine::Ref<module::camera::CameraMatchWidth> camMatchWidth;
  Engine::Vector3 cameraPosition_;
};

}  // namespace Harrowind::TQV::MatchThree
