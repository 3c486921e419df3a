#pragma once
// A cloud-function request: merges the function's parameters with the sender's defaults, calls
// the service's ExecuteFunction, reads the game's result envelope and hands it to the function
// class's typed-result step.
#include <exception>
#include <string>
#include <utility>
#include <vector>

#include "backend/grants/GrantRules.h"
#include "backend/requests/PlayFabApiRequest.h"
#include "platform/engine/Debug.h"
#include "session/account/IAccountService.h"

namespace TQV::PlayFabService {

using EnvelopeResponse = PlayFabServiceResponse<CommonExecuteFunctionResult>;

// The flags of an argument record, held as is or shared (abstract records).
template <typename A>
const PlayFabApiRequestArgs& ArgsOf(const A& args) {
  return args;
}
template <typename A>
const PlayFabApiRequestArgs& ArgsOf(const std::shared_ptr<A>& args) {
  return *args;
}

template <typename A, typename T>
class PlayFabExecuteFunctionApiRequest : public PlayFabApiRequest {
 public:
  PlayFabExecuteFunctionApiRequest(A args, ResponseCallback<T> onResponse)
      : RequestArgs(std::move(args)), OnResponse(std::move(onResponse)) {}

  A RequestArgs;
  ResponseCallback<T> OnResponse;

  std::string GetFunctionName() const override { throw NotImplementedException("GetFunctionName"); }
  void Send() override { throw NotImplementedException("Send"); }

  // The function's own parameters first; defaults fill only the keys they lack.
  PlayFab::ClientModels::ExecuteFunctionRequest GetCommonExecuteFunctionRequest(System::Json parameters,
                                                                                bool generateEvent) const {
    if (!parameters.is_object()) parameters = System::Json::object();
    if (DefaultParameters) {
      for (const auto& [key, value] : DefaultParameters->items())
        if (!parameters.contains(key)) parameters[key] = value;
    }
    PlayFab::ClientModels::ExecuteFunctionRequest request;
    if (Client) request.Entity = Client->CurrentEntity();
    request.FunctionName = GetFunctionName();
    request.FunctionParameter = std::move(parameters);
    request.GeneratePlayStreamEvent = generateEvent;
    return request;
  }

  void ExecuteFunction(const A& requestArgs, System::Json args, std::function<void(const EnvelopeResponse&)> onFunctionResponse) {
    auto self = shared_from_this();
    TheClient().ExecuteFunction(
        GetCommonExecuteFunctionRequest(std::move(args), ArgsOf(requestArgs).GeneratePlayStreamEvent),
        [this, self, onFunctionResponse](const PlayFab::ClientModels::ExecuteFunctionResult& result) {
          OnSuccess(result, onFunctionResponse);
        },
        [this, self, onFunctionResponse](const PlayFab::PlayFabError& error) {
          ErrorHandler(ArgsOf(RequestArgs), error, onFunctionResponse);
          Received(ArgsOf(RequestArgs), CreateError(error));
        });
  }

  // A function whose HTTP call failed reports 1473 by name inside a 200: it carries that service
  // code too, so that it is retried as the same failure over HTTP is.
  static std::optional<PlayFabServiceError> CreateError(const std::optional<PlayFab::ClientModels::FunctionExecutionError>& e) {
    if (!e) return std::nullopt;
    PlayFabServiceError error;
    error.functionExecutionError = e;
    if (e->Error == "CloudScriptAzureFunctionsHTTPRequestError") {
      PlayFab::PlayFabError service;
      service.ApiEndpoint = "/CloudScript/ExecuteFunction";
      service.HttpCode = 200;
      service.HttpStatus = "OK";
      service.Error = PlayFab::PlayFabErrorCode::CloudScriptAzureFunctionsHTTPRequestError;
      service.ErrorMessage = e->Message;
      error.playFabError = std::move(service);
    }
    return error;
  }
  static std::optional<PlayFabServiceError> CreateError(const std::vector<CommonExecuteFunctionResult::CustomError>& errors) {
    if (errors.empty()) return std::nullopt;
    PlayFabServiceError error;
    error.functionExecutionCustomErrors = errors;
    return error;
  }
  using PlayFabApiRequest::CreateError;

 private:
  void OnSuccess(const PlayFab::ClientModels::ExecuteFunctionResult& result,
                 const std::function<void(const EnvelopeResponse&)>& onFunctionResponse) {
    EnvelopeResponse response;
    std::optional<CommonExecuteFunctionResult> envelope;
    try {
      envelope = CommonExecuteFunctionResult::Create(result.FunctionResult);
    } catch (const std::exception&) {
      envelope.reset();  // a result that is no envelope reads as none
    }
    if (result.Error) {
      response.error = CreateError(result.Error);
    } else if (envelope && envelope->PlayFabError) {
      ErrorHandler(ArgsOf(RequestArgs), *envelope->PlayFabError, onFunctionResponse);
      Received(ArgsOf(RequestArgs), CreateError(envelope->PlayFabError));
      return;
    } else if (envelope) {
      response.error = CreateError(envelope->Errors);
      // A claim the backend's rules refuse: one line with its reason.
      for (const auto& custom : envelope->Errors)
        if (custom.code == Harrowind::Grants::GrantRules::RefusedClaim)
          Engine::Debug::LogWarning(GetFunctionName() + " refused: " + custom.message);
    }
    response.Result = std::move(envelope);
    try {
      if (onFunctionResponse) onFunctionResponse(response);
    } catch (const std::exception& e) {
      if (LogException) LogException(e);
      throw;
    }
    Received(ArgsOf(RequestArgs), response.error);
  }
};

}  // namespace TQV::PlayFabService
