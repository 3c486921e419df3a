/*
 * Asks the account service for one unit of the daily reward and, when the grant answers with a
 * currency amount, applies that balance to the hub's player record before the caller is told.
 */
#include "session/hub/GoldCartDailyClaim.h"

#include <utility>

#include "platform/engine/Debug.h"
#include "session/account/AccountService.h"
#include "session/hub/GameData.h"
#include "session/player/AccountAnswer.h"
#include "session/player/PlayerData.h"

namespace GoldCartDailyClaim {

void Claim(std::function<void(bool paid)> done) {
  TQV::PlayFabService::Api::Models::GrantRewardRequest request;
  request.RewardId = RewardId;
  request.Quantity = 1;
  AccountService::Instance().GrantReward(
      request, [done = std::move(done)](
                   const TQV::PlayFabService::PlayFabServiceResponse<TQV::PlayFabService::Api::Models::GrantRewardResult>& response) {
        // A successful response without a currency amount counts as unpaid, so the dereference
        // below is reached only when there is a value.
        const bool paid = response.IsSuccess() && response.Result && response.Result->AddCurrency;
        if (!paid) {
          Engine::Debug::Log("Gold cart daily reward not paid");
        } else if (GameData* hub = GameData::Instance(); hub != nullptr && hub->playerData) {
          ApplyAccountAnswer(*hub->playerData, AccountAnswer().WithBalance(*response.Result->AddCurrency));
          hub->playerData->SetDisplayCoins(hub->playerData->TotalCoins());
        }
        // Without a hub or player record a paid claim still reports true; only the local balance
        // update is left out.
        if (done) done(paid);
      });
}

}  // namespace GoldCartDailyClaim
