#include "store/StoreServices.h"

#include <optional>
#include <utility>

#include "backend/offline/StoreCatalogSeam.h"
#include "session/hub/GameData.h"
#include "session/hub/SessionServices.h"
#include "store/StoreManager.h"

namespace StoreServices {

namespace {

StoreManager* SessionStore() {
  GameData* game = GameData::Instance();
  return game ? game->StoreManager.get() : nullptr;
}

// The tuning may load before the session hub has made its store manager; the request waits.
std::optional<std::pair<std::string, bool>>& PendingLocalCatalog() {
  static std::optional<std::pair<std::string, bool>> pending;
  return pending;
}

}  // namespace

void Install(SessionServices& services) {
  services.createStoreManager = [](Engine::GameObject&) {
    auto manager = std::make_shared<StoreManager>();
    if (auto& pending = PendingLocalCatalog()) {
      manager->LoadLocalCatalogs(pending->first, pending->second);
      pending.reset();
    }
    return manager;
  };
  services.loadCatalog = [](StoreManager& manager, const std::string& catalogVersion,
                            const PlayFab::ClientModels::GetCatalogItemsResult& result) {
    manager.LoadCatalog(catalogVersion, result);
  };
  services.getBoosterCatalogItem = [](int32_t boosterType) -> const PlayFab::ClientModels::CatalogItem* {
    const StoreManager* manager = SessionStore();
    return manager ? manager->GetBoosterCatalogItem(static_cast<Harrowind::TQV::BoosterType>(boosterType)) : nullptr;
  };
  services.canAffordCatalogItem = [](const PlayFab::ClientModels::CatalogItem& item, const std::string& currency) {
    return StoreManager::CanAffordCatalogItem(&item, currency);
  };
  services.purchaseItem = [](const PlayFab::ClientModels::CatalogItem& item, const std::string& currency,
                             std::function<void()> onSuccess) {
    if (const StoreManager* manager = SessionStore()) manager->PurchaseItem(&item, currency, std::move(onSuccess));
  };

  Harrowind::LocalFileService::StoreCatalogSeam seam;
  seam.getCatalogItem = [](const std::string& itemId) -> const PlayFab::ClientModels::CatalogItem* {
    const StoreManager* manager = SessionStore();
    return manager ? manager->GetCatalogItem(itemId) : nullptr;
  };
  seam.loadLocalCatalogs = [](const std::string& catalogVersion, bool isForce) {
    if (StoreManager* manager = SessionStore()) manager->LoadLocalCatalogs(catalogVersion, isForce);
    else PendingLocalCatalog() = std::make_pair(catalogVersion, isForce);
  };
  Harrowind::LocalFileService::StoreCatalogSeam::Set(std::move(seam));
}

}  // namespace StoreServices
