#pragma once
// The local backend's check and grant of a store purchase (the game's function
// "RedeemStorePurchase"). The receipt must carry the test store's signature under the backend's
// key, name the caller's account and the product asked for, and be new to the account; then the
// product's contents in the backend's catalogue are granted, with the coin pot's coins and the gold
// cart's instant coins, once per transaction. A refusal leaves the account as it was.
#include <cstdint>
#include <functional>
#include <string>
#include <variant>

#include <nlohmann/json.hpp>

namespace Testing {

struct StorePurchaseRefusal {
  int32_t code = 0;
  std::string error;  // the service's name of the code
  std::string message;
};

struct StorePurchaseRules {
  std::string key;
  std::function<nlohmann::ordered_json(const std::string& tableKey)> table;
  std::function<const nlohmann::ordered_json*(const std::string& itemId)> catalogItem;
  // Adds the catalogue item (a bundle's contents) to the account.
  std::function<void(nlohmann::ordered_json& account, const std::string& itemId)> grant;
  std::function<std::string()> now;  // the server's time as ISO text (UTC)
};

// The function's "Data" ({"Granted", "PurchaseDates"}), or why the purchase is refused.
std::variant<nlohmann::ordered_json, StorePurchaseRefusal> RedeemStorePurchase(nlohmann::ordered_json& account,
                                                                                const nlohmann::ordered_json& parameters,
                                                                                const StorePurchaseRules& rules);

}  // namespace Testing
