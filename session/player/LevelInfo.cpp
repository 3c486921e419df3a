#include "session/player/LevelInfo.h"

void LevelInfo::Load(const PlayFab::ClientModels::GetPlayerCombinedInfoResultPayload& /*payload*/) {}
