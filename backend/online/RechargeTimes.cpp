/*
 * Moves a currency's recharge timer between two forms, stepping by the interval that CurrencyData
 * derives from the rate: back one interval for the game, forward one for the service, while
 * SecondsToRecharge switches between the rate and the seconds left.
 */
#include "backend/online/RechargeTimes.h"

#include "session/player/CurrencyData.h"
#include "session/player/PlayerData.h"

namespace TQV::PlayFabService {

void ToGameRechargeTimes(RechargeTimes& times) {
  for (auto& [code, time] : times) {
    const int32_t rate = PlayerData::GetRechargeRate(code);
    const int32_t interval = CurrencyData::RechargeInterval(rate);
    time.RechargeTime = time.RechargeTime - System::TimeSpan::FromSeconds(interval);
    time.SecondsToRecharge = rate;
  }
}

PlayFab::ClientModels::VirtualCurrencyRechargeTime ToServiceRechargeTime(const PlayFab::ClientModels::VirtualCurrencyRechargeTime& game,
                                                                         const System::DateTime& now) {
  PlayFab::ClientModels::VirtualCurrencyRechargeTime wire = game;
  const int32_t interval = CurrencyData::RechargeInterval(game.SecondsToRecharge);
  System::DateTime next = game.RechargeTime + System::TimeSpan::FromSeconds(interval);
  // An overdue recharge counts as due now, which keeps the seconds left from going negative: ten
  // seconds late gives 0, not -10.
  if (next < now) next = now;
  wire.RechargeTime = next;
  wire.SecondsToRecharge = static_cast<int32_t>((next - now).TotalSeconds());
  return wire;
}

}  // namespace TQV::PlayFabService
