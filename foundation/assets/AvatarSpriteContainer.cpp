/*
 * Finds avatar sprites by scanning the table from the front, so the earlier of two matching
 * entries wins.
 */
#include "foundation/assets/AvatarSpriteContainer.h"

#include "foundation/assets/SpriteVerifyReport.h"

namespace Harrowind::TQV {

std::shared_ptr<const Engine::Sprite> AvatarSpriteContainer::GetSpriteByLabel(const std::string& label) const {
  for (const auto& entry : sprites) {
    // The first match ends the search even when its sprite is null.
    if (entry.label == label) return entry.sprite;
  }
  return nullptr;
}

std::shared_ptr<const Engine::Sprite> AvatarSpriteContainer::GetSpriteByName(const std::string& label) const {
  for (const auto& entry : sprites) {
    // Entries without a sprite have no name to compare.
    if (entry.sprite != nullptr && entry.sprite->name == label) return entry.sprite;
  }
  return nullptr;
}

void AvatarSpriteContainer::VerifySprites() const { SpriteVerifyReport::Write(name, sprites); }

}  // namespace Harrowind::TQV
