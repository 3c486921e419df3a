/*
 * Turns a signed test store receipt into a grant on the account's JSON, or into a refusal with a
 * code, name and reason. The request's shape is checked first, then the signature, then whether
 * the signed purchase fits this request and account, and last whether its transaction was already
 * used. The grant, pot coins, cart coins, purchase dates and transaction id are gathered on a copy
 * that replaces the account at the end. Tables, catalogue, key and the time text come from the
 * rules passed in.
 */
#include "testing/backend/StorePurchaseRedeem.h"

#include <algorithm>
#include <chrono>
#include <limits>
#include <optional>

#include "platform/vendors/receipts/TestStoreReceipt.h"

namespace Testing {
namespace {

using Json = nlohmann::ordered_json;

// The account's list of granted order ids, read to refuse a repeat and extended with each grant.
constexpr const char* RedeemedField = "RedeemedTransactions";

StorePurchaseRefusal InvalidReceipt(const std::string& why) { return {1021, "InvalidReceipt", why}; }

// Empty when the object, the key or the string type is missing. An empty string still counts as a
// value, so callers that need content test for it themselves.
std::optional<std::string> Text(const Json& object, const char* key) {
  if (!object.is_object()) return std::nullopt;
  const auto it = object.find(key);
  if (it == object.end() || !it->is_string()) return std::nullopt;
  return it->get<std::string>();
}

// A table without an ItemIds array lists nothing.
bool Listed(const Json& table, const std::string& id) {
  if (!table.is_object() || !table.contains("ItemIds") || !table["ItemIds"].is_array()) return false;
  const Json& ids = table["ItemIds"];
  return std::find(ids.begin(), ids.end(), Json(id)) != ids.end();
}

// Reads a missing or non-integer field as 0 and clamps the rest: -5 gives 0, and 3000000000 gives
// 2147483647.
int32_t WholeAt(const Json& object, const char* key) {
  if (!object.is_object() || !object.contains(key) || !object[key].is_number_integer()) return 0;
  const int64_t value = object[key].get<int64_t>();
  return static_cast<int32_t>(std::clamp<int64_t>(value, 0, std::numeric_limits<int32_t>::max()));
}

// Ignores zero and negative amounts, so it can never take coins away. The sum is made in 64 bits
// and capped: 2147483600 plus 100 is stored as 2147483647.
void AddCoins(Json& account, int32_t coins) {
  if (coins <= 0) return;
  const int64_t next = int64_t{account["Currencies"].value("CO", 0)} + coins;
  account["Currencies"]["CO"] = static_cast<int32_t>(std::min<int64_t>(next, std::numeric_limits<int32_t>::max()));
}

// Value is text, so structured data must be dumped to a string before it is passed in.
Json Record(const std::string& value, const std::string& now) {
  return Json{{"Value", value}, {"LastUpdated", now}, {"Permission", "Private"}};
}

// The pot's coins when the product is the shop's coin pot and a pot is running: the account's
// own collected coins, capped by the tuning; the pot ends with the purchase.
int32_t PayCoinPot(Json& account, const std::string& productId, const StorePurchaseRules& rules, const std::string& now) {
  const Json shop = rules.table("SegmentShopDetails");
  const Json pot = shop.is_object() && shop.contains("ShopItems") && shop["ShopItems"].is_object() ? shop["ShopItems"].value("magicpot", Json())
                                                                                                    : Json();
  // The second test keeps a missing ItemId, read as "", from matching an empty product.
  if (Text(pot, "ItemId").value_or("") != productId || productId.empty()) return 0;
  const auto stored = Text(account["UserData"].value("MagicPot", Json()), "Value");
  // Parses without exceptions: broken text gives a discarded value, which is not an object and
  // ends at the next check.
  Json record = stored ? Json::parse(*stored, nullptr, false) : Json();
  if (!record.is_object()) return 0;
  const int64_t seconds = std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch()).count();
  // A pot that expires this very second no longer pays. One already bought has a null expiry,
  // fails the integer test and cannot pay twice.
  if (!record.contains("ExpirySecs") || !record["ExpirySecs"].is_number_integer() || record["ExpirySecs"].get<int64_t>() <= seconds)
    return 0;
  // With 500 collected and a capacity of 300 the pot pays 300. A missing capacity reads as 0.
  const int32_t coins = std::min(WholeAt(record, "CurrentCoins"), WholeAt(rules.table("MagicPotData"), "MaxCapacity"));
  record["LastPurchaseDateSecs"] = seconds;
  record["ExpirySecs"] = nullptr;
  account["UserData"]["MagicPot"] = Record(record.dump(), now);
  AddCoins(account, coins);
  return coins;
}

}  // namespace

std::variant<Json, StorePurchaseRefusal> RedeemStorePurchase(Json& account, const Json& parameters, const StorePurchaseRules& rules) {
  const auto productId = Text(parameters, "ProductId");
  // Also catches parameters that are no object, on which the value() call below would throw.
  if (!productId || productId->empty()) return StorePurchaseRefusal{1000, "InvalidParams", "ProductId is required"};
  const Json receipt = parameters.value("Receipt", Json());
  const Json payload = receipt.is_object() ? receipt.value("Payload", Json()) : Json();
  const auto store = Text(receipt, "Store");
  const auto transaction = Text(receipt, "TransactionID");
  const auto data = Text(payload, "json");
  const auto signature = Text(payload, "signature");
  if (!transaction || !data || !signature) return InvalidReceipt("the receipt does not read");
  // A missing store name compares unequal too, so it is refused here.
  if (store != Vendors::TestStoreReceipt::StoreName) return InvalidReceipt("the receipt is not the test store's");
  const auto purchase = Vendors::TestStoreReceipt::Verify(*data, *signature, rules.key);
  if (!purchase) return InvalidReceipt("the receipt's signature does not match");
  // From here the signed purchase is the authority. The transaction and product sent beside it
  // must agree with it, so a valid receipt cannot be presented for another order, account or item.
  if (purchase->orderId != *transaction) return InvalidReceipt("the receipt names another transaction");
  if (purchase->accountId != account.value("EntityId", "")) return InvalidReceipt("the receipt is another player's");
  if (purchase->productId != *productId) return InvalidReceipt("the receipt is for " + purchase->productId);
  const Json redeemed = account.value(RedeemedField, Json::array());
  if (std::find(redeemed.begin(), redeemed.end(), Json(purchase->orderId)) != redeemed.end())
    return StorePurchaseRefusal{1022, "ReceiptAlreadyUsed", "the transaction " + purchase->orderId + " was granted before"};
  // Looked up before anything is granted, so an unknown product leaves without touching the
  // account.
  const Json* item = rules.catalogItem(*productId);
  if (item == nullptr) return StorePurchaseRefusal{1047, "ItemNotFound", "no item " + *productId};

  // Granted on a copy, taken only whole: a grant that fails halfway changes nothing.
  Json updated = account;
  rules.grant(updated, *productId);
  const std::string now = rules.now();
  const int32_t potCoins = PayCoinPot(updated, *productId, rules, now);
  const Json bundle = item->is_object() ? item->value("Bundle", Json()) : Json();
  const int32_t bundleCoins = bundle.is_object() ? WholeAt(bundle.value("BundledVirtualCurrencies", Json()), "CO") : 0;
  const bool goldCart = Listed(rules.table("GoldCartList"), *productId);
  // The cart's instant coins, of which its bundle's coins are a part.
  if (goldCart) AddCoins(updated, WholeAt(rules.table("TitleConstants"), "GoldCartInstantReward") - bundleCoins);

  // Collected once and used twice: stored as read-only records and returned in the answer, so both
  // carry the same time.
  Json dates = Json::object();
  if (Listed(rules.table("StarterPackList"), *productId)) dates["SPPurchaseDate"] = now;
  if (goldCart) dates["GoldCartPurchaseDate"] = now;
  dates["LastIAPPurchaseDate"] = now;
  Json& readOnly = updated["ReadOnlyData"];
  for (const auto& [key, value] : dates.items()) readOnly[key] = Record(value.get<std::string>(), now);
  // Coins holds the bundle's coins alone, with the pot's kept apart. The cart's extra coins are in
  // neither.
  readOnly["LastIAPRedeemed"] = Record(
      Json{{"TransactionId", purchase->orderId}, {"Coins", bundleCoins}, {"PotCoins", potCoins}, {"Doubled", false}}.dump(), now);
  // Makes sure push_back meets an array, whatever the account held under this key.
  if (!updated.contains(RedeemedField) || !updated[RedeemedField].is_array()) updated[RedeemedField] = Json::array();
  updated[RedeemedField].push_back(purchase->orderId);
  // The transaction id arrives in the same move as the goods, so the account never holds one
  // without the other.
  account = std::move(updated);
  return Json{{"Granted", true}, {"PurchaseDates", dates}};
}

}  // namespace Testing
