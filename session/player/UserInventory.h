#pragma once
// The client's copy of the player's inventory: the item instances, rebuilt from every backend
// payload that carries the inventory and patched locally after purchases and consumption, and
// the item classes the player has unlocked. Its lookups turn a booster type into the booster's
// item class through the booster list of the tuning and answer the level screens' and the booster
// manager's questions: is it unlocked, how many uses are left, which item is spent next.
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "session/player/InventoryItem.h"
#include "tuning/sheets/BoosterType.h"

namespace PlayFab::ClientModels {
struct GetPlayerCombinedInfoResultPayload;
struct GetUserInventoryResult;
struct ItemInstance;
struct PurchaseItemResult;
}  // namespace PlayFab::ClientModels

class UserInventory {
 public:
  using BoosterType = Harrowind::TQV::BoosterType;
  using UsageType = InventoryItem::UsageType;

  std::vector<std::string> ItemsUnlocked;
  std::vector<InventoryItem> Items;

  // Unlocked classes, the instances in order, then the clean-up. Nothing for a missing payload.
  void Load(const PlayFab::ClientModels::GetPlayerCombinedInfoResultPayload* payload);
  // The instances in order, with no clean-up; the unlocked classes stay.
  void Load(const PlayFab::ClientModels::GetUserInventoryResult* result);
  static InventoryItem CreateFromItemInstance(const PlayFab::ClientModels::ItemInstance& instance);
  // Keeps the items with an item and an instance id that have uses left, or that have not expired
  // on the device's clock, or that have neither.
  void ClearInvalidItems();
  void AddItem(InventoryItem item) { Items.push_back(std::move(item)); }
  // An instance already held gains the uses the purchase added; a new one is appended.
  void PurchasedItem(const PlayFab::ClientModels::PurchaseItemResult* result);
  void OfflinePurchaseItem(const InventoryItem& item);
  // Takes uses from a count item, without a lower bound; time items and missing items stay.
  void ConsumeItem(InventoryItem* item, int32_t amount);
  void RemoveInventoryItemByInstanceId(const std::string& instanceId);
  void UnlockItem(const std::string& itemClass);
  void LockItem(const std::string& itemClass);

  bool ItemIsUnlocked(const std::string& itemClass) const;
  InventoryItem* GetItemOfClass(const std::string& itemClass, UsageType usage);
  InventoryItem* GetItemOfClassForConsuming(const std::string& itemClass);
  std::vector<InventoryItem*> GetAllItemsOfClass(const std::string& itemClass, UsageType usage);
  // The first time item of the class while it has time left, else the first count item.
  InventoryItem* GetHighestPriorityInventoryItem(const std::string& itemClass);
  InventoryItem* GetInventoryItemByInstanceId(const std::string& instanceId);
  // Like the one above, but never matches an empty instance id.
  InventoryItem* GetInventoryItem(const std::string& instanceId);
  InventoryItem* GetFirstItemWithCatalogItemId(const std::string& catalogItemId);
  std::vector<InventoryItem*> GetItemsWithCatalogItemId(const std::vector<std::string>& catalogItemIds);
  std::vector<InventoryItem*> GetItemsStartsWithText(const std::string& text);
  std::vector<InventoryItem*> GetItemsWithCustomData(const std::map<std::string, std::string>& query);

  // By booster type, through the booster list's item class.
  bool ItemIsUnlocked(BoosterType type) const;
  bool ItemIsLocked(BoosterType type) const { return !ItemIsUnlocked(type); }
  // −1 without a count item of the class (and for a type the list lacks); else the sum of uses.
  int32_t GetRemainingUses(BoosterType type) const;
  // The per-class sums added up; 0 when none has a count item.
  int32_t GetRemainingUses(const std::vector<BoosterType>& types) const;
  InventoryItem* GetInventoryItem(BoosterType type, UsageType usage);
  InventoryItem* GetBoosterItemForConsuming(BoosterType type);
  InventoryItem* GetHighestPriorityInventoryItem(BoosterType type);
};
