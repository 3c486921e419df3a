#pragma once
// What the account answered to a grant, a spend or a claim, as the steps the player record takes
// in their order. ApplyAccountAnswer is the one place a balance changes (coins, stars, lives, items,
// boosters): the store, the backend adapters and the screens build an answer from the account's
// reply and hand it to the player record, and never write a balance themselves.
#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "platform/playfab/ClientModels.h"
#include "session/player/InventoryItem.h"
#include "tuning/sheets/BoosterType.h"

class PlayerData;

class AccountAnswer {
 public:
  using CurrencyResult = PlayFab::ClientModels::ModifyUserVirtualCurrencyResult;
  using BoosterType = Harrowind::TQV::BoosterType;

  // --- currencies
  struct Balances { std::map<std::string, CurrencyResult> results; };
  struct Changed { std::string code; int32_t amount; };
  struct Currency { std::string code; int32_t amount, rate, max; int64_t timestamp; };
  // --- lives
  struct Lives { int32_t count; };
  enum class Life { Refilled, Taken, Returned, Recharged };
  // --- items
  struct Purchased { PlayFab::ClientModels::PurchaseItemResult result; };
  struct Granted { InventoryItem item; };
  struct Added { InventoryItem item; };
  struct Used { std::string instanceId; int32_t uses; };
  struct BoosterUsed { BoosterType type; };
  struct BoosterAdded { BoosterType type; int32_t uses; };
  struct Removed { std::string instanceId; };
  struct Inventory { std::vector<InventoryItem> items; };
  struct Unlocked { std::string itemClass; };
  struct UnlockedClasses { std::vector<std::string> itemClasses; };
  struct Cleaned {};

  using Step = std::variant<Balances, Changed, Currency, Lives, Life, Purchased, Granted, Added, Used, BoosterUsed, BoosterAdded, Removed,
                            Inventory, Unlocked, UnlockedClasses, Cleaned>;

  // The balances the account reports it now holds; a currency the record lacks stays out.
  AccountAnswer& WithBalances(std::map<std::string, CurrencyResult> results) { return Then(Balances{std::move(results)}); }
  AccountAnswer& WithBalance(const CurrencyResult& result) { return Then(Balances{{{result.VirtualCurrency, result}}}); }
  // An amount the account added (negative: took) where its reply names no balance.
  AccountAnswer& WithChange(std::string code, int32_t amount) { return Then(Changed{std::move(code), amount}); }
  // A currency as the account holds it, with its recharge.
  AccountAnswer& WithCurrency(std::string code, int32_t amount, int32_t rate, int32_t max, int64_t timestamp) {
    return Then(Currency{std::move(code), amount, rate, max, timestamp});
  }
  AccountAnswer& WithLives(int32_t count) { return Then(Lives{count}); }
  AccountAnswer& WithLife(Life what) { return Then(what); }
  // The instances a purchase added to or made.
  AccountAnswer& WithPurchase(PlayFab::ClientModels::PurchaseItemResult result) { return Then(Purchased{std::move(result)}); }
  // An instance the account holds now: one already held takes its uses, a new one is added.
  AccountAnswer& WithGrant(InventoryItem item) { return Then(Granted{std::move(item)}); }
  AccountAnswer& WithItem(InventoryItem item) { return Then(Added{std::move(item)}); }
  AccountAnswer& WithUse(std::string instanceId, int32_t uses) { return Then(Used{std::move(instanceId), uses}); }
  // One use of the booster's item that the record spends next.
  AccountAnswer& WithBoosterUse(BoosterType type) { return Then(BoosterUsed{type}); }
  // Uses added to the booster's count item.
  AccountAnswer& WithBoosterUses(BoosterType type, int32_t uses) { return Then(BoosterAdded{type, uses}); }
  AccountAnswer& WithRemoval(std::string instanceId) { return Then(Removed{std::move(instanceId)}); }
  // The account's whole list of instances.
  AccountAnswer& WithInventory(std::vector<InventoryItem> items) { return Then(Inventory{std::move(items)}); }
  AccountAnswer& WithUnlock(std::string itemClass) { return Then(Unlocked{std::move(itemClass)}); }
  AccountAnswer& WithUnlocked(std::vector<std::string> itemClasses) { return Then(UnlockedClasses{std::move(itemClasses)}); }
  // The spent and expired instances are gone.
  AccountAnswer& WithCleanInventory() { return Then(Cleaned{}); }

  const std::vector<Step>& Steps() const { return steps_; }
  bool Empty() const { return steps_.empty(); }

 private:
  AccountAnswer& Then(Step step) {
    steps_.push_back(std::move(step));
    return *this;
  }
  std::vector<Step> steps_;
};

// The player record takes the account's answer, step by step (PlayerDataCurrencies.cpp).
void ApplyAccountAnswer(PlayerData& player, const AccountAnswer& answer);
