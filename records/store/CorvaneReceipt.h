#pragma once
// The purchase service's receipt of one purchase, read for the backend's check and for the revenue
// analytics. The receipt text is a JSON object with "Store", "TransactionID" and "Payload", the
// store's own receipt: the Apple form holds the app receipt as text, the Google Play form a JSON
// text whose "json" is the purchase data and "signature" its signature.
#include <optional>
#include <string>

#include "foundation/data/ISerializable.h"

namespace Harrowind::IAP {

class CorvaneReceipt : public Serialization::ISerializable {
 public:
  static inline const std::string STORE_KEY = "Store";
  static inline const std::string TRANSACTION_ID = "TransactionID";
  const std::string PAYLOAD_ID = "Payload";

  CorvaneReceipt() = default;
  // Reads the receipt text; one that is not a JSON object leaves every field empty.
  explicit CorvaneReceipt(const std::string& receipt);

  System::Json Serialize() const override;
  void Deserialize(const System::Json& map) override;

  const std::optional<std::string>& StoreID() const { return storeID; }
  const std::optional<std::string>& TransactionID() const { return transactionID; }

 protected:
  // The receipt text as a JSON object, or an empty object.
  static System::Json ReadObject(const std::string& receipt);

  std::optional<std::string> storeID;
  std::optional<std::string> transactionID = std::string();
};

class AppleReceipt : public CorvaneReceipt {
 public:
  AppleReceipt() = default;
  explicit AppleReceipt(const std::string& receipt);

  System::Json Serialize() const override;
  void Deserialize(const System::Json& map) override;

  const std::optional<std::string>& AppReceipt() const { return appReceipt; }

 private:
  std::optional<std::string> appReceipt;
};

class GooglePlayReceipt : public CorvaneReceipt {
 public:
  GooglePlayReceipt() = default;
  explicit GooglePlayReceipt(const std::string& receipt);

  // "Payload" as an object {"json", "signature"}.
  System::Json Serialize() const override;
  // "Payload" as the JSON text the store gives, or the object Serialize writes.
  void Deserialize(const System::Json& map) override;

  const std::optional<std::string>& AppReceipt() const { return appReceipt; }
  const std::optional<std::string>& ReceiptSignature() const { return receiptSignature; }

 private:
  std::optional<std::string> appReceipt;
  std::optional<std::string> receiptSignature;
};

}  // namespace Harrowind::IAP
