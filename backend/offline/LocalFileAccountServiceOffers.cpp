// The offline account's side of the coin pot and the coins coupon: the pot's coins are paid when
// its purchase is redeemed, from the account's own stored pot and capped by the tuning; the
// coupon's second grant pays the last redeemed purchase's coins once, while the stored coupon is
// active. The client names neither amount.
#include <algorithm>

#include "backend/offline/LocalFileAccountService.h"
#include "backend/offline/OfflineAnswer.h"
#include "backend/offline/StoreCatalogSeam.h"
#include "platform/system/RecordJson.h"
#include "session/hub/GoldCartDailyClaim.h"
#include "session/player/PlayerData.h"
#include "store/records/CoinsCouponData.h"
#include "store/records/MagicPotPlayerData.h"
#include "tuning/store/TuningData.h"
#include "tuning/tables/MagicPotData.h"
#include "tuning/tables/SegmentShopDetails.h"

namespace Harrowind::LocalFileService {

using namespace ::TQV::PlayFabService;
using namespace ::TQV::PlayFabService::Api::Models;
using Harrowind::TQV::TuningData;

namespace {

int64_t NowSecs() {
  return (System::DateTime::UtcNow().Ticks() - System::DateTime::UnixEpoch.Ticks()) / System::TimeSpan::TicksPerSecond;
}

template <typename T>
std::optional<T> StoredRecord(const UserData& data, const std::string& key) {
  const auto it = data.Data.find(key);
  if (it == data.Data.end()) return std::nullopt;
  try {
    return System::FromJsonText<T>(it->second.Value);
  } catch (const std::exception&) {
    return std::nullopt;
  }
}

bool IsMagicPotItem(const std::string& productId) {
  const auto shop = TuningData::Instance().Get<Harrowind::TQV::SegmentShopDetails>();
  const auto* item = shop ? shop->GetMagicPotItem() : nullptr;
  return item != nullptr && !item->ItemId.empty() && item->ItemId == productId;
}

PlayFab::ClientModels::ModifyUserVirtualCurrencyResult CoinsEntry(int32_t change) {
  PlayFab::ClientModels::ModifyUserVirtualCurrencyResult entry;
  entry.VirtualCurrency = PlayerData::CURRENCY_CO;
  const PlayerData* player = SessionPlayer();
  entry.Balance = player ? player->GetCurrencyValue(PlayerData::CURRENCY_CO) : 0;
  entry.BalanceChange = change;
  return entry;
}

}  // namespace

int32_t LocalFileAccountService::PayMagicPot(const std::string& productId, UpdateUserDataRequestArgs& userChanges) {
  if (!IsMagicPotItem(productId)) return 0;
  const auto tuning = TuningData::Instance().Get<KTZ::TQV::Playfab::MagicPotData>();
  auto pot = StoredRecord<KTZ::TQV::Playfab::MagicPotPlayerData>(_saveData.userData, PlayerData::DataKey_MagicPot);
  if (!tuning || !pot) return 0;
  const int64_t now = NowSecs();
  if (!pot->ExpirySecs || *pot->ExpirySecs <= now) return 0;
  const int32_t coins = std::clamp(pot->CurrentCoins, 0, tuning->MaxCapacity);
  pot->Purchased(System::DateTime::FromUnixSeconds(now));
  userChanges.PlayFabRequest.Data[PlayerData::DataKey_MagicPot] = System::ToJsonText(*pot);
  if (PlayerData* player = SessionPlayer(); player && coins > 0) player->AddCurrency(PlayerData::CURRENCY_CO, coins);
  return coins;
}

void LocalFileAccountService::GrantReward(const GrantRewardRequest& request, Callback<GrantRewardResult> onResponse) {
  if (request.RewardId == GoldCartDailyClaim::RewardId) return GrantGoldCartDaily(request, std::move(onResponse));
  auto last = System::Json::object();
  if (const auto it = _saveData.ReadOnlyUserData.Data.find(LastRedeemedPurchaseKey); it != _saveData.ReadOnlyUserData.Data.end())
    last = System::Json::parse(it->second.Value, nullptr, false);
  if (!last.is_object()) return Refuse(onResponse, "GrantReward", "the last purchase does not read");

  if (request.RewardId == MagicPotRewardId) {
    // Paid with the purchase already: only the report.
    GrantRewardResult result;
    result.AddCurrency = CoinsEntry(last.value("PotCoins", 0));
    return Succeed(onResponse, std::move(result));
  }
  if (request.RewardId != CoinsCouponRewardId) return Refuse(onResponse, "GrantReward", "no reward " + request.RewardId);

  const auto coupon = StoredRecord<CoinsCouponData>(_saveData.userData, PlayerData::DataKey_CoinsCoupon);
  const bool active = coupon && coupon->CoinCouponEnable && coupon->CoinsCouponEndDate > NowSecs();
  const int32_t coins = last.value("Coins", 0);
  if (!active || coins <= 0 || last.value("Doubled", true))
    return Refuse(onResponse, "GrantReward", "no coupon coins for the last purchase");
  last["Doubled"] = true;
  UpdateUserDataRequestArgs changes;
  changes.PlayFabRequest.Data[LastRedeemedPurchaseKey] = last.dump();
  UpdateUserDataCommon(_saveData.ReadOnlyUserData, &changes);
  if (PlayerData* player = SessionPlayer()) player->AddCurrency(PlayerData::CURRENCY_CO, coins);
  Save();
  GrantRewardResult result;
  result.AddCurrency = CoinsEntry(coins);
  Succeed(onResponse, std::move(result));
}

}  // namespace Harrowind::LocalFileService
