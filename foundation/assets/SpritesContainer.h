#pragma once
// The game's general table of labelled sprites: screens and the board take their icons from one
// by label. A label the own entries lack is looked up in the alias tables, one level deep; a
// missing label gives an absent sprite, not an error.
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/assets/ScriptableObject.h"
#include "platform/engine/ui/Sprite.h"

namespace Harrowind::TQV {

class SpritesContainer : public Engine::ScriptableObject {
 public:
  struct Chucnk {
    std::string label;
    std::shared_ptr<const Engine::Sprite> sprite;
    std::string desc;
  };

  std::vector<Chucnk> sprites;
  std::vector<std::shared_ptr<SpritesContainer>> aliases;

  // The first entry with the label ends the search, even when its sprite is absent. `root` is
  // set when an alias is asked on behalf of another container: it then searches its own entries.
  std::shared_ptr<const Engine::Sprite> GetSpriteByLabel(const std::string& label,
                                                         const SpritesContainer* root = nullptr) const;
  // The same by the sprite's own name; entries without a sprite never match.
  std::shared_ptr<const Engine::Sprite> GetSpriteByName(const std::string& label,
                                                        const SpritesContainer* root = nullptr) const;
  bool TryGetSpriteByLabel(const std::string& label, std::shared_ptr<const Engine::Sprite>& sprite) const;
  // Writes every entry to the log, and an error for each without a sprite.
  void VerifySprites() const;

 private:
  std::shared_ptr<const Engine::Sprite> Lookup(const std::string& text, const SpritesContainer* root, bool byName) const;
};

}  // namespace Harrowind::TQV
