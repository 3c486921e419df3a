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
  return [amount, itemName = std::move(itemName), currencyCode = std::move(currencyCode),
          onResponse = std::move(onResponse)](const PlayFabServiceResponse<T>& response) {
    if (response.IsSuccess()) Ports::Analytics().LogSpendCredits(amount, itemName, currencyCode);
    if (onResponse) onResponse(response);
  };
}

}  // namespace

void AccountService::SetFactory(AccountServiceType type, Factory factory) {
  if (factory) Factories()[type] = std::move(factory);
  else Factories().erase(type);
}

void AccountService::SetHooks(Hooks hooks) { CurrentHooks() = std::move(hooks); }

bool AccountService::HasPlayFabAccountLinked() { return Engine::PlayerPrefs::HasKey("PlayFabMasterAccount"); }

bool AccountService::KidSafeActive() {
  return !HasPlayFabAccountLinked() && Engine::PlayerPrefs::GetInt("KidsSafeEnabled", 0) > 0;
}

void AccountService::ClearPlayFabAccountLink() {
  Engine::PlayerPrefs::DeleteKey("PlayFabMasterAccount");
  Engine::PlayerPrefs::DeleteKey("PlayFabTitleAccount");
}

void AccountService::SetAccountServiceType(AccountServiceType serviceType) {
  if (serviceType == AccountServiceType::PlayFab || serviceType == AccountServiceType::Offline) {
    auto it = Factories().find(serviceType);
    _serviceImpl = it != Factories().end() ? it->second() : nullptr;
  }
  ServiceType = serviceType;
  Initialized = true;
  Rx::MessageBroker::Default().Publish(AccountServiceTypeChanged{});
}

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
std::string AccountService::PlayFabId() const { return Impl().PlayFabMasterAccountId(); }
void AccountService::checkDeviceLoginiOS(std::function<void(bool)> response) { Impl().CheckIOSDeviceChange(std::move(response)); }

IAccountService& AccountService::Impl() const {
  if (!_serviceImpl) throw System::InvalidOperationException("AccountService has no implementation yet");
  return *_serviceImpl;
}

void AccountService::SpendCurrency(const std::string& itemName, int32_t amount, const std::string& currencyCode,
                                   Callback<SpendCurrencyResult> onResponse) {
  Impl().SpendCurrency(amount, currencyCode, WithSpendAnalytics(amount, itemName, currencyCode, std::move(onResponse)));
}
void AccountService::RefillLives(int32_t cost, const std::string& currencyCode, Callback<RefillLivesResult> onResponse) {
  Impl().RefillLives(cost, currencyCode, WithSpendAnalytics(cost, "extra_lives", currencyCode, std::move(onResponse)));
}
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
  IAccountService& impl = Impl();
  std::function<void()> putBack;
  if (CurrentHooks().removeInventoryItem)
    putBack = CurrentHooks().removeInventoryItem(request.PlayFabRequest.ContainerItemInstanceId);
  try {
    impl.UnlockItemContainer(request, std::move(onResponse));
  } catch (...) {
    // The container was never opened: the player keeps it.
    if (putBack) putBack();
    throw;
  }
}

// --- forwarded unchanged
std::string AccountService::displayName() const { return Impl().displayName(); }
void AccountService::SetDisplayName(const std::string& value) { Impl().SetDisplayName(value); }
std::string AccountService::avatarID() const { return Impl().avatarID(); }
void AccountService::SetAvatarID(const std::string& value) { Impl().SetAvatarID(value); }
std::string AccountService::countryName() const { return Impl().countryName(); }
void AccountService::SetCountryName(const std::string& value) { Impl().SetCountryName(value); }
System::DateTime AccountService::playerFirstLoginTime() const { return Impl().playerFirstLoginTime(); }
System::DateTime AccountService::playerCreatedTime() const { return Impl().playerCreatedTime(); }
std::optional<System::DateTime> AccountService::playerLastLoginTime() const { return Impl().playerLastLoginTime(); }
std::string AccountService::UserId() const { return Impl().UserId(); }
std::string AccountService::PlayerCountryCode() const { return Impl().PlayerCountryCode(); }
System::DateTime AccountService::GetLoginServerTime() const { return Impl().GetLoginServerTime(); }
std::string AccountService::SessionTicket() const { return Impl().SessionTicket(); }
const TQV::PlayFabService::TreatmentAssignment& AccountService::treatmentAssignment() const { return Impl().treatmentAssignment(); }
bool AccountService::DuplicateLoginDetected() const { return Impl().DuplicateLoginDetected(); }
void AccountService::SetDuplicateLoginDetected(bool value) { Impl().SetDuplicateLoginDetected(value); }
bool AccountService::PendingAccountDeletion() const { return Impl().PendingAccountDeletion(); }
std::string AccountService::PlayFabMasterAccountId() const { return Impl().PlayFabMasterAccountId(); }
Rx::ReactiveProperty<std::optional<System::DateTime>>& AccountService::TokenExpiration() { return Impl().TokenExpiration(); }
Rx::ReactiveProperty<bool>& AccountService::IsLoggedIn() { return Impl().IsLoggedIn(); }
Rx::ReactiveProperty<bool>& AccountService::HasSocialConnection() { return Impl().HasSocialConnection(); }
bool AccountService::AllowRequestQueue() const { return Impl().AllowRequestQueue(); }
void AccountService::SetAllowRequestQueue(bool value) { Impl().SetAllowRequestQueue(value); }

void AccountService::Save() { Impl().Save(); }
void AccountService::SetDefaultRequestParameter(const std::string& key, const System::Json& value) {
  Impl().SetDefaultRequestParameter(key, value);
}
void AccountService::RefreshLogin(Callback<LoginResult> onResponse) { Impl().RefreshLogin(std::move(onResponse)); }
void AccountService::Login(const std::vector<std::string>& titleKeys, Callback<LoginResult> onResponse) {
  Impl().Login(titleKeys, std::move(onResponse));
}
void AccountService::Login(std::function<void(const LoginResult&)> onResponse) { Impl().Login(std::move(onResponse)); }
void AccountService::CheckDuplicateLogin(bool initialLogin, std::optional<System::DateTime> expiration,
                                         FlagCallback onResponse) {
  Impl().CheckDuplicateLogin(initialLogin, expiration, std::move(onResponse));
}
void AccountService::LinkFacebook(const std::string& accessToken, FlagCallback onResponse) {
  Impl().LinkFacebook(accessToken, std::move(onResponse));
}
void AccountService::LinkGooglePlayService(const std::string& serverAuthCode, FlagCallback onResponse) {
  Impl().LinkGooglePlayService(serverAuthCode, std::move(onResponse));
}
void AccountService::LinkAppleAccount(const std::string& idToken, FlagCallback onResponse) {
  Impl().LinkAppleAccount(idToken, std::move(onResponse));
}
void AccountService::ForceLinkGooglePlayService(const std::string& serverAuthCode, bool status, FlagCallback onResponse) {
  Impl().ForceLinkGooglePlayService(serverAuthCode, status, std::move(onResponse));
}
void AccountService::ResetSession() { Impl().ResetSession(); }
void AccountService::GetUserData(const std::vector<std::string>& Keys, Callback<GetUserDataResult> onResponse) {
  Impl().GetUserData(Keys, std::move(onResponse));
}
void AccountService::CheckIOSDeviceChange(std::function<void(bool)> response) { Impl().CheckIOSDeviceChange(std::move(response)); }
void AccountService::UpdateUserData(const UpdateUserDataRequestArgs& requestArgs, Callback<UpdateUserDataResult> onResponse) {
  Impl().UpdateUserData(requestArgs, std::move(onResponse));
}
void AccountService::LevelComplete(const LevelCompleteRequest& request, Callback<LevelCompleteResult> onResponse) {
  Impl().LevelComplete(request, std::move(onResponse));
}
void AccountService::LevelStart(const LevelStartRequest& request, Callback<LevelStartResult> onResponse) {
  Impl().LevelStart(request, std::move(onResponse));
}
void AccountService::GetTitleData(const GetTitleDataRequestArgs& request, Callback<GetTitleDataResult> onResponse) {
  Impl().GetTitleData(request, std::move(onResponse));
}
void AccountService::PostLogin(const PostLoginRequest& request, Callback<PostLoginResult> onResponse) {
  Impl().PostLogin(request, std::move(onResponse));
}
void AccountService::GetCatalogItems(
    const GetCatalogItemsRequestArgs& requestArgs,
    std::function<void(const std::string&, const PlayFabServiceResponse<GetCatalogItemsResult>&)> onResponse) {
  Impl().GetCatalogItems(requestArgs, std::move(onResponse));
}
void AccountService::ConsumeItem(const ConsumeItemRequestArgs& requestArgs, Callback<ConsumeItemResult> onResponse) {
  Impl().ConsumeItem(requestArgs, std::move(onResponse));
}
void AccountService::ClaimEventRewards(const ClaimEventRewardRequest& request, Callback<ClaimEventRewardResult> onResponse) {
  Impl().ClaimEventRewards(request, std::move(onResponse));
}
void AccountService::ClaimWelcomeBackRewards(const ClaimWelcomeBackRewardsRequest& request, FlagCallback onResponse) {
  Impl().ClaimWelcomeBackRewards(request, std::move(onResponse));
}
void AccountService::ClaimSurveyRewards(const ClaimSurveyRewardRequest& request, FlagCallback onResponse) {
  Impl().ClaimSurveyRewards(request, std::move(onResponse));
}
void AccountService::ClaimMiniGameRewards(const ClaimMiniGameRewardRequest& request, FlagCallback onResponse) {
  Impl().ClaimMiniGameRewards(request, std::move(onResponse));
}
void AccountService::GetPlayerSegment(const GetPlayerSegmentRequest& request, Callback<GetPlayerSegmentResult> onResponse) {
  Impl().GetPlayerSegment(request, std::move(onResponse));
}
void AccountService::ClaimDailyRewards(const ClaimDailyRewardsRequest& request, FlagCallback onResponse) {
  Impl().ClaimDailyRewards(request, std::move(onResponse));
}
void AccountService::ClaimCollectiblesCompleteReward(const ClaimCollectiblesCompleteRewardRequest& request,
                                                     Callback<ClaimCollectibleCompleteResult> onResponse) {
  Impl().ClaimCollectiblesCompleteReward(request, std::move(onResponse));
}
void AccountService::RedeemStorePurchase(const RedeemStorePurchaseRequest& request,
                                         Callback<RedeemStorePurchaseResult> onResponse) {
  Impl().RedeemStorePurchase(request, std::move(onResponse));
}

void AccountService::ClaimSupportItems(const ClaimSupportItemsRequest& request, Callback<ClaimSupportItemsResult> onResponse) {
  Impl().ClaimSupportItems(request, std::move(onResponse));
}
void AccountService::AddLives(int32_t amount, Callback<AddLivesResult> onResponse) {
  Impl().AddLives(amount, std::move(onResponse));
}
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
void AccountService::GetUserReadOnlyData(const std::vector<std::string>& keys, Callback<GetUserDataResult> onResponse) {
  Impl().GetUserReadOnlyData(keys, std::move(onResponse));
}
void AccountService::SaveHabitatProgress(const SaveHabitatProgressRequest& request, FlagCallback onResponse) {
  Impl().SaveHabitatProgress(request, std::move(onResponse));
}
void AccountService::GetWatchAdReward(const WatchAdRewardRequest& request, FlagCallback onResponse) {
  Impl().GetWatchAdReward(request, std::move(onResponse));
}
void AccountService::GrantReward(const GrantRewardRequest& request, Callback<GrantRewardResult> onResponse) {
  Impl().GrantReward(request, std::move(onResponse));
}
void AccountService::ClearBadges(const ClearBadgesRequest& request, Callback<ClearBadgesResult> onResponse) {
  Impl().ClearBadges(request, std::move(onResponse));
}
void AccountService::GetStatisticsValue(const std::vector<std::string>& StatisticsID) { Impl().GetStatisticsValue(StatisticsID); }
void AccountService::GetLeaderBoard_EGL(
    const std::string& leaderboardId, std::optional<int32_t> version,
    std::function<void(const IAccountService::LeaderboardResponse&, const std::string&)> onResponse) {
  Impl().GetLeaderBoard_EGL(leaderboardId, version, std::move(onResponse));
}
void AccountService::GetClashofLeaderboard(
    const std::string& statisticName,
    std::function<void(const IAccountService::LeaderboardResponse&, const std::string&)> callback) {
  Impl().GetClashofLeaderboard(statisticName, std::move(callback));
}
void AccountService::GetPlayerAround(std::function<void(const GetLeaderboardAroundPlayerResult&, const std::string&)> callback,
                                     const std::string& id) {
  Impl().GetPlayerAround(std::move(callback), id);
}
void AccountService::GetFriendsPlayerAround(
    std::function<void(const GetFriendLeaderboardAroundPlayerResult&, const std::string&)> callback,
    const std::string& stateName) {
  Impl().GetFriendsPlayerAround(std::move(callback), stateName);
}
void AccountService::GetPreviousVovodevUdarudLeaderboard(
    const std::string& leaderboardId, int32_t version,
    std::function<void(const IAccountService::LeaderboardResponse&, const std::string&)> onResponse) {
  Impl().GetPreviousVovodevUdarudLeaderboard(leaderboardId, version, std::move(onResponse));
}
void AccountService::GetCountryLeaderboard(std::function<void(const GetLeaderboardResult&, const std::string&)> callback) {
  Impl().GetCountryLeaderboard(std::move(callback));
}
void AccountService::GetFriendLeaderboard(std::function<void(const GetLeaderboardResult&, const std::string&)> callback) {
  Impl().GetFriendLeaderboard(std::move(callback));
}
void AccountService::UpdateLeaderboardStatus(const UpdateLeaderboardStatusRequest& request,
                                             Callback<UpdateLeaderboardStatusResult> onResponse) {
  Impl().UpdateLeaderboardStatus(request, std::move(onResponse));
}
void AccountService::GrantCollectibleReward(const GrantCollectibleRewardRequest& request,
                                            Callback<GrantCollectibleRewardResult> onResponse) {
  Impl().GrantCollectibleReward(request, std::move(onResponse));
}
void AccountService::PopupRetryLostConnection(const PlayFabServiceError& error, std::function<void()> requestRetry) {
  Impl().PopupRetryLostConnection(error, std::move(requestRetry));
}
void AccountService::PopupUnrecoverableServerError(const PlayFabServiceError& error, std::function<void()> onFail,
                                                   const std::string& message) {
  Impl().PopupUnrecoverableServerError(error, std::move(onFail), message);
}
void AccountService::CheatAddCurrency(const CheatAddCurrencyRequest& request, Callback<CheatAddCurrencyResult> onResponse) {
  Impl().CheatAddCurrency(request, std::move(onResponse));
}
void AccountService::GetAccountInfo(const PlayFab::ClientModels::GetAccountInfoRequest& request,
                                    Callback<PlayFab::ClientModels::GetAccountInfoResult> onResponse) {
  Impl().GetAccountInfo(request, std::move(onResponse));
}
void AccountService::UpdateUserTitleDisplayName(const PlayFab::ClientModels::UpdateUserTitleDisplayNameRequest& request,
                                                Callback<PlayFab::ClientModels::UpdateUserTitleDisplayNameResult> onResponse) {
  Impl().UpdateUserTitleDisplayName(request, std::move(onResponse));
}
void AccountService::UpdateAvatarUrl(const PlayFab::ClientModels::UpdateAvatarUrlRequest& request,
                                     Callback<PlayFab::ClientModels::EmptyResult> onResponse) {
  Impl().UpdateAvatarUrl(request, std::move(onResponse));
}
void AccountService::LogCindralEvent(const std::string& allevents, const std::string& endPoint, const std::string& gameeventId,
                                     Callback<CindralEventAPIResult> onResponse) {
  Impl().LogCindralEvent(allevents, endPoint, gameeventId, std::move(onResponse));
}
