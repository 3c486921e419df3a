/*
 * Fits a sprite to the main camera's view by setting its local scale, from the sprite's size in
 * world units and the screen's proportions.
 */
#include "ui/framework/presentation/AutoStretchSprite.h"

#include "platform/engine/Transform.h"
#include "platform/engine/scene2d/Camera.h"
#include "platform/engine/scene2d/Screen.h"
#include "platform/engine/scene2d/SpriteRenderer.h"
#include "platform/engine/ui/Sprite.h"

namespace Harrowind::TQV {

// Divides by both sprite sides, so neither may be zero; Resize checks this first. Without
// keepAspect, a 4 x 2 sprite in an 8 x 6 view gets the scale (2, 3, 1).
Engine::Vector3 AutoStretchSprite::StretchScale(Engine::Vector2 sprite, Engine::Vector2 view, bool keepAspect) {
  const float w = sprite.x;
  const float h = sprite.y;
  float sx = view.x / w;
  float sy = view.y / h;
  if (keepAspect) {
    if (sx > sy) {
      sy = (h / w) * sx;
    } else {
      sx = (w / h) * sy;
    }
  }
  return {sx, sy, 1.0f};
}

void AutoStretchSprite::Resize(bool keepAspect) {
  // If a check below returns early, the object is left at unit scale.
  transform()->SetLocalScale(Engine::Vector3::one());
  const auto* renderer = GetComponent<Engine::SpriteRenderer>();
  const Engine::Camera* camera = Engine::Camera::main();
  if (renderer == nullptr || renderer->sprite == nullptr || camera == nullptr || Engine::Screen::height() <= 0) return;
  const Engine::Vector2 sprite = renderer->sprite->worldSize();
  if (sprite.x <= 0.0f || sprite.y <= 0.0f) return;
  // orthographicSize is half the view's height. With size 5 on a 1080 x 1920 screen the view is 10
  // high and 10 / 1920 * 1080 = 5.625 wide.
  const float viewHeight = 2.0f * camera->orthographicSize;
  const float viewWidth = viewHeight / static_cast<float>(Engine::Screen::height()) * static_cast<float>(Engine::Screen::width());
  transform()->SetLocalScale(StretchScale(sprite, {viewWidth, viewHeight}, keepAspect));
}

}  // namespace Harrowind::TQV
