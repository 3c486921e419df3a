/*
 * Turns each call into one HTTP request built from the settings and the stored credentials, and
 * its response into the success or the error callback. Calls that need a ticket or entity token
 * depend on an earlier SetLogin, since Post copies the header values when it builds the request. A
 * later SetLogin or ForgetAllCredentials therefore does not alter a request already sent. The
 * completion captures the path and the callbacks, not the client.
 */
#include "platform/playfab/PlayFabRestClient.h"

#include "platform/engine/MainThread.h"
#include "platform/http/HttpClient.h"
#include "platform/playfab/PlayFabAnswer.h"

namespace PlayFab {

std::string PlayFabSettings::Address() const {
  return BaseAddress.empty() ? "https://" + TitleId + ".playfabapi.com" : BaseAddress;
}

PlayFabRestClient::PlayFabRestClient(PlayFabSettings settings) : settings_(std::move(settings)) {}

void PlayFabRestClient::SetLogin(const ClientModels::LoginResult& result) {
  sessionTicket_ = result.SessionTicket;
  // A result without an entity token leaves the earlier token and entity in place; a token without
  // an Entity resets entity_ to an empty key.
  if (result.EntityToken) {
    entityToken_ = result.EntityToken->EntityToken;
    entity_ = result.EntityToken->Entity.value_or(ClientModels::EntityKey{});
  }
}

void PlayFabRestClient::ForgetAllCredentials() {
  sessionTicket_.clear();
  entityToken_.clear();
  entity_ = {};
}

void PlayFabRestClient::Post(const std::string& path, AuthKind auth, const System::Json& body,
                             std::function<void(const System::Json& data)> onSuccess, ErrorCallback onError) {
  Http::HttpRequest request;
  request.url = settings_.Address() + path;
  request.timeoutSeconds = settings_.TimeoutSeconds;
  request.maxBodyBytes = settings_.MaxAnswerBytes;
  request.headers.emplace_back("Content-Type", "application/json");
  if (auth == AuthKind::SessionTicket) request.headers.emplace_back("X-Authorization", sessionTicket_);
  if (auth == AuthKind::EntityToken) request.headers.emplace_back("X-EntityToken", entityToken_);
  // The logins carry the title id; one left empty is the configured one.
  const bool login = path.rfind("/Client/LoginWith", 0) == 0;
  const auto titleId = body.find("TitleId");
  // A login whose TitleId is missing or "" gets the configured one, while "ABCD" goes out as
  // given. find also returns end() for a body that is no object, so is_object() has to rule that
  // out before a key is written.
  const bool fillTitle = login && body.is_object() && (titleId == body.end() || (titleId->is_string() && titleId->get<std::string>().empty()));
  try {
    if (fillTitle) {
      System::Json filled = body;
      filled["TitleId"] = settings_.TitleId;
      request.body = filled.dump();
    } else {
      request.body = body.dump();
    }
  } catch (const System::Json::exception& e) {
    // A text that is no UTF-8 cannot go out; the call still ends through its callback, later.
    PlayFabError error;
    error.ApiEndpoint = path;
    error.Error = PlayFabErrorCode::Unknown;
    error.ErrorMessage = std::string("the request could not be written: ") + e.what();
    Engine::MainThread::Post([error = std::move(error), onError = std::move(onError)] {
      if (onError) onError(error);
    });
    return;
  }
  Http::HttpClient::Send(std::move(request), [path, onSuccess = std::move(onSuccess),
                                              onError = std::move(onError)](const Http::HttpResponse& response) {
    const PlayFabAnswer answer = PlayFabAnswer::Read(path, response);
    if (answer.error) {
      // Either callback may be empty; the answer is then dropped without a call.
      if (onError) onError(*answer.error);
    } else if (onSuccess) {
      onSuccess(answer.data);
    }
  });
}

}  // namespace PlayFab
