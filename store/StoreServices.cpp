/*
 * Fills two sets of start-up hooks with lambdas that forward to the session's store manager. Hooks
 * that are not handed a manager look it up through the hub at each call, so they follow the one
 * the hub holds at that moment and cope with there being none. Making the manager also replays a
 * catalogue request that came too early. The purchase step attaches to the manager's two result
 * events, starts it with the tuning's product list and passes on the first answer.
 */
#include "store/StoreServices.h"

#include <optional>
#include <utility>

#include "backend/loader/ScriptableResourceLoader.h"
#include "backend/loader/StartupServices.h"
#include "backend/offline/StoreCatalogSeam.h"
#include "platform/system/Event.h"
#include "platform/vendors/TestStore.h"
#include "session/account/AccountService.h"
#include "tuning/store/TuningData.h"
#include "tuning/tables/StoreProductLists.h"
#include "session/hub/GameData.h"
#include "session/hub/SessionServices.h"
#include "store/StoreManager.h"
#include "store/ThemeData.h"
#include "store/WeekendSaleLink.h"
#include "ui/mainmenu/MainMenuPopup.h"

namespace StoreServices {

namespace {

// Borrowed pointer: null before the hub exists or before it has its manager, so each caller tests
// it and must not keep it.
StoreManager* SessionStore() {
  GameData* game = GameData::Instance();
  return game ? game->StoreManager.get() : nullptr;
}

// The tuning may load before the session hub has made its store manager; the request waits.
std::optional<std::pair<std::string, bool>>& PendingLocalCatalog() {
  // One slot for the whole program: a second early request overwrites the first, and only the last
  // is replayed.
  static std::optional<std::pair<std::string, bool>> pending;
  return pending;
}

}  // namespace

void Install(SessionServices& services) {
  services.createStoreManager = [](Engine::GameObject& hub) {
    auto manager = std::make_shared<StoreManager>(&hub);
    // Runs before the hub receives the manager, so its first lookup already finds the catalogue.
    // An early request for "1" with true becomes LoadLocalCatalogs("1", true) here; the reset
    // keeps a later manager from loading it again.
    if (auto& pending = PendingLocalCatalog()) {
      manager->LoadLocalCatalogs(pending->first, pending->second);
      pending.reset();
    }
    return manager;
  };
  // The caller hands in the manager, so this works even while the hub does not point to it yet.
  services.loadStore = [](StoreManager& manager, const PlayFab::ClientModels::GetPlayerCombinedInfoResultPayload& payload) {
    manager.Load(payload);
  };
  services.storePostLogin = [](StoreManager& manager) { manager.PostLogin(); };
  services.loadCatalog = [](StoreManager& manager, const std::string& catalogVersion,
                            const PlayFab::ClientModels::GetCatalogItemsResult& result) {
    manager.LoadCatalog(catalogVersion, result);
  };
  services.getBundleByItemId = [](const std::string& itemId) -> const Bundle* {
    const StoreManager* manager = SessionStore();
    return manager ? manager->GetBundleByItemId(itemId) : nullptr;
  };
  services.getBoosterCatalogItem = [](int32_t boosterType) -> const PlayFab::ClientModels::CatalogItem* {
    const StoreManager* manager = SessionStore();
    return manager ? manager->GetBoosterCatalogItem(static_cast<Harrowind::TQV::BoosterType>(boosterType)) : nullptr;
  };
  services.getOneTimeOfferArgBundle = []() -> std::shared_ptr<ArgBundle> {
    const StoreManager* manager = SessionStore();
    return manager ? manager->GetOneTimeOfferArgBundle() : nullptr;
  };
  // A static check on the item and currency, so it answers without a session store.
  services.canAffordCatalogItem = [](const PlayFab::ClientModels::CatalogItem& item, const std::string& currency) {
    return StoreManager::CanAffordCatalogItem(&item, currency);
  };
  services.purchaseItem = [](const PlayFab::ClientModels::CatalogItem& item, const std::string& currency,
                             std::function<void()> onSuccess) {
    // With no store manager nothing is started and onSuccess is not called.
    if (const StoreManager* manager = SessionStore()) manager->PurchaseItem(&item, currency, std::move(onSuccess));
  };

  // done has to run on the path without a store too, or a caller waiting for it would never go on.
  Harrowind::TQV::MainMenuPopup::processRestoredPurchases = [](std::function<void()> done) {
    if (StoreManager* manager = SessionStore()) manager->ProcessRestoredPurchases(std::move(done));
    else if (done) done();
  };

  Harrowind::TQV::WeekendSaleLink::Install();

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

void Install(StartupServices& services) {
  // No store manager yet gives an empty list, not an error.
  services.requiredCatalogVersions = [] {
    const StoreManager* manager = SessionStore();
    return manager != nullptr ? manager->GetRequiredCatalogVersions() : std::vector<std::string>{};
  };
  // The sale themes are published by the data-asset step, once however often this runs.
  static const bool themesPublished = [] {
    // A theme set that is already there is kept; the built-in one fills only an empty instance.
    ScriptableResourceLoader::AddPublisher([] {
      auto& themes = Harrowind::TQV::ThemeData::Instance();
      if (!themes) themes = Harrowind::TQV::ThemeData::LoadBuiltIn();
    });
    return true;
  }();
  (void)themesPublished;
  services.loadStore = [](std::function<void()> onSuccess, std::function<void(const std::string&, bool)> onFailed) {
    StoreManager* manager = SessionStore();
    const auto list = Harrowind::TQV::TuningData::Instance().Get<Harrowind::TQV::IAPList>();
    // Checked before a handler is attached, so the early return leaves nothing to remove. If both
    // are missing, the reason is "NoStore".
    if (manager == nullptr || !list) {
      if (onFailed) onFailed(manager == nullptr ? "NoStore" : "NoTuning", false);
      return;
    }
    // One answer per start: whichever of the two events comes first, each handler off again.
    auto tokens = std::make_shared<std::pair<System::Event<>::Token, System::Event<Harrowind::IAP::InitializationFailureReason, bool>::Token>>();
    // The tokens sit in a shared pair because each handler removes both, and the second token does
    // not exist yet when the first handler is made.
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
      // Indexed by the enum's numeric value, so the names must keep the enum's order: 0 gives
      // "PurchasingUnavailable", 3 or more gives "Unknown".
      const char* names[] = {"PurchasingUnavailable", "NoProductsAvailable", "AppNotKnown"};
      const auto index = static_cast<size_t>(reason);
      if (onFailed) onFailed(index < 3 ? names[index] : "Unknown", disconnected);
    });
    // The account is set before Load starts the purchases. Both handlers are attached by now, so
    // an answer raised inside Load is not missed.
    Vendors::TestStore::SetAccount(AccountService::Instance().TitleUserId().value_or(""));
    manager->Load(list->Items);
  };
}

}  // namespace StoreServices
