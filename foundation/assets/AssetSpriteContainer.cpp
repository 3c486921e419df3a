/*
 * Shows labelled sprites in images, merges entry lists and keeps one list of used references for
 * all sprite containers. References put in with AddInUsed stay there until ReleaseAllUsed empties
 * the list.
 */
#include "foundation/assets/AssetSpriteContainer.h"

#include <algorithm>

namespace Harrowind::TQV {

std::shared_ptr<Engine::AssetReferenceSprite> AssetSpriteContainer::SetSpriteAsync(Engine::Image* img,
                                                                                   const std::string& label,
                                                                                   std::function<void(bool)> onComplete) {
  // The image may be destroyed while the sprite loads; the Ref then gives null, and only
  // onComplete is called.
  const Engine::Ref<Engine::Image> target(img);
  return LoadAsync(label, [target, onComplete](bool success, std::shared_ptr<Engine::Sprite> sprite) {
    if (Engine::Image* image = target.get(); image != nullptr && sprite) image->sprite = sprite;
    if (onComplete) onComplete(success);
  }, Response::None);
}

void AssetSpriteContainer::Merge(const std::vector<std::shared_ptr<Chunk>>& items) {
  std::vector<std::shared_ptr<Chunk>> noted;
  for (const auto& item : items) {
    if (!item) continue;
    // Existing labels win. With A, B in the container and C, A, D given, the result is C, D, A, B.
    const bool present = std::any_of(list.begin(), list.end(), [&](const auto& e) { return e && e->label == item->label; });
    if (!present) noted.push_back(item);
  }
  if (noted.empty()) return;
  noted.insert(noted.end(), list.begin(), list.end());
  list = std::move(noted);
}

std::vector<std::shared_ptr<Engine::AssetReferenceSprite>>& AssetSpriteContainer::stockUsed() {
  static std::vector<std::shared_ptr<Engine::AssetReferenceSprite>> used;
  return used;
}

void AssetSpriteContainer::AddInUsed(const std::shared_ptr<Engine::AssetReferenceSprite>& reference) {
  if (!reference) return;
  auto& used = stockUsed();
  // Kept once per reference object, so ReleaseAllUsed releases it once however often it was
  // marked.
  if (std::find(used.begin(), used.end(), reference) == used.end()) used.push_back(reference);
}

void AssetSpriteContainer::ReleaseAllUsed() {
  // Taken out first, so the shared list is already empty while the releases run.
  auto used = std::move(stockUsed());
  stockUsed().clear();
  for (const auto& reference : used) {
    if (reference && reference->IsValid()) reference->ReleaseAsset();
  }
}

}  // namespace Harrowind::TQV
