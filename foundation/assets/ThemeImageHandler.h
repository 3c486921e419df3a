#pragma once
// Fills a screen's images from a sprite table by label (event screens apply their event's theme).
#include <memory>
#include <string>
#include <vector>

#include "foundation/assets/SpritesContainer.h"
#include "platform/engine/Cloneable.h"
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/engine/ui/Image.h"

namespace Harrowind::TQV {

class ThemeImageHandler : public Engine::Cloneable<ThemeImageHandler, Engine::Component> {
 public:
  struct Chunk {
    std::string key;
    Engine::Ref<Engine::Image> target;
  };

  std::vector<Chunk> theme;

  void RemapReferences(const Engine::CloneMap& map) override {
    for (auto& chunk : theme) map.Remap(chunk.target);
  }

  // Entries without a key or a target are skipped; a label the table lacks is logged and leaves
  // its image as it was.
  void Apply(const SpritesContainer& container);
};

}  // namespace Harrowind::TQV
