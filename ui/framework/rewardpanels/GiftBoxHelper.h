#pragma once
// Fills a gift box's row, or a sticker-bundle container, with a bundle's contents and lists the
// filled views as reward objects for the panel to fly.
#include <cstdint>
#include <vector>

#include "models/collectibles/CollectibleViewModel.h"
#include "platform/engine/GameObject.h"
#include "session/player/Bundle.h"
#include "ui/framework/rewardpanels/RewardObjects.h"
#include "ui/framework/rewardpanels/RewardSlots.h"
#include "ui/framework/rewardpanels/SpriteHelper.h"

namespace Harrowind::TQV {

class GiftBoxHelper {
 public:
  // Shows the row for the bundle's count (items, coins, hearts); its cells' reward objects join
  // the box's list and `rewardObjects`. Answers the first bundle container in the box.
  static UI::UIBundleContainer* Initialize(IGiftBox* giftBox, const Bundle& bundle, const SpriteContainers& sprites,
                                           std::vector<RewardObject>& rewardObjects);
  static UI::UIBundleContainer* InitializeStickerBundle(IGiftBox* giftBox, const Bundle& bundle,
                                                        const SpriteContainers& sprites,
                                                        const CollectibleViewModel::ItemView* sticker, int32_t stickerTier,
                                                        std::vector<RewardObject>& rewardObjects);
  static UI::UIBundleContainer* InitializeStickerBundle(Engine::GameObject* root, const Bundle& bundle,
                                                        const SpriteContainers& sprites,
                                                        const CollectibleViewModel::ItemView* sticker, int32_t stickerTier,
                                                        std::vector<RewardObject>& rewardObjects);
};

}  // namespace Harrowind::TQV
