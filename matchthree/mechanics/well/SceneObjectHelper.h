#pragma once
// Renderer helpers for board code: layers, sorting orders, colours and sprites, each doing
// nothing (or answering its default) when the renderer or object it is given is missing.
#include <cstdint>
#include <memory>
#include <string>

#include "platform/engine/Color.h"
#include "platform/engine/EngineFwd.h"
#include "platform/engine/ui/Sprite.h"

namespace Harrowind::TQV::MatchThree {

class SceneObjectHelper {
 public:
  // The object and, depth first, all its descendants.
  static void RecursivelyChangeLayer(Engine::GameObject* object, int32_t layer);
  static void SetLayer(Engine::SpriteRenderer* renderer, int32_t layer);
  static int32_t GetSortOrder(const Engine::SpriteRenderer* renderer);
  static void SetSortOrder(Engine::SpriteRenderer* renderer, int32_t order);
  static void SetSortLayerName(Engine::SpriteRenderer* renderer, const std::string& name);
  static Engine::Color GetColor(const Engine::SpriteRenderer* renderer);
  static void SetColor(Engine::SpriteRenderer* renderer, Engine::Color color);
  static void SetAlpha(Engine::SpriteRenderer* renderer, float alpha);
  static std::shared_ptr<const Engine::Sprite> GetSprite(const Engine::SpriteRenderer* renderer);
  static void SetSprite(Engine::SpriteRenderer* renderer, std::shared_ptr<const Engine::Sprite> sprite);
  static void SetSprite(Engine::SpriteRenderer* renderer, std::shared_ptr<const Engine::Sprite> sprite,
                        Engine::Color color);
};

}  // namespace Harrowind::TQV::MatchThree
