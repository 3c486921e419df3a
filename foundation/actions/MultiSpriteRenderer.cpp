/*
 * Loops over the listed renderers and writes the value straight through, skipping empty
 * references; nothing is stored, so a renderer listed later keeps its own value.
 */
#include "foundation/actions/MultiSpriteRenderer.h"

#include "platform/engine/GameObject.h"

void MultiSpriteRenderer::SetLayer(int32_t layer) {
  for (const auto& renderer : SpriteRenderers) {
    if (renderer) renderer->gameObject()->layer = layer;
  }
}

void MultiSpriteRenderer::SetSprite(const std::shared_ptr<const Engine::Sprite>& sprite) {
  for (const auto& renderer : SpriteRenderers) {
    if (renderer) renderer->sprite = sprite;
  }
}
