/*
 * Holds the player's items and unlocked item classes, filled from the backend's records and then
 * changed in place by purchases and consumption. Lookups by booster type first turn the type into
 * an item class through the tuning list and then search as the lookups by class do. The finders
 * return pointers into Items, so a result must be used before a call that adds, removes or reloads
 * items. Spent and expired records stay until ClearInvalidItems drops them.
 */
#include "session/player/UserInventory.h"

#include <algorithm>
#include <optional>

#include "foundation/data/TimestampHelper.h"
#include "platform/playfab/ClientModels.h"
#include "platform/system/RecordJson.h"
#include "platform/system/DateTime.h"
#include "tuning/titledata/TuningData.h"
#include "tuning/tables/BoosterList.h"

namespace {

using Harrowind::TQV::BoosterList;
using Harrowind::TQV::TuningData;

// The booster's item class, or nothing when the list has no row for it.
std::optional<std::string> ClassOf(Harrowind::TQV::BoosterType type) {
  // Both the list and the row may be absent; callers then treat the booster as not unlocked, not
  // held or without uses.
  const auto list = TuningData::Instance().Get<BoosterList>();
  const BoosterList::Data* row = list ? list->GetData(type) : nullptr;
  if (!row) return std::nullopt;
  return row->ItemClass;
}

// Sum of uses over the count items of the class; nothing without one.
std::optional<int32_t> UsesOfClass(const std::vector<InventoryItem>& items, const std::string& itemClass) {
  // No value means that no count item of the class is held, while 0 means that one is held but
  // spent. GetRemainingUses for a single type depends on the difference.
  std::optional<int32_t> sum;
  for (const InventoryItem& item : items) {
    if (item.ItemClass != itemClass || item.Usage() != InventoryItem::UsageType::Count) continue;
    sum = sum.value_or(0) + item.RemainingUses.value_or(0);
  }
  return sum;
}

// The pointers refer to the vector's own elements, so callers can change the items through them,
// and they dangle once the vector reallocates or is replaced.
template <typename Pred>
std::vector<InventoryItem*> Select(std::vector<InventoryItem>& items, Pred pred) {
  std::vector<InventoryItem*> found;
  for (InventoryItem& item : items)
    if (pred(item)) found.push_back(&item);
  return found;
}

template <typename Pred>
InventoryItem* First(std::vector<InventoryItem>& items, Pred pred) {
  const auto it = std::find_if(items.begin(), items.end(), pred);
  return it == items.end() ? nullptr : &*it;
}

}  // namespace

void UserInventory::ClearInvalidItems() {
  // Expiration went through the same helper in CreateFromItemInstance, so the two numbers can be
  // compared directly.
  const int64_t now = TimestampHelper::GetTimestamp(System::DateTime::UtcNow());
  std::vector<InventoryItem> kept;
  for (const InventoryItem& item : Items) {
    if (item.ItemId.empty() || item.InstanceId.empty()) continue;
    // A record with a use count is judged by that count alone: with 2 uses left it stays even when
    // its expiration has passed. A record with neither count nor expiration is kept.
    if (item.RemainingUses) {
      if (*item.RemainingUses < 1) continue;
    } else if (item.Expiration && *item.Expiration < now) {
      continue;
    }
    kept.push_back(item);
  }
  Items = std::move(kept);
}

// For an instance already held, the purchase's count replaces the old one and the other fields
// stay as they were. PurchasedItem differs in that it adds an increment.
void UserInventory::OfflinePurchaseItem(const InventoryItem& item) {
  if (InventoryItem* held = GetInventoryItemByInstanceId(item.InstanceId)) {
    held->RemainingUses = item.RemainingUses;
    return;
  }
  Items.push_back(item);
}

// Timed items are not used up by consuming, and an item without a count stays unchanged. A stack
// that reaches 0 remains in Items until ClearInvalidItems runs.
void UserInventory::ConsumeItem(InventoryItem* item, int32_t amount) {
  if (!item || item->Usage() == UsageType::Time) return;
  if (item->RemainingUses) *item->RemainingUses -= amount;
}

void UserInventory::RemoveInventoryItemByInstanceId(const std::string& instanceId) {
  std::vector<InventoryItem> kept;
  for (const InventoryItem& item : Items)
    if (item.InstanceId != instanceId) kept.push_back(item);
  // Items is replaced even when no id matched, so earlier pointers into it end here in either
  // case.
  Items = std::move(kept);
}

void UserInventory::UnlockItem(const std::string& itemClass) {
  // The check keeps a class from being listed twice.
  if (!ItemIsUnlocked(itemClass)) ItemsUnlocked.push_back(itemClass);
}

void UserInventory::LockItem(const std::string& itemClass) { std::erase(ItemsUnlocked, itemClass); }

bool UserInventory::ItemIsUnlocked(const std::string& itemClass) const {
  return std::find(ItemsUnlocked.begin(), ItemsUnlocked.end(), itemClass) != ItemsUnlocked.end();
}

InventoryItem* UserInventory::GetItemOfClass(const std::string& itemClass, UsageType usage) {
  return First(Items, [&](const InventoryItem& i) { return i.ItemClass == itemClass && i.Usage() == usage; });
}

// Stricter than GetItemOfClass, which looks only at class and usage: this one passes over spent
// stacks and records with an expiration. Of two stacks with 0 and 3 uses it returns the second.
InventoryItem* UserInventory::GetItemOfClassForConsuming(const std::string& itemClass) {
  return First(Items, [&](const InventoryItem& i) {
    return i.ItemClass == itemClass && !i.Expiration && i.RemainingUses && *i.RemainingUses >= 1;
  });
}

std::vector<InventoryItem*> UserInventory::GetAllItemsOfClass(const std::string& itemClass, UsageType usage) {
  return Select(Items, [&](const InventoryItem& i) { return i.ItemClass == itemClass && i.Usage() == usage; });
}

// A running timed item goes first, so that counted uses are spared while it lasts. Once its time
// is up, the count item is returned whatever uses it has left, so a caller about to consume should
// ask GetItemOfClassForConsuming.
InventoryItem* UserInventory::GetHighestPriorityInventoryItem(const std::string& itemClass) {
  InventoryItem* timed = GetItemOfClass(itemClass, UsageType::Time);
  if (timed && timed->RemainingTime() > 0) return timed;
  return GetItemOfClass(itemClass, UsageType::Count);
}

InventoryItem* UserInventory::GetInventoryItemByInstanceId(const std::string& instanceId) {
  return First(Items, [&](const InventoryItem& i) { return i.InstanceId == instanceId; });
}

InventoryItem* UserInventory::GetInventoryItem(const std::string& instanceId) {
  // Unlike GetInventoryItemByInstanceId, an empty id finds nothing here, even when a record
  // without an instance id is held.
  return First(Items, [&](const InventoryItem& i) { return !i.InstanceId.empty() && i.InstanceId == instanceId; });
}

InventoryItem* UserInventory::GetFirstItemWithCatalogItemId(const std::string& catalogItemId) {
  return First(Items, [&](const InventoryItem& i) { return i.ItemId == catalogItemId; });
}

std::vector<InventoryItem*> UserInventory::GetItemsWithCatalogItemId(const std::vector<std::string>& catalogItemIds) {
  return Select(Items, [&](const InventoryItem& i) {
    return std::find(catalogItemIds.begin(), catalogItemIds.end(), i.ItemId) != catalogItemIds.end();
  });
}

std::vector<InventoryItem*> UserInventory::GetItemsStartsWithText(const std::string& text) {
  return Select(Items, [&](const InventoryItem& i) { return i.ItemId.starts_with(text); });
}

// Each pair of the query must be present with an equal value; further custom data on the item does
// not matter. An empty query therefore matches the items that have custom data.
std::vector<InventoryItem*> UserInventory::GetItemsWithCustomData(const std::map<std::string, std::string>& query) {
  return Select(Items, [&](const InventoryItem& i) {
    if (!i.CustomData || i.CustomData->empty()) return false;
    for (const auto& [key, value] : query) {
      const auto it = i.CustomData->find(key);
      if (it == i.CustomData->end() || it->second != value) return false;
    }
    return true;
  });
}

bool UserInventory::ItemIsUnlocked(BoosterType type) const {
  const auto itemClass = ClassOf(type);
  return itemClass && ItemIsUnlocked(*itemClass);
}

// Two stacks of 2 and 3 uses give 5. The result is -1 when the type has no row or no count item is
// held, so callers must not add it up as a number of uses.
int32_t UserInventory::GetRemainingUses(BoosterType type) const {
  const auto itemClass = ClassOf(type);
  if (!itemClass) return -1;
  return UsesOfClass(Items, *itemClass).value_or(-1);
}

int32_t UserInventory::GetRemainingUses(const std::vector<BoosterType>& types) const {
  int32_t sum = 0;
  // A missing class or stack adds 0 here instead of -1, so types with 5 uses and none held give 5,
  // not 4.
  for (BoosterType type : types)
    if (const auto itemClass = ClassOf(type)) sum += UsesOfClass(Items, *itemClass).value_or(0);
  return sum;
}

InventoryItem* UserInventory::GetInventoryItem(BoosterType type, UsageType usage) {
  const auto itemClass = ClassOf(type);
  return itemClass ? GetItemOfClass(*itemClass, usage) : nullptr;
}

InventoryItem* UserInventory::GetBoosterItemForConsuming(BoosterType type) {
  const auto itemClass = ClassOf(type);
  return itemClass ? GetItemOfClassForConsuming(*itemClass) : nullptr;
}

InventoryItem* UserInventory::GetHighestPriorityInventoryItem(BoosterType type) {
  const auto itemClass = ClassOf(type);
  return itemClass ? GetHighestPriorityInventoryItem(*itemClass) : nullptr;
}

// --- from the backend's records

void UserInventory::Load(const PlayFab::ClientModels::GetPlayerCombinedInfoResultPayload* payload) {
  if (!payload) return;
  // When the backend sends no such entry, the unlocked list stays as it was, while Items below is
  // replaced in any case.
  const auto unlocked = payload->UserData.find("ItemsUnlocked");
  if (unlocked != payload->UserData.end()) {
    // The text is read into a separate list, so a failed read cannot leave ItemsUnlocked half
    // overwritten.
    std::vector<std::string> classes;
    // A value that does not read leaves the previous list, without a message.
    if (System::TryFromJsonText(unlocked->second.Value, classes)) ItemsUnlocked = std::move(classes);
  }
  Items.clear();
  for (const auto& instance : payload->UserInventory) Items.push_back(CreateFromItemInstance(instance));
  // Runs after the whole list is built, so records without ids and spent or expired ones from the
  // backend are gone when Load returns.
  ClearInvalidItems();
}

// Replaces only the items: the unlocked classes are untouched, and spent or expired records stay
// as reported until ClearInvalidItems is called.
void UserInventory::Load(const PlayFab::ClientModels::GetUserInventoryResult* result) {
  if (!result) return;
  Items.clear();
  for (const auto& instance : result->Inventory) Items.push_back(CreateFromItemInstance(instance));
}

InventoryItem UserInventory::CreateFromItemInstance(const PlayFab::ClientModels::ItemInstance& instance) {
  InventoryItem item;
  item.ItemId = instance.ItemId;
  item.InstanceId = instance.ItemInstanceId;
  item.ItemClass = instance.ItemClass;
  if (instance.Expiration) item.Expiration = TimestampHelper::GetTimestamp(*instance.Expiration);
  item.RemainingUses = instance.RemainingUses;
  // An empty map is stored as no custom data; GetItemsWithCustomData passes over both forms alike.
  if (instance.CustomData.empty()) {
    item.CustomData.reset();
  } else {
    item.CustomData = instance.CustomData;
  }
  return item;
}

void UserInventory::PurchasedItem(const PlayFab::ClientModels::PurchaseItemResult* result) {
  if (!result) return;
  for (const auto& instance : result->Items) {
    if (InventoryItem* held = GetInventoryItemByInstanceId(instance.ItemInstanceId)) {
      // The backend reports the added uses for a stack already held: 3 held and an increment of 2
      // give 5. A held item without a count stays as it is, and an unknown instance is added whole
      // with its own count.
      if (held->RemainingUses) *held->RemainingUses += instance.UsesIncrementedBy.value_or(0);
    } else {
      Items.push_back(CreateFromItemInstance(instance));
    }
  }
}
