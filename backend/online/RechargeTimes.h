#pragma once
// The backend sends a currency's next recharge and the seconds until it; the game keeps the last
// recharge and the rate (as the offline account stores them). These turn one form into the other.
#include <map>
#include <string>

#include "platform/playfab/PlayerRecords.h"

namespace TQV::PlayFabService {

using RechargeTimes = std::map<std::string, PlayFab::ClientModels::VirtualCurrencyRechargeTime>;

// The service's form in place turned into the game's.
void ToGameRechargeTimes(RechargeTimes& times);
// The game's record of one currency (last recharge, rate) in the service's form at `now`.
PlayFab::ClientModels::VirtualCurrencyRechargeTime ToServiceRechargeTime(const PlayFab::ClientModels::VirtualCurrencyRechargeTime& game,
                                                                         const System::DateTime& now);

}  // namespace TQV::PlayFabService
