#pragma once
// A labelled container of sprites. Screens show a labelled sprite in an image with
// SetSpriteAsync; sprites marked as in use (AddInUsed, shared by all sprite containers) are
// released together by ReleaseAllUsed at scene changes.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "foundation/assets/AssetContainerChunk.h"
#include "platform/engine/ui/Image.h"

namespace Harrowind::TQV {

class AssetSpriteContainer : public ChunkListContainer<Engine::AssetReferenceSprite, Engine::Sprite> {
 public:
  // Loads the labelled sprite (policy None); a sprite that arrives while `img` still exists is
  // shown in it, then `onComplete` receives whether the load succeeded.
  std::shared_ptr<Engine::AssetReferenceSprite> SetSpriteAsync(Engine::Image* img, const std::string& label,
                                                               std::function<void(bool)> onComplete = nullptr);
  // Puts the given entries whose label the container lacks in front of its entries.
  void Merge(const std::vector<std::shared_ptr<Chunk>>& items);

  static std::vector<std::shared_ptr<Engine::AssetReferenceSprite>>& stockUsed();
  static void AddInUsed(const std::shared_ptr<Engine::AssetReferenceSprite>& reference);
  static void ReleaseAllUsed();
};

}  // namespace Harrowind::TQV
