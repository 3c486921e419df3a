#pragma once
// The backend client library's request and result records, as the game's account code uses them:
// the login payload, player data, title data, the catalogue, the inventory, purchases, containers,
// leaderboards and cloud functions. Field names are the service's; JSON keys match them without
// regard to letter case, unknown keys are ignored.
#include "platform/playfab/CatalogModels.h"
#include "platform/playfab/DataModels.h"
#include "platform/playfab/ExecuteFunctionModels.h"
#include "platform/playfab/LeaderboardModels.h"
#include "platform/playfab/LoginModels.h"
#include "platform/playfab/PlayerRecords.h"
