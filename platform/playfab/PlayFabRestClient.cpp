#include "platform/playfab/PlayFabRestClient.h"

#include "platform/http/HttpClient.h"

namespace PlayFab {
namespace {

PlayFabError NoAnswer(const std::string& path, const std::string& why) {
  PlayFabError e;
  e.ApiEndpoint = path;
  e.HttpCode = 503;
  e.HttpStatus = "ServiceUnavailable";
  e.Error = PlayFabErrorCode::ServiceUnavailable;
  e.ErrorMessage = why;
  return e;
}

// The wire's ApiErrorWrapper, read key by key: its "error" is the name, "errorCode" the number.
PlayFabError FromWire(const std::string& path, const Http::HttpResponse& response, const System::Json& body) {
  PlayFabError e;
  e.ApiEndpoint = path;
  e.HttpCode = body.value("code", response.status);
  e.HttpStatus = body.contains("status") && body["status"].is_string() ? body["status"].get<std::string>() : "";
  e.Error = static_cast<PlayFabErrorCode>(body.value("errorCode", 0));
  e.ErrorMessage = body.contains("errorMessage") && body["errorMessage"].is_string() ? body["errorMessage"].get<std::string>() : "";
  if (body.contains("errorDetails") && body["errorDetails"].is_object()) {
    for (const auto& [key, value] : body["errorDetails"].items()) {
      auto& lines = e.ErrorDetails[key];
      if (value.is_array()) {
        for (const auto& line : value)
          if (line.is_string()) lines.push_back(line.get<std::string>());
      } else if (value.is_string()) {
        lines.push_back(value.get<std::string>());
      }
    }
  }
  if (body.contains("retryAfterSeconds") && body["retryAfterSeconds"].is_number_unsigned())
    e.RetryAfterSeconds = body["retryAfterSeconds"].get<uint32_t>();
  if (!e.RetryAfterSeconds) {
    const std::string header = response.Header("retry-after");
    if (!header.empty() && header.find_first_not_of("0123456789") == std::string::npos && header.size() < 10)
      e.RetryAfterSeconds = static_cast<uint32_t>(std::stoul(header));
  }
  return e;
}

}  // namespace

std::string PlayFabSettings::Address() const {
  return BaseAddress.empty() ? "https://" + TitleId + ".playfabapi.com" : BaseAddress;
}

PlayFabRestClient::PlayFabRestClient(PlayFabSettings settings) : settings_(std::move(settings)) {}

void PlayFabRestClient::SetLogin(const ClientModels::LoginResult& result) {
  sessionTicket_ = result.SessionTicket;
  if (result.EntityToken) {
    entityToken_ = result.EntityToken->EntityToken;
    entity_ = result.EntityToken->Entity.value_or(ClientModels::EntityKey{});
  }
}

void PlayFabRestClient::Post(const std::string& path, AuthKind auth, const System::Json& body,
                             std::function<void(const System::Json& data)> onSuccess, ErrorCallback onError) {
  Http::HttpRequest request;
  request.url = settings_.Address() + path;
  request.timeoutSeconds = settings_.TimeoutSeconds;
  request.headers.emplace_back("Content-Type", "application/json");
  if (auth == AuthKind::SessionTicket) request.headers.emplace_back("X-Authorization", sessionTicket_);
  if (auth == AuthKind::EntityToken) request.headers.emplace_back("X-EntityToken", entityToken_);
  request.body = body.dump();
  Http::HttpClient::Send(std::move(request), [path, onSuccess = std::move(onSuccess),
                                              onError = std::move(onError)](const Http::HttpResponse& response) {
    if (response.status == 0) {
      if (onError) onError(NoAnswer(path, response.transportError));
      return;
    }
    const System::Json parsed = System::Json::parse(response.body, nullptr, false);
    if (parsed.is_discarded() || !parsed.is_object()) {
      if (onError) onError(NoAnswer(path, "the answer is no JSON envelope (HTTP " + std::to_string(response.status) + ")"));
      return;
    }
    if (response.status == 200) {
      if (onSuccess) onSuccess(parsed.contains("data") ? parsed["data"] : System::Json());
      return;
    }
    if (onError) onError(FromWire(path, response, parsed));
  });
}

}  // namespace PlayFab
