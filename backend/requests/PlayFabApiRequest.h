#pragma once
// A backend call as an object that sends itself once per attempt and turns the service's answer
// into a response for its caller. The sender (the request queue, or a test) sets the client, the
// default parameters and the outcome hooks before each send, and may send the same object again
// when the player retries.
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/playfab/PlayFabClient.h"
#include "platform/system/Guid.h"
#include "platform/system/RecordJson.h"
#include "session/account/PlayFabRequestArgs.h"
#include "session/account/PlayFabServiceResponse.h"

namespace TQV::PlayFabService {

class PlayFabApiRequest : public std::enable_shared_from_this<PlayFabApiRequest> {
 public:
  using ReceivedCallback =
      std::function<void(PlayFabApiRequest&, const PlayFabApiRequestArgs&, const std::optional<PlayFabServiceError>&)>;

  virtual ~PlayFabApiRequest() = default;

  // Called once per attempt, after the caller's callback.
  ReceivedCallback OnReceived;
  // Called when the caller's callback throws; the exception then goes on.
  std::function<void(const std::exception&)> LogException;
  int32_t NumTimesSent = 0;
  System::Guid Guid = System::Guid::NewGuid();
  // The sender's defaults: the same object at every send, so a renewed value reaches a retry.
  std::shared_ptr<System::Json> DefaultParameters = std::make_shared<System::Json>(System::Json::object());
  // The backend client the request goes through; set by the sender.
  PlayFab::IPlayFabClient* Client = nullptr;

  // The function's name; empty for plain operations.
  virtual std::string GetFunctionName() const { return {}; }
  virtual void Send() = 0;

  static std::optional<PlayFabServiceError> CreateError(const std::optional<PlayFab::PlayFabError>& error);

  // Hands the callback a response that carries only this error.
  template <typename T>
  void ErrorHandler(const PlayFabApiRequestArgs& /*args*/, const PlayFab::PlayFabError& error, const ResponseCallback<T>& callback) {
    auto serviceError = CreateError(error);
    if (callback) {
      PlayFabServiceResponse<T> response;
      response.error = serviceError;
      callback(response);
    }
  }

 protected:
  PlayFab::IPlayFabClient& TheClient() const;
  void Received(const PlayFabApiRequestArgs& args, const std::optional<PlayFabServiceError>& error) {
    if (OnReceived) OnReceived(*this, args, error);
  }
};

}  // namespace TQV::PlayFabService
