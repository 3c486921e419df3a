#pragma once
// The offline economy's grant rules: catalogue items and bundles enter an inventory with the
// counting and expiry rules of consumable items (counted items of one class add up, stackable
// timed items of one usage-period group end together), and completing a level unlocks the
// boosters of the next one. Stateless; items are looked up in the store catalogue. The items granted
// into are the account's own (accountItems): the player record takes them as the account's answer.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "session/player/InventoryItem.h"

namespace PlayFab::ClientModels {
struct CatalogItem;
struct CatalogItemBundleInfo;
}  // namespace PlayFab::ClientModels
namespace Harrowind::TQV {
class BoosterList;
}
class PlayerData;
class UserInventory;

namespace Harrowind::LocalFileService {

class InventoryDatasource {
 public:
  // The items made or extended, in order; ids the catalogue lacks are skipped.
  std::vector<InventoryItem> GrantItemsToUser(const std::vector<std::string>& catalogItemIds, UserInventory& accountItems,
                                              PlayerData* player);
  // The same grant on the account's copy of the player's items; the player record takes the
  // account's list as its answer.
  std::vector<InventoryItem> GrantItemsToPlayer(const std::vector<std::string>& catalogItemIds, PlayerData& player);
  // The bundle's items (not opened further) and its currencies, added to the player's.
  std::vector<InventoryItem> GrantBundleToUser(const PlayFab::ClientModels::CatalogItemBundleInfo& bundle,
                                               UserInventory& accountItems, PlayerData* player);
  // Nothing for an item that is neither timed nor counted.
  std::optional<InventoryItem> GrantItemToUser(const PlayFab::ClientModels::CatalogItem& item, UserInventory& accountItems);
  std::vector<InventoryItem*> GetItemsWithUsagePeriodGroup(const std::string& group, UserInventory& accountItems);
  // Completing level unlocks the boosters of level + 1 and grants their unlock rewards once.
  // The player's whole unlocked-class list, or nothing when no booster qualified.
  std::optional<std::vector<std::string>> UnlockBoosters(const Harrowind::TQV::BoosterList& boosters, int32_t level,
                                                         PlayerData* player);

  static const PlayFab::ClientModels::CatalogItem* GetCatalogItem(const std::string& itemId);
};

}  // namespace Harrowind::LocalFileService
