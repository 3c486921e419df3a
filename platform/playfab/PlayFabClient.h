/*
 * Gives the client operations one route: a typed method names the path, the credential kind and
 * the result type, Call turns the request into JSON and hands it to the virtual Post, and the
 * returned data becomes a result record or a parse error. A derived client supplies Post and keeps
 * the sign-in state. A login has to succeed before operations with a session ticket or entity
 * token are of use, since SetLogin is what fills that state. For one answer the handler in Call
 * runs either onSuccess or onError, and it skips an empty callback.
 */
#pragma once
// The backend service's client operations as the game calls them: each takes the service's request
// record and calls back once, on the main thread, with the result record or the library's error.
// The REST form (PlayFabRestClient) speaks the service's published API; the sign-in state (session
// ticket, entity) is kept by the client after a login.
#include <functional>
#include <string>

#include "platform/playfab/ClientModels.h"
#include "platform/playfab/PlayFabError.h"
#include "platform/system/RecordJson.h"

namespace PlayFab {

// Which credential Post is to use: None for the two logins, EntityToken for ExecuteFunction,
// SessionTicket for the other operations here.
enum class AuthKind { None, SessionTicket, EntityToken };

// The typed methods are not virtual; a new implementation overrides the pure virtual ones and gets
// the operations with them.
class IPlayFabClient {
 public:
  using ErrorCallback = std::function<void(const PlayFabError&)>;
  // The record is a local of the handler in Call, so a receiver that needs it after returning must
  // copy it.
  template <typename R>
  using ResultCallback = std::function<void(const R&)>;

  virtual ~IPlayFabClient() = default;

  // Posts the body to the operation's path ("/Client/GetUserData"); onSuccess gets the success
  // envelope's "data".
  virtual void Post(const std::string& path, AuthKind auth, const System::Json& body,
                    std::function<void(const System::Json& data)> onSuccess, ErrorCallback onError) = 0;

  // The entity of the current login (empty before one).
  virtual ClientModels::EntityKey CurrentEntity() const = 0;
  virtual std::string CurrentSessionTicket() const = 0;
  // Remembers the sign-in of a login result.
  virtual void SetLogin(const ClientModels::LoginResult& result) = 0;
  // Forgets the session ticket, the entity and its token.
  virtual void ForgetAllCredentials() = 0;

  // Both types are deduced when onSuccess is already a ResultCallback; a caller passing a lambda,
  // like the logins, must name them.
  template <typename Req, typename Res>
  void Call(const std::string& path, AuthKind auth, const Req& request, ResultCallback<Res> onSuccess, ErrorCallback onError) {
    // The request becomes JSON before Call returns, so it need not live until the answer; an
    // exception from ToJson goes to the caller, not to onError. onError is copied into the
    // handler, not moved, because Post gets it too: Post for failed calls, the handler for data
    // that does not fit.
    Post(
        path, auth, System::ToJson(request),
        [path, onSuccess = std::move(onSuccess), onError](const System::Json& data) {
          // Stays at its defaults when the data is null, which still counts as a success.
          Res result;
          // The try covers the reading alone, so an exception thrown by onSuccess is not mistaken
          // for data that does not fit.
          try {
            if (!data.is_null()) System::FromJson(data, result);
          } catch (const std::exception& e) {
            if (onError) onError(ParseError(path, e.what()));
            // Leaves before onSuccess, so a half-filled record is never delivered.
            return;
          }
          if (onSuccess) onSuccess(result);
        },
        onError);
  }

  // Both logins are defined in the source file, as they store the sign-in through SetLogin before
  // onSuccess runs.
  void LoginWithAndroidDeviceID(const ClientModels::LoginWithAndroidDeviceIDRequest& request,
                                ResultCallback<ClientModels::LoginResult> onSuccess, ErrorCallback onError);
  void LoginWithGooglePlayGamesServices(const ClientModels::LoginWithGooglePlayGamesServicesRequest& request,
                                        ResultCallback<ClientModels::LoginResult> onSuccess, ErrorCallback onError);
  // A plain forward, the pattern for a new operation: path, credential, request, and a result type
  // that Call deduces from onSuccess.
  void GetAccountInfo(const ClientModels::GetAccountInfoRequest& request,
                      ResultCallback<ClientModels::GetAccountInfoResult> onSuccess, ErrorCallback onError) {
    Call("/Client/GetAccountInfo", AuthKind::SessionTicket, request, std::move(onSuccess), std::move(onError));
  }
  void UpdateUserTitleDisplayName(const ClientModels::UpdateUserTitleDisplayNameRequest& request,
                                  ResultCallback<ClientModels::UpdateUserTitleDisplayNameResult> onSuccess,
                                  ErrorCallback onError) {
    Call("/Client/UpdateUserTitleDisplayName", AuthKind::SessionTicket, request, std::move(onSuccess), std::move(onError));
  }
  // Answers with EmptyResult, as the three link operations below do.
  void UpdateAvatarUrl(const ClientModels::UpdateAvatarUrlRequest& request, ResultCallback<ClientModels::EmptyResult> onSuccess,
                       ErrorCallback onError) {
    Call("/Client/UpdateAvatarUrl", AuthKind::SessionTicket, request, std::move(onSuccess), std::move(onError));
  }
  void LinkFacebookAccount(const ClientModels::LinkFacebookAccountRequest& request,
                           ResultCallback<ClientModels::EmptyResult> onSuccess, ErrorCallback onError) {
    Call("/Client/LinkFacebookAccount", AuthKind::SessionTicket, request, std::move(onSuccess), std::move(onError));
  }
  void LinkGooglePlayGamesServicesAccount(const ClientModels::LinkGooglePlayGamesServicesAccountRequest& request,
                                          ResultCallback<ClientModels::EmptyResult> onSuccess, ErrorCallback onError) {
    Call("/Client/LinkGooglePlayGamesServicesAccount", AuthKind::SessionTicket, request, std::move(onSuccess),
         std::move(onError));
  }
  void LinkApple(const ClientModels::LinkAppleRequest& request, ResultCallback<ClientModels::EmptyResult> onSuccess,
                 ErrorCallback onError) {
    Call("/Client/LinkApple", AuthKind::SessionTicket, request, std::move(onSuccess), std::move(onError));
  }
  void GetUserData(const ClientModels::GetUserDataRequest& request, ResultCallback<ClientModels::GetUserDataResult> onSuccess,
                   ErrorCallback onError) {
    Call("/Client/GetUserData", AuthKind::SessionTicket, request, std::move(onSuccess), std::move(onError));
  }
  // Same request and result types as GetUserData; only the path tells the two apart.
  void GetUserReadOnlyData(const ClientModels::GetUserDataRequest& request,
                           ResultCallback<ClientModels::GetUserDataResult> onSuccess, ErrorCallback onError) {
    Call("/Client/GetUserReadOnlyData", AuthKind::SessionTicket, request, std::move(onSuccess), std::move(onError));
  }
  // Keys written with an empty text go out in KeysToRemove.
  void UpdateUserData(const ClientModels::UpdateUserDataRequest& request,
                      ResultCallback<ClientModels::UpdateUserDataResult> onSuccess, ErrorCallback onError);
  // Title data too goes out with the session ticket, so a login has to come first.
  void GetTitleData(const ClientModels::GetTitleDataRequest& request, ResultCallback<ClientModels::GetTitleDataResult> onSuccess,
                    ErrorCallback onError) {
    Call("/Client/GetTitleData", AuthKind::SessionTicket, request, std::move(onSuccess), std::move(onError));
  }
  void GetCatalogItems(const ClientModels::GetCatalogItemsRequest& request,
                       ResultCallback<ClientModels::GetCatalogItemsResult> onSuccess, ErrorCallback onError) {
    Call("/Client/GetCatalogItems", AuthKind::SessionTicket, request, std::move(onSuccess), std::move(onError));
  }
  void GetUserInventory(const ClientModels::GetUserInventoryRequest& request,
                        ResultCallback<ClientModels::GetUserInventoryResult> onSuccess, ErrorCallback onError) {
    Call("/Client/GetUserInventory", AuthKind::SessionTicket, request, std::move(onSuccess), std::move(onError));
  }
  // Call does not retry a failure. An error from ParseError, with HttpCode 200, means the service
  // reported success and only its data could not be read, so the purchase may have gone through.
  void PurchaseItem(const ClientModels::PurchaseItemRequest& request, ResultCallback<ClientModels::PurchaseItemResult> onSuccess,
                    ErrorCallback onError) {
    Call("/Client/PurchaseItem", AuthKind::SessionTicket, request, std::move(onSuccess), std::move(onError));
  }
  // As with PurchaseItem, an error from ParseError follows a success answer, so sending again may
  // consume twice.
  void ConsumeItem(const ClientModels::ConsumeItemRequest& request, ResultCallback<ClientModels::ConsumeItemResult> onSuccess,
                   ErrorCallback onError) {
    Call("/Client/ConsumeItem", AuthKind::SessionTicket, request, std::move(onSuccess), std::move(onError));
  }
  void UnlockContainerInstance(const ClientModels::UnlockContainerInstanceRequest& request,
                               ResultCallback<ClientModels::UnlockContainerItemResult> onSuccess, ErrorCallback onError) {
    Call("/Client/UnlockContainerInstance", AuthKind::SessionTicket, request, std::move(onSuccess), std::move(onError));
  }
  void GetLeaderboard(const ClientModels::GetLeaderboardRequest& request,
                      ResultCallback<ClientModels::GetLeaderboardResult> onSuccess, ErrorCallback onError) {
    Call("/Client/GetLeaderboard", AuthKind::SessionTicket, request, std::move(onSuccess), std::move(onError));
  }
  // Has a result type of its own, unlike GetFriendLeaderboard, which reuses GetLeaderboardResult.
  void GetLeaderboardAroundPlayer(const ClientModels::GetLeaderboardAroundPlayerRequest& request,
                                  ResultCallback<ClientModels::GetLeaderboardAroundPlayerResult> onSuccess,
                                  ErrorCallback onError) {
    Call("/Client/GetLeaderboardAroundPlayer", AuthKind::SessionTicket, request, std::move(onSuccess), std::move(onError));
  }
  void GetFriendLeaderboard(const ClientModels::GetFriendLeaderboardRequest& request,
                            ResultCallback<ClientModels::GetLeaderboardResult> onSuccess, ErrorCallback onError) {
    Call("/Client/GetFriendLeaderboard", AuthKind::SessionTicket, request, std::move(onSuccess), std::move(onError));
  }
  // The friend board around a player has its own result type too, so a callback for one of the
  // other boards does not fit here.
  void GetFriendLeaderboardAroundPlayer(const ClientModels::GetFriendLeaderboardAroundPlayerRequest& request,
                                        ResultCallback<ClientModels::GetFriendLeaderboardAroundPlayerResult> onSuccess,
                                        ErrorCallback onError) {
    Call("/Client/GetFriendLeaderboardAroundPlayer", AuthKind::SessionTicket, request, std::move(onSuccess),
         std::move(onError));
  }
  void GetPlayerStatistics(const ClientModels::GetPlayerStatisticsRequest& request,
                           ResultCallback<ClientModels::GetPlayerStatisticsResult> onSuccess, ErrorCallback onError) {
    Call("/Client/GetPlayerStatistics", AuthKind::SessionTicket, request, std::move(onSuccess), std::move(onError));
  }
  void GetFriendsList(const ClientModels::GetFriendsListRequest& request,
                      ResultCallback<ClientModels::GetFriendsListResult> onSuccess, ErrorCallback onError) {
    Call("/Client/GetFriendsList", AuthKind::SessionTicket, request, std::move(onSuccess), std::move(onError));
  }
  // The one operation here that leaves the /Client/ paths and uses the entity token instead of the
  // session ticket.
  void ExecuteFunction(const ClientModels::ExecuteFunctionRequest& request,
                       ResultCallback<ClientModels::ExecuteFunctionResult> onSuccess, ErrorCallback onError) {
    Call("/CloudScript/ExecuteFunction", AuthKind::EntityToken, request, std::move(onSuccess), std::move(onError));
  }

 protected:
  // Static, so the handler in Call need not capture the client to build the error.
  static PlayFabError ParseError(const std::string& path, const std::string& what);
};

}  // namespace PlayFab
