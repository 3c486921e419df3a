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

  // --- forwarded unchanged (an implementation is required)
  std::string displayName() const;
  void SetDisplayName(const std::string& value);
  std::string avatarID() const;
  void SetAvatarID(const std::string& value);
  std::string countryName() const;
  void SetCountryName(const std::string& value);
  System::DateTime playerFirstLoginTime() const;
  System::DateTime playerCreatedTime() const;
  std::optional<System::DateTime> playerLastLoginTime() const;
  std::string UserId() const;
  std::string PlayerCountryCode() const;
  System::DateTime GetLoginServerTime() const;
  std::string SessionTicket() const;
  const TQV::PlayFabService::TreatmentAssignment& treatmentAssignment() const;
  bool DuplicateLoginDetected() const;
  void SetDuplicateLoginDetected(bool value);
  bool PendingAccountDeletion() const;
  std::string PlayFabMasterAccountId() const;
  Rx::ReactiveProperty<std::optional<System::DateTime>>& TokenExpiration();
  Rx::ReactiveProperty<bool>& IsLoggedIn();
  Rx::ReactiveProperty<bool>& HasSocialConnection();
  bool AllowRequestQueue() const;
  void SetAllowRequestQueue(bool value);

  void Save();
  void SetDefaultRequestParameter(const std::string& key, const System::Json& value);
  void RefreshLogin(Callback<PlayFab::ClientModels::LoginResult> onResponse);
  void Login(const std::vector<std::string>& titleKeys, Callback<PlayFab::ClientModels::LoginResult> onResponse);
  void Login(std::function<void(const PlayFab::ClientModels::LoginResult&)> onResponse);
  void CheckDuplicateLogin(bool initialLogin, std::optional<System::DateTime> expiration, FlagCallback onResponse);
  void LinkFacebook(const std::string& accessToken, FlagCallback onResponse);
  void LinkGooglePlayService(const std::string& serverAuthCode, FlagCallback onResponse);
  void LinkAppleAccount(const std::string& idToken, FlagCallback onResponse);
  void ForceLinkGooglePlayService(const std::string& serverAuthCode, bool status, FlagCallback onResponse);
  void ResetSession();
  void GetUserData(const std::vector<std::string>& Keys, Callback<PlayFab::ClientModels::GetUserDataResult> onResponse);
  void CheckIOSDeviceChange(std::function<void(bool)> response);
  void UpdateUserData(const TQV::PlayFabService::UpdateUserDataRequestArgs& requestArgs,
                      Callback<PlayFab::ClientModels::UpdateUserDataResult> onResponse = {});
  void LevelComplete(const TQV::PlayFabService::Api::Models::LevelCompleteRequest& request,
                     Callback<TQV::PlayFabService::Api::Models::LevelCompleteResult> onResponse);
  void LevelStart(const TQV::PlayFabService::Api::Models::LevelStartRequest& request,
                  Callback<TQV::PlayFabService::Api::Models::LevelStartResult> onResponse);
  void GetTitleData(const TQV::PlayFabService::GetTitleDataRequestArgs& request,
                    Callback<PlayFab::ClientModels::GetTitleDataResult> onResponse);
  void PostLogin(const TQV::PlayFabService::Api::Models::PostLoginRequest& request,
                 Callback<TQV::PlayFabService::Api::Models::PostLoginResult> onResponse);
  void GetCatalogItems(
      const TQV::PlayFabService::GetCatalogItemsRequestArgs& requestArgs,
      std::function<void(const std::string&,
                         const TQV::PlayFabService::PlayFabServiceResponse<PlayFab::ClientModels::GetCatalogItemsResult>&)>
          onResponse);
  void ConsumeItem(const TQV::PlayFabService::ConsumeItemRequestArgs& requestArgs,
                   Callback<PlayFab::ClientModels::ConsumeItemResult> onResponse);
  void ClaimEventRewards(const TQV::PlayFabService::Api::Models::ClaimEventRewardRequest& request,
                         Callback<TQV::PlayFabService::Api::Models::ClaimEventRewardResult> onResponse);
  void ClaimWelcomeBackRewards(const TQV::PlayFabService::Api::Models::ClaimWelcomeBackRewardsRequest& request,
                               FlagCallback onResponse);
  void ClaimSurveyRewards(const TQV::PlayFabService::Api::Models::ClaimSurveyRewardRequest& request, FlagCallback onResponse);
  void ClaimMiniGameRewards(const TQV::PlayFabService::Api::Models::ClaimMiniGameRewardRequest& request,
                            FlagCallback onResponse);
  void GetPlayerSegment(const TQV::PlayFabService::Api::Models::GetPlayerSegmentRequest& request,
                        Callback<TQV::PlayFabService::Api::Models::GetPlayerSegmentResult> onResponse);
  void ClaimDailyRewards(const TQV::PlayFabService::Api::Models::ClaimDailyRewardsRequest& request, FlagCallback onResponse);
  void ClaimCollectiblesCompleteReward(const TQV::PlayFabService::Api::Models::ClaimCollectiblesCompleteRewardRequest& request,
                                       Callback<TQV::PlayFabService::Api::Models::ClaimCollectibleCompleteResult> onResponse);
  void RedeemStorePurchase(const TQV::PlayFabService::Api::Models::RedeemStorePurchaseRequest& request,
                           Callback<TQV::PlayFabService::Api::Models::RedeemStorePurchaseResult> onResponse);
  void ClaimSupportItems(const TQV::PlayFabService::Api::Models::ClaimSupportItemsRequest& request,
                         Callback<TQV::PlayFabService::Api::Models::ClaimSupportItemsResult> onResponse);
  void AddLives(int32_t amount, Callback<TQV::PlayFabService::Api::Models::AddLivesResult> onResponse);
  void GetUserInventory(Callback<PlayFab::ClientModels::GetUserInventoryResult> onResponse);
  void GetUserReadOnlyData(const std::vector<std::string>& keys, Callback<PlayFab::ClientModels::GetUserDataResult> onResponse);
  void SaveHabitatProgress(const TQV::PlayFabService::Api::Models::SaveHabitatProgressRequest& request,
                           FlagCallback onResponse);
  void GetWatchAdReward(const TQV::PlayFabService::Api::Models::WatchAdRewardRequest& request, FlagCallback onResponse);
  void GrantReward(const TQV::PlayFabService::Api::Models::GrantRewardRequest& request,
                   Callback<TQV::PlayFabService::Api::Models::GrantRewardResult> onResponse);
  void ClearBadges(const TQV::PlayFabService::Api::Models::ClearBadgesRequest& request,
                   Callback<TQV::PlayFabService::Api::Models::ClearBadgesResult> onResponse);
  void GetStatisticsValue(const std::vector<std::string>& StatisticsID);
  void GetLeaderBoard_EGL(const std::string& leaderboardId, std::optional<int32_t> version,
                          std::function<void(const IAccountService::LeaderboardResponse&, const std::string&)> onResponse);
  void GetClashofLeaderboard(const std::string& statisticName,
                             std::function<void(const IAccountService::LeaderboardResponse&, const std::string&)> callback);
  void GetPlayerAround(
      std::function<void(const PlayFab::ClientModels::GetLeaderboardAroundPlayerResult&, const std::string&)> callback,
      const std::string& id);
  void GetFriendsPlayerAround(
      std::function<void(const PlayFab::ClientModels::GetFriendLeaderboardAroundPlayerResult&, const std::string&)> callback,
      const std::string& stateName);
  void GetPreviousVovodevUdarudLeaderboard(
      const std::string& leaderboardId, int32_t version,
      std::function<void(const IAccountService::LeaderboardResponse&, const std::string&)> onResponse);
  void GetCountryLeaderboard(std::function<void(const PlayFab::ClientModels::GetLeaderboardResult&, const std::string&)> callback);
  void GetFriendLeaderboard(std::function<void(const PlayFab::ClientModels::GetLeaderboardResult&, const std::string&)> callback);
  void UpdateLeaderboardStatus(const TQV::PlayFabService::Api::Models::UpdateLeaderboardStatusRequest& request,
                               Callback<TQV::PlayFabService::Api::Models::UpdateLeaderboardStatusResult> onResponse);
  void GrantCollectibleReward(const TQV::PlayFabService::Api::Models::GrantCollectibleRewardRequest& request,
                              Callback<TQV::PlayFabService::Api::Models::GrantCollectibleRewardResult> onResponse);
  void PopupRetryLostConnection(const TQV::PlayFabService::PlayFabServiceError& error, std::function<void()> requestRetry);
  void PopupUnrecoverableServerError(const TQV::PlayFabService::PlayFabServiceError& error, std::function<void()> onFail,
                                     const std::string& message);
  void CheatAddCurrency(const TQV::PlayFabService::Api::Models::CheatAddCurrencyRequest& request,
                        Callback<TQV::PlayFabService::Api::Models::CheatAddCurrencyResult> onResponse);
  void GetAccountInfo(const PlayFab::ClientModels::GetAccountInfoRequest& request,
                      Callback<PlayFab::ClientModels::GetAccountInfoResult> onResponse);
  void UpdateUserTitleDisplayName(const PlayFab::ClientModels::UpdateUserTitleDisplayNameRequest& request,
                                  Callback<PlayFab::ClientModels::UpdateUserTitleDisplayNameResult> onResponse);
  void UpdateAvatarUrl(const PlayFab::ClientModels::UpdateAvatarUrlRequest& request,
                       Callback<PlayFab::ClientModels::EmptyResult> onResponse);
  void LogCindralEvent(const std::string& allevents, const std::string& endPoint, const std::string& gameeventId,
                       Callback<TQV::PlayFabService::Api::Models::CindralEventAPIResult> onResponse);

 private:
  // Throws InvalidOperationException before SetAccountServiceType.
  IAccountService& Impl() const;

  std::unique_ptr<IAccountService> _serviceImpl;
};
