#include "session/player/PlayerData.h"

void PlayerData::Load(const PlayFab::ClientModels::GetPlayerCombinedInfoResultPayload& /*payload*/) {}
void PlayerData::Load(const PlayFab::ClientModels::GetUserInventoryResult* /*result*/) {}
