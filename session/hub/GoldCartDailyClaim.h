#pragma once
// The gold cart's daily coins, paid by the account against its own record of the running
// purchase (at most once a day); the player's balance takes the account's answer.
#include <functional>
#include <string>

namespace GoldCartDailyClaim {

// The reward id the account's grant answers for the day's coins.
inline const std::string RewardId = "GoldCartDailyReward";

// done(true) once the account paid; done(false) when it refused or failed.
void Claim(std::function<void(bool paid)> done);

}  // namespace GoldCartDailyClaim
