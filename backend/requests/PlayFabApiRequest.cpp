/*
 * Wraps a service error for a response and hands out the client, which the sender must set before
 * Send.
 */
#include "backend/requests/PlayFabApiRequest.h"

#include "platform/system/Exceptions.h"

namespace TQV::PlayFabService {

std::optional<PlayFabServiceError> PlayFabApiRequest::CreateError(const std::optional<PlayFab::PlayFabError>& error) {
  if (!error) return std::nullopt;
  PlayFabServiceError e;
  e.playFabError = error;
  return e;
}

PlayFab::IPlayFabClient& PlayFabApiRequest::TheClient() const {
  // Stops a send without a client before anything is called.
  if (!Client) throw System::InvalidOperationException("the request was sent without a backend client");
  return *Client;
}

}  // namespace TQV::PlayFabService
