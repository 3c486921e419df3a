#include "store/StoreManager.h"

#include "tuning/store/TuningData.h"
#include "tuning/tables/TitleConstants.h"

using PlayFab::ClientModels::CatalogItem;

const Catalog* StoreManager::GetCatalog(const std::string& catalogVersion) const {
  const auto it = catalogs_.find(catalogVersion);
  return it == catalogs_.end() ? nullptr : it->second.get();
}

Catalog& StoreManager::CatalogOf(const std::string& catalogVersion) {
  auto& slot = catalogs_[catalogVersion];
  if (!slot) slot = std::make_unique<Catalog>();
  return *slot;
}

const CatalogItem* StoreManager::GetCatalogItem(const std::string& itemId) const {
  const Catalog* catalog = nullptr;
  const auto constants = Harrowind::TQV::TuningData::Instance().Get<Harrowind::TQV::TitleConstants>();
  if (constants && constants->DefaultCatalog) catalog = GetCatalog(*constants->DefaultCatalog);
  if (!catalog && catalogs_.size() == 1) catalog = catalogs_.begin()->second.get();
  return catalog ? catalog->GetCatalogItemById(itemId) : nullptr;
}

void StoreManager::LoadLocalCatalogs(const std::string& catalogVersion, bool isForced) {
  if (catalogVersion.empty()) return;
  if (!isForced && !Harrowind::TQV::TuningData::LoadLocalTuning()) return;
  CatalogOf(catalogVersion).LoadLocalFile();
}

void StoreManager::LoadCatalog(const std::string& catalogVersion, const PlayFab::ClientModels::GetCatalogItemsResult& result) {
  CatalogOf(catalogVersion).Load(&result);
}
