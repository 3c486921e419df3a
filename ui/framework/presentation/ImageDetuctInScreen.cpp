/*
 * Compares the sprite's world rectangle with the cameras' views once a frame and reports changes
 * only. LateUpdate and OnDisable share visible_, the last state reported, so entering and leaving
 * notices alternate.
 */
#include "ui/framework/presentation/ImageDetuctInScreen.h"

#include <cmath>

#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/engine/scene2d/Camera.h"
#include "platform/engine/scene2d/SpriteRenderer.h"

namespace Harrowind::TQV {

bool ImageDetuctInScreen::SeenByAnyCamera() const {
  const auto* renderer = GetComponent<Engine::SpriteRenderer>();
  if (renderer == nullptr || !renderer->enabled() || renderer->sprite == nullptr) return false;
  const Engine::Vector2 size = renderer->WorldSize();
  const Engine::Vector2 pivot = renderer->sprite->pivot;
  const Engine::Vector3 at = transform()->position();
  // The position is the pivot point, so the lower left corner lies size * pivot away: a sprite 2
  // wide at x 5 with pivot 0.5 starts at 4.
  const float left = at.x - size.x * pivot.x;
  const float bottom = at.y - size.y * pivot.y;
  const int32_t layerBit = 1 << (gameObject()->layer & 31);
  for (const Engine::Camera* camera : Engine::Camera::allCameras()) {
    if ((camera->cullingMask & layerBit) == 0) continue;
    const Engine::Vector3 centre = camera->transform()->position();
    const float halfHeight = camera->orthographicSize;
    const float halfWidth = halfHeight * camera->aspect();
    // Touching edges count as seen; depth and rotation play no part.
    if (left <= centre.x + halfWidth && left + size.x >= centre.x - halfWidth && bottom <= centre.y + halfHeight &&
        bottom + size.y >= centre.y - halfHeight) {
      return true;
    }
  }
  return false;
}

void ImageDetuctInScreen::LateUpdate() {
  const bool seen = SeenByAnyCamera();
  if (seen == visible_) return;
  // Stored before the notice, so a callback that disables this object on leaving does not get the
  // same change reported twice.
  visible_ = seen;
  if (seen) {
    OnBecameVisible();
  } else {
    OnBecameInvisible();
  }
}

void ImageDetuctInScreen::OnDisable() {
  // A hidden renderer is seen by no camera.
  if (visible_) {
    visible_ = false;
    OnBecameInvisible();
  }
}

void ImageDetuctInScreen::OnBecameVisible() {
  if (callback) callback(true);
}

void ImageDetuctInScreen::OnBecameInvisible() {
  enable = false;
  if (callback) callback(false);
}

}  // namespace Harrowind::TQV
