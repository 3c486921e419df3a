#pragma once
// Pictures and labels of reward items: sprite lookup by label over the sprite containers with a
// fallback label (a miss is logged once per lookup), and a bundle item's picture and its count or
// duration label, which the reward panels, slots and gift boxes share.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "foundation/assets/SpritesContainer.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Sprite.h"
#include "platform/engine/ui/Text.h"
#include "session/player/Bundle.h"

namespace Harrowind::TQV {

using SpriteContainers = std::vector<std::shared_ptr<SpritesContainer>>;

class SpriteHelper {
 public:
  // The first container holding the label, else (with a fallback) the first holding the
  // fallback; a miss logs "'<last label tried>' not found" and gives none.
  static std::shared_ptr<const Engine::Sprite> GetSprite(const SpriteContainers& containers, const std::string& label,
                                                         const std::string& fallback);
  static std::shared_ptr<const Engine::Sprite> GetSprite(const SpritesContainer* container, const std::string& label,
                                                         const std::string& fallback);
};

class BundleItemHelper {
 public:
  // "x<count>", else "<sprite=7>" and the compact duration of a timed item, else empty.
  static void SetBundleItemLabel(const BundleItem& item, Engine::Text* label);
  // The same choice, for `number` items.
  static void SetBundleItemLabel(const BundleItem& item, Engine::Text* label, int32_t number);
  static std::string BundleItemLabel(const BundleItem& item, int64_t number);
  static void SetBundleItemImage(const BundleItem& item, Engine::Image* image, const SpriteContainers& containers);
  static bool IsCurrencyTypeItem(const std::string& itemClass);
};

}  // namespace Harrowind::TQV
