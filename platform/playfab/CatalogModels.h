/*
 * Bodies for reading the catalogue and inventory, buying, consuming and unlocking items, plus two
 * records that arrive inside function results. The usual path runs from a CatalogItem, whose id
 * and price fill a PurchaseItemRequest, to the ItemInstance entries the purchase returns, whose
 * instance ids then drive consuming and unlocking. Catalogue ids and instance ids are both plain
 * strings, so the compiler does not catch one passed for the other. Amounts in the catalogue are
 * unsigned, while balances and the purchase price are signed.
 */
#pragma once
// The backend client's catalogue, inventory, purchase and container records, and the service
// records the game's functions embed in their results.
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/playfab/PlayerRecords.h"

namespace PlayFab::ClientModels {

using System::Field;
using System::Record;

// --- catalogue
struct CatalogItemBundleInfo {
  // A list, so an item id can occur more than once, while the currency map below holds a single
  // amount for a currency code.
  std::vector<std::string> BundledItems;
  std::map<std::string, uint32_t> BundledVirtualCurrencies;
  static constexpr auto Schema = Record<CatalogItemBundleInfo>(
      Field("BundledItems", &CatalogItemBundleInfo::BundledItems),
      Field("BundledVirtualCurrencies", &CatalogItemBundleInfo::BundledVirtualCurrencies));
};

struct CatalogItemConsumableInfo {
  // Optional, so "no count given" stays distinct from a count of 0; the same holds for
  // UsagePeriod.
  std::optional<uint32_t> UsageCount;
  std::optional<uint32_t> UsagePeriod;
  std::string UsagePeriodGroup;
  static constexpr auto Schema = Record<CatalogItemConsumableInfo>(
      Field("UsageCount", &CatalogItemConsumableInfo::UsageCount),
      Field("UsagePeriod", &CatalogItemConsumableInfo::UsagePeriod),
      Field("UsagePeriodGroup", &CatalogItemConsumableInfo::UsagePeriodGroup));
};

struct CatalogItemContainerInfo {
  std::vector<std::string> ItemContents;
  // A plain string cannot tell an absent key item from an empty one, so empty is the value to test
  // for a container that names no key.
  std::string KeyItemId;
  std::map<std::string, uint32_t> VirtualCurrencyContents;
  static constexpr auto Schema = Record<CatalogItemContainerInfo>(
      Field("ItemContents", &CatalogItemContainerInfo::ItemContents),
      Field("KeyItemId", &CatalogItemContainerInfo::KeyItemId),
      Field("VirtualCurrencyContents", &CatalogItemContainerInfo::VirtualCurrencyContents));
};

struct CatalogItem {
  // Bundle, Consumable and Container are independent optionals: nothing in the type stops an item
  // from having several of them or none, so test each one separately instead of treating them as
  // alternatives.
  std::optional<CatalogItemBundleInfo> Bundle;
  std::string CatalogVersion;
  std::optional<CatalogItemConsumableInfo> Consumable;
  std::optional<CatalogItemContainerInfo> Container;
  // Held as raw text; if it contains JSON, the reader has to parse it in a second step.
  std::string CustomData;
  std::string Description;
  std::string DisplayName;
  bool IsStackable = false;
  std::string ItemClass;
  std::string ItemId;
  std::vector<std::string> Tags;
  // Unsigned, while PurchaseItemRequest::Price is int32_t, so a price passed on to a purchase has
  // to be at most 2,147,483,647. An assigned 3,000,000,000 would turn into -1,294,967,296.
  std::map<std::string, uint32_t> VirtualCurrencyPrices;
  static constexpr auto Schema = Record<CatalogItem>(
      Field("Bundle", &CatalogItem::Bundle), Field("CatalogVersion", &CatalogItem::CatalogVersion),
      Field("Consumable", &CatalogItem::Consumable), Field("Container", &CatalogItem::Container),
      Field("CustomData", &CatalogItem::CustomData), Field("Description", &CatalogItem::Description),
      Field("DisplayName", &CatalogItem::DisplayName), Field("IsStackable", &CatalogItem::IsStackable),
      Field("ItemClass", &CatalogItem::ItemClass), Field("ItemId", &CatalogItem::ItemId),
      Field("Tags", &CatalogItem::Tags), Field("VirtualCurrencyPrices", &CatalogItem::VirtualCurrencyPrices));
};

struct GetCatalogItemsRequest {
  std::string CatalogVersion;
  // An empty CatalogVersion drops the key, which leaves the choice of catalogue to the service.
  static constexpr auto Schema =
      Record<GetCatalogItemsRequest>(Field("CatalogVersion", &GetCatalogItemsRequest::CatalogVersion, System::FieldOptions::OmitWhenEmpty));
};

struct GetCatalogItemsResult {
  std::vector<CatalogItem> Catalog;
  static constexpr auto Schema = Record<GetCatalogItemsResult>(Field("Catalog", &GetCatalogItemsResult::Catalog));
};

// --- inventory and purchases
struct GetUserInventoryRequest {
  // Has no fields, but the Schema is still declared so that generic code naming T::Schema compiles
  // for this type too.
  static constexpr auto Schema = Record<GetUserInventoryRequest>();
};

struct GetUserInventoryResult {
  std::vector<ItemInstance> Inventory;
  // Signed balances by currency code. Look codes up with find: operator[] would insert an absent
  // code with a balance of 0.
  std::map<std::string, int32_t> VirtualCurrency;
  // Separate from the balances, so a code found in VirtualCurrency need not have an entry here.
  std::map<std::string, VirtualCurrencyRechargeTime> VirtualCurrencyRechargeTimes;
  static constexpr auto Schema = Record<GetUserInventoryResult>(
      Field("Inventory", &GetUserInventoryResult::Inventory),
      Field("VirtualCurrency", &GetUserInventoryResult::VirtualCurrency),
      Field("VirtualCurrencyRechargeTimes", &GetUserInventoryResult::VirtualCurrencyRechargeTimes));
};

struct PurchaseItemRequest {
  std::string CatalogVersion;
  std::string ItemId;
  // Goes out even at 0, together with ItemId and VirtualCurrency. The service compares it with the
  // price it holds, so it should come from the same currency entry that VirtualCurrency names.
  int32_t Price = 0;
  std::string StoreId;
  std::string VirtualCurrency;
  static constexpr auto Schema = Record<PurchaseItemRequest>(
      Field("CatalogVersion", &PurchaseItemRequest::CatalogVersion, System::FieldOptions::OmitWhenEmpty),
      Field("ItemId", &PurchaseItemRequest::ItemId), Field("Price", &PurchaseItemRequest::Price),
      Field("StoreId", &PurchaseItemRequest::StoreId, System::FieldOptions::OmitWhenEmpty),
      Field("VirtualCurrency", &PurchaseItemRequest::VirtualCurrency));
};

struct PurchaseItemResult {
  std::vector<ItemInstance> Items;
  static constexpr auto Schema = Record<PurchaseItemResult>(Field("Items", &PurchaseItemResult::Items));
};

struct ConsumeItemRequest {
  // Starts at 0 and is sent as it stands, so the caller has to set the number of uses to take.
  int32_t ConsumeCount = 0;
  // Names one owned instance, not the catalogue's ItemId.
  std::string ItemInstanceId;
  static constexpr auto Schema = Record<ConsumeItemRequest>(Field("ConsumeCount", &ConsumeItemRequest::ConsumeCount),
                                                            Field("ItemInstanceId", &ConsumeItemRequest::ItemInstanceId));
};

struct ConsumeItemResult {
  std::string ItemInstanceId;
  // 0 is also the default, so an answer without this key reads the same as an item with no uses
  // left.
  int32_t RemainingUses = 0;
  static constexpr auto Schema = Record<ConsumeItemResult>(Field("ItemInstanceId", &ConsumeItemResult::ItemInstanceId),
                                                           Field("RemainingUses", &ConsumeItemResult::RemainingUses));
};

struct UnlockContainerInstanceRequest {
  std::string CatalogVersion;
  std::string ContainerItemInstanceId;
  // Left out when empty, as for a container opened without naming a particular key instance.
  std::string KeyItemInstanceId;
  using R = UnlockContainerInstanceRequest;
  static constexpr auto Schema = Record<R>(Field("CatalogVersion", &R::CatalogVersion, System::FieldOptions::OmitWhenEmpty),
                                           Field("ContainerItemInstanceId", &R::ContainerItemInstanceId),
                                           Field("KeyItemInstanceId", &R::KeyItemInstanceId, System::FieldOptions::OmitWhenEmpty));
};

struct UnlockContainerItemResult {
  std::vector<ItemInstance> GrantedItems;
  std::string UnlockedItemInstanceId;
  std::string UnlockedWithItemInstanceId;
  // Unsigned amounts, unlike the signed map of the same name in GetUserInventoryResult, so the two
  // maps are different types and cannot be assigned to each other.
  std::map<std::string, uint32_t> VirtualCurrency;
  using R = UnlockContainerItemResult;
  static constexpr auto Schema = Record<R>(Field("GrantedItems", &R::GrantedItems),
                                           Field("UnlockedItemInstanceId", &R::UnlockedItemInstanceId),
                                           Field("UnlockedWithItemInstanceId", &R::UnlockedWithItemInstanceId),
                                           Field("VirtualCurrency", &R::VirtualCurrency));
};

// --- results the game's functions embed
struct ModifyUserVirtualCurrencyResult {
  int32_t Balance = 0;
  // Signed change that led to Balance: a Balance of 70 with a BalanceChange of -30 means the
  // player had 100 before.
  int32_t BalanceChange = 0;
  std::string PlayFabId;
  // A single currency code here, whereas the results above use this name for a map of amounts.
  std::string VirtualCurrency;
  using R = ModifyUserVirtualCurrencyResult;
  static constexpr auto Schema = Record<R>(Field("Balance", &R::Balance), Field("BalanceChange", &R::BalanceChange),
                                           Field("PlayFabId", &R::PlayFabId), Field("VirtualCurrency", &R::VirtualCurrency));
};

struct GrantCharacterToUserResult {
  std::string CharacterId;
  std::string CharacterType;
  // Starts false, so an answer without the key counts as not granted; check it before relying on
  // CharacterId.
  bool Result = false;
  using R = GrantCharacterToUserResult;
  static constexpr auto Schema = Record<R>(Field("CharacterId", &R::CharacterId),
                                           Field("CharacterType", &R::CharacterType), Field("Result", &R::Result));
};

}  // namespace PlayFab::ClientModels
