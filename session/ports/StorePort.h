#pragma once
// The store, as the session, the start-up steps, the offline account and the screens below the
// store reach it: the session hub's store manager is made, loaded and asked through this, and the
// catalogue's lookups go to whatever store manager the session holds. A run without a store binds
// NullStore: nothing is for sale, nothing is found, nothing is started.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/rx/Disposable.h"
#include "session/ports/Port.h"

namespace Engine {
class GameObject;
}
namespace PlayFab::ClientModels {
struct GetPlayerCombinedInfoResultPayload;
struct GetUserInventoryResult;
struct GetCatalogItemsResult;
struct CatalogItem;
}  // namespace PlayFab::ClientModels

class ArgBundle;
class Bundle;
class StoreManager;

namespace Ports {

class IStore {
 public:
  static constexpr const char* kPortName = "Store";
  using CatalogItem = PlayFab::ClientModels::CatalogItem;
  using InventoryHandler = std::function<void(const PlayFab::ClientModels::GetUserInventoryResult*, int32_t itemCount)>;
  using InitialiseFailed = std::function<void(const std::string& reason, bool serviceDisconnected)>;

  virtual ~IStore() = default;

  // --- the session hub's store manager
  virtual std::shared_ptr<StoreManager> CreateStoreManager(Engine::GameObject& hub) = 0;
  virtual void LoadStore(StoreManager& manager, const PlayFab::ClientModels::GetPlayerCombinedInfoResultPayload& payload) = 0;
  // After the post-login call: the store works out the player's shop segment again.
  virtual void PostLogin(StoreManager& manager) = 0;
  virtual void LoadCatalog(StoreManager& manager, const std::string& catalogVersion,
                           const PlayFab::ClientModels::GetCatalogItemsResult& result) = 0;
  // Subscribes to the backend's inventory reloads; the handler gets the result (or none) and its
  // item count. An empty disposable when nothing subscribed.
  virtual Rx::Disposable SubscribeUserInventory(InventoryHandler handler) = 0;

  // --- the catalogue, for the screens and the offline account
  // The booster's item of the default catalogue; none without a row or catalogue.
  virtual const CatalogItem* GetBoosterCatalogItem(int32_t boosterType) = 0;
  // The item of that id in the loaded catalogues, or none.
  virtual const CatalogItem* GetCatalogItem(const std::string& itemId) = 0;
  // The bundle the catalogue grants for the item id; none when it knows none.
  virtual const Bundle* GetBundleByItemId(const std::string& itemId) = 0;
  // Loads the built-in catalogue of that version (the tuning asks after a local load).
  virtual void LoadLocalCatalogs(const std::string& catalogVersion, bool isForce) = 0;
  // The arguments of the player's next one-time offer; none when no offer is due.
  virtual std::shared_ptr<ArgBundle> GetOneTimeOfferArgBundle() = 0;

  // --- spending the player's currency on a catalogue item
  virtual bool CanAffordCatalogItem(const CatalogItem& item, const std::string& currency) = 0;
  // Buys the item; onSuccess runs once the backend granted it.
  virtual void PurchaseItem(const CatalogItem& item, const std::string& currency, std::function<void()> onSuccess) = 0;

  // --- the start-up's purchase step
  // Starts the real-money purchases with the tuning's products; one of the two callbacks follows.
  // False when there is no store to start: then neither does.
  virtual bool Initialise(std::function<void()> onSuccess, InitialiseFailed onFailed) = 0;
  // The catalogue versions the store needs now: the default one, then those of the current or
  // next sale.
  virtual std::vector<std::string> RequiredCatalogVersions() = 0;
};

class NullStore : public IStore {
 public:
  std::shared_ptr<StoreManager> CreateStoreManager(Engine::GameObject&) override { return nullptr; }
  void LoadStore(StoreManager&, const PlayFab::ClientModels::GetPlayerCombinedInfoResultPayload&) override {}
  void PostLogin(StoreManager&) override {}
  void LoadCatalog(StoreManager&, const std::string&, const PlayFab::ClientModels::GetCatalogItemsResult&) override {}
  Rx::Disposable SubscribeUserInventory(InventoryHandler) override { return Rx::Disposable(); }
  const CatalogItem* GetBoosterCatalogItem(int32_t) override { return nullptr; }
  const CatalogItem* GetCatalogItem(const std::string&) override { return nullptr; }
  const Bundle* GetBundleByItemId(const std::string&) override { return nullptr; }
  void LoadLocalCatalogs(const std::string&, bool) override {}
  std::shared_ptr<ArgBundle> GetOneTimeOfferArgBundle() override { return nullptr; }
  bool CanAffordCatalogItem(const CatalogItem&, const std::string&) override { return false; }
  void PurchaseItem(const CatalogItem&, const std::string&, std::function<void()>) override {}
  bool Initialise(std::function<void()>, InitialiseFailed) override { return false; }
  std::vector<std::string> RequiredCatalogVersions() override { return {}; }
};

inline IStore& Store() { return Port<IStore>::Get(); }

}  // namespace Ports
