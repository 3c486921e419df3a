/*
 * Plain request and result bodies for login, account linking, friends, statistics and profile
 * edits, with no logic of their own. A caller fills a request struct, its Schema pairs the members
 * with JSON keys for sending, and the answer is read back through the Schema of the result struct.
 * Request fields marked OmitWhenEmpty leave their key out while unset; unmarked ones go out even
 * at their default. In every struct the Schema stands after the fields it names, because its
 * initializer is compiled inside the class and sees only members declared earlier.
 */
#pragma once
// The backend client's records of the games-provider login, the account links, the friends list
// and the player's statistics.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/playfab/LoginModels.h"

namespace PlayFab::ClientModels {

using System::Field;
using System::Record;

struct LoginWithGooglePlayGamesServicesRequest {
  // Three states: unset leaves the key out, while true and false are both explicit choices that
  // reach the service.
  std::optional<bool> CreateAccount;
  std::optional<GetPlayerCombinedInfoRequestParams> InfoRequestParameters;
  std::string ServerAuthCode;
  std::string TitleId;
  using R = LoginWithGooglePlayGamesServicesRequest;
  // TitleId is the one key here that goes out whatever its value; an empty ServerAuthCode is left
  // out altogether.
  static constexpr auto Schema = Record<R>(
      Field("CreateAccount", &R::CreateAccount, System::FieldOptions::OmitWhenEmpty),
      Field("InfoRequestParameters", &R::InfoRequestParameters, System::FieldOptions::OmitWhenEmpty),
      Field("ServerAuthCode", &R::ServerAuthCode, System::FieldOptions::OmitWhenEmpty), Field("TitleId", &R::TitleId));
};

struct LinkFacebookAccountRequest {
  std::string AccessToken;
  std::optional<bool> ForceLink;
  using R = LinkFacebookAccountRequest;
  // An empty AccessToken drops its key, unlike ServerAuthCode and IdentityToken in the two link
  // requests below, which are sent even as empty text.
  static constexpr auto Schema =
      Record<R>(Field("AccessToken", &R::AccessToken, System::FieldOptions::OmitWhenEmpty),
                Field("ForceLink", &R::ForceLink, System::FieldOptions::OmitWhenEmpty));
};

struct LinkGooglePlayGamesServicesAccountRequest {
  std::optional<bool> ForceLink;
  std::string ServerAuthCode;
  using R = LinkGooglePlayGamesServicesAccountRequest;
  static constexpr auto Schema = Record<R>(Field("ForceLink", &R::ForceLink, System::FieldOptions::OmitWhenEmpty),
                                           Field("ServerAuthCode", &R::ServerAuthCode));
};

struct LinkAppleRequest {
  std::optional<bool> ForceLink;
  std::string IdentityToken;
  using R = LinkAppleRequest;
  static constexpr auto Schema = Record<R>(Field("ForceLink", &R::ForceLink, System::FieldOptions::OmitWhenEmpty),
                                           Field("IdentityToken", &R::IdentityToken));
};

struct GetFriendsListRequest {
  std::optional<bool> IncludeFacebookFriends;
  std::optional<bool> IncludeSteamFriends;
  std::optional<PlayerProfileViewConstraints> ProfileConstraints;
  using R = GetFriendsListRequest;
  static constexpr auto Schema =
      Record<R>(Field("IncludeFacebookFriends", &R::IncludeFacebookFriends, System::FieldOptions::OmitWhenEmpty),
                Field("IncludeSteamFriends", &R::IncludeSteamFriends, System::FieldOptions::OmitWhenEmpty),
                Field("ProfileConstraints", &R::ProfileConstraints, System::FieldOptions::OmitWhenEmpty));
};

struct FriendInfo {
  std::string FriendPlayFabId;
  // Unset when the answer has no profile, so test it before use. Which of its parts are filled
  // depends on the ProfileConstraints sent with the request.
  std::optional<PlayerProfileModel> Profile;
  std::string TitleDisplayName;
  static constexpr auto Schema =
      Record<FriendInfo>(Field("FriendPlayFabId", &FriendInfo::FriendPlayFabId), Field("Profile", &FriendInfo::Profile),
                         Field("TitleDisplayName", &FriendInfo::TitleDisplayName));
};

struct GetFriendsListResult {
  std::vector<FriendInfo> Friends;
  static constexpr auto Schema = Record<GetFriendsListResult>(Field("Friends", &GetFriendsListResult::Friends));
};

struct GetPlayerStatisticsRequest {
  std::vector<std::string> StatisticNames;
  static constexpr auto Schema = Record<GetPlayerStatisticsRequest>(
      Field("StatisticNames", &GetPlayerStatisticsRequest::StatisticNames, System::FieldOptions::OmitWhenEmpty));
};

struct StatisticValue {
  std::string StatisticName;
  // Signed, so a statistic can be negative. Version beside it is unsigned, while the leaderboard
  // records hold theirs as int32_t, so comparing the two needs a conversion.
  int32_t Value = 0;
  uint32_t Version = 0;
  static constexpr auto Schema =
      Record<StatisticValue>(Field("StatisticName", &StatisticValue::StatisticName), Field("Value", &StatisticValue::Value),
                             Field("Version", &StatisticValue::Version));
};

struct GetPlayerStatisticsResult {
  // A list rather than a map: finding one statistic takes a scan by StatisticName, and a name that
  // is not found is a different case from a value of 0.
  std::vector<StatisticValue> Statistics;
  static constexpr auto Schema =
      Record<GetPlayerStatisticsResult>(Field("Statistics", &GetPlayerStatisticsResult::Statistics));
};

// The account lookup by title display name (the rename screen's name-taken test), the title display
// name change and the avatar address, which holds the avatar id.
struct GetAccountInfoRequest {
  std::string Email;
  std::string PlayFabId;
  std::string TitleDisplayName;
  std::string Username;
  using R = GetAccountInfoRequest;
  // With TitleDisplayName set to "Ann" and the other three empty, TitleDisplayName is the sole key
  // sent. A default-constructed request sends no key at all.
  static constexpr auto Schema = Record<R>(Field("Email", &R::Email, System::FieldOptions::OmitWhenEmpty),
                                           Field("PlayFabId", &R::PlayFabId, System::FieldOptions::OmitWhenEmpty),
                                           Field("TitleDisplayName", &R::TitleDisplayName, System::FieldOptions::OmitWhenEmpty),
                                           Field("Username", &R::Username, System::FieldOptions::OmitWhenEmpty));
};

struct GetAccountInfoResult {
  // Must be tested before it is dereferenced; an unset value means the answer described no
  // account.
  std::optional<UserAccountInfo> AccountInfo;
  static constexpr auto Schema = Record<GetAccountInfoResult>(Field("AccountInfo", &GetAccountInfoResult::AccountInfo));
};

struct UpdateUserTitleDisplayNameRequest {
  // Sent even when empty, so an empty name reaches the service as empty text and not as an absent
  // key.
  std::string DisplayName;
  static constexpr auto Schema =
      Record<UpdateUserTitleDisplayNameRequest>(Field("DisplayName", &UpdateUserTitleDisplayNameRequest::DisplayName));
};

struct UpdateUserTitleDisplayNameResult {
  std::string DisplayName;
  static constexpr auto Schema =
      Record<UpdateUserTitleDisplayNameResult>(Field("DisplayName", &UpdateUserTitleDisplayNameResult::DisplayName));
};

struct UpdateAvatarUrlRequest {
  std::string ImageUrl;
  static constexpr auto Schema = Record<UpdateAvatarUrlRequest>(Field("ImageUrl", &UpdateAvatarUrlRequest::ImageUrl));
};

}  // namespace PlayFab::ClientModels
