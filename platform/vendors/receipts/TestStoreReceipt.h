#pragma once
// The test store's receipts. The store signs each purchase's data with a key it shares with the
// game's backend (HMAC-SHA256), so that a backend can tell a purchase the store made from one
// written by hand. A receipt text is {"Store", "TransactionID", "Payload"}, its payload the JSON
// text {"json": the purchase data text, "signature": its signature in Base64}, as the Android
// store gives it. The key is a setting on both sides and is never logged.
#include <cstdint>
#include <optional>
#include <string>

namespace Vendors {

class TestStoreReceipt {
 public:
  static constexpr const char* StoreName = "TestStore";
  // The key of both sides while no setting names another.
  static constexpr const char* DefaultKey = "dwimbles-test-store-receipts";

  // The purchase data a receipt carries: the order is the store's transaction id.
  struct Purchase {
    std::string orderId;
    std::string productId;
    std::string accountId;
    int64_t purchaseTime = 0;  // milliseconds since 1970-01-01 UTC
  };

  // The receipt text of a purchase, signed with the key.
  static std::string Issue(const Purchase& purchase, const std::string& key);
  static std::string Sign(const std::string& purchaseData, const std::string& key);
  // The purchase the data holds when the signature is the key's for exactly that text; none for a
  // signature that does not match, data that does not read, or an empty key.
  static std::optional<Purchase> Verify(const std::string& purchaseData, const std::string& signature, const std::string& key);
  // The same over a whole receipt text of this store, whose TransactionID must be the order.
  static std::optional<Purchase> VerifyReceipt(const std::string& receipt, const std::string& key);
};

}  // namespace Vendors
