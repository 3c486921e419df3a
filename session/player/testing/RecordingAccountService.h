/*
 * Takes the place of the account backend in tests, so that code under test can send requests and
 * get replies without a network. The recording methods mostly share one path: store the request or
 * the part of it tests look at, then call the callback, if there is one, with a reply held in a
 * public field. That happens before the call returns, so a test has to set the reply before it
 * triggers the request. Profile getters read plain fields or give empty values, and the reactive
 * properties are members that a test can change directly.
 */
#pragma once
// Test support: an account whose user-data writes, badge clears and sticker claims are recorded for
// the test to read and answered as the test sets, as are sticker grants; every other operation does
// nothing and answers nothing.
#include <map>
#include <string>
#include <vector>

#include "session/account/IAccountService.h"

// The recorded lists are never cleared here; they grow for as long as the object lives, so a test
// that checks a later step should compare against the earlier size or clear the list itself.
class RecordingAccountService : public IAccountService {
 public:
  // One user-data write as it was sent. The field order matters, because UpdateUserData fills the
  // struct by position.
  struct Write {
    std::map<std::string, std::string> data;
    bool showRetryRequestPrompt = true;
    // Kept so that a test can answer the write later, with success or failure, when answerWrites
    // is off. It may be empty, so check it before calling.
    Callback<PlayFab::ClientModels::UpdateUserDataResult> onResponse;
  };
  std::vector<Write> writes;
  // Turn it off to hold a write in flight: it is still recorded, but its callback waits until the
  // test calls it through the stored entry.
  bool answerWrites = true;  // answer each write with success at once
  // Returned by GetLoginServerTime; the player-data fixture sets it to its fixed start time.
  System::DateTime loginServerTime;
  std::vector<TQV::PlayFabService::Api::Models::ClearBadgesRequest> clearBadgesRequests;
  TQV::PlayFabService::PlayFabServiceResponse<TQV::PlayFabService::Api::Models::ClearBadgesResult> clearBadgesReply;

  void UpdateUserData(const TQV::PlayFabService::UpdateUserDataRequestArgs& requestArgs,
                      Callback<PlayFab::ClientModels::UpdateUserDataResult> onResponse) override {
    // Recorded before the answer, so a callback that looks at the writes already finds this one.
    writes.push_back({requestArgs.PlayFabRequest.Data, requestArgs.ShowRetryRequestPrompt, onResponse});
    // Calls the parameter rather than the stored copy: a callback that sends another write makes
    // the vector grow, which can move its elements while one of them is running.
    if (answerWrites && onResponse) onResponse(TQV::PlayFabService::PlayFabServiceResponse<PlayFab::ClientModels::UpdateUserDataResult>{
        std::nullopt, PlayFab::ClientModels::UpdateUserDataResult{}});
  }

  // Changed by the setters below or by the test directly. The display-name and avatar requests
  // further down record their text without touching these two fields, so a successful reply alone
  // does not change what the getters return.
  std::string profileName;
  std::string profileAvatar;
  std::string displayName() const override { return profileName; }
  void SetDisplayName(const std::string& value) override { profileName = value; }
  std::string avatarID() const override { return profileAvatar; }
  void SetAvatarID(const std::string& value) override { profileAvatar = value; }
  std::string countryName() const override { return {}; }
  // The value is dropped, so countryName stays empty whatever was set.
  void SetCountryName(const std::string&) override {}
  System::DateTime playerFirstLoginTime() const override { return {}; }
  System::DateTime playerCreatedTime() const override { return {}; }
  // Here the braces mean no last login at all, whereas the two getters above return a
  // default-constructed time.
  std::optional<System::DateTime> playerLastLoginTime() const override { return {}; }
  // No profile is ever available, so code that reads it has to cope with null.
  const PlayFab::ClientModels::PlayerProfileModel* GetCurrentPlayerProfile() const override { return nullptr; }
  std::string UserId() const override { return {}; }
  std::string SavedUserId() const override { return {}; }
  std::string PlayFabTitleId() const override { return {}; }
  std::string PlayerCountryCode() const override { return {}; }
  float LoginTimeStamp() const override { return {}; }
  System::DateTime GetLoginServerTime() const override { return loginServerTime; }
  std::string SessionTicket() const override { return {}; }
  // Returned by reference, hence a member and not a temporary; a test can edit it in place.
  const TQV::PlayFabService::TreatmentAssignment& treatmentAssignment() const override { return m_treatmentAssignment; }
  bool DuplicateLoginDetected() const override { return {}; }
  void SetDuplicateLoginDetected(bool) override {}
  bool PendingAccountDeletion() const override { return {}; }
  std::string PlayFabMasterAccountId() const override { return {}; }
  std::string AccountSettingsDisplay() const override { return {}; }
  // These three hand out references to the members, so a value the test sets on a member is seen
  // by whoever holds the property.
  Rx::ReactiveProperty<std::optional<System::DateTime>>& TokenExpiration() override { return m_TokenExpiration; }
  Rx::ReactiveProperty<bool>& IsLoggedIn() override { return m_IsLoggedIn; }
  Rx::ReactiveProperty<bool>& HasSocialConnection() override { return m_HasSocialConnection; }
  bool AllowRequestQueue() const override { return {}; }
  // Ignored: AllowRequestQueue goes on answering false even after it is set to true. The
  // duplicate-login flag behaves the same way.
  void SetAllowRequestQueue(bool) override {}
  // Answers with redeemReply; the requests are kept.
  void RedeemStorePurchase(const TQV::PlayFabService::Api::Models::RedeemStorePurchaseRequest& request,
                           Callback<TQV::PlayFabService::Api::Models::RedeemStorePurchaseResult> onResponse) override {
    redeemRequests.push_back(request);
    // The same reply goes to each request until the test replaces it, so a run of different
    // answers means changing redeemReply between calls.
    if (onResponse) onResponse(redeemReply);
  }
  std::vector<TQV::PlayFabService::Api::Models::RedeemStorePurchaseRequest> redeemRequests;
  // Starts out as a success, with no error and a result whose first field is true, so a test needs
  // to set it only for failures or for particular contents.
  TQV::PlayFabService::PlayFabServiceResponse<TQV::PlayFabService::Api::Models::RedeemStorePurchaseResult> redeemReply{
      std::nullopt, TQV::PlayFabService::Api::Models::RedeemStorePurchaseResult{true, {}}};
  // Answers with claimCollectiblesReply.
  std::vector<TQV::PlayFabService::Api::Models::ClaimCollectiblesCompleteRewardRequest> claimCollectiblesRequests;
  TQV::PlayFabService::PlayFabServiceResponse<TQV::PlayFabService::Api::Models::ClaimCollectibleCompleteResult> claimCollectiblesReply;
  void ClaimCollectiblesCompleteReward(const TQV::PlayFabService::Api::Models::ClaimCollectiblesCompleteRewardRequest& request,
                                       Callback<TQV::PlayFabService::Api::Models::ClaimCollectibleCompleteResult> onResponse) override {
    // The full request is kept, so a test can check its fields as well as the number of claims.
    claimCollectiblesRequests.push_back(request);
    if (onResponse) onResponse(claimCollectiblesReply);
  }
  // Records the reward grants and answers each with grantRewardReply.
  std::vector<std::string> rewardGrants;
  TQV::PlayFabService::PlayFabServiceResponse<TQV::PlayFabService::Api::Models::GrantRewardResult> grantRewardReply;
  void GrantReward(const TQV::PlayFabService::Api::Models::GrantRewardRequest& request,
                   Callback<TQV::PlayFabService::Api::Models::GrantRewardResult> onResponse) override {
    // Just the reward id is kept, in call order; a repeated grant of the same reward shows up as a
    // second entry.
    rewardGrants.push_back(request.RewardId);
    if (onResponse) onResponse(grantRewardReply);
  }
  // Answers with clearBadgesReply.
  void ClearBadges(const TQV::PlayFabService::Api::Models::ClearBadgesRequest& request,
                   Callback<TQV::PlayFabService::Api::Models::ClearBadgesResult> onResponse) override {
    // The requests and the reply are declared near the top of the class, beside the write
    // settings.
    clearBadgesRequests.push_back(request);
    if (onResponse) onResponse(clearBadgesReply);
  }
  // Answers with grantCollectibleReply.
  TQV::PlayFabService::PlayFabServiceResponse<TQV::PlayFabService::Api::Models::GrantCollectibleRewardResult> grantCollectibleReply;
  // Unlike the other grants, this request is not stored: a test sees the effect of the reply but
  // can't tell from here what was asked for.
  void GrantCollectibleReward(const TQV::PlayFabService::Api::Models::GrantCollectibleRewardRequest&,
                              Callback<TQV::PlayFabService::Api::Models::GrantCollectibleRewardResult> onResponse) override {
    if (onResponse) onResponse(grantCollectibleReply);
  }
  // The profile calls are recorded and answered with these replies.
  std::vector<PlayFab::ClientModels::GetAccountInfoRequest> accountInfoRequests;
  TQV::PlayFabService::PlayFabServiceResponse<PlayFab::ClientModels::GetAccountInfoResult> accountInfoReply;
  void GetAccountInfo(const PlayFab::ClientModels::GetAccountInfoRequest& request,
                      Callback<PlayFab::ClientModels::GetAccountInfoResult> onResponse) override {
    // Stored first, then answered, so the callback may already count this request.
    accountInfoRequests.push_back(request);
    if (onResponse) onResponse(accountInfoReply);
  }
  std::vector<std::string> displayNameUpdates;
  TQV::PlayFabService::PlayFabServiceResponse<PlayFab::ClientModels::UpdateUserTitleDisplayNameResult> displayNameReply;
  void UpdateUserTitleDisplayName(const PlayFab::ClientModels::UpdateUserTitleDisplayNameRequest& request,
                                  Callback<PlayFab::ClientModels::UpdateUserTitleDisplayNameResult> onResponse) override {
    // Records the name as sent. Whether the change succeeds is up to displayNameReply, and the
    // caller has to apply it.
    displayNameUpdates.push_back(request.DisplayName);
    if (onResponse) onResponse(displayNameReply);
  }
  std::vector<std::string> avatarUploads;
  void UpdateAvatarUrl(const PlayFab::ClientModels::UpdateAvatarUrlRequest& request,
                       Callback<PlayFab::ClientModels::EmptyResult> onResponse) override {
    avatarUploads.push_back(request.ImageUrl);
    // The reply is built on the spot with an empty result, and no field exists to change it, so an
    // avatar upload can't be made to fail through this class.
    TQV::PlayFabService::PlayFabServiceResponse<PlayFab::ClientModels::EmptyResult> reply;
    reply.Result = PlayFab::ClientModels::EmptyResult{};
    if (onResponse) onResponse(reply);
  }

  TQV::PlayFabService::TreatmentAssignment m_treatmentAssignment{};

 protected:
  // Overridden with an empty body, so a call that ends up here passes silently and the test goes
  // on. No callback reaches this method, so code that waits for an answer to such an operation
  // stays waiting.
  void Unoffered(const char*) override {}

 public:
  // Public so that a test can set up the login state or change it midway, for example to check how
  // code reacts when IsLoggedIn turns false.
  Rx::ReactiveProperty<std::optional<System::DateTime>> m_TokenExpiration{};
  Rx::ReactiveProperty<bool> m_IsLoggedIn{};
  Rx::ReactiveProperty<bool> m_HasSocialConnection{};
};
