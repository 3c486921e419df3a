#pragma once
// The table of player avatars by avatar id.
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/assets/ScriptableObject.h"
#include "platform/engine/ui/Sprite.h"

namespace Harrowind::TQV {

class AvatarSpriteContainer : public Engine::ScriptableObject {
 public:
  struct Chucnk {
    std::string label;
    std::shared_ptr<const Engine::Sprite> sprite;
    std::string desc;
    bool isFree = false;
  };

  std::vector<Chucnk> sprites;

  // The sprite of the first entry with the label (which may itself be absent), or absent.
  std::shared_ptr<const Engine::Sprite> GetSpriteByLabel(const std::string& label) const;
  // The sprite of the first entry whose sprite has that name, or absent.
  std::shared_ptr<const Engine::Sprite> GetSpriteByName(const std::string& label) const;
  void VerifySprites() const;
};

}  // namespace Harrowind::TQV
