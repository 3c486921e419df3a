#pragma once
// The store manager's catalogue side: one catalogue per version, filled from the backend's reply
// or from the built-in catalogue, and the lookup of a catalogue item that the offline grants use.
// The platform store, sales and offers join it later.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "store/Catalog.h"
#include "tuning/sheets/BoosterType.h"

class StoreManager {
 public:
  // Of the version the tuning names as default (TitleConstants.DefaultCatalog), else of the only
  // catalogue held; none for an id no catalogue holds.
  const PlayFab::ClientModels::CatalogItem* GetCatalogItem(const std::string& itemId) const;
  // With a version, when forced or local tuning is on: makes its catalogue when missing and loads
  // the built-in file into it.
  void LoadLocalCatalogs(const std::string& catalogVersion, bool isForced);
  void LoadCatalog(const std::string& catalogVersion, const PlayFab::ClientModels::GetCatalogItemsResult& result);

  const Catalog* GetCatalog(const std::string& catalogVersion) const;

  // --- buying with virtual currency (StoreManagerPurchase.cpp)
  // The item of the booster row's CatalogItemId in the default catalogue; none without a row.
  const PlayFab::ClientModels::CatalogItem* GetBoosterCatalogItem(Harrowind::TQV::BoosterType type) const;
  // The price in that currency; 0 without an item or price.
  static int32_t GetCatalogItemCostByCurrency(const PlayFab::ClientModels::CatalogItem* item, const std::string& currency);
  // The player's balance covers the price (false without an item).
  static bool CanAffordCatalogItem(const PlayFab::ClientModels::CatalogItem* item, const std::string& currency);
  // Nothing for a missing or non-consumable item or a balance below the price. On success the
  // items join the inventory, the price leaves the balance and the callback runs; the backend's
  // insufficient funds open the out-of-coins popup.
  void PurchaseItem(const PlayFab::ClientModels::CatalogItem* item, const std::string& currency,
                    std::function<void()> onSuccess) const;

 private:
  Catalog& CatalogOf(const std::string& catalogVersion);
  std::map<std::string, std::unique_ptr<Catalog>> catalogs_;
};
