/*
 * Keeps the component in the draw registry while it is enabled and turns its place in the world
 * into a screen quad when asked to draw. DrawWorld projects the position, scales the world size to
 * pixels and takes one of three paths: sliced, mirrored picture or plain sprite. The layer name
 * and value are looked up from the stored layer id on each call.
 */
#include "platform/engine/scene2d/SpriteRenderer.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/engine/render/DrawRegistry.h"
#include "platform/engine/render/GraphicsDevice.h"
#include "platform/engine/scene2d/SortingLayer.h"
#include "platform/engine/ui/SpriteCatalog.h"
#include "platform/engine/ui/SpriteDrawer.h"

namespace Engine {

// registered_ is left out on purpose: the registry holds addresses, and a copy that began as true
// would skip adding itself in OnEnable.
SpriteRenderer::SpriteRenderer(const SpriteRenderer& other)
    : Component(other),
      WorldDrawable(other),
      sprite(other.sprite),
      color(other.color),
      flipX(other.flipX),
      flipY(other.flipY),
      drawMode(other.drawMode),
      size(other.size),
      sortingOrder(other.sortingOrder),
      sortingLayerID_(other.sortingLayerID_) {}

// Covers destruction without a prior OnDisable, which would leave the registry with a dangling
// pointer.
SpriteRenderer::~SpriteRenderer() {
  if (registered_) DrawRegistry::RemoveWorld(this);
}

std::unique_ptr<Component> SpriteRenderer::Clone() const { return std::make_unique<SpriteRenderer>(*this); }

void SpriteRenderer::OnEnable() {
  if (!registered_) {
    DrawRegistry::AddWorld(this);
    registered_ = true;
  }
}

void SpriteRenderer::OnDisable() {
  if (registered_) {
    DrawRegistry::RemoveWorld(this);
    registered_ = false;
  }
}

std::string SpriteRenderer::sortingLayerName() const { return SortingLayer::IDToName(sortingLayerID_); }

void SpriteRenderer::SetSortingLayerName(const std::string& name) { sortingLayerID_ = SortingLayer::NameToID(name); }

int32_t SpriteRenderer::SortingLayerValue() const { return SortingLayer::GetLayerValueFromID(sortingLayerID_); }

int32_t SpriteRenderer::ObjectLayer() const { return gameObject() != nullptr ? gameObject()->layer : 0; }

void SpriteRenderer::SetSprite(std::string_view name) {
  sprite = name.empty() ? nullptr : SpriteCatalog::Find(name);
}

Vector2 SpriteRenderer::WorldSize() const {
  const Vector3 scale = transform() != nullptr ? transform()->lossyScale() : Vector3::one();
  // Simple mode without a sprite also falls back to size.
  const Vector2 own = drawMode == SpriteDrawMode::Simple && sprite != nullptr ? sprite->worldSize() : size;
  // A negative scale still gives a positive size; mirroring comes from flipX and flipY alone.
  return {own.x * std::fabs(scale.x), own.y * std::fabs(scale.y)};
}

void SpriteRenderer::DrawWorld(GraphicsDevice& device, const CameraView& camera) {
  if (sprite == nullptr || color.a <= 0.0f || transform() == nullptr) return;
  const float ppu = camera.ScreenPixelsPerWorldUnit();
  const Vector2 anchor = camera.ProjectToScreen(transform()->position());
  const Vector2 world = WorldSize();
  const Vector2 pixels(world.x * ppu, world.y * ppu);
  Vector2 pivot = sprite->pivot;
  // The pivot is mirrored with the picture: 0.25 becomes 0.75, so a quad 100 pixels wide starts 75
  // pixels left of the anchor instead of 25.
  if (flipX) pivot.x = 1.0f - pivot.x;
  if (flipY) pivot.y = 1.0f - pivot.y;
  ScreenQuad quad;
  quad.rect = Rect(anchor.x - pixels.x * pivot.x, anchor.y - pixels.y * pivot.y, pixels.x, pixels.y);
  quad.rotation = transform()->rotation();
  quad.pivot = anchor;
  // Tiled mode shares the sliced path. With no border, both modes go on to the paths below.
  if (drawMode != SpriteDrawMode::Simple && !sprite->border.IsZero()) {
    // Screen pixels per sprite pixel: 50 per world unit on screen and 100 in the sprite give 0.5.
    const float screenPerSpritePixel = sprite->pixelsPerUnit > 0.0f ? ppu / sprite->pixelsPerUnit : 1.0f;
    SpriteDrawer::DrawSliced(device, *sprite, quad, color, screenPerSpritePixel);
    return;
  }
  // Flips mirror the picture; a stand-in shape looks the same either way.
  if ((flipX || flipY) && SpriteDrawer::HasPicture(device, *sprite)) {
    const std::string file = SpriteDrawer::PicturePath(*sprite);
    const auto picture = device.PictureSize(file);
    if (picture && picture->x > 0.0f && picture->y > 0.0f) {
      // The sprite's part of the picture as fractions: x 64 and width 32 in a picture 128 wide
      // become 0.5 and 0.25.
      const Rect uv(sprite->rect.x / picture->x, sprite->rect.y / picture->y, sprite->rect.width / picture->x,
                    sprite->rect.height / picture->y);
      // If the device reports failure, the plain draw below takes over, without the flip flags.
      if (device.DrawPicture(file, quad.rect, uv, color, quad.rotation, quad.pivot, flipX, flipY)) return;
    }
  }
  SpriteDrawer::Draw(device, *sprite, quad, quad.rect, Rect(0.0f, 0.0f, 1.0f, 1.0f), color, StandInLabel::Centre);
}

}  // namespace Engine
