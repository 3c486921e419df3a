#pragma once
// Test support: a sprite that only a name and a size tell apart.
#include <memory>
#include <string>

#include "platform/engine/ui/Sprite.h"

namespace Engine::Testing {

inline std::shared_ptr<const Sprite> NamedSprite(const std::string& name, float width = 100.0f, float height = 100.0f) {
  auto sprite = std::make_shared<Sprite>();
  sprite->name = name;
  sprite->rect = {0.0f, 0.0f, width, height};
  return sprite;
}

}  // namespace Engine::Testing
