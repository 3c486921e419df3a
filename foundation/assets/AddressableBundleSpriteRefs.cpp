/*
 * Passes sprite reads and writes straight to the referenced image or renderer and keeps no sprite
 * itself. Without a reference a read gives null and a write is dropped silently, so a caller that
 * must know has to read the sprite back.
 */
#include "foundation/assets/AddressableBundleSpriteRefs.h"

namespace Harrowind::TQV {

std::shared_ptr<const Engine::Sprite> AddressableBundleImageRef::sprite() const {
  const Engine::Image* image = reference.get();
  return image != nullptr ? image->sprite : nullptr;
}

void AddressableBundleImageRef::SetSprite(std::shared_ptr<const Engine::Sprite> value) {
  if (Engine::Image* image = reference.get()) image->sprite = std::move(value);
}

std::shared_ptr<const Engine::Sprite> AddressableBundleSpriteRendererRef::sprite() const {
  const Engine::SpriteRenderer* renderer = reference.get();
  return renderer != nullptr ? renderer->sprite : nullptr;
}

void AddressableBundleSpriteRendererRef::SetSprite(std::shared_ptr<const Engine::Sprite> value) {
  if (Engine::SpriteRenderer* renderer = reference.get()) renderer->sprite = std::move(value);
}

}  // namespace Harrowind::TQV
