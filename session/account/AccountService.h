#pragma once
// The one entry point through which every part of the game reaches its account. It holds the
// implementation chosen at start-up (online or offline, made by the factory the application
// registers for that kind) and forwards to it; on top it gives the child-safe test, the backend
// clock, null-safe reads, spend analytics and the local removal of an opened container.
//
//   TQV::PlayFabService::UpdateUserDataRequestArgs args;
//   args.PlayFabRequest.Data["LevelsComplete"] = "12";
//   AccountService::Instance().UpdateUserData(args, [](const auto& response) { ... });
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "foundation/core/Singleton.h"
#include "session/account/IAccountService.h"

class AccountService : public Harrowind::Utilities::Singleton<AccountService> {
 public:
  enum class AccountServiceType : int32_t { PlayFab = 0, Offline = 1 };
  // Published on the message broker after every SetAccountServiceType.
  struct AccountServiceTypeChanged {};

  using Factory = std::function<std::unique_ptr<IAccountService>()>;
  // The application registers one factory per kind; a kind without one leaves no implementation.
  static void SetFactory(AccountServiceType type, Factory factory);

  // What the facade reaches above the session; empty entries are skipped.
  struct Hooks {
    // Removes every local inventory item with this instance id; returns what puts them back.
    std::function<std::function<void()>(const std::string& instanceId)> removeInventoryItem;
  };
  static void SetHooks(Hooks hooks);

  template <typename T>
  using Callback = TQV::PlayFabService::ResponseCallback<T>;
  using FlagCallback = Callback<bool>;

  // --- facade members
  static bool HasPlayFabAccountLinked();
  static bool KidSafeActive();
  static void ClearPlayFabAccountLink();

  AccountServiceType ServiceType = AccountServiceType::PlayFab;
  bool Initialized = false;

  void SetAccountServiceType(AccountServiceType serviceType);
  System::DateTime GetCurrentServerTime() const;
  // Null (nothing) before an implementation is set.
  std::optional<std::string> TitleUserId() const;
  std::optional<std::string> SavedUserId() const;
  std::optional<std::string> PlayFabTitleId() const;
  std::optional<std::string> AccountSettingsDisplay() const;
  std::string PlayFabId() const;
  void checkDeviceLoginiOS(std::function<void(bool)> response);
  // The implementation, or nothing before SetAccountServiceType.
  IAccountService* Implementation() const { return _serviceImpl.get(); }

  void SpendCurrency(const std::string& itemName, int32_t amount, const std::string& currencyCode,
                     Callback<TQV::PlayFabService::Api::Models::SpendCurrencyResult> onResponse);
  void RefillLives(int32_t cost, const std::string& currencyCode,
                   Callback<TQV::PlayFabService::Api::Models::RefillLivesResult> onResponse);
  void PurchaseExtraMoves(int32_t purchaseCount, int32_t cost, const std::string& currencyCode,
                          Callback<TQV::PlayFabService::Api::Models::PurchaseExtraMovesResult> onResponse);
  void PurchaseItem(const TQV::PlayFabService::PurchaseItemRequestArgs& requestArgs,
                    Callback<PlayFab::ClientModels::PurchaseItemResult> onResponse);
  void UnlockItemContainer(const TQV::PlayFabService::UnlockContainerInstanceRequestArgs& request,
                           Callback<PlayFab::ClientModels::UnlockContainerItemResult> onResponse);

  // The facade's own UpdateUserData lets the caller leave out the answer.
  void UpdateUserData(const TQV::PlayFabService::UpdateUserDataRequestArgs& requestArgs,
                      Callback<PlayFab::ClientModels::UpdateUserDataResult> onResponse = {});
  // Reloads the session's balances from a successful answer before the caller hears of it.
  void GetUserInventory(Callback<PlayFab::ClientModels::GetUserInventoryResult> onResponse);

  // --- forwarded unchanged (an implementation is required)
#define DW_ACCOUNT_FACADE_STATE_Forwarded(Return, Name, Params, Const) Return Name Params Const;
#define DW_ACCOUNT_FACADE_STATE_Own(Return, Name, Params, Const)
#define DW_ACCOUNT_FACADE_STATE(Facade, Return, Name, Params, Args, Const) \
  DW_ACCOUNT_FACADE_STATE_##Facade(Return, Name, Params, Const)
  DW_ACCOUNT_STATE(DW_ACCOUNT_FACADE_STATE)
#undef DW_ACCOUNT_FACADE_STATE
#undef DW_ACCOUNT_FACADE_STATE_Own
#undef DW_ACCOUNT_FACADE_STATE_Forwarded
#define DW_ACCOUNT_FACADE_OPERATION_Forwarded(Name, Params) void Name Params;
#define DW_ACCOUNT_FACADE_OPERATION_Own(Name, Params)
#define DW_ACCOUNT_FACADE_OPERATION(Facade, Name, Params, Args) DW_ACCOUNT_FACADE_OPERATION_##Facade(Name, Params)
  DW_ACCOUNT_OPERATIONS(DW_ACCOUNT_FACADE_OPERATION)
#undef DW_ACCOUNT_FACADE_OPERATION
#undef DW_ACCOUNT_FACADE_OPERATION_Own
#undef DW_ACCOUNT_FACADE_OPERATION_Forwarded

 private:
  // Throws InvalidOperationException before SetAccountServiceType.
  IAccountService& Impl() const;

  std::unique_ptr<IAccountService> _serviceImpl;
};
