#pragma once
// The client operations over the service's REST API: JSON bodies posted over HTTP, the title id,
// the session-ticket and entity-token headers, and the wire's answer read into the result or the
// library's error record (PlayFabAnswer.h). Every call calls back exactly once, within its
// deadline; calls run side by side, so one that gets no answer holds back no other. Nothing here
// retries.
#include <string>

#include "platform/playfab/PlayFabClient.h"

namespace PlayFab {

struct PlayFabSettings {
  std::string TitleId;
  // Where the service is reached; empty gives "https://{TitleId}.playfabapi.com".
  std::string BaseAddress;
  // Each call's deadline, from its send.
  int32_t TimeoutSeconds = 30;
  // A longer answer is an error, not read further.
  int64_t MaxAnswerBytes = 8 * 1024 * 1024;

  std::string Address() const;
};

class PlayFabRestClient : public IPlayFabClient {
 public:
  explicit PlayFabRestClient(PlayFabSettings settings);

  void Post(const std::string& path, AuthKind auth, const System::Json& body,
            std::function<void(const System::Json& data)> onSuccess, ErrorCallback onError) override;
  ClientModels::EntityKey CurrentEntity() const override { return entity_; }
  std::string CurrentSessionTicket() const override { return sessionTicket_; }
  void SetLogin(const ClientModels::LoginResult& result) override;
  void ForgetAllCredentials() override;

  const PlayFabSettings& Settings() const { return settings_; }

 private:
  PlayFabSettings settings_;
  std::string sessionTicket_;
  std::string entityToken_;
  ClientModels::EntityKey entity_;
};

}  // namespace PlayFab
