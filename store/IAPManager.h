/*
 * Declares the data and calls that pass between the game, the manager and the store. A ProductData
 * is filled from JSON or by hand, becomes a store definition through AddToStoreConfiguration and
 * receives the store's record through SetProductData. A PurchaseRequest ties a copy of one product
 * to the caller's two callbacks until the store answers. Event handlers belong on the manager
 * before Initialize, because success, failure and kept purchases can be reported while that call
 * is still running.
 */
#pragma once
// The game's wrapper over the app store's purchase service: it registers the real-money products,
// keeps the store's product records, runs one purchase request at a time and turns the service's
// callbacks into the game's own. Every delivered purchase is answered pending, so the store keeps
// it until the game has granted it and calls ConfirmPendingPurchase: a kill between payment and
// grant delivers it again at the next start.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/system/Event.h"
#include "platform/system/RecordJson.h"
#include "platform/vendors/TestStore.h"

namespace Harrowind::IAP {

using ProductType = Vendors::TestStore::ProductType;
using PurchaseFailureReason = Vendors::TestStore::PurchaseFailureReason;
using InitializationFailureReason = Vendors::TestStore::InitializationFailureReason;
using PurchaseProcessingResult = Vendors::TestStore::PurchaseProcessingResult;
using StoreProduct = Vendors::TestStore::Product;

// The product file may give these by number, so the values must stay fixed: a payout "type" of 2
// reads as Item.
enum class PayoutType : int32_t { Other = 0, Currency = 1, Item = 2, Resource = 3 };
enum class RestoreResult : int32_t { Restored = 0, Failed = 1, NotSupported = 2 };

// Describes what a purchase grants. The subtype is free text that this code stores and prints but
// does not interpret.
struct PayoutDefinition {
  PayoutType type = PayoutType::Other;
  std::string subtype;
  double quantity = 1.0;
};

namespace IAPConstants {
// Keys expected under "idOverrides". They are compared exactly, unlike type names, which match in
// any case.
inline const std::string IOS_STORE_ID = "iOS";
inline const std::string GOOGLE_PLAY_STORE_ID = "googlePlay";
inline const std::string AMAZON_STORE_ID = "amazon";
inline const std::string VALID_ID_REGEX = "[a-z0-9._]+";
}  // namespace IAPConstants

namespace IAPUtils {
// The same word is also the product's type key, but it sits inside a payout entry and is read with
// the payout names.
inline const std::string PAYOUT_TYPE_KEY = "type";
inline const std::string PAYOUT_TYPE_SUBTYPE_KEY = "subtype";
inline const std::string PAYOUT_TYPE_QUANTITY_KEY = "quantity";
// Used when "quantity" is missing or is not a number.
constexpr double DEFAULT_QUANTITY = 1.0;
PayoutDefinition DeserializePayoutDefinition(const System::Json& map);
}  // namespace IAPUtils

// A copyable value that joins the game's own description of a product with the store's record of
// it. The manager keys its map by `productID`, which is also the id it gives the store.
class ProductData {
 public:
  static inline const std::string ID_KEY = "id";
  static inline const std::string TYPE_SERIALIZATION_KEY = "type";
  static inline const std::string USD_PRICE_KEY = "usdPrice";
  static inline const std::string STORE_SPECIFIC_OVERRIDE_KEY = "idOverrides";
  static inline const std::string PAYOUT_SERIALIZATION_KEY = "payouts";

  ProductData() = default;
  ProductData(std::string id, ProductType type) : productID(std::move(id)), productType(type) {}

  std::string productID;
  ProductType productType = ProductType::Consumable;
  // Comes from the product data; the store's localised price is in the metadata of
  // `corvaneProduct`.
  double usdPrice = 0.0;
  std::vector<PayoutDefinition> payouts;
  std::map<std::string, std::string> storeIDs;  // store-specific id -> store name
  std::optional<StoreProduct> corvaneProduct;    // set once the store confirmed the product

  const std::string& ProductID() const { return productID; }
  ProductType GetProductType() const { return productType; }
  double USDPrice() const { return usdPrice; }
  const std::vector<PayoutDefinition>& GetPayouts() const { return payouts; }
  const std::optional<StoreProduct>& CorvaneProduct() const { return corvaneProduct; }

  // Raises FormatException without an "id".
  void Deserialize(const System::Json& map);
  // Not supported: raises InvalidOperationException.
  System::Json Serialize() const;
  // Despite its name it registers nothing: it builds a definition and returns it for the caller to
  // pass on.
  Vendors::TestStore::ProductDefinition AddToStoreConfiguration() const;
  // Replaces the whole record, at the store's confirmation, at a delivery and after a refresh.
  void SetProductData(const StoreProduct& product) { corvaneProduct = product; }
  std::string ToString() const;
};

class IAPManager;

// Holds one purchase from its start to its answer. The product is a copy, so replacing the
// manager's map meanwhile does not disturb it, and either callback may be empty.
class PurchaseRequest {
 public:
  using PurchaseSuccessDelegate = std::function<void(const ProductData&, const std::string& transactionId, const std::string& receipt)>;
  using PurchaseFailureDelegate =
      std::function<void(const ProductData&, const std::string& transactionId, PurchaseFailureReason reason)>;

  PurchaseRequest(ProductData product, PurchaseSuccessDelegate success, PurchaseFailureDelegate failure)
      : requestedProduct(std::move(product)), onPurchaseSuccess(std::move(success)), onPurchaseFailed(std::move(failure)) {}

  const ProductData& RequestedProduct() const { return requestedProduct; }
  void HandlePurchaseSuccess(const StoreProduct& purchased) const;
  void HandlePurchaseFailed(const StoreProduct& record, PurchaseFailureReason reason) const;

 private:
  ProductData requestedProduct;
  PurchaseSuccessDelegate onPurchaseSuccess;
  PurchaseFailureDelegate onPurchaseFailed;
};

// The listener base is private, so the store's callbacks are not part of the game's interface;
// Initialize can still pass `this` as the listener because it is a member.
class IAPManager : public Engine::MonoBehaviour, private Vendors::TestStore::IStoreListener {
 public:
  using PurchaseSuccessDelegate = PurchaseRequest::PurchaseSuccessDelegate;
  using PurchaseFailureDelegate = PurchaseRequest::PurchaseFailureDelegate;
  using RestorePurchasesDelegate = std::function<void(RestoreResult)>;

  static inline const std::string RECEIPT_KEY_STORE = "Store";
  static inline const std::string RECEIPT_KEY_PAYLOAD = "Payload";
  static inline const std::string PRODUCT_LISTING_KEY = "products";
  static constexpr const char* DefaultPurchasingDataFile = "Store/DefaultPurchasingData";

  // Carries true once the records are updated, and false when the refresh fails or the manager is
  // not initialised.
  System::Event<bool> onRefreshProducts;
  // The flag is true when the service disconnected and false when the store reported the failure
  // itself. A failed Refresh raises this event too.
  System::Event<InitializationFailureReason, bool> OnInitializationFail;
  System::Event<> OnInitializationSuccess;
  // Passes product, transaction id and receipt for a delivery that the open request did not ask
  // for.
  System::Event<const ProductData&, const std::string&, const std::string&> OnRestorePurchaseSuccess;

  bool Initialized() const { return initialized; }
  // Gates both PurchaseProduct and RestorePurchases, so the two exclude each other.
  bool IsProcessingPurchase() const { return currentPurchaseRequest != nullptr || restoreRequested; }

  // Without a list, the built-in product file's "products".
  void Initialize(const std::optional<std::vector<ProductData>>& productData);
  // Either callback can run before this returns. The failure callback gets an empty transaction id
  // when the manager itself refuses the purchase.
  void PurchaseProduct(const std::string& productID, PurchaseSuccessDelegate purchaseSuccessCallback,
                       PurchaseFailureDelegate purchaseFailureCallback);
  // The product's last delivered transaction is granted; the store forgets it.
  void ConfirmPendingPurchase(const ProductData& product);
  // That very transaction, when one product has several waiting.
  void ConfirmPendingPurchase(const ProductData& product, const std::string& transactionId);
  // Answers NotSupported at once; while a purchase or restore runs, it logs and leaves the
  // callback uncalled.
  void RestorePurchases(const RestorePurchasesDelegate& restorePurchaseCallback);
  // Null for an unknown id. The pointer leads into `products`, so do not keep it across
  // Initialize, which replaces the entries.
  const ProductData* GetProduct(const std::string& productID) const;
  // Holds the registered products until the store answers, then only the confirmed ones.
  const std::map<std::string, ProductData>& Products() const { return products; }
  void Refresh();
  void RefreshReceipt() {}

 protected:
  void OnDestroy() override;

 private:
  void OnInitialized() override;
  void OnInitializeFailed(InitializationFailureReason reason, const std::string& message) override;
  PurchaseProcessingResult ProcessPurchase(const StoreProduct& purchased) override;
  void OnPurchaseFailed(const StoreProduct& product, PurchaseFailureReason reason) override;
  void ReportInitializeFailed(InitializationFailureReason reason);

  std::map<std::string, ProductData> products;
  // Null means that no purchase is open.
  std::unique_ptr<PurchaseRequest> currentPurchaseRequest;
  // True only while the restore callback runs.
  bool restoreRequested = false;
  bool initialized = false;
};

}  // namespace Harrowind::IAP
