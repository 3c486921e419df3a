/*
 * Defines what a login sends, what it returns, and the profile and account records that other
 * model files reuse. A login request may carry GetPlayerCombinedInfoRequestParams, whose flags
 * choose the data to fetch in the same round trip; that data comes back in
 * LoginResult::InfoResultPayload. LoginResult also holds the two credentials, the session ticket
 * and the entity token. Records are declared before the ones that hold them, because std::optional
 * needs a complete type; keep that order when adding a nested record.
 */
#pragma once
// The backend client's login records: the entity and its token, the player's profile and account
// info, the combined player payload a login asks for and returns, and the login result.
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/playfab/PlayerRecords.h"

namespace PlayFab::ClientModels {

using System::Field;
using System::Record;

// The id has meaning only together with Type, so pass the pair on as a whole;
// ExecuteFunctionRequest takes one as its Entity.
struct EntityKey {
  std::string Id;
  std::string Type;
  static constexpr auto Schema = Record<EntityKey>(Field("Id", &EntityKey::Id), Field("Type", &EntityKey::Type));
};

struct EntityTokenResponse {
  std::optional<EntityKey> Entity;
  std::string EntityToken;
  // Optional, so code that renews the token ahead of time needs a plan for an answer without an
  // expiry.
  std::optional<System::DateTime> TokenExpiration;
  static constexpr auto Schema = Record<EntityTokenResponse>(Field("Entity", &EntityTokenResponse::Entity),
                                                             Field("EntityToken", &EntityTokenResponse::EntityToken),
                                                             Field("TokenExpiration", &EntityTokenResponse::TokenExpiration));
};

// Profile tags arrive as objects with one text each, unlike CatalogItem::Tags, which is a list of
// bare strings.
struct TagModel {
  std::string TagValue;
  static constexpr auto Schema = Record<TagModel>(Field("TagValue", &TagModel::TagValue));
};

struct LocationModel {
  std::string City;
  std::string CountryCode;
  static constexpr auto Schema =
      Record<LocationModel>(Field("City", &LocationModel::City), Field("CountryCode", &LocationModel::CountryCode));
};

// An empty text or unset time here has two possible meanings: the player has no such value, or the
// matching Show flag was false in the request. PlayerId and TitleId have no flag of their own.
struct PlayerProfileModel {
  std::string AvatarUrl;
  std::optional<System::DateTime> Created;
  std::string DisplayName;
  std::optional<System::DateTime> LastLogin;
  // Can be empty, so check before taking the first entry.
  std::vector<LocationModel> Locations;
  std::string Origination;
  std::string PlayerId;
  std::vector<TagModel> Tags;
  std::string TitleId;
  static constexpr auto Schema = Record<PlayerProfileModel>(
      Field("AvatarUrl", &PlayerProfileModel::AvatarUrl), Field("Created", &PlayerProfileModel::Created),
      Field("DisplayName", &PlayerProfileModel::DisplayName), Field("LastLogin", &PlayerProfileModel::LastLogin),
      Field("Locations", &PlayerProfileModel::Locations), Field("Origination", &PlayerProfileModel::Origination),
      Field("PlayerId", &PlayerProfileModel::PlayerId), Field("Tags", &PlayerProfileModel::Tags),
      Field("TitleId", &PlayerProfileModel::TitleId));
};

// Which parts of the player profiles an answer carries; every flag goes out.
struct PlayerProfileViewConstraints {
  // All flags start false, so a default-constructed object asks for none of these parts; set the
  // ones needed. This differs from leaving the optional ProfileConstraints unset in a request,
  // which drops the whole key instead of sending seventeen false values.
  bool ShowAvatarUrl = false;
  // Has no counterpart in PlayerProfileModel, and the same goes for ShowLinkedAccounts,
  // ShowMemberships and ShowStatistics among others. Unknown keys are ignored on reading, so
  // turning such a flag on shows no effect until the model gains a field and a Schema entry for
  // it.
  bool ShowBannedUntil = false;
  bool ShowCampaignAttributions = false;
  bool ShowContactEmailAddresses = false;
  bool ShowCreated = false;
  bool ShowDisplayName = false;
  bool ShowExperimentVariants = false;
  bool ShowLastLogin = false;
  bool ShowLinkedAccounts = false;
  bool ShowLocations = false;
  bool ShowMemberships = false;
  bool ShowOrigination = false;
  bool ShowPushNotificationRegistrations = false;
  bool ShowStatistics = false;
  bool ShowTags = false;
  bool ShowTotalValueToDateInUsd = false;
  bool ShowValuesToDate = false;
  using C = PlayerProfileViewConstraints;
  static constexpr auto Schema = Record<C>(
      Field("ShowAvatarUrl", &C::ShowAvatarUrl),
      Field("ShowBannedUntil", &C::ShowBannedUntil),
      Field("ShowCampaignAttributions", &C::ShowCampaignAttributions),
      Field("ShowContactEmailAddresses", &C::ShowContactEmailAddresses),
      Field("ShowCreated", &C::ShowCreated),
      Field("ShowDisplayName", &C::ShowDisplayName),
      Field("ShowExperimentVariants", &C::ShowExperimentVariants),
      Field("ShowLastLogin", &C::ShowLastLogin),
      Field("ShowLinkedAccounts", &C::ShowLinkedAccounts),
      Field("ShowLocations", &C::ShowLocations),
      Field("ShowMemberships", &C::ShowMemberships),
      Field("ShowOrigination", &C::ShowOrigination),
      Field("ShowPushNotificationRegistrations", &C::ShowPushNotificationRegistrations),
      Field("ShowStatistics", &C::ShowStatistics),
      Field("ShowTags", &C::ShowTags),
      Field("ShowTotalValueToDateInUsd", &C::ShowTotalValueToDateInUsd),
      Field("ShowValuesToDate", &C::ShowValuesToDate));
};

struct UserFacebookInfo {
  std::string FacebookId;
  std::string FullName;
  static constexpr auto Schema = Record<UserFacebookInfo>(Field("FacebookId", &UserFacebookInfo::FacebookId),
                                                          Field("FullName", &UserFacebookInfo::FullName));
};

struct UserTitleInfo {
  std::string AvatarUrl;
  // Not optional, unlike PlayerProfileModel::Created, so a value that was not filled in is a
  // default DateTime and cannot be told apart by a has_value test.
  System::DateTime Created;
  std::string DisplayName;
  std::optional<System::DateTime> FirstLogin;
  std::optional<System::DateTime> LastLogin;
  static constexpr auto Schema = Record<UserTitleInfo>(
      Field("AvatarUrl", &UserTitleInfo::AvatarUrl), Field("Created", &UserTitleInfo::Created),
      Field("DisplayName", &UserTitleInfo::DisplayName), Field("FirstLogin", &UserTitleInfo::FirstLogin),
      Field("LastLogin", &UserTitleInfo::LastLogin));
};

struct UserAccountInfo {
  System::DateTime Created;
  // Being set is the sign that the account has Facebook details; FacebookId must not be read
  // without that test.
  std::optional<UserFacebookInfo> FacebookInfo;
  std::string PlayFabId;
  // Holds the display name and avatar, so reading either from an account takes a test of this
  // optional first.
  std::optional<UserTitleInfo> TitleInfo;
  static constexpr auto Schema = Record<UserAccountInfo>(
      Field("Created", &UserAccountInfo::Created), Field("FacebookInfo", &UserAccountInfo::FacebookInfo),
      Field("PlayFabId", &UserAccountInfo::PlayFabId), Field("TitleInfo", &UserAccountInfo::TitleInfo));
};

// The Get flags and the key lists work in pairs: GetTitleData with TitleDataKeys, GetUserData with
// UserDataKeys, GetUserReadOnlyData with UserReadOnlyDataKeys, GetPlayerProfile with
// ProfileConstraints. The flag asks for the data and its partner narrows it, so filling
// TitleDataKeys while GetTitleData is false fetches nothing.
struct GetPlayerCombinedInfoRequestParams {
  // The payload record below has no field for character inventories, the character list or player
  // statistics, so setting those three flags brings back data that is dropped on reading.
  bool GetCharacterInventories = false;
  bool GetCharacterList = false;
  bool GetPlayerProfile = false;
  bool GetPlayerStatistics = false;
  bool GetTitleData = false;
  bool GetUserAccountInfo = false;
  bool GetUserData = false;
  bool GetUserInventory = false;
  bool GetUserReadOnlyData = false;
  bool GetUserVirtualCurrency = false;
  // An empty list leaves its key out, which asks for the data unnarrowed and not for nothing.
  std::vector<std::string> TitleDataKeys;
  std::vector<std::string> UserDataKeys;
  std::vector<std::string> UserReadOnlyDataKeys;
  std::optional<PlayerProfileViewConstraints> ProfileConstraints;
  using P = GetPlayerCombinedInfoRequestParams;
  static constexpr auto Schema = Record<P>(
      Field("GetCharacterInventories", &P::GetCharacterInventories), Field("GetCharacterList", &P::GetCharacterList),
      Field("GetPlayerProfile", &P::GetPlayerProfile), Field("GetPlayerStatistics", &P::GetPlayerStatistics),
      Field("GetTitleData", &P::GetTitleData), Field("GetUserAccountInfo", &P::GetUserAccountInfo),
      Field("GetUserData", &P::GetUserData), Field("GetUserInventory", &P::GetUserInventory),
      Field("GetUserReadOnlyData", &P::GetUserReadOnlyData), Field("GetUserVirtualCurrency", &P::GetUserVirtualCurrency),
      Field("TitleDataKeys", &P::TitleDataKeys, System::FieldOptions::OmitWhenEmpty),
      Field("UserDataKeys", &P::UserDataKeys, System::FieldOptions::OmitWhenEmpty),
      Field("UserReadOnlyDataKeys", &P::UserReadOnlyDataKeys, System::FieldOptions::OmitWhenEmpty),
      Field("ProfileConstraints", &P::ProfileConstraints, System::FieldOptions::OmitWhenEmpty));
};

// Parts that were not requested stay at their defaults, so an empty UserInventory does not prove
// that the player owns nothing; compare with the flags that were sent.
struct GetPlayerCombinedInfoResultPayload {
  std::optional<UserAccountInfo> AccountInfo;
  std::optional<PlayerProfileModel> PlayerProfile;
  std::map<std::string, std::string> TitleData;
  std::map<std::string, UserDataRecord> UserData;
  // Counts versions of UserData alone; UserReadOnlyDataVersion is a separate counter and the two
  // must not be mixed. It has the type of GetUserDataRequest::IfChangedFromDataVersion, so it can
  // be passed there to ask for later changes.
  uint32_t UserDataVersion = 0;
  std::vector<ItemInstance> UserInventory;
  std::map<std::string, UserDataRecord> UserReadOnlyData;
  uint32_t UserReadOnlyDataVersion = 0;
  // Same type as GetUserInventoryResult::VirtualCurrency under a longer name, so one routine can
  // apply the balances from a login and from an inventory refresh.
  std::map<std::string, int32_t> UserVirtualCurrency;
  std::map<std::string, VirtualCurrencyRechargeTime> UserVirtualCurrencyRechargeTimes;
  using P = GetPlayerCombinedInfoResultPayload;
  static constexpr auto Schema = Record<P>(
      Field("AccountInfo", &P::AccountInfo), Field("PlayerProfile", &P::PlayerProfile),
      Field("TitleData", &P::TitleData), Field("UserData", &P::UserData), Field("UserDataVersion", &P::UserDataVersion),
      Field("UserInventory", &P::UserInventory), Field("UserReadOnlyData", &P::UserReadOnlyData),
      Field("UserReadOnlyDataVersion", &P::UserReadOnlyDataVersion),
      Field("UserVirtualCurrency", &P::UserVirtualCurrency),
      Field("UserVirtualCurrencyRechargeTimes", &P::UserVirtualCurrencyRechargeTimes));
};

struct Variable {
  std::string Name;
  // Text whatever the variable stands for; a number or a flag has to be parsed by the reader.
  std::string Value;
  static constexpr auto Schema = Record<Variable>(Field("Name", &Variable::Name), Field("Value", &Variable::Value));
};

struct TreatmentAssignment {
  std::vector<Variable> Variables;
  std::vector<std::string> Variants;
  static constexpr auto Schema = Record<TreatmentAssignment>(Field("Variables", &TreatmentAssignment::Variables),
                                                             Field("Variants", &TreatmentAssignment::Variants));
};

struct LoginResult {
  // The outer member is the whole record and the token text sits one level down, so it is read as
  // EntityToken->EntityToken after a test that the optional is set.
  std::optional<EntityTokenResponse> EntityToken;
  // Set when the login asked for combined data through InfoRequestParameters; test it before use,
  // as a login without them has nothing to put here.
  std::optional<GetPlayerCombinedInfoResultPayload> InfoResultPayload;
  std::optional<System::DateTime> LastLoginTime;
  bool NewlyCreated = false;
  std::string PlayFabId;
  std::string SessionTicket;
  // The lower-case initial keeps the member's name apart from its type: naming both
  // TreatmentAssignment would change what that name means inside the struct, which C++ does not
  // allow. The JSON key in the Schema keeps the capital.
  std::optional<TreatmentAssignment> treatmentAssignment;
  static constexpr auto Schema = Record<LoginResult>(
      Field("EntityToken", &LoginResult::EntityToken), Field("InfoResultPayload", &LoginResult::InfoResultPayload),
      Field("LastLoginTime", &LoginResult::LastLoginTime), Field("NewlyCreated", &LoginResult::NewlyCreated),
      Field("PlayFabId", &LoginResult::PlayFabId), Field("SessionTicket", &LoginResult::SessionTicket),
      Field("TreatmentAssignment", &LoginResult::treatmentAssignment));
};

struct LoginWithAndroidDeviceIDRequest {
  std::string AndroidDevice;
  // Left out when empty, like the other device fields; TitleId alone is sent regardless of its
  // value.
  std::string AndroidDeviceId;
  std::optional<bool> CreateAccount;
  std::optional<GetPlayerCombinedInfoRequestParams> InfoRequestParameters;
  std::string OS;
  std::string TitleId;
  using R = LoginWithAndroidDeviceIDRequest;
  static constexpr auto Schema = Record<R>(
      Field("AndroidDevice", &R::AndroidDevice, System::FieldOptions::OmitWhenEmpty),
      Field("AndroidDeviceId", &R::AndroidDeviceId, System::FieldOptions::OmitWhenEmpty), Field("CreateAccount", &R::CreateAccount, System::FieldOptions::OmitWhenEmpty),
      Field("InfoRequestParameters", &R::InfoRequestParameters, System::FieldOptions::OmitWhenEmpty),
      Field("OS", &R::OS, System::FieldOptions::OmitWhenEmpty), Field("TitleId", &R::TitleId));
};

// For calls whose answer has nothing to read. With no fields declared and unknown keys ignored,
// whatever members the answer object has are passed over.
struct EmptyResult {
  static constexpr auto Schema = Record<EmptyResult>();
};

}  // namespace PlayFab::ClientModels
