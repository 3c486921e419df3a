/*
 * Each override asks the std::function of the same purpose and, if the test left it empty, returns
 * null, false, an empty list or an empty subscription. A test therefore assigns only the answers
 * its case needs, before the code under test asks for them.
 */
#pragma once
// Test support: a store that answers as the store's null object except where a test gives an
// answer of its own.
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "session/ports/StorePort.h"

namespace Ports::Testing {

class FakeStore : public NullStore {
 public:
  std::function<std::shared_ptr<StoreManager>(Engine::GameObject&)> createStoreManager;
  // Bundles and catalog items are returned as raw pointers, so the test keeps the objects behind
  // them alive as long as the caller may read them.
  std::function<const Bundle*(const std::string&)> bundleByItemId;
  std::function<const CatalogItem*(const std::string&)> catalogItem;
  std::function<const CatalogItem*(int32_t)> boosterCatalogItem;
  std::function<std::shared_ptr<ArgBundle>()> oneTimeOffer;
  std::function<bool(const CatalogItem&, const std::string&)> canAfford;
  std::function<void(const CatalogItem&, const std::string&, std::function<void()>)> purchase;
  std::function<std::vector<std::string>()> requiredCatalogVersions;
  std::function<Rx::Disposable(InventoryHandler)> subscribeUserInventory;

  std::shared_ptr<StoreManager> CreateStoreManager(Engine::GameObject& hub) override {
    return createStoreManager ? createStoreManager(hub) : nullptr;
  }
  const Bundle* GetBundleByItemId(const std::string& itemId) override {
    return bundleByItemId ? bundleByItemId(itemId) : nullptr;
  }
  const CatalogItem* GetCatalogItem(const std::string& itemId) override { return catalogItem ? catalogItem(itemId) : nullptr; }
  const CatalogItem* GetBoosterCatalogItem(int32_t type) override {
    return boosterCatalogItem ? boosterCatalogItem(type) : nullptr;
  }
  std::shared_ptr<ArgBundle> GetOneTimeOfferArgBundle() override { return oneTimeOffer ? oneTimeOffer() : nullptr; }
  bool CanAffordCatalogItem(const CatalogItem& item, const std::string& currency) override {
    return canAfford && canAfford(item, currency);
  }
  void PurchaseItem(const CatalogItem& item, const std::string& currency, std::function<void()> onSuccess) override {
    // With no purchase function set, onSuccess is dropped without being called, as in a purchase
    // that did not go through. A test of the success path has to call it from its own function.
    if (purchase) purchase(item, currency, std::move(onSuccess));
  }
  std::vector<std::string> RequiredCatalogVersions() override {
    return requiredCatalogVersions ? requiredCatalogVersions() : std::vector<std::string>{};
  }
  Rx::Disposable SubscribeUserInventory(InventoryHandler handler) override {
    // Without an answer the handler is discarded, so no inventory is ever delivered to it.
    return subscribeUserInventory ? subscribeUserInventory(std::move(handler)) : Rx::Disposable();
  }
};

}  // namespace Ports::Testing
