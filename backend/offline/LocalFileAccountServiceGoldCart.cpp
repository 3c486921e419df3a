// The offline account's grant of the gold cart's daily coins: paid only while its own record of
// the cart's purchase is active, and at most once a day.
#include "backend/offline/LocalFileAccountService.h"
#include "backend/offline/OfflineAnswer.h"
#include "session/hub/GoldCartDailyClaim.h"
#include "session/player/PlayerData.h"
#include "tuning/store/TuningData.h"
#include "tuning/tables/TitleConstants.h"

namespace Harrowind::LocalFileService {

using namespace ::TQV::PlayFabService;
using namespace ::TQV::PlayFabService::Api::Models;
using Harrowind::TQV::TuningData;

namespace {

const std::string kPurchaseDate = "GoldCartPurchaseDate";
const std::string kLastDailyClaim = "GoldCartDailyClaimDate";

// A missing key and a value that does not parse both come back as nullopt, and the caller decides
// what that means: without a purchase date the grant is refused, without a last claim date it goes
// ahead. Converting to UTC puts the value on the same clock as the UtcNow it is compared with.
std::optional<System::DateTime> StoredDate(const UserData& data, const std::string& key) {
  const auto it = data.Data.find(key);
  System::DateTime value;
  if (it == data.Data.end() || !System::DateTime::TryParse(it->second.Value, value)) return std::nullopt;
  return value.ToUniversalTime();
}

}  // namespace

void LocalFileAccountService::GrantGoldCartDaily(const GrantRewardRequest&, Callback<GrantRewardResult> onResponse) {
  const auto constants = TuningData::Instance().Get<Harrowind::TQV::TitleConstants>();
  PlayerData* player = SessionPlayer();
  if (!constants || !player) return Refuse(onResponse, "GrantReward", "no tuning or player");
  const System::DateTime now = System::DateTime::UtcNow();
  const std::optional<System::DateTime> bought = StoredDate(_saveData.ReadOnlyUserData, kPurchaseDate);
  // Both ends of the running period count as active, while a purchase dated after now is refused.
  if (!bought || now < *bought || now > bought->AddDays(constants->GoldCartActiveDays))
    return Refuse(onResponse, "GrantReward", "no running gold cart purchase");
  const std::optional<System::DateTime> last = StoredDate(_saveData.ReadOnlyUserData, kLastDailyClaim);
  // The day is a rolling 24 hours, not a calendar day: after a payment at 18:00 a claim at 17:59
  // the next day is refused and one at 18:00 is paid.
  if (last && now < last->AddDays(1)) return Refuse(onResponse, "GrantReward", "the day's gold cart coins are paid");

  player->AddCurrency(PlayerData::CURRENCY_CO, constants->GoldCartDailyReward);
  UpdateUserDataRequestArgs changes;
  // The round-trip format "o" keeps fractions of a second and the UTC mark, so StoredDate reads
  // back the same moment at the next claim.
  changes.PlayFabRequest.Data[kLastDailyClaim] = now.ToString("o");
  UpdateUserDataCommon(_saveData.ReadOnlyUserData, &changes);
  Save();
  GrantRewardResult result;
  PlayFab::ClientModels::ModifyUserVirtualCurrencyResult coins;
  coins.VirtualCurrency = PlayerData::CURRENCY_CO;
  coins.BalanceChange = constants->GoldCartDailyReward;
  // Looked up after AddCurrency, so the balance in the answer already includes today's reward.
  const auto balance = player->Currencies.find(PlayerData::CURRENCY_CO);
  coins.Balance = balance != player->Currencies.end() ? balance->second.Value() : 0;
  result.AddCurrency = coins;
  Succeed(onResponse, std::move(result));
}

}  // namespace Harrowind::LocalFileService
