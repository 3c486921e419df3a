#pragma once
// Published on the message broker by the account facade after every successful inventory fetch,
// so that the session's inventory and the leaderboards' reward check follow each reload.
#include <cstdint>

#include "platform/playfab/ClientModels.h"

struct UserInventoryReloaded {
  const PlayFab::ClientModels::GetUserInventoryResult* result = nullptr;
  int32_t itemCount = 0;
};
