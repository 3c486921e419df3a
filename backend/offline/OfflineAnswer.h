#pragma once
// What the offline account's answers share: the session's player state they change and the
// success answer they give at once, inside the call.
#include <utility>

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

}  // namespace Harrowind::LocalFileService
