#pragma once
// A request of one plain service operation (catalogue, inventory, title data, player data,
// leaderboards). Each subclass sends its operation with the wrapped service request; the service's
// answer goes to OnResponse, which calls the caller's callback and then reports the attempt.
#include <exception>
#include <utility>

#include "backend/requests/PlayFabApiRequest.h"
#include "session/account/IAccountService.h"

namespace TQV::PlayFabService {

template <typename A, typename T>
class PlayFabStandardApiRequest : public PlayFabApiRequest {
 public:
  PlayFabStandardApiRequest(A args, ResponseCallback<T> onResponse)
      : RequestArgs(std::move(args)), apiResponse(std::move(onResponse)) {
    _onResponse = [this](const PlayFabServiceResponse<T>& response) {
      if (apiResponse) {
        try {
          apiResponse(response);
        } catch (const std::exception& e) {
          if (LogException) LogException(e);
          throw;
        }
      }
      Received(RequestArgs, response.error);
    };
  }

  A RequestArgs;

  const ResponseCallback<T>& OnResponse() const { return _onResponse; }
  void Send() override { throw NotImplementedException("Send"); }

 protected:
  // The service's success and error handlers of a subclass's operation.
  void Succeeded(const T& result) {
    PlayFabServiceResponse<T> response;
    response.Result = result;
    _onResponse(response);
  }
  void Failed(const PlayFab::PlayFabError& error) { ErrorHandler(RequestArgs, error, _onResponse); }

  ResponseCallback<T> _onResponse;
  ResponseCallback<T> apiResponse;
};

}  // namespace TQV::PlayFabService
