/*
 * Turns catalogue ids into inventory entries. GrantItemsToUser looks each id up and sends it down
 * the bundle path or the single-item path; both end in GrantItemToUser, which edits the given
 * inventory in place and returns a copy of the entry it made or extended. Bundle currencies go to
 * the player record through ApplyAccountAnswer, not into the inventory. GrantItemsToPlayer runs
 * the same grant on a copy of the player's items and then hands the finished list back to the
 * player.
 */
#include "backend/offline/InventoryDatasource.h"

#include <algorithm>

#include "backend/grants/GrantRules.h"
#include "backend/offline/OfflineGrantLedger.h"
#include "foundation/data/TimestampHelper.h"
#include "platform/playfab/ClientModels.h"
#include "platform/system/Guid.h"
#include "session/player/AccountAnswer.h"
#include "session/player/PlayerData.h"
#include "session/player/UserInventory.h"
#include "tuning/tables/BoosterList.h"
#include "session/ports/StorePort.h"

namespace Harrowind::LocalFileService {

using PlayFab::ClientModels::CatalogItem;
using PlayFab::ClientModels::CatalogItemBundleInfo;

const CatalogItem* InventoryDatasource::GetCatalogItem(const std::string& itemId) {
  return Ports::Store().GetCatalogItem(itemId);
}

std::vector<InventoryItem> InventoryDatasource::GrantItemsToUser(const std::vector<std::string>& catalogItemIds,
                                                                 UserInventory& accountItems, PlayerData* player) {
  std::vector<InventoryItem> granted;
  for (const auto& id : catalogItemIds) {
    const CatalogItem* item = GetCatalogItem(id);
    if (!item) continue;
    // Bundle is tested first, so an entry that has both a bundle and consumable data is opened and
    // its own consumable data is not used.
    if (item->Bundle) {
      for (auto& g : GrantBundleToUser(*item->Bundle, accountItems, player)) granted.push_back(std::move(g));
    } else if (auto g = GrantItemToUser(*item, accountItems)) {
      granted.push_back(std::move(*g));
    }
  }
  return granted;
}

std::vector<InventoryItem> InventoryDatasource::GrantItemsToPlayer(const std::vector<std::string>& catalogItemIds,
                                                                   PlayerData& player) {
  // The grant edits this copy; the player's own list changes when the answer is applied below,
  // while bundle currencies reach the player during the grant.
  UserInventory held = player.UserInventory;
  auto granted = GrantItemsToUser(catalogItemIds, held, &player);
  ApplyAccountAnswer(player, AccountAnswer().WithInventory(std::move(held.Items)));
  return granted;
}

std::vector<InventoryItem> InventoryDatasource::GrantBundleToUser(const CatalogItemBundleInfo& bundle, UserInventory& accountItems,
                                                                  PlayerData* player) {
  std::vector<InventoryItem> granted;
  for (const auto& id : bundle.BundledItems) {
    const CatalogItem* item = GetCatalogItem(id);
    if (!item) continue;
    if (auto g = GrantItemToUser(*item, accountItems)) granted.push_back(std::move(*g));
  }
  // Without a player the items are still granted and the currencies are left out.
  if (player) {
    AccountAnswer paid;
    // A code the player has no entry for is skipped: with CO alone held, a bundle of CO 100 and XX
    // 5 pays CO 100.
    for (const auto& [code, amount] : bundle.BundledVirtualCurrencies)
      if (player->Currencies.count(code)) paid.WithChange(code, static_cast<int32_t>(amount));
    ApplyAccountAnswer(*player, paid);
  }
  return granted;
}

std::optional<InventoryItem> InventoryDatasource::GrantItemToUser(const CatalogItem& item, UserInventory& accountItems) {
  if (!item.Consumable) return std::nullopt;
  const auto& consumable = *item.Consumable;
  std::optional<InventoryItem> made;

  // A period of 0 counts as no period, as a count of 0 does below.
  if (consumable.UsagePeriod && *consumable.UsagePeriod > 0) {
    const int64_t period = *consumable.UsagePeriod;
    int64_t expiry = TimestampHelper::GetTimestamp(System::DateTime::UtcNow()) + period;
    if (item.IsStackable && !consumable.UsagePeriodGroup.empty()) {
      // One group ends together: one period after the latest end of any of its items.
      const auto group = GetItemsWithUsagePeriodGroup(consumable.UsagePeriodGroup, accountItems);
      // With an item ending at now + 100 and a period of 3600, the new end is now + 3700. An item
      // that ended 500 seconds ago gives now + 3100, so the plain now + 3600 wins.
      for (const InventoryItem* held : group)
        if (held->Expiration) expiry = std::max(expiry, *held->Expiration + period);
      for (InventoryItem* held : group) held->Expiration = expiry;
    }
    made.emplace();
    made->Expiration = expiry;
  }

  if (consumable.UsageCount && *consumable.UsageCount > 0) {
    const auto uses = static_cast<int32_t>(*consumable.UsageCount);
    // Counted items are matched by class, not by id. The returned copy carries the total, not the
    // uses just added: 3 held and 3 granted answer 6, under the old instance id.
    if (InventoryItem* held = accountItems.GetItemOfClass(item.ItemClass, InventoryItem::UsageType::Count)) {
      held->RemainingUses = held->RemainingUses.value_or(0) + uses;
      return *held;
    }
    made.emplace();
    made->RemainingUses = uses;
  }

  if (!made) return std::nullopt;
  made->ItemClass = item.ItemClass;
  made->InstanceId = System::Guid::NewGuid().ToString("D");
  made->ItemId = item.ItemId;
  accountItems.AddItem(*made);
  return made;
}

// The pointers lead into accountItems.Items, so they must be used before the list grows;
// GrantItemToUser is done with them before its AddItem. The group is read from the catalogue, so a
// held item whose id is not found there joins none.
std::vector<InventoryItem*> InventoryDatasource::GetItemsWithUsagePeriodGroup(const std::string& group, UserInventory& accountItems) {
  std::vector<InventoryItem*> found;
  for (auto& held : accountItems.Items) {
    const CatalogItem* item = GetCatalogItem(held.ItemId);
    if (item && item->Consumable && item->Consumable->UsagePeriodGroup == group) found.push_back(&held);
  }
  return found;
}

std::optional<std::vector<std::string>> InventoryDatasource::UnlockBoosters(const Harrowind::TQV::BoosterList& boosters,
                                                                            int32_t level, PlayerData* player) {
  // The grant rules' unlock over the player alone.
  SaveData scratch;
  // The ledger is given scratch as its save data, which ends with this call.
  OfflineGrantLedger ledger(player, nullptr, scratch, 0);
  return Grants::GrantRules::UnlockBoosters(boosters, level, ledger);
}

}  // namespace Harrowind::LocalFileService
