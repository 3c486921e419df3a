// The player record's currencies and lives: balances, the displayed coins and the lives that
// recharge on the backend's clock.
#include <utility>
#include <variant>

#include "foundation/data/TimestampHelper.h"
#include "platform/engine/Debug.h"
#include "platform/playfab/ClientModels.h"
#include "platform/system/Format.h"
#include "session/hub/IScaleformUI.h"
#include "session/player/AccountAnswer.h"
#include "session/player/PlayerData.h"
#include "tuning/titledata/TuningData.h"
#include "tuning/tables/BoosterList.h"
#include "tuning/tables/TitleConstants.h"

using PlayFab::ClientModels::ModifyUserVirtualCurrencyResult;

// Takes each currency row of a backend answer into the record. A null currency map changes
// nothing, and a currency the map does not list keeps its entry. The recharge row is looked up
// under the same code; without one, the maximum and the timestamp are both 0. The lives rate goes
// to CURRENCY_HE alone, every other code gets a rate of 0.
void PlayerData::Load(const std::map<std::string, int32_t>* currencies, const RechargeMap* rechargeTimes, int32_t livesRate) {
  if (!currencies) return;
  for (const auto& [code, amount] : *currencies) {
    int32_t max = 0;
    int64_t timestamp = 0;
    if (rechargeTimes) {
      const auto it = rechargeTimes->find(code);
      if (it != rechargeTimes->end()) {
        max = it->second.RechargeMax;
        timestamp = TimestampHelper::GetTimestamp(it->second.RechargeTime);
      }
    }
    SetCurrencyData(code, amount, code == CURRENCY_HE ? livesRate : 0, max, timestamp);
  }
}

// An entry that exists is changed in place, not replaced, so the ValueProperty that CoinsProperty
// and StarsProperty point to stays the same object. This is also the one method here that creates
// an entry; the adding and balance methods skip unknown codes.
void PlayerData::SetCurrencyData(const std::string& code, int32_t amount, int32_t rate, int32_t max, int64_t timestamp) {
  const auto it = Currencies.find(code);
  if (it != Currencies.end()) {
    CurrencyData& currency = it->second;
    currency.SetValue(amount);
    currency.RechargeRate = rate;
    currency.RechargeMax = max;
    // The 64-bit time is converted here, while a new entry's constructor is handed it unconverted.
    // NextLivesRechargeTimestamp later returns this field as 32 bits.
    currency.RechargeTimestamp = CurrencyData::ToRechargeTimestamp(timestamp);
  } else {
    Currencies.try_emplace(code, code, amount, rate, max, timestamp);
  }
  if (code == CURRENCY_CO) SetDisplayCoins(amount);
  Engine::Debug::Log("Having Currency:" + code + ":" + std::to_string(amount));
}

// Without loaded title constants the lives rate is 0, and isAtMaxLives treats a rate of 0 as full.
int32_t PlayerData::GetRechargeRate(const std::string& code) {
  if (code != CURRENCY_HE) return 0;
  const auto constants = Harrowind::TQV::TuningData::Instance().Get<Harrowind::TQV::TitleConstants>();
  return constants ? constants->HeartRechargeRate : 0;
}

// A result of 0 can mean an empty balance or a currency that was never loaded.
int32_t PlayerData::GetCurrencyValue(const std::string& code) const {
  const auto it = Currencies.find(code);
  return it == Currencies.end() ? 0 : it->second.Value();
}

// Null until a coin entry exists, so callers must check. The pointer leads into the Currencies
// entry and is good only as long as that entry.
Rx::ReactiveProperty<int32_t>* PlayerData::CoinsProperty() {
  const auto it = Currencies.find(CURRENCY_CO);
  return it == Currencies.end() ? nullptr : &it->second.ValueProperty;
}

Rx::ReactiveProperty<int32_t>* PlayerData::StarsProperty() {
  const auto it = Currencies.find(CURRENCY_ST);
  return it == Currencies.end() ? nullptr : &it->second.ValueProperty;
}

// An amount for a currency that has no entry is dropped. For coins the displayed value is read
// back from the entry after the change, so both show the stored number.
void PlayerData::AddCurrency(const std::string& code, int32_t amount) {
  const auto it = Currencies.find(code);
  if (it == Currencies.end()) return;
  it->second.SetValue(it->second.Value() + amount);
  if (code == CURRENCY_CO) SetDisplayCoins(it->second.Value());
}

void PlayerData::SubtractCurrency(const std::string& code, int32_t amount) {
  const auto it = Currencies.find(code);
  if (it == Currencies.end()) return;
  it->second.SetValue(it->second.Value() - amount);
  if (code == CURRENCY_CO) SetDisplayCoins(it->second.Value());
}

// Works for the code it is given, but does not call SetDisplayCoins.
void PlayerData::AddStars(const std::string& code, int32_t amount) {
  const auto it = Currencies.find(code);
  if (it != Currencies.end()) it->second.SetValue(it->second.Value() + amount);
}

// Balance is the backend's total and replaces the local value: 80 held and a Balance of 120 gives
// 120.
void PlayerData::LoadBalance(const ModifyUserVirtualCurrencyResult& result) {
  const auto it = Currencies.find(result.VirtualCurrency);
  if (it != Currencies.end()) it->second.SetValue(result.Balance);
}

// The map's key is not used; each result names its own currency.
void PlayerData::LoadBalance(const std::map<std::string, ModifyUserVirtualCurrencyResult>& results) {
  for (const auto& [key, result] : results) LoadBalance(result);
}

// BalanceChange is a difference, added to what is held: 120 with a change of -20 gives 100. Use
// either this or LoadBalance for one result, since after LoadBalance the change would count twice.
void PlayerData::LoadBalanceChanges(const ModifyUserVirtualCurrencyResult& result) {
  const auto it = Currencies.find(result.VirtualCurrency);
  if (it != Currencies.end()) it->second.SetValue(it->second.Value() + result.BalanceChange);
}

void PlayerData::LoadBalanceChanges(const std::map<std::string, ModifyUserVirtualCurrencyResult>& results) {
  for (const auto& [key, result] : results) LoadBalanceChanges(result);
}

void PlayerData::SetDisplayCoins(int32_t value) {
  Engine::Debug::Log(System::Format("[Trace] DisplayCoins : {0}", value));
  DisplayCoinsProperty.SetValue(value);
}

int32_t PlayerData::Lives() const { return GetCurrencyValue(CURRENCY_HE); }

// The out-of-lives popup is hidden whatever the value is, even when no lives entry exists. The
// interface may be missing, hence the null check.
void PlayerData::SetLives(int32_t value) {
  const auto it = Currencies.find(CURRENCY_HE);
  if (it != Currencies.end()) it->second.SetValue(value);
  IScaleformUI* facade = sfUI();
  if (facade && facade->IsPopupActive(IScaleformUI::Popup::OutOfLivesTimer)) facade->HidePopup();
}

int32_t PlayerData::NextLivesRechargeTimestamp() const {
  const auto it = Currencies.find(CURRENCY_HE);
  return it == Currencies.end() ? 0 : it->second.RechargeTimestamp;
}

int32_t PlayerData::SecondsToNextLifeRecharge() const {
  const auto it = Currencies.find(CURRENCY_HE);
  return it == Currencies.end() ? 0 : it->second.GetSecondsRemainingToNextCharge();
}

// The default of 1 differs from the 0 that Lives gives without an entry.
int32_t PlayerData::GetMaxNumLives() const {
  const auto it = Currencies.find(CURRENCY_HE);
  return it == Currencies.end() ? 1 : it->second.RechargeMax;
}

// Full means no recharge is running or the count has reached the maximum: 5 of 5 and 7 of 5 are
// both full. Without an entry the answer is false.
bool PlayerData::isAtMaxLives() const {
  const auto it = Currencies.find(CURRENCY_HE);
  if (it == Currencies.end()) return false;
  return it->second.RechargeRate == 0 || it->second.Value() >= it->second.RechargeMax;
}

// Negative when more lives are held than the maximum: 7 held with a maximum of 5 gives -2.
int32_t PlayerData::numLivesToMax() const {
  const auto it = Currencies.find(CURRENCY_HE);
  return it == Currencies.end() ? 0 : it->second.RechargeMax - it->second.Value();
}

bool PlayerData::UnlimitedLives() { return UnlimitedLivesTimeRemaining() > 0; }

// Returns the first booster that still has time, neither the longest nor the sum: remaining times
// of 0, 300 and 900 give 300.
int32_t PlayerData::UnlimitedLivesTimeRemaining() {
  for (const InventoryItem* item :
       UserInventory.GetAllItemsOfClass(Harrowind::TQV::BoosterList::UnlimitedLivesBooster, InventoryItem::UsageType::Time))
    if (item->RemainingTime() > 0) return item->RemainingTime();
  return 0;
}

// Calls AddCharge once at most per call, when less than one second is left.
void PlayerData::UpdateLivesTimer() {
  const auto it = Currencies.find(CURRENCY_HE);
  if (it != Currencies.end() && it->second.GetSecondsRemainingToNextCharge() < 1) it->second.AddCharge();
}

// Spends a life at the start of a match. matchStarted is set before the count is checked, so it is
// true even when false is returned.
bool PlayerData::CreditALife() {
  matchStarted = true;
  if (Lives() <= 0) return false;
  // Lives() above 0 proves the entry exists, so at() cannot throw here.
  Currencies.at(CURRENCY_HE).RemoveCharge();
  usingALife = true;
  return true;
}

// Gives a life back, up to the maximum: 4 of 5 becomes 5, while 5 of 5 stays. usingALife is
// cleared in both cases.
void PlayerData::DebitALife() {
  const int32_t lives = Lives();
  if (lives < GetMaxNumLives()) SetLives(lives + 1);
  usingALife = false;
}

void PlayerData::RefillLives() {
  const auto it = Currencies.find(CURRENCY_HE);
  if (it == Currencies.end()) return;
  // The value is set before OnRefill runs, so OnRefill sees the full count.
  it->second.SetValue(it->second.RechargeMax);
  it->second.OnRefill();
}

namespace {
// Joins the lambdas' call operators into one overload set, so std::visit picks the handler by the
// step's type.
template <typename... F>
struct Steps : F... {
  using F::operator()...;
};
// clang before 17 deduces no aggregate's arguments by itself.
template <typename... F>
Steps(F...) -> Steps<F...>;
}  // namespace

// Applies the steps in the order the answer lists them, so a later step sees what the earlier ones
// changed. std::visit needs a handler that accepts each kind of step; a new kind without one does
// not compile.
void ApplyAccountAnswer(PlayerData& player, const AccountAnswer& answer) {
  using A = AccountAnswer;
  UserInventory& items = player.UserInventory;
  for (const A::Step& step : answer.Steps()) {
    std::visit(Steps{
                   [&](const A::Balances& s) { player.LoadBalance(s.results); },
                   [&](const A::Changed& s) { player.AddCurrency(s.code, s.amount); },
                   [&](const A::Currency& s) { player.SetCurrencyData(s.code, s.amount, s.rate, s.max, s.timestamp); },
                   [&](const A::Lives& s) { player.SetLives(s.count); },
                   [&](A::Life s) {
                     switch (s) {
                       case A::Life::Refilled: player.RefillLives(); break;
                       case A::Life::Taken: player.CreditALife(); break;
                       case A::Life::Returned: player.DebitALife(); break;
                       case A::Life::Recharged: player.UpdateLivesTimer(); break;
                     }
                   },
                   [&](const A::Purchased& s) { items.PurchasedItem(&s.result); },
                   [&](const A::Granted& s) { items.OfflinePurchaseItem(s.item); },
                   [&](const A::Added& s) { items.AddItem(s.item); },
                   [&](const A::Used& s) { items.ConsumeItem(items.GetInventoryItemByInstanceId(s.instanceId), s.uses); },
                   [&](const A::BoosterUsed& s) { items.ConsumeItem(items.GetBoosterItemForConsuming(s.type), 1); },
                   [&](const A::BoosterAdded& s) {
                     // The count is passed negated, so 3 uses to add reach ConsumeItem as -3.
                     items.ConsumeItem(items.GetInventoryItem(s.type, InventoryItem::UsageType::Count), -s.uses);
                   },
                   [&](const A::Removed& s) { items.RemoveInventoryItemByInstanceId(s.instanceId); },
                   [&](const A::Inventory& s) { items.Items = s.items; },
                   [&](const A::Unlocked& s) { items.UnlockItem(s.itemClass); },
                   [&](const A::UnlockedClasses& s) { items.ItemsUnlocked = s.itemClasses; },
                   [&](const A::Cleaned&) { items.ClearInvalidItems(); },
               },
               step);
  }
}
