/*
 * Resolves each theme entry against the given table in a single pass, keeping nothing between
 * calls.
 */
#include "foundation/assets/ThemeImageHandler.h"

#include "platform/engine/Debug.h"

namespace Harrowind::TQV {

void ThemeImageHandler::Apply(const SpritesContainer& container) {
  for (const auto& chunk : theme) {
    Engine::Image* target = chunk.target.get();
    if (chunk.key.empty() || target == nullptr) continue;
    // A miss nulls the output argument, so the image's own sprite is not passed in directly.
    std::shared_ptr<const Engine::Sprite> sprite;
    if (container.TryGetSpriteByLabel(chunk.key, sprite)) {
      target->sprite = sprite;
    } else {
      Engine::Debug::LogError("sprite not found : " + chunk.key);
    }
  }
}

}  // namespace Harrowind::TQV
