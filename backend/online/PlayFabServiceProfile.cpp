// The profile's three client calls, sent at once rather than through the request queue: the
// rename screen and the profile handle their own failures.
#include <functional>
#include <utility>

#include "backend/online/PlayFabService.h"
#include "backend/requests/PlayFabApiRequest.h"
#include "platform/engine/Debug.h"

namespace TQV::PlayFabService {

namespace CM = PlayFab::ClientModels;

namespace {

// Turns the client's separate success and error callbacks into one response: Result is filled on
// success, error on failure. Callers name T themselves, because it cannot be deduced from a lambda
// passed as a std::function.
template <typename T>
void Direct(PlayFab::IPlayFabClient& client, const std::function<void(PlayFab::IPlayFabClient&, PlayFab::IPlayFabClient::ResultCallback<T>,
                                                                      PlayFab::IPlayFabClient::ErrorCallback)>& send,
            IAccountService::Callback<T> onResponse, std::function<void(const PlayFab::PlayFabError&)> logError) {
  send(
      client,
      [onResponse](const T& result) {
        if (!onResponse) return;
        PlayFabServiceResponse<T> response;
        response.Result = result;
        onResponse(response);
      },
      [onResponse, logError](const PlayFab::PlayFabError& error) {
        // Logged before the callback is checked, so a failure leaves a trace even when the caller
        // passed no onResponse.
        logError(error);
        if (!onResponse) return;
        PlayFabServiceResponse<T> response;
        // The raw error is converted to the type that queued requests report, so callers can
        // examine both in the same way.
        response.error = PlayFabApiRequest::CreateError(error);
        onResponse(response);
      });
}

}  // namespace

void PlayFabService::GetAccountInfo(const CM::GetAccountInfoRequest& request, Callback<CM::GetAccountInfoResult> onResponse) {
  // The lambda keeps its own copy of the request, so it does not depend on the caller's reference.
  // A failure here is logged as plain information, while the two updates below log a warning.
  Direct<CM::GetAccountInfoResult>(
      Client(), [request](auto& client, auto ok, auto fail) { client.GetAccountInfo(request, std::move(ok), std::move(fail)); },
      std::move(onResponse), [](const PlayFab::PlayFabError& error) { Engine::Debug::Log("GetAccountInfo: " + error.GenerateErrorReport()); });
}

void PlayFabService::UpdateUserTitleDisplayName(const CM::UpdateUserTitleDisplayNameRequest& request,
                                                Callback<CM::UpdateUserTitleDisplayNameResult> onResponse) {
  // A refused name comes back to the caller as response.error; nothing is retried or shown from
  // here.
  Direct<CM::UpdateUserTitleDisplayNameResult>(
      Client(),
      [request](auto& client, auto ok, auto fail) { client.UpdateUserTitleDisplayName(request, std::move(ok), std::move(fail)); },
      std::move(onResponse),
      [](const PlayFab::PlayFabError& error) { Engine::Debug::LogWarning("UpdateUserTitleDisplayName: " + error.GenerateErrorReport()); });
}

void PlayFabService::UpdateAvatarUrl(const CM::UpdateAvatarUrlRequest& request, Callback<CM::EmptyResult> onResponse) {
  // The result type carries no data, so a caller learns the outcome only from whether
  // response.error is set.
  Direct<CM::EmptyResult>(
      Client(), [request](auto& client, auto ok, auto fail) { client.UpdateAvatarUrl(request, std::move(ok), std::move(fail)); },
      std::move(onResponse),
      [](const PlayFab::PlayFabError& error) { Engine::Debug::LogWarning("UpdateAvatarUrl: " + error.GenerateErrorReport()); });
}

}  // namespace TQV::PlayFabService
