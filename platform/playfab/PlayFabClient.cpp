#include "platform/playfab/PlayFabClient.h"

namespace PlayFab {

void IPlayFabClient::LoginWithAndroidDeviceID(const ClientModels::LoginWithAndroidDeviceIDRequest& request,
                                              ResultCallback<ClientModels::LoginResult> onSuccess, ErrorCallback onError) {
  Call<ClientModels::LoginWithAndroidDeviceIDRequest, ClientModels::LoginResult>(
      "/Client/LoginWithAndroidDeviceID", AuthKind::None, request,
      [this, onSuccess = std::move(onSuccess)](const ClientModels::LoginResult& result) {
        SetLogin(result);
        if (onSuccess) onSuccess(result);
      },
      std::move(onError));
}

PlayFabError IPlayFabClient::ParseError(const std::string& path, const std::string& what) {
  PlayFabError e;
  e.ApiEndpoint = path;
  e.HttpCode = 200;
  e.HttpStatus = "OK";
  e.Error = PlayFabErrorCode::ServiceUnavailable;
  e.ErrorMessage = "the answer could not be read: " + what;
  return e;
}

}  // namespace PlayFab
