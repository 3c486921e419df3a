// The offline account's side of the coin pot and the coins coupon: the pot's coins are paid when
// its purchase is redeemed, from the account's own stored pot and capped by the tuning; the
// coupon's second grant pays the last redeemed purchase's coins once, while the stored coupon is
// active. The client names neither amount.
#include <algorithm>

#include "backend/offline/LocalFileAccountService.h"
#include "backend/offline/OfflineAnswer.h"
#include "backend/requests/CloudFunctions.h"
#include "platform/system/RecordJson.h"
#include "session/player/AccountAnswer.h"
#include "session/player/PlayerData.h"
#include "records/store/MagicPotPlayerData.h"
#include "tuning/titledata/TuningData.h"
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
  if (PlayerData* player = SessionPlayer(); player && coins > 0) ApplyAccountAnswer(*player, AccountAnswer().WithChange(PlayerData::CURRENCY_CO, coins));
  return coins;
}

void LocalFileAccountService::GrantReward(const GrantRewardRequest& request, Callback<GrantRewardResult> onResponse) {
  const auto answer = RunGrantRule("GrantReward", Api::GrantReward(request, {}).Parameters());
  if (answer.error) return Refuse(onResponse, "GrantReward", answer.error->message);
  Save();
  GrantRewardResult result;
  try {
    result = System::FromJson<GrantRewardResult>(answer.data);
  } catch (const std::exception&) {
  }
  Succeed(onResponse, std::move(result));
}

}  // namespace Harrowind::LocalFileService
