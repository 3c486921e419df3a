#pragma once
// The account interface: everything the game asks of its account (login and links, player and
// title data, catalogue and inventory, cloud functions, leaderboards, error popups), answered
// by the online service over the backend or by the offline service from a local file. Every
// callback receives one response per attempt, never an exception; members an implementation does
// not offer throw NotImplementedException.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/playfab/ClientModels.h"
#include "platform/rx/ReactiveProperty.h"
#include "platform/system/DateTime.h"
#include "platform/system/RecordJson.h"
#include "session/account/FunctionModels.h"
#include "session/account/PlayFabRequestArgs.h"
#include "session/account/PlayFabServiceResponse.h"

namespace TQV::PlayFabService {

class NotImplementedException : public std::logic_error {
 public:
  explicit NotImplementedException(const std::string& member) : std::logic_error(member + " is not implemented") {}
};

// The A/B treatment variables of a login.
struct TreatmentAssignment {
  std::vector<PlayFab::ClientModels::Variable> Variables;
};

}  // namespace TQV::PlayFabService

class IAccountService {
 public:
  template <typename T>
  using Callback = TQV::PlayFabService::ResponseCallback<T>;
  using Action = std::function<void()>;
  using FlagCallback = Callback<bool>;

  virtual ~IAccountService() = default;

  // --- profile and session state
  virtual std::string displayName() const = 0;
  virtual void SetDisplayName(const std::string& value) = 0;
  virtual std::string avatarID() const = 0;
  virtual void SetAvatarID(const std::string& value) = 0;
  virtual std::string countryName() const = 0;
  virtual void SetCountryName(const std::string& value) = 0;
  virtual System::DateTime playerFirstLoginTime() const = 0;
  virtual System::DateTime playerCreatedTime() const = 0;
  virtual std::optional<System::DateTime> playerLastLoginTime() const = 0;
  virtual const PlayFab::ClientModels::PlayerProfileModel* GetCurrentPlayerProfile() const = 0;
  virtual std::string UserId() const = 0;
  virtual std::string SavedUserId() const = 0;
  virtual std::string PlayFabTitleId() const = 0;
  virtual std::string PlayerCountryCode() const = 0;
  virtual float LoginTimeStamp() const = 0;
  virtual System::DateTime GetLoginServerTime() const = 0;
  virtual std::string SessionTicket() const = 0;
  virtual const TQV::PlayFabService::TreatmentAssignment& treatmentAssignment() const = 0;
  virtual bool DuplicateLoginDetected() const = 0;
  virtual void SetDuplicateLoginDetected(bool value) = 0;
  virtual bool PendingAccountDeletion() const = 0;
  virtual std::string PlayFabMasterAccountId() const = 0;
  virtual std::string AccountSettingsDisplay() const = 0;
  virtual Rx::ReactiveProperty<std::optional<System::DateTime>>& TokenExpiration() = 0;
  virtual Rx::ReactiveProperty<bool>& IsLoggedIn() = 0;
  virtual Rx::ReactiveProperty<bool>& HasSocialConnection() = 0;
  virtual bool AllowRequestQueue() const = 0;
  virtual void SetAllowRequestQueue(bool value) = 0;
  // Level results kept until the backend has them; the offline account answers every one at once.
  virtual size_t PendingLevelResults() const { return 0; }

  // --- operations
  virtual void Save() = 0;
  virtual void SetDefaultRequestParameter(const std::string& key, const System::Json& value) = 0;
  virtual void RefreshLogin(Callback<PlayFab::ClientModels::LoginResult> onResponse) = 0;
  virtual void Login(const std::vector<std::string>& titleKeys, Callback<PlayFab::ClientModels::LoginResult> onResponse) = 0;
  virtual void Login(std::function<void(const PlayFab::ClientModels::LoginResult&)> onResponse) = 0;
  virtual void CheckDuplicateLogin(bool initialLogin, std::optional<System::DateTime> expiration, FlagCallback onResponse) = 0;
  virtual void LinkFacebook(const std::string& accessToken, FlagCallback onResponse) = 0;
  virtual void LinkGooglePlayService(const std::string& serverAuthCode, FlagCallback onResponse) = 0;
  virtual void LinkAppleAccount(const std::string& idToken, FlagCallback onResponse) = 0;
  virtual void ForceLinkGooglePlayService(const std::string& serverAuthCode, bool status, FlagCallback onResponse) = 0;
  virtual void ResetSession() = 0;
  virtual void GetUserData(const std::vector<std::string>& Keys, Callback<PlayFab::ClientModels::GetUserDataResult> onResponse) = 0;
  virtual void CheckIOSDeviceChange(std::function<void(bool)> response) = 0;
  virtual void UpdateUserData(const TQV::PlayFabService::UpdateUserDataRequestArgs& requestArgs,
                              Callback<PlayFab::ClientModels::UpdateUserDataResult> onResponse) = 0;
  virtual void LevelComplete(const TQV::PlayFabService::Api::Models::LevelCompleteRequest& request,
                             Callback<TQV::PlayFabService::Api::Models::LevelCompleteResult> onResponse) = 0;
  virtual void LevelStart(const TQV::PlayFabService::Api::Models::LevelStartRequest& request,
                          Callback<TQV::PlayFabService::Api::Models::LevelStartResult> onResponse) = 0;
  virtual void GetTitleData(const TQV::PlayFabService::GetTitleDataRequestArgs& request,
                            Callback<PlayFab::ClientModels::GetTitleDataResult> onResponse) = 0;
  virtual void PostLogin(const TQV::PlayFabService::Api::Models::PostLoginRequest& request,
                         Callback<TQV::PlayFabService::Api::Models::PostLoginResult> onResponse) = 0;
  virtual void GetCatalogItems(
      const TQV::PlayFabService::GetCatalogItemsRequestArgs& requestArgs,
      std::function<void(const std::string&,
                         const TQV::PlayFabService::PlayFabServiceResponse<PlayFab::ClientModels::GetCatalogItemsResult>&)>
          onResponse) = 0;
  virtual void PurchaseItem(const TQV::PlayFabService::PurchaseItemRequestArgs& requestArgs,
                            Callback<PlayFab::ClientModels::PurchaseItemResult> onResponse) = 0;
  // Checks the receipt of a real-money purchase and grants the product once; a transaction
  // granted before answers success with Granted false. A receipt that does not check answers an
  // error and grants nothing.
  virtual void RedeemStorePurchase(const TQV::PlayFabService::Api::Models::RedeemStorePurchaseRequest& request,
                                   Callback<TQV::PlayFabService::Api::Models::RedeemStorePurchaseResult> onResponse) = 0;
  virtual void ConsumeItem(const TQV::PlayFabService::ConsumeItemRequestArgs& requestArgs,
                           Callback<PlayFab::ClientModels::ConsumeItemResult> onResponse) = 0;
  virtual void ClaimEventRewards(const TQV::PlayFabService::Api::Models::ClaimEventRewardRequest& request,
                                 Callback<TQV::PlayFabService::Api::Models::ClaimEventRewardResult> onResponse) = 0;
  virtual void ClaimWelcomeBackRewards(const TQV::PlayFabService::Api::Models::ClaimWelcomeBackRewardsRequest& request,
                                       FlagCallback onResponse) = 0;
  virtual void ClaimSurveyRewards(const TQV::PlayFabService::Api::Models::ClaimSurveyRewardRequest& request,
                                  FlagCallback onResponse) = 0;
  virtual void ClaimMiniGameRewards(const TQV::PlayFabService::Api::Models::ClaimMiniGameRewardRequest& request,
                                    FlagCallback onResponse) = 0;
  virtual void GetPlayerSegment(const TQV::PlayFabService::Api::Models::GetPlayerSegmentRequest& request,
                                Callback<TQV::PlayFabService::Api::Models::GetPlayerSegmentResult> onResponse) = 0;
  virtual void ClaimDailyRewards(const TQV::PlayFabService::Api::Models::ClaimDailyRewardsRequest& request,
                                 FlagCallback onResponse) = 0;
  virtual void ClaimCollectiblesCompleteReward(
      const TQV::PlayFabService::Api::Models::ClaimCollectiblesCompleteRewardRequest& request,
      Callback<TQV::PlayFabService::Api::Models::ClaimCollectibleCompleteResult> onResponse) = 0;
  virtual void ClaimSupportItems(const TQV::PlayFabService::Api::Models::ClaimSupportItemsRequest& request,
                                 Callback<TQV::PlayFabService::Api::Models::ClaimSupportItemsResult> onResponse) = 0;
  virtual void RefillLives(int32_t cost, const std::string& currencyCode,
                           Callback<TQV::PlayFabService::Api::Models::RefillLivesResult> onResponse) = 0;
  virtual void AddLives(int32_t amount, Callback<TQV::PlayFabService::Api::Models::AddLivesResult> onResponse) = 0;
  virtual void PurchaseExtraMoves(int32_t purchaseCount, int32_t cost, const std::string& currencyCode,
                                  Callback<TQV::PlayFabService::Api::Models::PurchaseExtraMovesResult> onResponse) = 0;
  virtual void GetUserInventory(Callback<PlayFab::ClientModels::GetUserInventoryResult> onResponse) = 0;
  virtual void GetUserReadOnlyData(const std::vector<std::string>& keys,
                                   Callback<PlayFab::ClientModels::GetUserDataResult> onResponse) = 0;
  virtual void SaveHabitatProgress(const TQV::PlayFabService::Api::Models::SaveHabitatProgressRequest& request,
                                   FlagCallback onResponse) = 0;
  virtual void GetWatchAdReward(const TQV::PlayFabService::Api::Models::WatchAdRewardRequest& request,
                                FlagCallback onResponse) = 0;
  virtual void GrantReward(const TQV::PlayFabService::Api::Models::GrantRewardRequest& request,
                           Callback<TQV::PlayFabService::Api::Models::GrantRewardResult> onResponse) = 0;
  virtual void SpendCurrency(int32_t amount, const std::string& currencyCode,
                             Callback<TQV::PlayFabService::Api::Models::SpendCurrencyResult> onResponse) = 0;
  virtual void ClearBadges(const TQV::PlayFabService::Api::Models::ClearBadgesRequest& request,
                           Callback<TQV::PlayFabService::Api::Models::ClearBadgesResult> onResponse) = 0;
  virtual void GetStatisticsValue(const std::vector<std::string>& StatisticsID) = 0;

  using LeaderboardResponse = TQV::PlayFabService::PlayFabServiceResponse<PlayFab::ClientModels::GetLeaderboardResult>;
  virtual void GetLeaderBoard_EGL(const std::string& leaderboardId, std::optional<int32_t> version,
                                  std::function<void(const LeaderboardResponse&, const std::string&)> onResponse) = 0;
  virtual void GetClashofLeaderboard(const std::string& statisticName,
                                     std::function<void(const LeaderboardResponse&, const std::string&)> callback) = 0;
  virtual void GetPlayerAround(
      std::function<void(const PlayFab::ClientModels::GetLeaderboardAroundPlayerResult&, const std::string&)> callback,
      const std::string& id) = 0;
  virtual void GetFriendsPlayerAround(
      std::function<void(const PlayFab::ClientModels::GetFriendLeaderboardAroundPlayerResult&, const std::string&)> callback,
      const std::string& stateName) = 0;
  virtual void GetPreviousVovodevUdarudLeaderboard(
      const std::string& leaderboardId, int32_t version,
      std::function<void(const LeaderboardResponse&, const std::string&)> onResponse) = 0;
  virtual void GetCountryLeaderboard(
      std::function<void(const PlayFab::ClientModels::GetLeaderboardResult&, const std::string&)> callback) = 0;
  virtual void GetFriendLeaderboard(
      std::function<void(const PlayFab::ClientModels::GetLeaderboardResult&, const std::string&)> callback) = 0;
  virtual void UpdateLeaderboardStatus(const TQV::PlayFabService::Api::Models::UpdateLeaderboardStatusRequest& request,
                                       Callback<TQV::PlayFabService::Api::Models::UpdateLeaderboardStatusResult> onResponse) = 0;
  virtual void GrantCollectibleReward(const TQV::PlayFabService::Api::Models::GrantCollectibleRewardRequest& request,
                                      Callback<TQV::PlayFabService::Api::Models::GrantCollectibleRewardResult> onResponse) = 0;
  virtual void UnlockItemContainer(const TQV::PlayFabService::UnlockContainerInstanceRequestArgs& request,
                                   Callback<PlayFab::ClientModels::UnlockContainerItemResult> onResponse) = 0;
  virtual void PopupRetryLostConnection(const TQV::PlayFabService::PlayFabServiceError& error, Action requestRetry) = 0;
  virtual void PopupUnrecoverableServerError(const TQV::PlayFabService::PlayFabServiceError& error, Action onFail,
                                             const std::string& message) = 0;
  virtual void CheatAddCurrency(const TQV::PlayFabService::Api::Models::CheatAddCurrencyRequest& request,
                                Callback<TQV::PlayFabService::Api::Models::CheatAddCurrencyResult> onResponse) = 0;
  // The profile: the account holding a title display name (an error when none does), the
  // player's new display name, and the avatar id kept in the profile's avatar address.
  virtual void GetAccountInfo(const PlayFab::ClientModels::GetAccountInfoRequest& request,
                              Callback<PlayFab::ClientModels::GetAccountInfoResult> onResponse) = 0;
  virtual void UpdateUserTitleDisplayName(const PlayFab::ClientModels::UpdateUserTitleDisplayNameRequest& request,
                                          Callback<PlayFab::ClientModels::UpdateUserTitleDisplayNameResult> onResponse) = 0;
  virtual void UpdateAvatarUrl(const PlayFab::ClientModels::UpdateAvatarUrlRequest& request,
                               Callback<PlayFab::ClientModels::EmptyResult> onResponse) = 0;
  virtual void LogCindralEvent(const std::string& allevents, const std::string& endPoint, const std::string& gameeventId,
                               Callback<TQV::PlayFabService::Api::Models::CindralEventAPIResult> onResponse) = 0;
};
