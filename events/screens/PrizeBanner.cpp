/*
 * Fills a row of prize slots from left to right and hides the ones left over. Both fills keep a
 * running index that moves on by one for each entry handed to ShowSlot, which writes the icon and
 * the amount. Each fill covers the whole row, so a banner can be filled again without clearing it
 * first.
 */
#include "events/screens/PrizeBanner.h"

#include "events/engine/BundleWrapped.h"
#include "events/engine/RewardHelper.h"
#include "foundation/assets/SpritesContainer.h"
#include "foundation/data/DateUtils.h"
#include "session/hub/GameManager.h"
#include "session/player/Bundle.h"

namespace Harrowind::TQV {

void PrizeItem::RemapReferences(const Engine::CloneMap& map) {
  map.Remap(item, itemCount);
}

void PrizeBanner::RemapReferences(const Engine::CloneMap& map) {
  for (auto& slot : prizeItems) map.Remap(slot);
}

// An index past the row or an empty slot reference is ignored, so callers need not check for room
// first. Without the game manager the slot still appears with its amount and keeps its old icon.
void PrizeBanner::ShowSlot(size_t index, const std::string& spriteLabel, bool objective, const std::string& amount) {
  PrizeItem* slot = index < prizeItems.size() ? prizeItems[index].get() : nullptr;
  if (!slot) return;
  slot->gameObject()->SetActive(true);
  const GameManager* game = GameManager::Instance();
  const auto sprites = game ? (objective ? game->objectiveSprites : game->boosterSprites) : nullptr;
  if (slot->item && sprites) slot->item->sprite = sprites->GetSpriteByLabel(spriteLabel);
  if (slot->itemCount) slot->itemCount->text = amount;
}

void PrizeBanner::ShowPrizeBadge(const std::vector<const EventRewardItem*>& rewards) {
  size_t index = 0;
  for (const EventRewardItem* reward : rewards) {
    if (!reward) continue;
    const Bundle* bundle = RewardHelper::GetBundleByItemId(reward->RewardId.value_or(""));
    // The sticker comes before the bundle check, so a collectible whose bundle isn't found still
    // gets its slot. A collectible with two items and coins fills slots 0 to 3 in that order.
    if (reward->Collectible) ShowSlot(index++, "Sticker", true, "1");
    if (!bundle) continue;
    if (bundle->Items)
      for (const BundleItem& item : *bundle->Items) {
        if (index >= prizeItems.size()) break;
        std::string amount = item.UsageCount != 0 ? std::to_string(item.UsageCount) : std::string();
        // A duration replaces the count when an item has both; an item with neither shows an empty
        // amount.
        if (item.UsagePeriod != 0)
          amount = "<sprite=7>" + DateUtils::GetCompactReadableTimeDuration(static_cast<int32_t>(item.UsagePeriod));
        ShowSlot(index++, item.ItemClass, false, amount);
      }
    if (bundle->VirtualCurrencies && index < prizeItems.size())
      if (const auto coins = bundle->VirtualCurrencies->find("CO"); coins != bundle->VirtualCurrencies->end())
        ShowSlot(index++, "CO", false, std::to_string(coins->second));
  }
  for (; index < prizeItems.size(); ++index)
    if (PrizeItem* slot = prizeItems[index].get()) slot->gameObject()->SetActive(false);
}

void PrizeBanner::ShowPrizeBadge(const std::string& rewardId, const std::optional<std::vector<int32_t>>& weights) {
  const Bundle* bundle = RewardHelper::GetBundleByItemId(rewardId);
  size_t index = 0;
  if (const auto wrapped = BundleWrapped::Create(bundle, weights, -1); wrapped && wrapped->hasSticker())
    ShowSlot(index++, "Sticker", true, "1");
  if (bundle && bundle->VirtualCurrencies && index < prizeItems.size())
    if (const auto coins = bundle->VirtualCurrencies->find("CO"); coins != bundle->VirtualCurrencies->end())
      ShowSlot(index++, "CO", false, std::to_string(coins->second));
  // The chest is shown even when no bundle is found. Its slot depends on what came before: slot 0
  // with neither sticker nor coins, slot 2 with both.
  ShowSlot(index++, "ChestPrize", true, "");
  for (; index < prizeItems.size(); ++index)
    if (PrizeItem* slot = prizeItems[index].get()) slot->gameObject()->SetActive(false);
}

}  // namespace Harrowind::TQV
