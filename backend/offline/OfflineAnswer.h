#pragma once
// What the offline account's answers share: the session's player state they change and the
// success answer they give at once, inside the call.
#include <string>
#include <utility>

#include "platform/engine/Debug.h"

#include "session/account/IAccountService.h"
#include "session/hub/GameData.h"

namespace Harrowind::LocalFileService {

// The session's player data; none before the hub has started.
inline PlayerData* SessionPlayer() {
  GameData* game = GameData::Instance();
  return game ? game->GetPlayerData().get() : nullptr;
}

template <typename T>
void Succeed(const IAccountService::Callback<T>& callback, T result) {
  if (!callback) return;
  ::TQV::PlayFabService::PlayFabServiceResponse<T> response;
  response.Result = std::move(result);
  callback(response);
}

// The account refuses the call: the caller hears a failure and nothing has changed.
template <typename T>
void Refuse(const IAccountService::Callback<T>& callback, const std::string& endpoint, const std::string& why) {
  Engine::Debug::LogWarning("Offline " + endpoint + " refused: " + why);
  if (!callback) return;
  PlayFab::PlayFabError error;
  error.ApiEndpoint = endpoint;
  error.Error = PlayFab::PlayFabErrorCode::Unknown;
  error.ErrorMessage = why;
  ::TQV::PlayFabService::PlayFabServiceResponse<T> response;
  response.error = ::TQV::PlayFabService::PlayFabServiceError{};
  response.error->playFabError = std::move(error);
  callback(response);
}

}  // namespace Harrowind::LocalFileService
