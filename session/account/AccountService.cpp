/*
 * Keeps one account implementation behind a facade and sends the session's account calls to it.
 * SetAccountServiceType has to run first: it builds the implementation from a factory registered
 * earlier, and until then the optional reads return nothing while calls that go through Impl()
 * throw. Spends have their reply wrapped so that a success is logged before the caller hears of
 * it. Inventory reads are broadcast in the same way before the reply. The plain pass-through
 * methods are generated at the end from the DW_ACCOUNT lists.
 */
#include "session/account/AccountService.h"

#include "session/account/UserInventoryReloaded.h"

#include <map>

#include "platform/engine/PlayerPrefs.h"
#include "platform/engine/Time.h"
#include "platform/rx/MessageBroker.h"
#include "platform/system/Exceptions.h"
#include "platform/system/TimeSpan.h"
#include "session/ports/AnalyticsPort.h"

namespace {

using namespace TQV::PlayFabService;
using namespace TQV::PlayFabService::Api::Models;
using namespace PlayFab::ClientModels;

// Held as a function-local static, so the map is built on first use and a factory can be
// registered during static initialisation without depending on the order of source files.
std::map<AccountService::AccountServiceType, AccountService::Factory>& Factories() {
  static std::map<AccountService::AccountServiceType, AccountService::Factory> factories;
  return factories;
}

AccountService::Hooks& CurrentHooks() {
  static AccountService::Hooks hooks;
  return hooks;
}

// Logs the spend when the response succeeds, then hands it on.
template <typename T>
ResponseCallback<T> WithSpendAnalytics(int32_t amount, std::string itemName, std::string currencyCode,
                                       ResponseCallback<T> onResponse) {
  // The strings are owned by the closure because the reply may arrive after the caller's arguments
  // are gone.
  return [amount, itemName = std::move(itemName), currencyCode = std::move(currencyCode),
          onResponse = std::move(onResponse)](const PlayFabServiceResponse<T>& response) {
    // Logging comes before the reply, so whatever the caller does in its callback is recorded
    // after the spend. A failed response logs nothing but is still handed on.
    if (response.IsSuccess()) Ports::Analytics().LogSpendCredits(amount, itemName, currencyCode);
    if (onResponse) onResponse(response);
  };
}

}  // namespace

// Only the next SetAccountServiceType looks at this map; an implementation already built stays in
// place. An empty factory removes the entry for its kind.
void AccountService::SetFactory(AccountServiceType type, Factory factory) {
  if (factory) Factories()[type] = std::move(factory);
  else Factories().erase(type);
}

// Replaces the whole set, so passing {} switches the hooks off.
void AccountService::SetHooks(Hooks hooks) { CurrentHooks() = std::move(hooks); }

bool AccountService::HasPlayFabAccountLinked() { return Engine::PlayerPrefs::HasKey("PlayFabMasterAccount"); }

// A linked account wins over the preference: with the link present and KidsSafeEnabled at 1 the
// result is false. A missing preference reads as 0, so child-safe mode is off unless it was
// switched on.
bool AccountService::KidSafeActive() {
  return !HasPlayFabAccountLinked() && Engine::PlayerPrefs::GetInt("KidsSafeEnabled", 0) > 0;
}

// HasPlayFabAccountLinked looks at the master key alone, but the title key goes too, so no half of
// the old link stays behind.
void AccountService::ClearPlayFabAccountLink() {
  Engine::PlayerPrefs::DeleteKey("PlayFabMasterAccount");
  Engine::PlayerPrefs::DeleteKey("PlayFabTitleAccount");
}

// Choosing a known kind builds a new implementation even if that kind is already active, and the
// old one is destroyed; pointers from Implementation() and references from Impl() then dangle. A
// value outside the two kinds, such as 5, keeps the current implementation but is still stored and
// announced.
void AccountService::SetAccountServiceType(AccountServiceType serviceType) {
  if (serviceType == AccountServiceType::PlayFab || serviceType == AccountServiceType::Offline) {
    auto it = Factories().find(serviceType);
    _serviceImpl = it != Factories().end() ? it->second() : nullptr;
  }
  ServiceType = serviceType;
  Initialized = true;
  // Published last, so subscribers that query the facade already see the new implementation,
  // ServiceType and Initialized.
  Rx::MessageBroker::Default().Publish(AccountServiceTypeChanged{});
}

// Counts on from the server time received at login by the engine's running time, so changing the
// device clock afterwards does not shift the result. With a login stamp of 100 s and a current
// reading of 160.5 s, 60.5 * TicksPerSecond ticks are added. Without an implementation the
// device's UTC time is the fallback.
System::DateTime AccountService::GetCurrentServerTime() const {
  if (!_serviceImpl) return System::DateTime::UtcNow();
  const double elapsed =
      static_cast<double>(Engine::Time::realtimeSinceStartup()) - static_cast<double>(_serviceImpl->LoginTimeStamp());
  return _serviceImpl->GetLoginServerTime().AddTicks(static_cast<int64_t>(elapsed * System::TimeSpan::TicksPerSecond));
}

std::optional<std::string> AccountService::TitleUserId() const {
  if (!_serviceImpl) return std::nullopt;
  return _serviceImpl->UserId();
}
std::optional<std::string> AccountService::SavedUserId() const {
  if (!_serviceImpl) return std::nullopt;
  return _serviceImpl->SavedUserId();
}
std::optional<std::string> AccountService::PlayFabTitleId() const {
  if (!_serviceImpl) return std::nullopt;
  return _serviceImpl->PlayFabTitleId();
}
std::optional<std::string> AccountService::AccountSettingsDisplay() const {
  if (!_serviceImpl) return std::nullopt;
  return _serviceImpl->AccountSettingsDisplay();
}
// Unlike the optional reads above, this one throws when no implementation is set.
std::string AccountService::PlayFabId() const { return Impl().PlayFabMasterAccountId(); }
void AccountService::checkDeviceLoginiOS(std::function<void(bool)> response) { Impl().CheckIOSDeviceChange(std::move(response)); }

// The reference is borrowed from _serviceImpl, so fetch it for each call instead of storing it.
IAccountService& AccountService::Impl() const {
  if (!_serviceImpl) throw System::InvalidOperationException("AccountService has no implementation yet");
  return *_serviceImpl;
}

// The item name goes to analytics only; the implementation receives just the amount and the
// currency.
void AccountService::SpendCurrency(const std::string& itemName, int32_t amount, const std::string& currencyCode,
                                   Callback<SpendCurrencyResult> onResponse) {
  Impl().SpendCurrency(amount, currencyCode, WithSpendAnalytics(amount, itemName, currencyCode, std::move(onResponse)));
}
void AccountService::RefillLives(int32_t cost, const std::string& currencyCode, Callback<RefillLivesResult> onResponse) {
  Impl().RefillLives(cost, currencyCode, WithSpendAnalytics(cost, "extra_lives", currencyCode, std::move(onResponse)));
}
// The logged amount is cost; purchaseCount goes to the implementation alone.
void AccountService::PurchaseExtraMoves(int32_t purchaseCount, int32_t cost, const std::string& currencyCode,
                                        Callback<PurchaseExtraMovesResult> onResponse) {
  Impl().PurchaseExtraMoves(purchaseCount, cost, currencyCode,
                            WithSpendAnalytics(cost, "extra_moves", currencyCode, std::move(onResponse)));
}
void AccountService::PurchaseItem(const PurchaseItemRequestArgs& requestArgs, Callback<PurchaseItemResult> onResponse) {
  const auto& r = requestArgs.PlayFabRequest;
  Impl().PurchaseItem(requestArgs, WithSpendAnalytics(r.Price, r.ItemId, r.VirtualCurrency, std::move(onResponse)));
}

void AccountService::UnlockItemContainer(const UnlockContainerInstanceRequestArgs& request,
                                         Callback<UnlockContainerItemResult> onResponse) {
  // Fetched before the hook runs: if there is no implementation, this throws while the local
  // inventory is still untouched.
  IAccountService& impl = Impl();
  // Stays empty when no hook is set, which is why it is tested before use.
  std::function<void()> putBack;
  if (CurrentHooks().removeInventoryItem)
    putBack = CurrentHooks().removeInventoryItem(request.PlayFabRequest.ContainerItemInstanceId);
  try {
    impl.UnlockItemContainer(request, std::move(onResponse));
  } catch (...) {
    // The container was never opened: the player keeps it.
    if (putBack) putBack();
    // Rethrown after the item is restored, so the caller still learns that the call failed.
    throw;
  }
}

void AccountService::UpdateUserData(const UpdateUserDataRequestArgs& requestArgs, Callback<UpdateUserDataResult> onResponse) {
  Impl().UpdateUserData(requestArgs, std::move(onResponse));
}
// The broadcast carries a pointer into the response, so a subscriber must copy what it wants to
// keep. A failed or empty answer is not broadcast, yet the caller still gets its reply.
void AccountService::GetUserInventory(Callback<GetUserInventoryResult> onResponse) {
  Impl().GetUserInventory([onResponse = std::move(onResponse)](const PlayFabServiceResponse<GetUserInventoryResult>& response) {
    // The reload first, the caller's reply last: the session's balances are reloaded before the
    // caller looks at them, and a caller that holds the shown coins back for a fly-in keeps them.
    if (response.IsSuccess() && response.Result)
      Rx::MessageBroker::Default().Publish(
          UserInventoryReloaded{&*response.Result, static_cast<int32_t>(response.Result->Inventory.size())});
    if (onResponse) onResponse(response);
  });
}
// --- forwarded unchanged: each argument is handed on as it came, callbacks moved.
#define DW_ACCOUNT_FACADE_STATE_Forwarded(Return, Name, Params, Args, Const) \
  Return AccountService::Name Params Const {                                \
    return [this](auto&... a) -> Return { return Impl().Name(std::move(a)...); } Args; \
  }
// Entries marked Own expand to nothing here because their bodies are written by hand above.
#define DW_ACCOUNT_FACADE_STATE_Own(Return, Name, Params, Args, Const)
// Pastes the entry's Facade word onto the macro name, so the list itself decides between a
// generated body and none.
#define DW_ACCOUNT_FACADE_STATE(Facade, Return, Name, Params, Args, Const) \
  DW_ACCOUNT_FACADE_STATE_##Facade(Return, Name, Params, Args, Const)
// Args is a parenthesised argument list that calls the lambda on the spot; the lambda takes the
// parameters by reference and moves them on. A method added to the list as Forwarded gets its body
// here.
DW_ACCOUNT_STATE(DW_ACCOUNT_FACADE_STATE)
#define DW_ACCOUNT_FACADE_OPERATION_Forwarded(Name, Params, Args) \
  void AccountService::Name Params {                              \
    [this](auto&... a) { Impl().Name(std::move(a)...); } Args;    \
  }
#define DW_ACCOUNT_FACADE_OPERATION_Own(Name, Params, Args)
#define DW_ACCOUNT_FACADE_OPERATION(Facade, Name, Params, Args) DW_ACCOUNT_FACADE_OPERATION_##Facade(Name, Params, Args)
DW_ACCOUNT_OPERATIONS(DW_ACCOUNT_FACADE_OPERATION)
