#pragma once
// The store's answer to the store port: the session hub's store manager is made and loaded here,
// and every lookup and purchase goes to the store manager the session holds now.
#include <optional>
#include <string>
#include <utility>

#include "session/ports/StorePort.h"

class StoreService final : public Ports::IStore {
 public:
  // The store's hooks that are not the port's: restored purchases for the main menu, the weekend
  // sale's link, and the sale themes' publisher of the data-asset step. Once a run.
  static void InstallHooks();

  std::shared_ptr<StoreManager> CreateStoreManager(Engine::GameObject& hub) override;
  void LoadStore(StoreManager& manager, const PlayFab::ClientModels::GetPlayerCombinedInfoResultPayload& payload) override;
  void PostLogin(StoreManager& manager) override;
  void LoadCatalog(StoreManager& manager, const std::string& catalogVersion,
                   const PlayFab::ClientModels::GetCatalogItemsResult& result) override;
  Rx::Disposable SubscribeUserInventory(InventoryHandler handler) override;
  const CatalogItem* GetBoosterCatalogItem(int32_t boosterType) override;
  const CatalogItem* GetCatalogItem(const std::string& itemId) override;
  const Bundle* GetBundleByItemId(const std::string& itemId) override;
  void LoadLocalCatalogs(const std::string& catalogVersion, bool isForce) override;
  std::shared_ptr<ArgBundle> GetOneTimeOfferArgBundle() override;
  bool CanAffordCatalogItem(const CatalogItem& item, const std::string& currency) override;
  void PurchaseItem(const CatalogItem& item, const std::string& currency, std::function<void()> onSuccess) override;
  bool Initialise(std::function<void()> onSuccess, InitialiseFailed onFailed) override;
  std::vector<std::string> RequiredCatalogVersions() override;

 private:
  // The tuning may load before the session hub has made its store manager; the request waits.
  std::optional<std::pair<std::string, bool>> pendingLocalCatalog_;
};
