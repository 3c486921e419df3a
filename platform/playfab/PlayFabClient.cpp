/*
 * Holds the client operations that do more than forward to Call: the two logins store the sign-in
 * before they report it, and UpdateUserData rewrites its request. They reach the network through
 * the derived client's Post, by way of Call. ParseError builds the error that Call reports for
 * data it cannot read.
 */
#include "platform/playfab/PlayFabClient.h"

#include <algorithm>

namespace PlayFab {

void IPlayFabClient::LoginWithAndroidDeviceID(const ClientModels::LoginWithAndroidDeviceIDRequest& request,
                                              ResultCallback<ClientModels::LoginResult> onSuccess, ErrorCallback onError) {
  // The types are spelled out because the result type cannot be deduced from a lambda.
  Call<ClientModels::LoginWithAndroidDeviceIDRequest, ClientModels::LoginResult>(
      "/Client/LoginWithAndroidDeviceID", AuthKind::None, request,
      [this, onSuccess = std::move(onSuccess)](const ClientModels::LoginResult& result) {
        // Stored first, so that onSuccess can already start calls that need the ticket. The
        // handler holds this, so the client must still exist when the answer comes.
        SetLogin(result);
        if (onSuccess) onSuccess(result);
      },
      std::move(onError));
}

void IPlayFabClient::LoginWithGooglePlayGamesServices(const ClientModels::LoginWithGooglePlayGamesServicesRequest& request,
                                                      ResultCallback<ClientModels::LoginResult> onSuccess,
                                                      ErrorCallback onError) {
  Call<ClientModels::LoginWithGooglePlayGamesServicesRequest, ClientModels::LoginResult>(
      "/Client/LoginWithGooglePlayGamesServices", AuthKind::None, request,
      [this, onSuccess = std::move(onSuccess)](const ClientModels::LoginResult& result) {
        SetLogin(result);
        if (onSuccess) onSuccess(result);
      },
      std::move(onError));
}

void IPlayFabClient::UpdateUserData(const ClientModels::UpdateUserDataRequest& request,
                                    ResultCallback<ClientModels::UpdateUserDataResult> onSuccess, ErrorCallback onError) {
  ClientModels::UpdateUserDataRequest wire = request;
  for (auto it = wire.Data.begin(); it != wire.Data.end();) {
    if (!it->second.empty()) {
      ++it;
      continue;
    }
    // A key the caller already listed for removal is not added twice.
    if (std::find(wire.KeysToRemove.begin(), wire.KeysToRemove.end(), it->first) == wire.KeysToRemove.end())
      wire.KeysToRemove.push_back(it->first);
    // erase returns the next entry, so only the branch that keeps an entry steps the iterator.
    it = wire.Data.erase(it);
  }
  Call("/Client/UpdateUserData", AuthKind::SessionTicket, wire, std::move(onSuccess), std::move(onError));
}

PlayFabError IPlayFabClient::ParseError(const std::string& path, const std::string& what) {
  PlayFabError e;
  e.ApiEndpoint = path;
  // Call gets here only after a successful answer, hence 200 and OK.
  e.HttpCode = 200;
  e.HttpStatus = "OK";
  e.Error = PlayFabErrorCode::Unknown;
  e.ErrorMessage = "the answer's data does not fit: " + what;
  return e;
}

}  // namespace PlayFab
