/*
 * Turns support containers from the inventory into a list of grants that the popup can show and
 * claim. Each run looks the items up in the catalogue and replaces the whole list, so nothing
 * carries over from an earlier run. The lookup is passed in as a function, which lets the same
 * code work on the store or on any other source of bundles. The static helpers keep no state: they
 * read meaning out of catalogue ids and flatten nested bundles into copies.
 */
#include "rewards/CustomerSupportManager.h"

#include "session/hub/GameData.h"
#include "session/player/PlayerData.h"
#include "session/player/UserInventory.h"
#include "session/ports/StorePort.h"

CustomerSupportManager::BundleLookup CustomerSupportManager::SessionBundles() {
  // The store is asked for at each lookup and not when the function is made, so a kept lookup
  // follows a change of store.
  return [](const std::string& itemId) -> const ::Bundle* {
    return Ports::Store().GetBundleByItemId(itemId);
  };
}

std::vector<InventoryItem*> CustomerSupportManager::GetCustomerSupportUserInventoryItems() const {
  GameData* hub = GameData::Instance();
  if (hub == nullptr || !hub->playerData) return {};
  return hub->playerData->UserInventory.GetItemsStartsWithText(KeyHead);
}

void CustomerSupportManager::ProcessPlayerSupportItems() {
  GameData* hub = GameData::Instance();
  if (hub == nullptr || !hub->playerData) {
    // Without a player the old list must go, or grants of an earlier player would still be
    // reported as unclaimed.
    _unclaimedCustomerSupportBundles.clear();
    return;
  }
  ProcessPlayerSupportItems(hub->playerData->UserInventory, SessionBundles());
}

void CustomerSupportManager::ProcessPlayerSupportItems(UserInventory& inventory, const BundleLookup& lookup) {
  std::vector<UnclaimedContainerBundle> list;
  for (const InventoryItem* item : inventory.GetItemsStartsWithText(KeyHead)) {
    const ::Bundle* bundle = lookup ? lookup(item->ItemId) : nullptr;
    // An id the catalogue does not know, or one that is no container, is left off the list; the
    // item itself stays in the inventory.
    if (bundle == nullptr || !bundle->IsContainer) continue;
    UnclaimedContainerBundle entry;
    // The bundle is copied, so the entry does not depend on how long the catalogue keeps its own.
    entry.Bundle = *bundle;
    entry.InstanceId = item->InstanceId;
    entry.Collectible = StickerOf(bundle->CatalogItemId);
    entry.IsAvatar = bundle->CatalogItemId.find("Avatar") != std::string::npos;
    if (item->CustomData) entry.Data = *item->CustomData;
    list.push_back(std::move(entry));
  }
  _unclaimedCustomerSupportBundles = std::move(list);
}

std::optional<CustomerSupportManager::SupportRewardCollectible> CustomerSupportManager::StickerOf(const std::string& catalogItemId) {
  std::optional<SupportRewardCollectible> sticker;
  if (catalogItemId.find("premiumsticker") != std::string::npos) {
    sticker.emplace();
    sticker->premium = true;
  }
  if (catalogItemId.find("regularsticker") != std::string::npos) {
    sticker.emplace();
    sticker->premium = false;
  }
  return sticker;
}

std::string CustomerSupportManager::AvatarIdOf(const std::string& catalogItemId) {
  // "Avatar.fox.red" gives "fox.red"; an id without a full stop comes back whole.
  const size_t dot = catalogItemId.find('.');
  return dot == std::string::npos ? catalogItemId : catalogItemId.substr(dot + 1);
}

::Bundle CustomerSupportManager::GetBundlessContent(const ::Bundle& bundle) { return GetBundlessContent(bundle, SessionBundles()); }

::Bundle CustomerSupportManager::GetBundlessContent(const ::Bundle& bundle, const BundleLookup& lookup) {
  ::Bundle flat = bundle;
  // Opens one level only. With items x and B, where B holds y and a bundle C, the result is x, y,
  // C, and C stays closed.
  std::vector<BundleItem> items;
  for (const BundleItem& item : bundle.Items.value_or(std::vector<BundleItem>{})) {
    const ::Bundle* inner = lookup ? lookup(item.ItemId) : nullptr;
    if (inner == nullptr || inner == &bundle) {
      items.push_back(item);
      continue;
    }
    if (inner->Items) items.insert(items.end(), inner->Items->begin(), inner->Items->end());
    if (!flat.VirtualCurrencies && inner->VirtualCurrencies) flat.VirtualCurrencies = inner->VirtualCurrencies;
  }
  // Set even when the source has no item list, so the copy's Items is never absent, only empty.
  flat.Items = std::move(items);
  return flat;
}

bool CustomerSupportManager::IsNotIAPItem(const ::Bundle& bundle, const BundleLookup& lookup) {
  if (!bundle.Items) return true;
  for (const BundleItem& item : *bundle.Items) {
    const ::Bundle* inner = lookup ? lookup(item.ItemId) : nullptr;
    if (inner == nullptr) continue;
    // An inner bundle with a single item and no currencies, or an empty currency map, does not
    // count against the bundle.
    if ((inner->Items && inner->Items->size() > 1) || (inner->VirtualCurrencies && !inner->VirtualCurrencies->empty())) return false;
  }
  return true;
}

