/*
 * Describes the account interface as two macro lists that yield no code until an includer passes
 * in a macro X, which is then applied to each entry. State entries carry six arguments, among them
 * a return type and a const marker left empty for setters and ReactiveProperty getters. Operation
 * entries carry four and no return type, so a result has to arrive through a callback. Parameter
 * and argument lists travel in parentheses, so that their commas do not split the macro call.
 * Project types are spelled from the global namespace, which lets a list expand inside any
 * namespace.
 */
#pragma once
// Every account operation, written once. The interface's virtual functions (with the default that
// answers an operation the account does not offer), the online account's declarations and the
// facade's forwarding are all made from these two lists, so a new operation is one line here plus
// the bodies of the accounts that answer it.
//
// DW_ACCOUNT_OPERATIONS(X): X(Facade, Name, Params, Args), where Facade is Forwarded (the facade
// hands the call on unchanged) or Own (the facade writes its own member), Params the parameter
// list and Args the same names as a call's arguments.
// DW_ACCOUNT_STATE(X): X(Facade, Return, Name, Params, Args, Const), the profile and session reads
// and writes every account keeps in its own fields.
#include <cstdint>
#include <functional>
#include <optional>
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

// The A/B treatment variables of a login.
struct TreatmentAssignment {
  // The state list hands this out by const reference through treatmentAssignment(), so the account
  // has to keep the object itself and cannot build one for the call. A caller that needs the
  // variables beyond the account's lifetime, or unaffected by later changes to them, should take a
  // copy.
  std::vector<PlayFab::ClientModels::Variable> Variables;
};

}  // namespace TQV::PlayFabService

// The short names the lists below are written in; they hold in every namespace the accounts live in.
namespace AccountOps {
namespace Client = ::PlayFab::ClientModels;
namespace Api = ::TQV::PlayFabService::Api::Models;
namespace Service = ::TQV::PlayFabService;
// These are aliases and not new types, so an account may spell a parameter either way and still
// override the interface function. FlagCallback serves the operations whose answer is a bare bool,
// such as ClaimDailyRewards. The two hand-written response callbacks differ in order:
// LeaderboardCallback takes the response first and the string second, while CatalogCallback takes
// the string first, so a handler written for one does not fit the other. Action carries no data at
// all; the popup operations take it as the step to run afterwards.
template <typename T>
using Callback = Service::ResponseCallback<T>;
using FlagCallback = Callback<bool>;
using Action = std::function<void()>;
using LeaderboardResponse = Service::PlayFabServiceResponse<Client::GetLeaderboardResult>;
using LeaderboardCallback = std::function<void(const LeaderboardResponse&, const std::string&)>;
using CatalogCallback =
    std::function<void(const std::string&, const Service::PlayFabServiceResponse<Client::GetCatalogItemsResult>&)>;
// Unlike Callback, this passes the bare result and a string with no PlayFabServiceResponse around
// it, so a handler cannot look for a response's fields here. GetPlayerAround,
// GetFriendsPlayerAround, GetCountryLeaderboard and GetFriendLeaderboard use it, and the first two
// take it as their first parameter, whereas most operations put the callback last. Both arguments
// arrive by const reference, so a handler that needs them after it returns must copy them.
template <typename T>
using ResultCallback = std::function<void(const T&, const std::string&)>;
}  // namespace AccountOps

// clang-format off
#define DW_ACCOUNT_STATE(X)                                                                                              \
  X(Forwarded, std::string, displayName, (), (), const)                                                                  \
  X(Forwarded, void, SetDisplayName, (const std::string& value), (value), )                                              \
  X(Forwarded, std::string, avatarID, (), (), const)                                                                     \
  X(Forwarded, void, SetAvatarID, (const std::string& value), (value), )                                                 \
  X(Forwarded, std::string, countryName, (), (), const)                                                                  \
  X(Forwarded, void, SetCountryName, (const std::string& value), (value), )                                              \
  X(Forwarded, ::System::DateTime, playerFirstLoginTime, (), (), const)                                                  \
  X(Forwarded, ::System::DateTime, playerCreatedTime, (), (), const)                                                     \
  X(Forwarded, std::optional<::System::DateTime>, playerLastLoginTime, (), (), const)                                    \
  X(Own, const ::AccountOps::Client::PlayerProfileModel*, GetCurrentPlayerProfile, (), (), const)                        \
  X(Forwarded, std::string, UserId, (), (), const)                                                                       \
  X(Own, std::string, SavedUserId, (), (), const)                                                                        \
  X(Own, std::string, PlayFabTitleId, (), (), const)                                                                     \
  X(Forwarded, std::string, PlayerCountryCode, (), (), const)                                                            \
  X(Own, float, LoginTimeStamp, (), (), const)                                                                           \
  X(Forwarded, ::System::DateTime, GetLoginServerTime, (), (), const)                                                    \
  X(Forwarded, std::string, SessionTicket, (), (), const)                                                                \
  X(Forwarded, const ::TQV::PlayFabService::TreatmentAssignment&, treatmentAssignment, (), (), const)                    \
  X(Forwarded, bool, DuplicateLoginDetected, (), (), const)                                                              \
  X(Forwarded, void, SetDuplicateLoginDetected, (bool value), (value), )                                                 \
  X(Forwarded, bool, PendingAccountDeletion, (), (), const)                                                              \
  X(Forwarded, std::string, PlayFabMasterAccountId, (), (), const)                                                       \
  X(Own, std::string, AccountSettingsDisplay, (), (), const)                                                             \
  X(Forwarded, ::Rx::ReactiveProperty<std::optional<::System::DateTime>>&, TokenExpiration, (), (), )                    \
  X(Forwarded, ::Rx::ReactiveProperty<bool>&, IsLoggedIn, (), (), )                                                      \
  X(Forwarded, ::Rx::ReactiveProperty<bool>&, HasSocialConnection, (), (), )                                             \
  X(Forwarded, bool, AllowRequestQueue, (), (), const)                                                                   \
  X(Forwarded, void, SetAllowRequestQueue, (bool value), (value), )

// Inside a class, DW_ACCOUNT_OPERATIONS(DW_ACCOUNT_OPERATION_OVERRIDE) turns the Save entry into
// void Save () override; and treats the others alike. Args must follow the order of Params:
// LogCindralEvent takes three strings, so swapping two of them would still compile and pass on the
// wrong values. Login appears twice and is told apart only by its parameters, so a macro that
// builds an identifier from Name alone would define it twice. Every line but the last needs its
// closing backslash, and a // comment among the entries would swallow the rest of the list.
#define DW_ACCOUNT_OPERATIONS(X)                                                                                         \
  X(Forwarded, Save, (), ())                                                                                             \
  X(Forwarded, SetDefaultRequestParameter, (const std::string& key, const ::System::Json& value), (key, value))          \
  X(Forwarded, RefreshLogin, (::AccountOps::Callback<::AccountOps::Client::LoginResult> onResponse), (onResponse))       \
  X(Forwarded, Login, (const std::vector<std::string>& titleKeys,                                                        \
                       ::AccountOps::Callback<::AccountOps::Client::LoginResult> onResponse), (titleKeys, onResponse))   \
  X(Forwarded, Login, (std::function<void(const ::AccountOps::Client::LoginResult&)> onResponse), (onResponse))          \
  X(Forwarded, CheckDuplicateLogin, (bool initialLogin, std::optional<::System::DateTime> expiration,                    \
                                     ::AccountOps::FlagCallback onResponse), (initialLogin, expiration, onResponse))     \
  X(Forwarded, LinkFacebook, (const std::string& accessToken, ::AccountOps::FlagCallback onResponse),                    \
    (accessToken, onResponse))                                                                                           \
  X(Forwarded, LinkGooglePlayService, (const std::string& serverAuthCode, ::AccountOps::FlagCallback onResponse),        \
    (serverAuthCode, onResponse))                                                                                        \
  X(Forwarded, LinkAppleAccount, (const std::string& idToken, ::AccountOps::FlagCallback onResponse),                    \
    (idToken, onResponse))                                                                                               \
  X(Forwarded, ForceLinkGooglePlayService, (const std::string& serverAuthCode, bool status,                              \
                                            ::AccountOps::FlagCallback onResponse), (serverAuthCode, status, onResponse)) \
  X(Forwarded, ResetSession, (), ())                                                                                     \
  X(Forwarded, GetUserData, (const std::vector<std::string>& Keys,                                                       \
                             ::AccountOps::Callback<::AccountOps::Client::GetUserDataResult> onResponse),                \
    (Keys, onResponse))                                                                                                  \
  X(Forwarded, CheckIOSDeviceChange, (std::function<void(bool)> response), (response))                                   \
  X(Own, UpdateUserData, (const ::AccountOps::Service::UpdateUserDataRequestArgs& requestArgs,                           \
                          ::AccountOps::Callback<::AccountOps::Client::UpdateUserDataResult> onResponse),                \
    (requestArgs, onResponse))                                                                                           \
  X(Forwarded, LevelComplete, (const ::AccountOps::Api::LevelCompleteRequest& request,                                   \
                               ::AccountOps::Callback<::AccountOps::Api::LevelCompleteResult> onResponse),               \
    (request, onResponse))                                                                                               \
  X(Forwarded, LevelStart, (const ::AccountOps::Api::LevelStartRequest& request,                                         \
                            ::AccountOps::Callback<::AccountOps::Api::LevelStartResult> onResponse),                     \
    (request, onResponse))                                                                                               \
  X(Forwarded, GetTitleData, (const ::AccountOps::Service::GetTitleDataRequestArgs& request,                             \
                              ::AccountOps::Callback<::AccountOps::Client::GetTitleDataResult> onResponse),              \
    (request, onResponse))                                                                                               \
  X(Forwarded, PostLogin, (const ::AccountOps::Api::PostLoginRequest& request,                                           \
                           ::AccountOps::Callback<::AccountOps::Api::PostLoginResult> onResponse),                       \
    (request, onResponse))                                                                                               \
  X(Forwarded, GetCatalogItems, (const ::AccountOps::Service::GetCatalogItemsRequestArgs& requestArgs,                   \
                                 ::AccountOps::CatalogCallback onResponse), (requestArgs, onResponse))                   \
  X(Own, PurchaseItem, (const ::AccountOps::Service::PurchaseItemRequestArgs& requestArgs,                               \
                        ::AccountOps::Callback<::AccountOps::Client::PurchaseItemResult> onResponse),                    \
    (requestArgs, onResponse))                                                                                           \
  X(Forwarded, RedeemStorePurchase, (const ::AccountOps::Api::RedeemStorePurchaseRequest& request,                       \
                                     ::AccountOps::Callback<::AccountOps::Api::RedeemStorePurchaseResult> onResponse),   \
    (request, onResponse))                                                                                               \
  X(Forwarded, ConsumeItem, (const ::AccountOps::Service::ConsumeItemRequestArgs& requestArgs,                           \
                             ::AccountOps::Callback<::AccountOps::Client::ConsumeItemResult> onResponse),                \
    (requestArgs, onResponse))                                                                                           \
  X(Forwarded, ClaimEventRewards, (const ::AccountOps::Api::ClaimEventRewardRequest& request,                            \
                                   ::AccountOps::Callback<::AccountOps::Api::ClaimEventRewardResult> onResponse),        \
    (request, onResponse))                                                                                               \
  X(Forwarded, ClaimWelcomeBackRewards, (const ::AccountOps::Api::ClaimWelcomeBackRewardsRequest& request,               \
                                         ::AccountOps::FlagCallback onResponse), (request, onResponse))                  \
  X(Forwarded, ClaimSurveyRewards, (const ::AccountOps::Api::ClaimSurveyRewardRequest& request,                          \
                                    ::AccountOps::FlagCallback onResponse), (request, onResponse))                       \
  X(Forwarded, ClaimMiniGameRewards, (const ::AccountOps::Api::ClaimMiniGameRewardRequest& request,                      \
                                      ::AccountOps::FlagCallback onResponse), (request, onResponse))                     \
  X(Forwarded, GetPlayerSegment, (const ::AccountOps::Api::GetPlayerSegmentRequest& request,                             \
                                  ::AccountOps::Callback<::AccountOps::Api::GetPlayerSegmentResult> onResponse),         \
    (request, onResponse))                                                                                               \
  X(Forwarded, ClaimDailyRewards, (const ::AccountOps::Api::ClaimDailyRewardsRequest& request,                           \
                                   ::AccountOps::FlagCallback onResponse), (request, onResponse))                        \
  X(Forwarded, ClaimCollectiblesCompleteReward,                                                                          \
    (const ::AccountOps::Api::ClaimCollectiblesCompleteRewardRequest& request,                                           \
     ::AccountOps::Callback<::AccountOps::Api::ClaimCollectibleCompleteResult> onResponse), (request, onResponse))       \
  X(Forwarded, ClaimSupportItems, (const ::AccountOps::Api::ClaimSupportItemsRequest& request,                           \
                                   ::AccountOps::Callback<::AccountOps::Api::ClaimSupportItemsResult> onResponse),       \
    (request, onResponse))                                                                                               \
  X(Own, RefillLives, (int32_t cost, const std::string& currencyCode,                                                    \
                       ::AccountOps::Callback<::AccountOps::Api::RefillLivesResult> onResponse),                         \
    (cost, currencyCode, onResponse))                                                                                    \
  X(Forwarded, AddLives, (int32_t amount, ::AccountOps::Callback<::AccountOps::Api::AddLivesResult> onResponse),         \
    (amount, onResponse))                                                                                                \
  X(Own, PurchaseExtraMoves, (int32_t purchaseCount, int32_t cost, const std::string& currencyCode,                      \
                              ::AccountOps::Callback<::AccountOps::Api::PurchaseExtraMovesResult> onResponse),           \
    (purchaseCount, cost, currencyCode, onResponse))                                                                     \
  X(Own, GetUserInventory, (::AccountOps::Callback<::AccountOps::Client::GetUserInventoryResult> onResponse),            \
    (onResponse))                                                                                                        \
  X(Forwarded, GetUserReadOnlyData, (const std::vector<std::string>& keys,                                               \
                                     ::AccountOps::Callback<::AccountOps::Client::GetUserDataResult> onResponse),        \
    (keys, onResponse))                                                                                                  \
  X(Forwarded, SaveHabitatProgress, (const ::AccountOps::Api::SaveHabitatProgressRequest& request,                       \
                                     ::AccountOps::FlagCallback onResponse), (request, onResponse))                      \
  X(Forwarded, GetWatchAdReward, (const ::AccountOps::Api::WatchAdRewardRequest& request,                                \
                                  ::AccountOps::FlagCallback onResponse), (request, onResponse))                         \
  X(Forwarded, GrantReward, (const ::AccountOps::Api::GrantRewardRequest& request,                                       \
                             ::AccountOps::Callback<::AccountOps::Api::GrantRewardResult> onResponse),                   \
    (request, onResponse))                                                                                               \
  X(Own, SpendCurrency, (int32_t amount, const std::string& currencyCode,                                                \
                         ::AccountOps::Callback<::AccountOps::Api::SpendCurrencyResult> onResponse),                     \
    (amount, currencyCode, onResponse))                                                                                  \
  X(Forwarded, ClearBadges, (const ::AccountOps::Api::ClearBadgesRequest& request,                                       \
                             ::AccountOps::Callback<::AccountOps::Api::ClearBadgesResult> onResponse),                   \
    (request, onResponse))                                                                                               \
  X(Forwarded, GetStatisticsValue, (const std::vector<std::string>& StatisticsID), (StatisticsID))                       \
  X(Forwarded, GetLeaderBoard_EGL, (const std::string& leaderboardId, std::optional<int32_t> version,                    \
                                    ::AccountOps::LeaderboardCallback onResponse), (leaderboardId, version, onResponse)) \
  X(Forwarded, GetClashofLeaderboard, (const std::string& statisticName, ::AccountOps::LeaderboardCallback callback),    \
    (statisticName, callback))                                                                                           \
  X(Forwarded, GetPlayerAround,                                                                                          \
    (::AccountOps::ResultCallback<::AccountOps::Client::GetLeaderboardAroundPlayerResult> callback,                      \
     const std::string& id), (callback, id))                                                                             \
  X(Forwarded, GetFriendsPlayerAround,                                                                                   \
    (::AccountOps::ResultCallback<::AccountOps::Client::GetFriendLeaderboardAroundPlayerResult> callback,                \
     const std::string& stateName), (callback, stateName))                                                               \
  X(Forwarded, GetPreviousVovodevUdarudLeaderboard, (const std::string& leaderboardId, int32_t version,                  \
                                                     ::AccountOps::LeaderboardCallback onResponse),                      \
    (leaderboardId, version, onResponse))                                                                                \
  X(Forwarded, GetCountryLeaderboard,                                                                                    \
    (::AccountOps::ResultCallback<::AccountOps::Client::GetLeaderboardResult> callback), (callback))                     \
  X(Forwarded, GetFriendLeaderboard,                                                                                     \
    (::AccountOps::ResultCallback<::AccountOps::Client::GetLeaderboardResult> callback), (callback))                     \
  X(Forwarded, UpdateLeaderboardStatus, (const ::AccountOps::Api::UpdateLeaderboardStatusRequest& request,               \
                                         ::AccountOps::Callback<::AccountOps::Api::UpdateLeaderboardStatusResult>        \
                                             onResponse), (request, onResponse))                                         \
  X(Forwarded, GrantCollectibleReward, (const ::AccountOps::Api::GrantCollectibleRewardRequest& request,                 \
                                        ::AccountOps::Callback<::AccountOps::Api::GrantCollectibleRewardResult>          \
                                            onResponse), (request, onResponse))                                          \
  X(Own, UnlockItemContainer, (const ::AccountOps::Service::UnlockContainerInstanceRequestArgs& request,                 \
                               ::AccountOps::Callback<::AccountOps::Client::UnlockContainerItemResult> onResponse),      \
    (request, onResponse))                                                                                               \
  X(Forwarded, PopupRetryLostConnection, (const ::AccountOps::Service::PlayFabServiceError& error,                       \
                                          ::AccountOps::Action requestRetry), (error, requestRetry))                     \
  X(Forwarded, PopupUnrecoverableServerError, (const ::AccountOps::Service::PlayFabServiceError& error,                  \
                                               ::AccountOps::Action onFail, const std::string& message),                 \
    (error, onFail, message))                                                                                            \
  X(Forwarded, CheatAddCurrency, (const ::AccountOps::Api::CheatAddCurrencyRequest& request,                             \
                                  ::AccountOps::Callback<::AccountOps::Api::CheatAddCurrencyResult> onResponse),         \
    (request, onResponse))                                                                                               \
  X(Forwarded, GetAccountInfo, (const ::AccountOps::Client::GetAccountInfoRequest& request,                              \
                                ::AccountOps::Callback<::AccountOps::Client::GetAccountInfoResult> onResponse),          \
    (request, onResponse))                                                                                               \
  X(Forwarded, UpdateUserTitleDisplayName,                                                                               \
    (const ::AccountOps::Client::UpdateUserTitleDisplayNameRequest& request,                                             \
     ::AccountOps::Callback<::AccountOps::Client::UpdateUserTitleDisplayNameResult> onResponse), (request, onResponse))  \
  X(Forwarded, UpdateAvatarUrl, (const ::AccountOps::Client::UpdateAvatarUrlRequest& request,                            \
                                 ::AccountOps::Callback<::AccountOps::Client::EmptyResult> onResponse),                  \
    (request, onResponse))                                                                                               \
  X(Forwarded, LogCindralEvent, (const std::string& allevents, const std::string& endPoint,                              \
                                 const std::string& gameeventId,                                                         \
                                 ::AccountOps::Callback<::AccountOps::Api::CindralEventAPIResult> onResponse),           \
    (allevents, endPoint, gameeventId, onResponse))
// clang-format on

// An account that answers every operation declares them all at once.
#define DW_ACCOUNT_OPERATION_OVERRIDE(Facade, Name, Params, Args) void Name Params override;
