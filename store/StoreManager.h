#pragma once
// The store manager's catalogue side: one catalogue per version, filled from the backend's reply
// or from the built-in catalogue, and the lookup of a catalogue item that the offline grants use.
// The platform store, sales and offers join it later.
#include <map>
#include <memory>
#include <string>

#include "store/Catalog.h"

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

 private:
  Catalog& CatalogOf(const std::string& catalogVersion);
  std::map<std::string, std::unique_ptr<Catalog>> catalogs_;
};
