#pragma once
// Sets the sprite, or the object layer, of several sprite renderers at once.
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/engine/Cloneable.h"
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/engine/scene2d/SpriteRenderer.h"

class MultiSpriteRenderer : public Engine::Cloneable<MultiSpriteRenderer, Engine::MonoBehaviour> {
 public:
  std::vector<Engine::Ref<Engine::SpriteRenderer>> SpriteRenderers;


  // Write-only: the layer of every renderer's object.
  void SetLayer(int32_t layer);
  // Write-only: every renderer's sprite.
  void SetSprite(const std::shared_ptr<const Engine::Sprite>& sprite);
};
