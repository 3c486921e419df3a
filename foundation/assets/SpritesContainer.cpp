/*
 * Label and name queries share one search: the table's own entries first, then those of each alias
 * in order. Passing the asking table as root stops an alias from searching further, so tables that
 * alias each other cannot recurse without end.
 */
#include "foundation/assets/SpritesContainer.h"

#include "foundation/assets/SpriteVerifyReport.h"

namespace Harrowind::TQV {

std::shared_ptr<const Engine::Sprite> SpritesContainer::Lookup(const std::string& text, const SpritesContainer* root,
                                                               bool byName) const {
  for (const auto& entry : sprites) {
    const bool match = byName ? (entry.sprite != nullptr && entry.sprite->name == text) : entry.label == text;
    if (match) return entry.sprite;
  }
  if (root != nullptr) return nullptr;
  for (const auto& alias : aliases) {
    // Skips empty slots and the table itself, whose entries were searched just above.
    if (!alias || alias.get() == this) continue;
    // An alias entry that matches but has no sprite also comes back as null, so the next alias is
    // still tried.
    if (auto found = alias->Lookup(text, this, byName)) return found;
  }
  return nullptr;
}

std::shared_ptr<const Engine::Sprite> SpritesContainer::GetSpriteByLabel(const std::string& label,
                                                                         const SpritesContainer* root) const {
  return Lookup(label, root, false);
}

std::shared_ptr<const Engine::Sprite> SpritesContainer::GetSpriteByName(const std::string& label,
                                                                        const SpritesContainer* root) const {
  return Lookup(label, root, true);
}

bool SpritesContainer::TryGetSpriteByLabel(const std::string& label, std::shared_ptr<const Engine::Sprite>& sprite) const {
  // A miss overwrites the caller's pointer with null.
  sprite = GetSpriteByLabel(label);
  return sprite != nullptr;
}

void SpritesContainer::VerifySprites() const { SpriteVerifyReport::Write(name, sprites); }

}  // namespace Harrowind::TQV
