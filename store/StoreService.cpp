/*
 * Passes store requests from the rest of the program on to a StoreManager, either one handed in or
 * the one the current GameData holds. Without such a store, lookups give null or an empty list,
 * and a local catalog request is kept until CreateStoreManager makes a manager to take it.
 * InstallHooks wires the menu, the weekend sale and the themes to the store. Initialise starts the
 * loading of products and reports the outcome through callbacks.
 */
#include "store/StoreService.h"

#include <utility>

#include "backend/loader/ScriptableResourceLoader.h"
#include "platform/rx/MessageBroker.h"
#include "platform/system/Event.h"
#include "platform/vendors/TestStore.h"
#include "session/account/AccountService.h"
#include "session/account/UserInventoryReloaded.h"
#include "session/hub/GameData.h"
#include "store/StoreManager.h"
#include "store/ThemeData.h"
#include "store/WeekendSaleLink.h"
#include "tuning/titledata/TuningData.h"
#include "tuning/tables/StoreProductLists.h"
#include "ui/mainmenu/MainMenuPopup.h"

namespace {

// Null before there is a game or while it has no store. The pointer is borrowed from GameData, so
// fetch it anew for each call rather than keep it.
StoreManager* SessionStore() {
  GameData* game = GameData::Instance();
  return game ? game->StoreManager.get() : nullptr;
}

}  // namespace

void StoreService::InstallHooks() {
  // The hook looks the store up when it runs, so it can be installed before a session exists.
  // Without a store it still calls done, or a menu waiting for the restore would hang.
  Harrowind::TQV::MainMenuPopup::processRestoredPurchases = [](std::function<void()> done) {
    if (StoreManager* manager = SessionStore()) manager->ProcessRestoredPurchases(std::move(done));
    else if (done) done();
  };
  Harrowind::TQV::WeekendSaleLink::Install();
  // The sale themes are published by the data-asset step, once however often this runs.
  static const bool themesPublished = [] {
    ScriptableResourceLoader::AddPublisher([] {
      auto& themes = Harrowind::TQV::ThemeData::Instance();
      // Themes that are already set stay as they are; the built-in ones only fill an empty
      // instance.
      if (!themes) themes = Harrowind::TQV::ThemeData::LoadBuiltIn();
    });
    return true;
  }();
  (void)themesPublished;
}

std::shared_ptr<StoreManager> StoreService::CreateStoreManager(Engine::GameObject& hub) {
  auto manager = std::make_shared<StoreManager>(&hub);
  // Replays a catalog request that came before there was a store, then clears it so that a later
  // manager does not load it again.
  if (pendingLocalCatalog_) {
    manager->LoadLocalCatalogs(pendingLocalCatalog_->first, pendingLocalCatalog_->second);
    pendingLocalCatalog_.reset();
  }
  return manager;
}

void StoreService::LoadStore(StoreManager& manager, const PlayFab::ClientModels::GetPlayerCombinedInfoResultPayload& payload) {
  manager.Load(payload);
}

void StoreService::PostLogin(StoreManager& manager) { manager.PostLogin(); }

void StoreService::LoadCatalog(StoreManager& manager, const std::string& catalogVersion,
                               const PlayFab::ClientModels::GetCatalogItemsResult& result) {
  manager.LoadCatalog(catalogVersion, result);
}

// The handler moves into the subscription, which the caller ends through the returned Disposable.
Rx::Disposable StoreService::SubscribeUserInventory(InventoryHandler handler) {
  return Rx::MessageBroker::Default().Receive<UserInventoryReloaded>().Subscribe(
      [handler = std::move(handler)](const UserInventoryReloaded& message) { handler(message.result, message.itemCount); });
}

const StoreService::CatalogItem* StoreService::GetBoosterCatalogItem(int32_t boosterType) {
  const StoreManager* manager = SessionStore();
  return manager ? manager->GetBoosterCatalogItem(static_cast<Harrowind::TQV::BoosterType>(boosterType)) : nullptr;
}

const StoreService::CatalogItem* StoreService::GetCatalogItem(const std::string& itemId) {
  const StoreManager* manager = SessionStore();
  return manager ? manager->GetCatalogItem(itemId) : nullptr;
}

const Bundle* StoreService::GetBundleByItemId(const std::string& itemId) {
  const StoreManager* manager = SessionStore();
  return manager ? manager->GetBundleByItemId(itemId) : nullptr;
}

void StoreService::LoadLocalCatalogs(const std::string& catalogVersion, bool isForce) {
  if (StoreManager* manager = SessionStore()) manager->LoadLocalCatalogs(catalogVersion, isForce);
  else pendingLocalCatalog_ = std::make_pair(catalogVersion, isForce);
}

std::shared_ptr<ArgBundle> StoreService::GetOneTimeOfferArgBundle() {
  const StoreManager* manager = SessionStore();
  return manager ? manager->GetOneTimeOfferArgBundle() : nullptr;
}

// The check is static on the manager, so unlike the lookups above it needs no session store.
bool StoreService::CanAffordCatalogItem(const CatalogItem& item, const std::string& currency) {
  return StoreManager::CanAffordCatalogItem(&item, currency);
}

// Without a store nothing is bought and onSuccess is not called.
void StoreService::PurchaseItem(const CatalogItem& item, const std::string& currency, std::function<void()> onSuccess) {
  if (const StoreManager* manager = SessionStore()) manager->PurchaseItem(&item, currency, std::move(onSuccess));
}

// Returns true on both paths, so the result says nothing about success; that comes through the
// callbacks. A missing store is reported as "NoStore" ahead of a missing product list, "NoTuning".
bool StoreService::Initialise(std::function<void()> onSuccess, InitialiseFailed onFailed) {
  StoreManager* manager = SessionStore();
  const auto list = Harrowind::TQV::TuningData::Instance().Get<Harrowind::TQV::IAPList>();
  if (manager == nullptr || !list) {
    if (onFailed) onFailed(manager == nullptr ? "NoStore" : "NoTuning", false);
    return true;
  }
  // One answer per start: whichever of the two events comes first, each handler off again.
  auto tokens = std::make_shared<std::pair<System::Event<>::Token, System::Event<Harrowind::IAP::InitializationFailureReason, bool>::Token>>();
  auto finish = [manager, tokens] {
    manager->OnInitializedSuccess.Remove(tokens->first);
    manager->OnInitializeFailed.Remove(tokens->second);
  };
  tokens->first = manager->OnInitializedSuccess.Add([finish, onSuccess] {
    finish();
    if (onSuccess) onSuccess();
  });
  tokens->second = manager->OnInitializeFailed.Add([finish, onFailed](Harrowind::IAP::InitializationFailureReason reason, bool disconnected) {
    finish();
    // Follows the order of the reason enum, so value 1 gives "NoProductsAvailable" and anything
    // from 3 up gives "Unknown".
    const char* names[] = {"PurchasingUnavailable", "NoProductsAvailable", "AppNotKnown"};
    const auto index = static_cast<size_t>(reason);
    if (onFailed) onFailed(index < 3 ? names[index] : "Unknown", disconnected);
  });
  Vendors::TestStore::SetAccount(AccountService::Instance().TitleUserId().value_or(""));
  // Comes last: the account is set and both handlers are listening, so an event raised during the
  // load itself is not missed.
  manager->Load(list->Items);
  return true;
}

std::vector<std::string> StoreService::RequiredCatalogVersions() {
  const StoreManager* manager = SessionStore();
  return manager != nullptr ? manager->GetRequiredCatalogVersions() : std::vector<std::string>{};
}
