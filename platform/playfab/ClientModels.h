#pragma once
// The backend client library's request and result records, as the game's account code uses them:
// the logins and the account links, player data, title data, the catalogue, the inventory,
// purchases, containers, leaderboards, statistics, friends and cloud functions. Field names are the service's; JSON keys match them without
// regard to letter case, unknown keys are ignored.
#include "platform/playfab/AccountModels.h"
#include "platform/playfab/CatalogModels.h"
#include "platform/playfab/DataModels.h"
#include "platform/playfab/ExecuteFunctionModels.h"
#include "platform/playfab/LeaderboardModels.h"
#include "platform/playfab/LoginModels.h"
#include "platform/playfab/PlayerRecords.h"
