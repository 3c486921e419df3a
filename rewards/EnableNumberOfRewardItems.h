#pragma once
// Fills a reward box's rows with a bundle: the row of one to five slots that fits its items,
// coins and lives, each slot with its picture and amount. Slots are named so that the fly-in
// knows where each goes ("CO" the coins, "Heart" the lives) and join the box's fly list.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "models/collectibles/CollectibleViewModel.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "session/player/Bundle.h"
#include "ui/framework/rewardpanels/RewardObjects.h"
#include "ui/framework/rewardpanels/SpriteHelper.h"

namespace Harrowind::TQV {

class GiftBox;
class SelectGiftBox;
class RewardGiftBox;

class EnableNumberOfRewardItems {
 public:
  using FlyList = std::vector<Engine::Ref<Engine::GameObject>>;

  static void EnableRewardItems(const Bundle& bundle, GiftBox* giftBox);
  static void EnableRewardItems(const Bundle& bundle, SelectGiftBox* giftBox);
  // The preview before a pick-a-gift box opens: one or two slots, or the bad prize's special item.
  static void EnableRewardHints(const Bundle& bundle, SelectGiftBox* giftBox);
  // Only a bundle of exactly one thing shows, in the single slot.
  static void GetRewardSprites(const Bundle& bundle, RewardGiftBox* giftBox);
  // A chest's rows (`rows[i]` holds i + 1 slots): the fitting row is shown and filled, its slots
  // join `fly`; returns that row, none when no row fits.
  static Engine::GameObject* SetRewardSprite(const Bundle& bundle, const std::array<Engine::GameObject*, 5>& rows, FlyList& fly);
  // A sticker bundle laid out in the container; every object shown joins the fly list.
  static void EnableRewardItems(Engine::GameObject* container, const SpriteContainers& sprites, const Bundle& bundle,
                                const CollectibleViewModel::ItemView* sticker, int32_t stickerTier, GiftBox* giftBox);
  static void EnableRewardItems(Engine::GameObject* container, const SpriteContainers& sprites, const Bundle& bundle,
                                const CollectibleViewModel::ItemView* sticker, int32_t stickerTier,
                                SelectGiftBox* giftBox);

  // Items plus one for coins plus one for lives.
  static int32_t SlotCount(const Bundle& bundle);
  // The amount an item shows: its count, or the clock and the duration of a timed item; none
  // when it has neither.
  static std::optional<std::string> ItemAmount(const BundleItem& item);

 private:
  // Fills the row's slots in order; with `fly` the slots join it and are named. A chest names
  // the lives currency "Heart", the boxes the lives item.
  static void Fill(GiftCombo& row, const Bundle& bundle, FlyList* fly, bool chest = false);
};

}  // namespace Harrowind::TQV
