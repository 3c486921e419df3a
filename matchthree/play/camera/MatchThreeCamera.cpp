/*
 * Sizes and places the cameras around the board, shakes the board camera and converts screen
 * points to world points. FitBoardToScreen computes the framed position and stores it in
 * cameraPosition_; Shake later slides the camera back to that stored value, so a fit should come
 * before the first shake. Most methods work through orthoCam and return a neutral value when it is
 * missing.
 */
#include "matchthree/play/camera/MatchThreeCamera.h"

#include <algorithm>
#include <optional>

#include "foundation/view/CameraHandler.h"
#include "foundation/view/CameraManager.h"
#include "matchthree/board/level/MatchThreeGameSetting.h"
#include "matchthree/play/MatchThreeGame.h"
#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/engine/scene2d/Screen.h"
#include "platform/engine/scene2d/SpriteRenderer.h"
#include "platform/engine/ui/Text.h"
#include "platform/tween/DOTween.h"
#include "platform/tween/Shortcuts.h"
#include "platform/tween/Tween.h"

namespace Harrowind::TQV::MatchThree {

namespace {

using module::camera::CameraHandler;
using module::camera::CameraManager;

struct Bounds {
  float minX, minY, maxX, maxY;
  void Encapsulate(const Bounds& o) {
    minX = std::min(minX, o.minX);
    minY = std::min(minY, o.minY);
    maxX = std::max(maxX, o.maxX);
    maxY = std::max(maxY, o.maxY);
  }
};

std::optional<Bounds> RendererBounds(const Engine::GameObject& object) {
  const auto* renderer = object.GetComponent<Engine::SpriteRenderer>();
  if (renderer == nullptr) return std::nullopt;
  const Engine::Vector3 at = object.transform()->position();
  const Engine::Vector2 size = renderer->WorldSize();
  return Bounds{at.x - size.x * 0.5f, at.y - size.y * 0.5f, at.x + size.x * 0.5f, at.y + size.y * 0.5f};
}

Engine::Camera* UiCamera() {
  const CameraManager* manager = CameraManager::Instance();
  CameraHandler* ui = manager != nullptr ? manager->UICamera() : nullptr;
  return ui != nullptr ? ui->Camera.get() : nullptr;
}

}  // namespace

void MatchThreeCamera::Awake() {
  SingletonMono::Awake();
  // A camera assigned beforehand is kept; otherwise the one on the same object is used.
  if (orthoCam.get() == nullptr) orthoCam = gameObject()->GetComponent<Engine::Camera>();
}

Engine::Vector3 MatchThreeCamera::OffSet() const {
  const MatchThreeGame* game = MatchThreeGame::Instance();
  const MatchThreeBoard* board = game != nullptr ? game->board.get() : nullptr;
  return board != nullptr && board->Setting ? board->Setting->OffSet : Engine::Vector3{};
}

module::camera::CameraMatchWidth* MatchThreeCamera::MatchWidth() {
  // Looked up on first use and then cached; while none is found, each call searches again.
  if (camMatchWidth.get() == nullptr && orthoCam.get() != nullptr)
    camMatchWidth = orthoCam->gameObject()->GetComponent<module::camera::CameraMatchWidth>();
  return camMatchWidth.get();
}

bool MatchThreeCamera::FitBoardToScreen(Engine::Transform* puzzleWell, bool smooth) {
  Engine::Camera* ortho = orthoCam.get();
  if (ortho == nullptr || puzzleWell == nullptr) return false;
  module::camera::CameraMatchWidth* fitter = MatchWidth();
  // Orthographic size is half the visible height, so the fallback of 10 shows 20 world units from
  // top to bottom.
  const float size = fitter != nullptr ? fitter->FitScreen() : 10.0f;
  // Sizes are applied before the well is examined, so a false return further down leaves positions
  // alone but not sizes.
  for (Engine::Camera* camera : {ortho, artCam.get(), artCamFront.get(), artCamTop.get(), UiCamera()})
    if (camera != nullptr) camera->orthographicSize = size;

  std::optional<Bounds> bounds;
  const auto& children = puzzleWell->children();
  for (size_t i = 0; i < children.size(); ++i) {
    const Engine::GameObject& child = *children[i]->gameObject();
    const std::optional<Bounds> own = RendererBounds(child);
    // The first child seeds the bounds and must have a renderer; later children without one are
    // merely skipped. This also guarantees that Encapsulate has bounds to grow.
    if (i == 0) {
      if (!own) {
        Engine::Debug::LogError("[ MatchThreeCamera ] the well's first child has no renderer");
        return false;
      }
      bounds = own;
      continue;
    }
    // An inactive label does not widen the framing; an inactive sprite does.
    if (!own || (!child.activeSelf() && child.GetComponent<Engine::Text>() != nullptr)) continue;
    bounds->Encapsulate(*own);
  }
  if (!bounds) {
    Engine::Debug::LogError("[ MatchThreeCamera ] the well has no children to frame");
    return false;
  }
  const Engine::Vector3 offset = OffSet();
  const float z = ortho->transform()->position().z;
  // The midpoint of the bounds plus the offset. Equal cells at (0, 0) and (8, 6) give (4, 3)
  // before the offset.
  cameraPosition_ = {(bounds->minX + bounds->maxX) * 0.5f + offset.x, (bounds->minY + bounds->maxY) * 0.5f + offset.y,
                     z + offset.z};
  // The art camera jumps to the new place even for a smooth fit; only the board camera is tweened.
  if (Engine::Camera* art = artCam.get()) art->transform()->SetLocalPosition(cameraPosition_);
  if (smooth) {
    Tweening::DOLocalMove(ortho->transform(), cameraPosition_, 0.3f).SetEase(Tweening::Ease::InOutBack);
  } else {
    ortho->transform()->SetLocalPosition(cameraPosition_);
  }
  for (Engine::Camera* camera : {artCamFront.get(), artCamTop.get()})
    if (camera != nullptr) camera->transform()->SetLocalPosition({});
  // If the UI camera is also the board camera, moving it here would override the framing just
  // applied, so that case is skipped.
  if (Engine::Camera* ui = UiCamera(); ui != nullptr && ui != ortho)
    ui->transform()->SetLocalPosition({cameraPosition_.x, cameraPosition_.y, cameraPosition_.z - 10.0f});
  return true;
}

// The punch is offset + 0.2 on x and y, so an offset of -0.1 gives 0.1. Overlapping punches can
// leave the camera displaced, which the closing slide corrects.
void MatchThreeCamera::Shake(float duration, int vibrato, float elasticity, float delay, float offset) {
  Engine::Camera* ortho = orthoCam.get();
  if (ortho == nullptr) return;
  Engine::Ref<MatchThreeCamera> self(this);
  Tweening::DOPunchPosition(ortho->transform(), {offset + 0.2f, offset + 0.2f, 0.0f}, duration, vibrato, elasticity)
      .SetDelay(delay)
      .OnComplete([self] {
        // The tween may finish after the rig is gone, hence the reference. cameraPosition_ is read
        // at this point, so a fit made during the shake decides where the camera settles.
        MatchThreeCamera* rig = self.get();
        if (rig == nullptr || rig->orthoCam.get() == nullptr) return;
        Tweening::DOLocalMove(rig->orthoCam->transform(), rig->cameraPosition_, 0.3f)
            .SetEase(Tweening::Ease::InOutBack);
      });
}

Engine::Vector3 MatchThreeCamera::ScreenToWorldPoint(Engine::Vector3 screen) const {
  const Engine::Camera* ortho = orthoCam.get();
  if (ortho == nullptr) return {};
  Engine::Vector3 world = ortho->ScreenToWorldPoint(screen);
  // Flattened to z = 0, so the camera's depth does not leak into the result.
  world.z = 0.0f;
  return world;
}

// Mirrors x across the screen and measures y down from the top at five times its value. With 1080
// by 1920 pixels, (80, 100) becomes (1000, 1420) before conversion. Unlike ScreenToWorldPoint, it
// leaves z as converted.
Engine::Vector3 MatchThreeCamera::GetWorldPosCenter(Engine::Vector3 screen) const {
  const Engine::Camera* ortho = orthoCam.get();
  if (ortho == nullptr) return {};
  return ortho->ScreenToWorldPoint({static_cast<float>(ortho->pixelWidth()) - screen.x,
                                    static_cast<float>(ortho->pixelHeight()) - 5.0f * screen.y, 0.0f});
}

void MatchThreeCamera::ToggleBoardHighlight(bool highlighted) {
  const CameraManager* manager = CameraManager::Instance();
  if (manager == nullptr) return;
  CameraHandler* base = manager->BaseCamera();
  CameraHandler* ui = manager->UICamera();
  if (base == nullptr || ui == nullptr || ui->Camera.get() == nullptr) return;
  if (highlighted) {
    base->PushToBottom(ui->Camera.get());
  } else {
    base->BringTopCamera(ui->Camera.get());
  }
}

float MatchThreeCamera::VisibleWidth() const {
  const Engine::Camera* ortho = orthoCam.get();
  if (ortho == nullptr) return 0.0f;
  // Both sides are cast first because integer division would turn 1080 / 1920 into 0. As floats it
  // is 0.5625, so a size of 10 shows 11.25 units across.
  const float aspect = static_cast<float>(Engine::Screen::width()) / static_cast<float>(Engine::Screen::height());
  return ortho->orthographicSize * 2.0f * aspect;
}

}  // namespace Harrowind::TQV::MatchThree
