/*
 * Keeps the store's catalogues by version, the products reported by the purchasing wrapper and the
 * player's purchase dates. Loading the product list hooks three wrapper events and starts
 * initialisation; the results arrive later through those handlers, which fill iapProducts or pass
 * on the failure. Bundle look-ups first choose a catalogue version, taking the running sale's
 * version for its items and the default otherwise. Look-ups return null or an empty result when
 * nothing matching is loaded, so callers must check.
 */
#include "store/StoreManager.h"

#include <algorithm>
#include <utility>

#include "events/engine/RewardHelper.h"
#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/playfab/LoginModels.h"
#include "platform/system/Format.h"
#include "platform/vendors/CrashReporter.h"
#include "session/account/AccountService.h"
#include "session/hub/GameData.h"
#include "tuning/titledata/TuningData.h"
#include "tuning/tables/TitleConstants.h"

using PlayFab::ClientModels::CatalogItem;
using Harrowind::TQV::TuningData;

namespace {

// Empty when the constants are not loaded or name no default catalogue.
std::string DefaultCatalogVersion() {
  const auto constants = TuningData::Instance().Get<Harrowind::TQV::TitleConstants>();
  return constants && constants->DefaultCatalog ? *constants->DefaultCatalog : std::string();
}

const char* ReasonName(Harrowind::IAP::InitializationFailureReason reason) {
  switch (reason) {
    case Harrowind::IAP::InitializationFailureReason::PurchasingUnavailable: return "PurchasingUnavailable";
    case Harrowind::IAP::InitializationFailureReason::NoProductsAvailable: return "NoProductsAvailable";
    case Harrowind::IAP::InitializationFailureReason::AppNotKnown: return "AppNotKnown";
  }
  // Reached only for a value outside the listed reasons.
  return "Unknown";
}

}  // namespace

const std::map<std::string, std::string>& StoreManager::StoreSegmentAnalyticsMap() {
  // Built on the first call and shared afterwards, so the returned reference stays valid.
  static const std::map<std::string, std::string> names = {
      {StoreSegment_NewUserNonSpender, "NewUserNonSpender"}, {StoreSegment_NewUserSpender, "NewUserSpender"},
      {StoreSegment_ActiveNonSpender, "ActiveNonSpender"},   {StoreSegment_ActiveSpender, "ActiveSpender"},
      {StoreSegment_InactiveSpender, "InactiveSpender"},     {StoreSegment_ReactivatedUser, "ReactivatedUser"}};
  return names;
}

StoreManager::StoreManager(Engine::GameObject* hub) {
  // The event rewards find their bundles in this store's catalogues.
  Harrowind::TQV::RewardHelper::SetBundleLookup(this, [this](const std::string& itemId) { return GetBundleByItemId(itemId); });
  // Without a hub object there is no purchasing wrapper: loading the product list does nothing,
  // while catalogues and their look-ups still work.
  if (hub == nullptr) return;
  // An existing wrapper on the hub is reused, so a new store does not add a second one.
  Harrowind::IAP::IAPManager* manager = hub->GetComponent<Harrowind::IAP::IAPManager>();
  iapManager_ = manager ? manager : hub->AddComponent<Harrowind::IAP::IAPManager>();
}

// The bundle look-up and the wrapper's handlers all capture this, so they must be withdrawn before
// the store goes.
StoreManager::~StoreManager() {
  Harrowind::TQV::RewardHelper::ClearBundleLookup(this);
  Unhook();
}

// Removes just the handlers this store added, by their tokens. Clearing the tokens makes a
// repeated call harmless.
void StoreManager::Unhook() {
  Harrowind::IAP::IAPManager* wrapper = iapManager_.get();
  if (wrapper == nullptr) return;
  if (successToken_) wrapper->OnInitializationSuccess.Remove(*successToken_);
  if (failToken_) wrapper->OnInitializationFail.Remove(*failToken_);
  if (restoreToken_) wrapper->OnRestorePurchaseSuccess.Remove(*restoreToken_);
  successToken_.reset();
  failToken_.reset();
  restoreToken_.reset();
}

// --- loading

void StoreManager::Load(const std::vector<Harrowind::TQV::IAPList::Data>& IAPs) {
  Harrowind::IAP::IAPManager* wrapper = iapManager_.get();
  if (wrapper == nullptr) return;
  Unhook();  // off and on again, so that a second load never doubles them
  // The handlers are in place before Initialize is called, so a result reported during that call
  // is not missed.
  successToken_ = wrapper->OnInitializationSuccess.Add([this] { OnIAPManagerInitialized(); });
  failToken_ = wrapper->OnInitializationFail.Add(
      [this](Harrowind::IAP::InitializationFailureReason reason, bool disconnected) { OnIAPManagerFailed(reason, disconnected); });
  restoreToken_ = wrapper->OnRestorePurchaseSuccess.Add(
      [this](const ProductData& product, const std::string& transactionId, const std::string& receipt) {
        OnRestorePurchaseSuccess(product, transactionId, receipt);
      });
  IAPItems = IAPs;
  std::vector<ProductData> products;
  // Each entry is registered as consumable, whatever else its data says.
  for (const auto& entry : IAPs) products.emplace_back(entry.StoreProductId, Harrowind::IAP::ProductType::Consumable);
  wrapper->Initialize(products);
}

void StoreManager::OnIAPManagerInitialized() {
  // The products are stored before listeners are told, so a listener can call GetProductData at
  // once.
  if (iapManager_) iapProducts = iapManager_->Products();
  OnInitializedSuccess.Invoke();
}

// The failure is logged in either case, then goes to the listeners if there are some, and to the
// crash reporter only if there are none.
void StoreManager::OnIAPManagerFailed(Harrowind::IAP::InitializationFailureReason reason, bool serviceDisconnected) {
  const std::string flag = serviceDisconnected ? "True" : "False";
  Engine::Debug::Log(std::string("IAP failed to initialize ") + ReasonName(reason) + " Service Disconnected " + flag);
  if (!OnInitializeFailed.Empty()) {
    OnInitializeFailed.Invoke(reason, serviceDisconnected);
    return;
  }
  Vendors::CrashReporter::Log(std::string("Initialize IAP Failed ") + ReasonName(reason));
  Vendors::CrashReporter::Log("Initialize IAP Service Disconnected " + flag);
  Vendors::CrashReporter::LogException(serviceDisconnected ? "IAP Service Disconnected" : "IAP Failed to initialize");
}

void StoreManager::OnRestorePurchaseSuccess(const ProductData& product, const std::string& transactionId,
                                            const std::string& receipt) {
  // Nothing is granted here; the purchase waits in arrival order with the transaction id and
  // receipt needed to process it.
  m_restorePurchaseQueue.push_back({product, transactionId, receipt});
  Engine::Debug::Log("Queued restored purchase: " + product.productID);
}

void StoreManager::Load(const PlayFab::ClientModels::GetPlayerCombinedInfoResultPayload& payload) {
  // Pairs each key with the field it fills, so another date needs only another entry.
  const std::pair<const char*, std::optional<System::DateTime>*> keys[] = {
      {"SPPurchaseDate", &SPPurchaseDate}, {"GoldCartPurchaseDate", &GoldCartPurchaseDate}, {"LastIAPPurchaseDate", &LastIAPPurchaseDate}};
  for (const auto& [key, field] : keys) {
    const auto it = payload.UserReadOnlyData.find(key);
    // A missing key leaves the field as it was, so a partial payload does not wipe a date read
    // earlier.
    if (it == payload.UserReadOnlyData.end()) continue;
    System::DateTime value;
    // Parsed into a local first, so unreadable text leaves the field alone. Dates are kept in UTC.
    if (System::DateTime::TryParse(it->second.Value, value)) *field = value.ToUniversalTime();
  }
}

// Never creates an entry; null means that this version has not been loaded.
const Catalog* StoreManager::GetCatalog(const std::string& catalogVersion) const {
  const auto it = catalogs_.find(catalogVersion);
  return it == catalogs_.end() ? nullptr : it->second.get();
}

// Creates an empty catalogue on first use of a version. Loading the same version again reuses that
// object instead of replacing it.
Catalog& StoreManager::CatalogOf(const std::string& catalogVersion) {
  auto& slot = catalogs_[catalogVersion];
  if (!slot) slot = std::make_unique<Catalog>();
  return *slot;
}

void StoreManager::LoadLocalCatalogs(const std::string& catalogVersion, bool isForced) {
  if (catalogVersion.empty()) return;
  // Unless forced, the local file is read only when local tuning is switched on.
  if (!isForced && !TuningData::LoadLocalTuning()) return;
  CatalogOf(catalogVersion).LoadLocalFile();
}

void StoreManager::LoadCatalog(const std::string& catalogVersion, const PlayFab::ClientModels::GetCatalogItemsResult& result) {
  CatalogOf(catalogVersion).Load(&result);
}

// Lists the default version first, then each other version the sale's items name, once. With
// default "1" and items naming "2", "1", "" and "2", the result is "1", "2".
std::vector<std::string> StoreManager::GetRequiredCatalogVersions() const {
  const std::string fallback = DefaultCatalogVersion();
  std::vector<std::string> versions{fallback};
  const SaleDetails* sale = GetNextOrActiveSale();
  // Only the end date is checked, so the catalogues of a sale yet to start are listed too.
  if (sale == nullptr || !sale->Items || sale->Items->empty() || !(GetSalesNow() < sale->EndDate)) return versions;
  for (const auto& item : *sale->Items) {
    if (item.CatalogVersion.empty() || item.CatalogVersion == fallback) continue;
    if (std::find(versions.begin(), versions.end(), item.CatalogVersion) == versions.end()) versions.push_back(item.CatalogVersion);
  }
  return versions;
}

// --- look-ups

std::string StoreManager::GetCatalogVersionForItem(const std::string& itemId) const {
  const std::string fallback = DefaultCatalogVersion();
  const SaleDetails* sale = GetNextOrActiveSale();
  if (sale == nullptr || !sale->Items || sale->Items->empty()) return fallback;
  const System::DateTime now = GetSalesNow();
  // The start is included and the end is not: at EndDate exactly, items are back on the default
  // version. Unlike GetRequiredCatalogVersions, a sale yet to start has no effect here.
  if (now < sale->StartDate || !(now < sale->EndDate)) return fallback;
  // The first entry for the item that names a version wins; an entry without one is passed over.
  for (const auto& item : *sale->Items)
    if (item.ItemId == itemId && !item.CatalogVersion.empty()) return item.CatalogVersion;
  return fallback;
}

const Bundle* StoreManager::GetBundleByItemId(const std::string& itemId) const {
  // Only the chosen version is searched. If it is not loaded the result is null, with no second
  // try in the default catalogue.
  const Catalog* catalog = GetCatalog(GetCatalogVersionForItem(itemId));
  return catalog ? catalog->GetBundleByItemId(itemId) : nullptr;
}

const CatalogItem* StoreManager::GetCatalogItem(const std::string& itemId) const {
  const Catalog* catalog = GetCatalog(DefaultCatalogVersion());
  // If the default version is not loaded, a sole loaded catalogue stands in. With two or more the
  // choice would be ambiguous, so the result is null.
  if (!catalog && catalogs_.size() == 1) catalog = catalogs_.begin()->second.get();
  return catalog ? catalog->GetCatalogItemById(itemId) : nullptr;
}

std::vector<const Bundle*> StoreManager::GetItemsCatalog(const std::string& catalogId, const std::string& keyword) const {
  const Catalog* catalog = GetCatalog(catalogId);
  return catalog ? catalog->GetBundleByItemKeyword(keyword) : std::vector<const Bundle*>{};
}

// Points into iapProducts, so the pointer should not be kept across another initialisation, which
// replaces the map.
const StoreManager::ProductData* StoreManager::GetProductData(const std::string& productId) const {
  const auto it = iapProducts.find(productId);
  return it == iapProducts.end() ? nullptr : &it->second;
}

// Reads the current tuning list, not the IAPItems given to Load; the first entry with this product
// id decides.
std::optional<std::string> StoreManager::GetCoinIcon(const std::string& productId) const {
  const auto list = TuningData::Instance().Get<Harrowind::TQV::IAPList>();
  if (!list) return std::nullopt;
  for (const auto& entry : list->Items)
    if (entry.StoreProductId == productId) return entry.CoinIcon;
  return std::nullopt;
}

std::optional<std::string> StoreManager::GetProductLocKey(const std::string& productId) const {
  const auto list = TuningData::Instance().Get<Harrowind::TQV::IAPList>();
  if (!list) return std::nullopt;
  for (const auto& entry : list->Items)
    if (entry.StoreProductId == productId && !entry.LocKey.empty()) return entry.LocKey;
  return std::nullopt;
}
