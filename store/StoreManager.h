#pragma once
// The store's brain, made once by the session hub: the backend's item catalogues by version, the
// real-money products the app store knows (through the purchase wrapper), the player's purchase
// dates, the player's shop segment with its offer timers, the shop list of that segment, what
// may be shown right now, which sale runs and which one-time offer is due. Every time it compares
// is the backend's clock (GetSalesNow).
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "platform/engine/Ref.h"
#include "platform/system/DateTime.h"
#include "platform/system/Event.h"
#include "session/hub/ArgBundle.h"
#include "session/hub/StoreManagerIAPSuccess.h"
#include "store/Catalog.h"
#include "store/IAPManager.h"
#include "tuning/sheets/BoosterType.h"
#include "tuning/tables/SalesCalendar.h"
#include "tuning/tables/SegmentShopDetails.h"
#include "tuning/tables/StoreProductLists.h"

namespace Engine {
class GameObject;
}

namespace PlayFab::ClientModels {
struct GetPlayerCombinedInfoResultPayload;
}

class StoreManager {
 public:
  using ShopItem = Harrowind::TQV::SegmentShopDetails::ShopItem;
  using SaleDetails = Harrowind::TQV::SaleDetails;
  using ProductData = Harrowind::IAP::ProductData;

  static inline const std::string StoreSegment_NewUserNonSpender = "nunsp";
  static inline const std::string StoreSegment_NewUserSpender = "nusp";
  static inline const std::string StoreSegment_ActiveNonSpender = "ansp";
  static inline const std::string StoreSegment_ActiveSpender = "asp";
  static inline const std::string StoreSegment_InactiveSpender = "iasp";
  static inline const std::string StoreSegment_ReactivatedUser = "rau";
  static const std::map<std::string, std::string>& StoreSegmentAnalyticsMap();

  struct ShopLayout {
    int32_t FirstPageCount = 0;
    std::vector<ShopItem> FullLayoutItems;
    std::vector<ShopItem> MinLayoutItems;
  };
  // The one-time offer popup's arguments under "ObjBundle".
  struct OneTimeOfferPopupParams {
    int32_t offerIndex = 0;
    std::string offerSeqId;
  };

  System::Event<> OnInitializedSuccess;
  System::Event<Harrowind::IAP::InitializationFailureReason, bool> OnInitializeFailed;

  std::map<std::string, ProductData> iapProducts;
  std::optional<System::DateTime> LastIAPPurchaseDate;
  std::optional<System::DateTime> SPPurchaseDate;
  std::optional<System::DateTime> GoldCartPurchaseDate;
  std::vector<Harrowind::TQV::IAPList::Data> IAPItems;

  // Gets the hub object's purchase wrapper, adding one when it has none. Without an object the
  // store works for catalogue items only.
  explicit StoreManager(Engine::GameObject* hub = nullptr);
  ~StoreManager();
  StoreManager(const StoreManager&) = delete;
  StoreManager& operator=(const StoreManager&) = delete;

  Harrowind::IAP::IAPManager* IAPManager() const { return iapManager_.get(); }

  // --- loading
  // The tuning's real-money products: the wrapper starts with them (its handlers put on once).
  void Load(const std::vector<Harrowind::TQV::IAPList::Data>& IAPs);
  // The purchase dates of the login payload's read-only data; a date that does not read is skipped.
  void Load(const PlayFab::ClientModels::GetPlayerCombinedInfoResultPayload& payload);
  // With a version, when forced or local tuning is on: makes its catalogue when missing and loads
  // the built-in file into it.
  void LoadLocalCatalogs(const std::string& catalogVersion, bool isForced);
  void LoadCatalog(const std::string& catalogVersion, const PlayFab::ClientModels::GetCatalogItemsResult& result);
  // The default catalogue, then the other versions the next-or-active sale's items name.
  std::vector<std::string> GetRequiredCatalogVersions() const;
  // After login: the shop segment is worked out again.
  void PostLogin() { UpdateStoreSegmentationTreatment(); }

  const Catalog* GetCatalog(const std::string& catalogVersion) const;

  // --- segments
  std::optional<std::string> CurrentShopSegment() const;
  bool IsNewUser() const;
  bool IsReactivatedUser() const;
  bool HasMadePurchase() const { return LastIAPPurchaseDate.has_value(); }
  static std::vector<std::string> ValidStoreSegments();
  static bool IsValidStoreSegment(const std::string& code);
  static std::optional<std::string> GetShopSegmentAnalyticName(const std::optional<std::string>& code);
  static System::DateTime GetSalesNow();
  void UpdateStoreSegmentationTreatment();

  // --- the shop list and catalogue look-ups
  ShopLayout GetShopItemList(const SaleDetails* saleDetails) const;
  const ShopItem* StarterPack() const;
  const ShopItem* GoldCartItem() const;
  const ShopItem* MagicPotItem() const;
  std::string GetCatalogVersionForItem(const std::string& itemId) const;
  // From the catalogue of GetCatalogVersionForItem only: none when that one is not loaded.
  const Bundle* GetBundleByItemId(const std::string& itemId) const;
  // Of the version the tuning names as default (TitleConstants.DefaultCatalog), else of the only
  // catalogue held; none for an id no catalogue holds.
  const PlayFab::ClientModels::CatalogItem* GetCatalogItem(const std::string& itemId) const;
  std::vector<const Bundle*> GetItemsCatalog(const std::string& catalogId, const std::string& keyword) const;
  const ProductData* GetProductData(const std::string& productId) const;
  std::optional<std::string> GetCoinIcon(const std::string& productId) const;
  std::optional<std::string> GetProductLocKey(const std::string& productId) const;

  // --- availability and sales (StoreManagerSales.cpp)
  bool CheckShopItemAvailable(const std::string& condition, const std::string& conditionVar) const;
  std::optional<System::DateTime> StarterPackEndDate() const;
  std::optional<System::DateTime> CurrentShopSegmentEndDate() const;
  bool IsGoldCartPurchaseActive() const;
  bool IsScheduledSaleActive() const;
  bool IsSaleActive(const SaleDetails* saleDetails) const;
  bool IsSaleActive(const std::string& saleId) const;
  const SaleDetails* GetNextOrActiveSale() const;
  bool IsFeaturedSaleActive() const;
  std::optional<std::string> GetSaleItemReplacementId(const std::string& originalItemId) const;
  const SaleDetails::SaleItem* GetSaleReplacementItem(const std::string& originalItemId) const;
  std::shared_ptr<ArgBundle> GetOneTimeOfferArgBundle() const;
  const SaleDetails::SaleItem* GetActiveOneTimeOffer() const;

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

  // --- real-money purchases (StoreManagerIAP.cpp)
  // Broker messages: after a real-money purchase once the inventory arrived; after a gold-cart
  // product was bought; after another product was bought while no gold cart runs.
  using StoreManagerIAPSuccess = Harrowind::TQV::StoreManagerIAPSuccess;
  struct UpdateGoldCartTimer {};
  struct UpdateGoldCartStoreBanner {};
  using PurchaseSuccessDelegate = Harrowind::IAP::IAPManager::PurchaseSuccessDelegate;
  using PurchaseFailureDelegate = Harrowind::IAP::IAPManager::PurchaseFailureDelegate;
  using AnalyticsProperties = std::map<std::string, std::string>;
  // The revenue event of a granted purchase.
  static constexpr const char* RevenueEvent = "IAP_Revenue";

  // Without an initialised wrapper the disconnected message shows (onFail is not called); an
  // unknown product fails with ProductUnavailable; otherwise the processing popup buys it.
  void PurchaseProduct(const std::string& productId, const std::string& catalogVersion, PurchaseSuccessDelegate onSuccess,
                       PurchaseFailureDelegate onFail, std::function<void()> onConfirmSuccess,
                       AnalyticsProperties customAnalytics = {});
  void PurchaseProduct(const ProductData& product, const std::string& catalogVersion, PurchaseSuccessDelegate onSuccess,
                       PurchaseFailureDelegate onFail, std::function<void()> onConfirmSuccess,
                       AnalyticsProperties customAnalytics = {});
  // The grant: the account checks the receipt and grants; only then are the dates recorded, the
  // side effects run, the transaction confirmed to the store and the inventory fetched again.
  // `done` hears nothing when the purchase stands, else why not: a transaction granted before
  // grants nothing more and is confirmed (DuplicateTransaction); a refused receipt grants nothing
  // and leaves the transaction unconfirmed.
  void OnPurchaseSuccess(const ProductData& product, const std::string& transactionID, const std::string& receipt,
                         const std::string& catalogVersion, int32_t oldBalance, PurchaseSuccessDelegate onSuccess,
                         AnalyticsProperties customAnalytics,
                         std::function<void(std::optional<Harrowind::IAP::PurchaseFailureReason> refused)> done);
  // The catalogue's "RM" price in cents over 100 when the catalogue holds one, else the list's.
  double GetUSDPriceForProductData(const ProductData& product, const std::string& catalogVersion) const;
  // Grants the queued delivered purchases one after another (each after the player closed the
  // success of the one before), then calls the completion; a failure stops with the rest queued.
  void ProcessRestoredPurchases(std::function<void()> restorePurchasesComplete);

  // --- purchases the store delivered outside a request, waiting to be granted
  struct RestoredPurchase {
    ProductData product;
    std::string transactionId;
    std::string receipt;
  };
  const std::deque<RestoredPurchase>& RestorePurchaseQueue() const { return m_restorePurchaseQueue; }

 private:
  Catalog& CatalogOf(const std::string& catalogVersion);
  void Unhook();
  void OnIAPManagerInitialized();
  void OnIAPManagerFailed(Harrowind::IAP::InitializationFailureReason reason, bool serviceDisconnected);
  void OnRestorePurchaseSuccess(const ProductData& product, const std::string& transactionId, const std::string& receipt);

  std::map<std::string, std::unique_ptr<Catalog>> catalogs_;
  Engine::Ref<Harrowind::IAP::IAPManager> iapManager_;
  std::optional<System::Event<>::Token> successToken_;
  std::optional<System::Event<Harrowind::IAP::InitializationFailureReason, bool>::Token> failToken_;
  std::optional<System::Event<const ProductData&, const std::string&, const std::string&>::Token> restoreToken_;
  std::deque<RestoredPurchase> m_restorePurchaseQueue;
  // Answers that arrive after the store is gone find it expired.
  std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};
