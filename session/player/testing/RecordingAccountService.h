#pragma once
// Test support: an account whose user-data writes, badge clears and sticker claims are recorded for
// the test to read and answered as the test sets, as are sticker grants; every other member does
// nothing and answers empty.
#include <map>
#include <string>
#include <vector>

#include "session/account/IAccountService.h"

class RecordingAccountService : public IAccountService {
 public:
  struct Write {
    std::map<std::string, std::string> data;
    bool showRetryRequestPrompt = true;
    Callback<PlayFab::ClientModels::UpdateUserDataResult> onResponse;
  };
  std::vector<Write> writes;
  bool answerWrites = true;  // answer each write with success at once
  System::DateTime loginServerTime;
  std::vector<TQV::PlayFabService::Api::Models::ClearBadgesRequest> clearBadgesRequests;
  TQV::PlayFabService::PlayFabServiceResponse<TQV::PlayFabService::Api::Models::ClearBadgesResult> clearBadgesReply;

  void UpdateUserData(const TQV::PlayFabService::UpdateUserDataRequestArgs& requestArgs,
                      Callback<PlayFab::ClientModels::UpdateUserDataResult> onResponse) override {
    writes.push_back({requestArgs.PlayFabRequest.Data, requestArgs.ShowRetryRequestPrompt, onResponse});
    if (answerWrites && onResponse) onResponse(TQV::PlayFabService::PlayFabServiceResponse<PlayFab::ClientModels::UpdateUserDataResult>{
        std::nullopt, PlayFab::ClientModels::UpdateUserDataResult{}});
  }

  std::string profileName;
  std::string profileAvatar;
  std::string displayName() const override { return profileName; }
  void SetDisplayName(const std::string& value) override { profileName = value; }
  std::string avatarID() const override { return profileAvatar; }
  void SetAvatarID(const std::string& value) override { profileAvatar = value; }
  std::string countryName() const override { return {}; }
  void SetCountryName(const std::string&) override {}
  System::DateTime playerFirstLoginTime() const override { return {}; }
  System::DateTime playerCreatedTime() const override { return {}; }
  std::optional<System::DateTime> playerLastLoginTime() const override { return {}; }
  const PlayFab::ClientModels::PlayerProfileModel* GetCurrentPlayerProfile() const override { return nullptr; }
  std::string UserId() const override { return {}; }
  std::string SavedUserId() const override { return {}; }
  std::string PlayFabTitleId() const override { return {}; }
  std::string PlayerCountryCode() const override { return {}; }
  float LoginTimeStamp() const override { return {}; }
  System::DateTime GetLoginServerTime() const override { return loginServerTime; }
  std::string SessionTicket() const override { return {}; }
  const TQV::PlayFabService::TreatmentAssignment& treatmentAssignment() const override { return m_treatmentAssignment; }
  bool DuplicateLoginDetected() const override { return {}; }
  void SetDuplicateLoginDetected(bool) override {}
  bool PendingAccountDeletion() const override { return {}; }
  std::string PlayFabMasterAccountId() const override { return {}; }
  std::string AccountSettingsDisplay() const override { return {}; }
  Rx::ReactiveProperty<std::optional<System::DateTime>>& TokenExpiration() override { return m_TokenExpiration; }
  Rx::ReactiveProperty<bool>& IsLoggedIn() override { return m_IsLoggedIn; }
  Rx::ReactiveProperty<bool>& HasSocialConnection() override { return m_HasSocialConnection; }
  bool AllowRequestQueue() const override { return {}; }
  void SetAllowRequestQueue(bool) override {}
  void Save() override {}
  void SetDefaultRequestParameter(const std::string&, const System::Json&) override {}
  void RefreshLogin(Callback<PlayFab::ClientModels::LoginResult>) override {}
  void Login(const std::vector<std::string>&, Callback<PlayFab::ClientModels::LoginResult>) override {}
  void Login(std::function<void(const PlayFab::ClientModels::LoginResult&)>) override {}
  void CheckDuplicateLogin(bool, std::optional<System::DateTime>, FlagCallback) override {}
  void LinkFacebook(const std::string&, FlagCallback) override {}
  void LinkGooglePlayService(const std::string&, FlagCallback) override {}
  void LinkAppleAccount(const std::string&, FlagCallback) override {}
  void ForceLinkGooglePlayService(const std::string&, bool, FlagCallback) override {}
  void ResetSession() override {}
  void GetUserData(const std::vector<std::string>&, Callback<PlayFab::ClientModels::GetUserDataResult>) override {}
  void CheckIOSDeviceChange(std::function<void(bool)>) override {}
  void LevelComplete(const TQV::PlayFabService::Api::Models::LevelCompleteRequest&, Callback<TQV::PlayFabService::Api::Models::LevelCompleteResult>) override {}
  void LevelStart(const TQV::PlayFabService::Api::Models::LevelStartRequest&, Callback<TQV::PlayFabService::Api::Models::LevelStartResult>) override {}
  void GetTitleData(const TQV::PlayFabService::GetTitleDataRequestArgs&, Callback<PlayFab::ClientModels::GetTitleDataResult>) override {}
  void PostLogin(const TQV::PlayFabService::Api::Models::PostLoginRequest&, Callback<TQV::PlayFabService::Api::Models::PostLoginResult>) override {}
  void GetCatalogItems(const TQV::PlayFabService::GetCatalogItemsRequestArgs&, std::function<void(const std::string&, const TQV::PlayFabService::PlayFabServiceResponse<PlayFab::ClientModels::GetCatalogItemsResult>&)>) override {}
  void PurchaseItem(const TQV::PlayFabService::PurchaseItemRequestArgs&, Callback<PlayFab::ClientModels::PurchaseItemResult>) override {}
  // Answers with redeemReply; the requests are kept.
  void RedeemStorePurchase(const TQV::PlayFabService::Api::Models::RedeemStorePurchaseRequest& request,
                           Callback<TQV::PlayFabService::Api::Models::RedeemStorePurchaseResult> onResponse) override {
    redeemRequests.push_back(request);
    if (onResponse) onResponse(redeemReply);
  }
  std::vector<TQV::PlayFabService::Api::Models::RedeemStorePurchaseRequest> redeemRequests;
  TQV::PlayFabService::PlayFabServiceResponse<TQV::PlayFabService::Api::Models::RedeemStorePurchaseResult> redeemReply{
      std::nullopt, TQV::PlayFabService::Api::Models::RedeemStorePurchaseResult{true, {}}};
  void ConsumeItem(const TQV::PlayFabService::ConsumeItemRequestArgs&, Callback<PlayFab::ClientModels::ConsumeItemResult>) override {}
  void ClaimEventRewards(const TQV::PlayFabService::Api::Models::ClaimEventRewardRequest&, Callback<TQV::PlayFabService::Api::Models::ClaimEventRewardResult>) override {}
  void ClaimWelcomeBackRewards(const TQV::PlayFabService::Api::Models::ClaimWelcomeBackRewardsRequest&, FlagCallback) override {}
  void ClaimSurveyRewards(const TQV::PlayFabService::Api::Models::ClaimSurveyRewardRequest&, FlagCallback) override {}
  void ClaimMiniGameRewards(const TQV::PlayFabService::Api::Models::ClaimMiniGameRewardRequest&, FlagCallback) override {}
  void GetPlayerSegment(const TQV::PlayFabService::Api::Models::GetPlayerSegmentRequest&, Callback<TQV::PlayFabService::Api::Models::GetPlayerSegmentResult>) override {}
  void ClaimDailyRewards(const TQV::PlayFabService::Api::Models::ClaimDailyRewardsRequest&, FlagCallback) override {}
  // Answers with claimCollectiblesReply.
  std::vector<TQV::PlayFabService::Api::Models::ClaimCollectiblesCompleteRewardRequest> claimCollectiblesRequests;
  TQV::PlayFabService::PlayFabServiceResponse<TQV::PlayFabService::Api::Models::ClaimCollectibleCompleteResult> claimCollectiblesReply;
  void ClaimCollectiblesCompleteReward(const TQV::PlayFabService::Api::Models::ClaimCollectiblesCompleteRewardRequest& request,
                                       Callback<TQV::PlayFabService::Api::Models::ClaimCollectibleCompleteResult> onResponse) override {
    claimCollectiblesRequests.push_back(request);
    if (onResponse) onResponse(claimCollectiblesReply);
  }
  void ClaimSupportItems(const TQV::PlayFabService::Api::Models::ClaimSupportItemsRequest&, Callback<TQV::PlayFabService::Api::Models::ClaimSupportItemsResult>) override {}
  void RefillLives(int32_t, const std::string&, Callback<TQV::PlayFabService::Api::Models::RefillLivesResult>) override {}
  void AddLives(int32_t, Callback<TQV::PlayFabService::Api::Models::AddLivesResult>) override {}
  void PurchaseExtraMoves(int32_t, int32_t, const std::string&, Callback<TQV::PlayFabService::Api::Models::PurchaseExtraMovesResult>) override {}
  void GetUserInventory(Callback<PlayFab::ClientModels::GetUserInventoryResult>) override {}
  void GetUserReadOnlyData(const std::vector<std::string>&, Callback<PlayFab::ClientModels::GetUserDataResult>) override {}
  void SaveHabitatProgress(const TQV::PlayFabService::Api::Models::SaveHabitatProgressRequest&, FlagCallback) override {}
  void GetWatchAdReward(const TQV::PlayFabService::Api::Models::WatchAdRewardRequest&, FlagCallback) override {}
  // Records the reward grants and answers each with grantRewardReply.
  std::vector<std::string> rewardGrants;
  TQV::PlayFabService::PlayFabServiceResponse<TQV::PlayFabService::Api::Models::GrantRewardResult> grantRewardReply;
  void GrantReward(const TQV::PlayFabService::Api::Models::GrantRewardRequest& request,
                   Callback<TQV::PlayFabService::Api::Models::GrantRewardResult> onResponse) override {
    rewardGrants.push_back(request.RewardId);
    if (onResponse) onResponse(grantRewardReply);
  }
  void SpendCurrency(int32_t, const std::string&, Callback<TQV::PlayFabService::Api::Models::SpendCurrencyResult>) override {}
  // Answers with clearBadgesReply.
  void ClearBadges(const TQV::PlayFabService::Api::Models::ClearBadgesRequest& request,
                   Callback<TQV::PlayFabService::Api::Models::ClearBadgesResult> onResponse) override {
    clearBadgesRequests.push_back(request);
    if (onResponse) onResponse(clearBadgesReply);
  }
  void GetStatisticsValue(const std::vector<std::string>&) override {}
  void GetLeaderBoard_EGL(const std::string&, std::optional<int32_t>, std::function<void(const LeaderboardResponse&, const std::string&)>) override {}
  void GetClashofLeaderboard(const std::string&, std::function<void(const LeaderboardResponse&, const std::string&)>) override {}
  void GetPlayerAround(std::function<void(const PlayFab::ClientModels::GetLeaderboardAroundPlayerResult&, const std::string&)>, const std::string&) override {}
  void GetFriendsPlayerAround(std::function<void(const PlayFab::ClientModels::GetFriendLeaderboardAroundPlayerResult&, const std::string&)>, const std::string&) override {}
  void GetPreviousVovodevUdarudLeaderboard(const std::string&, int32_t, std::function<void(const LeaderboardResponse&, const std::string&)>) override {}
  void GetCountryLeaderboard(std::function<void(const PlayFab::ClientModels::GetLeaderboardResult&, const std::string&)>) override {}
  void GetFriendLeaderboard(std::function<void(const PlayFab::ClientModels::GetLeaderboardResult&, const std::string&)>) override {}
  void UpdateLeaderboardStatus(const TQV::PlayFabService::Api::Models::UpdateLeaderboardStatusRequest&, Callback<TQV::PlayFabService::Api::Models::UpdateLeaderboardStatusResult>) override {}
  // Answers with grantCollectibleReply.
  TQV::PlayFabService::PlayFabServiceResponse<TQV::PlayFabService::Api::Models::GrantCollectibleRewardResult> grantCollectibleReply;
  void GrantCollectibleReward(const TQV::PlayFabService::Api::Models::GrantCollectibleRewardRequest&,
                              Callback<TQV::PlayFabService::Api::Models::GrantCollectibleRewardResult> onResponse) override {
    if (onResponse) onResponse(grantCollectibleReply);
  }
  void UnlockItemContainer(const TQV::PlayFabService::UnlockContainerInstanceRequestArgs&, Callback<PlayFab::ClientModels::UnlockContainerItemResult>) override {}
  void PopupRetryLostConnection(const TQV::PlayFabService::PlayFabServiceError&, Action) override {}
  void PopupUnrecoverableServerError(const TQV::PlayFabService::PlayFabServiceError&, Action, const std::string&) override {}
  void CheatAddCurrency(const TQV::PlayFabService::Api::Models::CheatAddCurrencyRequest&, Callback<TQV::PlayFabService::Api::Models::CheatAddCurrencyResult>) override {}
  void LogCindralEvent(const std::string&, const std::string&, const std::string&, Callback<TQV::PlayFabService::Api::Models::CindralEventAPIResult>) override {}
  // The profile calls are recorded and answered with these replies.
  std::vector<PlayFab::ClientModels::GetAccountInfoRequest> accountInfoRequests;
  TQV::PlayFabService::PlayFabServiceResponse<PlayFab::ClientModels::GetAccountInfoResult> accountInfoReply;
  void GetAccountInfo(const PlayFab::ClientModels::GetAccountInfoRequest& request,
                      Callback<PlayFab::ClientModels::GetAccountInfoResult> onResponse) override {
    accountInfoRequests.push_back(request);
    if (onResponse) onResponse(accountInfoReply);
  }
  std::vector<std::string> displayNameUpdates;
  TQV::PlayFabService::PlayFabServiceResponse<PlayFab::ClientModels::UpdateUserTitleDisplayNameResult> displayNameReply;
  void UpdateUserTitleDisplayName(const PlayFab::ClientModels::UpdateUserTitleDisplayNameRequest& request,
                                  Callback<PlayFab::ClientModels::UpdateUserTitleDisplayNameResult> onResponse) override {
    displayNameUpdates.push_back(request.DisplayName);
    if (onResponse) onResponse(displayNameReply);
  }
  std::vector<std::string> avatarUploads;
  void UpdateAvatarUrl(const PlayFab::ClientModels::UpdateAvatarUrlRequest& request,
                       Callback<PlayFab::ClientModels::EmptyResult> onResponse) override {
    avatarUploads.push_back(request.ImageUrl);
    TQV::PlayFabService::PlayFabServiceResponse<PlayFab::ClientModels::EmptyResult> reply;
    reply.Result = PlayFab::ClientModels::EmptyResult{};
    if (onResponse) onResponse(reply);
  }

  TQV::PlayFabService::TreatmentAssignment m_treatmentAssignment{};
  Rx::ReactiveProperty<std::optional<System::DateTime>> m_TokenExpiration{};
  Rx::ReactiveProperty<bool> m_IsLoggedIn{};
  Rx::ReactiveProperty<bool> m_HasSocialConnection{};
};
