/*
 * Builds and checks signed receipts, in which JSON is nested as text inside JSON. Issue turns the
 * purchase into one string, signs it and embeds that same string, so both sides work on identical
 * bytes. VerifyReceipt unwraps the outer levels and passes the inner text to Verify, which checks
 * the signature before it parses the data. No state is kept between calls.
 */
#include "platform/vendors/receipts/TestStoreReceipt.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/hmac.h>

#include <nlohmann/json.hpp>

namespace Vendors {

namespace {

using Json = nlohmann::ordered_json;

std::string Base64(const unsigned char* bytes, size_t size) {
  // Four characters for every three bytes begun: a 32-byte digest gives 4 * 11 = 44.
  // EVP_EncodeBlock also writes a closing zero, which falls on the string's own terminator.
  std::string out(4 * ((size + 2) / 3), '\0');
  const int written = EVP_EncodeBlock(reinterpret_cast<unsigned char*>(out.data()), bytes, static_cast<int>(size));
  out.resize(written > 0 ? static_cast<size_t>(written) : 0);
  return out;
}

std::optional<std::string> Text(const Json& object, const char* key) {
  const auto it = object.find(key);
  // A value of another type counts as missing, because get would throw on it.
  if (it == object.end() || !it->is_string()) return std::nullopt;
  return it->get<std::string>();
}

}  // namespace

std::string TestStoreReceipt::Sign(const std::string& purchaseData, const std::string& key) {
  unsigned char digest[EVP_MAX_MD_SIZE];
  unsigned int size = 0;
  // A failed HMAC gives an empty text, which Verify tests for, so it never matches an empty
  // signature.
  if (HMAC(EVP_sha256(), key.data(), static_cast<int>(key.size()), reinterpret_cast<const unsigned char*>(purchaseData.data()),
           purchaseData.size(), digest, &size) == nullptr)
    return {};
  return Base64(digest, size);
}

std::string TestStoreReceipt::Issue(const Purchase& purchase, const std::string& key) {
  const std::string data = Json{{"orderId", purchase.orderId},
                                {"productId", purchase.productId},
                                {"accountId", purchase.accountId},
                                {"purchaseTime", purchase.purchaseTime}}
                               .dump();
  return Json{{"Store", StoreName},
              {"TransactionID", purchase.orderId},
              {"Payload", Json{{"json", data}, {"signature", Sign(data, key)}}.dump()}}
      .dump();
}

std::optional<TestStoreReceipt::Purchase> TestStoreReceipt::Verify(const std::string& purchaseData, const std::string& signature,
                                                                   const std::string& key) {
  // Anyone can compute an HMAC under an empty key, so a match with one would prove nothing.
  if (key.empty()) return std::nullopt;
  // The sizes are compared first because CRYPTO_memcmp reads the same number of bytes from both
  // sides.
  const std::string expected = Sign(purchaseData, key);
  // Compared in constant time: how far a guess matches must not show in the answer's time.
  if (expected.empty() || expected.size() != signature.size() ||
      CRYPTO_memcmp(expected.data(), signature.data(), expected.size()) != 0)
    return std::nullopt;
  // With exceptions off, unreadable text gives a discarded value, which is not an object.
  const Json data = Json::parse(purchaseData, nullptr, false);
  if (!data.is_object()) return std::nullopt;
  const auto order = Text(data, "orderId");
  const auto product = Text(data, "productId");
  const auto account = Text(data, "accountId");
  // The account must be present but may be empty, unlike the order and the product.
  if (!order || order->empty() || !product || product->empty() || !account) return std::nullopt;
  Purchase purchase{*order, *product, *account, 0};
  if (const auto it = data.find("purchaseTime"); it != data.end() && it->is_number_integer()) purchase.purchaseTime = it->get<int64_t>();
  return purchase;
}

std::optional<TestStoreReceipt::Purchase> TestStoreReceipt::VerifyReceipt(const std::string& receipt, const std::string& key) {
  const Json outer = Json::parse(receipt, nullptr, false);
  // A missing Store gives an empty optional, which is unequal to the name and so is refused too.
  if (!outer.is_object() || Text(outer, "Store") != StoreName) return std::nullopt;
  const auto transaction = Text(outer, "TransactionID");
  const auto payloadText = Text(outer, "Payload");
  if (!transaction || !payloadText) return std::nullopt;
  const Json payload = Json::parse(*payloadText, nullptr, false);
  if (!payload.is_object()) return std::nullopt;
  const auto data = Text(payload, "json");
  const auto signature = Text(payload, "signature");
  if (!data || !signature) return std::nullopt;
  auto purchase = Verify(*data, *signature, key);
  // The outer TransactionID is not covered by the signature, so it counts only when it equals the
  // signed order.
  if (!purchase || purchase->orderId != *transaction) return std::nullopt;
  return purchase;
}

}  // namespace Vendors
