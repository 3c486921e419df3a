#pragma once
// The app store's in-app purchase service stand-in. Its products (local price text, title,
// description, ISO currency code and decimal price) come from the built-in file
// "Store/TestProducts"; a purchase shows a full-screen "test purchase" confirmation whose Buy
// delivers the purchase and whose Cancel fails it as UserCancelled. Every bought transaction is
// kept in a file of the data folder (written whole and atomically) until the game confirms it, and
// one left pending is delivered again at the next start. `--iap none` makes initialisation fail,
// `--iap disconnected` loses the store service while it starts. Each receipt is signed with the
// setting "test-store-key" (TestStoreReceipt), so a row written into the file by hand is no
// purchase: the check wants the signature and the file's row both.
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/vendors/receipts/TestStoreReceipt.h"

namespace Vendors {

class TestStore {
 public:
  enum class Mode : int32_t { Normal = 0, None = 1, Disconnected = 2 };
  enum class ProductType : int32_t { Consumable = 0, NonConsumable = 1, Subscription = 2 };
  enum class PurchaseFailureReason : int32_t {
    PurchasingUnavailable = 0, ExistingPurchasePending = 1, ProductUnavailable = 2, SignatureInvalid = 3,
    UserCancelled = 4, PaymentDeclined = 5, DuplicateTransaction = 6, Unknown = 7
  };
  enum class InitializationFailureReason : int32_t { PurchasingUnavailable = 0, NoProductsAvailable = 1, AppNotKnown = 2 };
  enum class PurchaseProcessingResult : int32_t { Complete = 0, Pending = 1 };

  static constexpr const char* StoreName = TestStoreReceipt::StoreName;
  static constexpr const char* KeySetting = "test-store-key";
  static constexpr const char* ProductsFile = "Store/TestProducts";
  static constexpr const char* TransactionsFileName = "test_store_transactions.json";

  struct ProductDefinition {
    std::string id;
    std::string storeSpecificId;
    ProductType type = ProductType::Consumable;
  };
  struct ProductMetadata {
    std::string localizedPriceString;
    std::string localizedTitle;
    std::string localizedDescription;
    std::string isoCurrencyCode;
    double localizedPrice = 0.0;
  };
  struct Product {
    ProductDefinition definition;
    bool availableToPurchase = true;
    std::string receipt;        // of its last purchase
    std::string transactionID;  // of its last purchase
    ProductMetadata metadata;
  };

  class IStoreListener {
   public:
    virtual ~IStoreListener() = default;
    virtual void OnInitialized() = 0;
    virtual void OnInitializeFailed(InitializationFailureReason reason, const std::string& message) = 0;
    // A purchase went through; Pending keeps the transaction until ConfirmPendingPurchase.
    virtual PurchaseProcessingResult ProcessPurchase(const Product& purchased) = 0;
    virtual void OnPurchaseFailed(const Product& product, PurchaseFailureReason reason) = 0;
  };

  // How a test answers the confirmation instead of a player: nothing buys, a reason fails.
  using Answer = std::function<std::optional<PurchaseFailureReason>(const std::string& productId)>;

  static void SetMode(Mode mode);
  static Mode CurrentMode();
  static void SetAnswer(Answer answer);
  // The account the transactions belong to; only its own are delivered again and pass the check.
  static void SetAccount(const std::string& accountId);
  // Heard instead of the listener's failure when the store service disconnects while it starts
  // (as the Android store reports it); cleared by Shutdown.
  static void SetServiceDisconnectedListener(std::function<void()> onDisconnected);
  // The key the receipts are signed and checked with: the setting, else the shared default.
  static std::string SigningKey();

  // Registers the definitions and reports to the listener: the products the file knows among them
  // (the others drop out), then every pending transaction of the account again. The listener must
  // outlive the store's use of it (until Shutdown or the next Initialize).
  static void Initialize(const std::vector<ProductDefinition>& definitions, IStoreListener* listener);
  static bool IsInitialized();
  static void Shutdown();
  static const std::map<std::string, Product>& Products();
  static const Product* GetProduct(const std::string& productId);

  // Shows the confirmation (or asks the test's answer). An unknown product fails at once.
  static void InitiatePurchase(const std::string& productId);
  // The confirmation is on the screen.
  static bool IsConfirming();
  // The player's answer to the confirmation on the screen, as its buttons give it.
  static void ConfirmShown(bool buy);

  static void ConfirmPendingPurchase(const Product& product);
  // Fetches the products again: the answer tells whether the file still reads.
  static void FetchAdditionalProducts(const std::vector<ProductDefinition>& definitions, std::function<void()> onSuccess,
                                      std::function<void(InitializationFailureReason)> onFailure);

  // The receipt is signed with the key and names a transaction of the file that belongs to that
  // account.
  static bool ValidateReceipt(const std::string& receipt, const std::string& accountId);
  // The transaction and product the signed receipt names, when the file holds that transaction
  // for the account; none for a receipt that does not read or whose signature does not match.
  struct ReceiptRecord {
    std::string transactionId;
    std::string productId;
  };
  static std::optional<ReceiptRecord> ReadReceipt(const std::string& receipt, const std::string& accountId);
  // The transactions still waiting for a confirmation, oldest first (product ids).
  static std::vector<std::string> PendingProductIds();
  static std::string TransactionsPath();
};

}  // namespace Vendors
