/*
 * Moves the player's coupon record between its states: on offer, claimed and active, and ended
 * with a day set for the next offer. The public functions set the show fields on the record first
 * and then call Save, which stores the enable flag, end date and next day. Times are seconds on
 * the server's clock, and the lengths of the windows come from TitleConstants in hours. The two
 * Check functions end a window they find expired, so calling them can change the record.
 */
#include "store/CoinsCoupon.h"

#include <cmath>

#include "foundation/data/TimestampHelper.h"
#include "platform/engine/Debug.h"
#include "session/account/AccountService.h"
#include "session/hub/GameData.h"
#include "session/hub/GameManager.h"
#include "session/player/LevelInfo.h"
#include "session/player/PlayerData.h"
#include "store/StoreManager.h"
#include "records/store/CoinsCouponData.h"
#include "tuning/titledata/TuningData.h"
#include "tuning/tables/TitleConstants.h"

namespace CoinsCoupon {

namespace {

Harrowind::TQV::TitleConstants Constants() {
  const auto constants = Harrowind::TQV::TuningData::Instance().Get<Harrowind::TQV::TitleConstants>();
  return constants ? *constants : Harrowind::TQV::TitleConstants();
}

System::DateTime Now() { return AccountService::Instance().GetCurrentServerTime(); }

int64_t NowSecs() { return TimestampHelper::GetTimestamp(Now()); }

// The player's own record is saved (which also sets the game's coupon flag); any other copy only
// takes the values.
void Save(CoinsCouponData& data, bool enable, int64_t endDate, int32_t nextDay) {
  GameData* hub = GameData::Instance();
  // Compared by address: a copy with equal values is not the player's record and must neither be
  // stored nor touch the game's flag.
  if (hub != nullptr && hub->playerData && &hub->playerData->GetCoinsCoupon() == &data) {
    hub->playerData->SaveCoinsCouponData(enable, endDate, nextDay);
    return;
  }
  data.CoinCouponEnable = enable;
  data.CoinsCouponEndDate = endDate;
  data.CoinCouponNextDay = nextDay;
}

bool IsSpender() {
  const GameManager* app = GameManager::Instance();
  // Without a game manager the player counts as a non-spender.
  return app != nullptr && app->IsSpender;
}

}  // namespace

int32_t LastIAPDays() {
  GameData* hub = GameData::Instance();
  const StoreManager* store = hub != nullptr ? hub->StoreManager.get() : nullptr;
  const System::DateTime since = store != nullptr && store->LastIAPPurchaseDate
                                     ? *store->LastIAPPurchaseDate
                                     : AccountService::Instance().playerFirstLoginTime();
  // Rounded down: 1.9 days since the purchase count as 1.
  return static_cast<int32_t>(std::floor((Now() - since).TotalDays()));
}

int32_t SelectedLevelNumber() {
  GameData* hub = GameData::Instance();
  // Gives 0 when no level information is loaded.
  return hub != nullptr && hub->levelInfo ? hub->levelInfo->SelectedLevelIndex() + 1 : 0;
}

void Initialize(const CoinsCouponData& data) {
  if (GameManager* app = GameManager::Instance()) app->CoinCoupon = data.CoinCouponEnable;
}

bool CheckShowtime(CoinsCouponData& data) {
  // The end second itself counts as expired.
  if (data.CoinCouponShowDate - NowSecs() <= 0) {
    OnShowTimeEnd(data);
    return false;
  }
  return true;
}

bool CheckCliamEnd(CoinsCouponData& data) {
  if (data.CoinsCouponEndDate - NowSecs() <= 0) {
    OnShowTimeEnd(data);
    return false;
  }
  return true;
}

// Leaves CoinCouponShowDate as it is, which keeps a reopened store tile from starting a new claim
// window while the coupon is active.
void OnClaim(CoinsCouponData& data) {
  data.CoinCouponShow = false;
  // A CoinCouponTime of 24 gives 24 * 3600 = 86400 seconds.
  const int64_t end = NowSecs() + static_cast<int64_t>(Constants().CoinCouponTime) * 3600;
  Save(data, true, end, data.CoinCouponNextDay);
}

// Ends the claim window and the active coupon alike; both dates return to 0, which stands for
// none.
void OnShowTimeEnd(CoinsCouponData& data) {
  Engine::Debug::LogError("CoinCouponDateExpaired");
  const Harrowind::TQV::TitleConstants constants = Constants();
  data.CoinCouponShow = false;
  data.CoinCouponShowDate = 0;
  // The next day is counted from the last purchase. Three days after it, with CoinCouponDays at 1,
  // the result is 4; a non-spender under the enable-for-all setting gets the fixed
  // CoinCouponEnableForAllDays.
  const int32_t nextDay = constants.CoinCouponEnableForAll && !IsSpender() ? constants.CoinCouponEnableForAllDays
                                                                           : LastIAPDays() + constants.CoinCouponDays;
  Save(data, false, 0, nextDay);
}

void OnPurchaseSuccess(CoinsCouponData& data) {
  data.CoinCouponShow = false;
  data.CoinCouponShowDate = 0;
  // The purchase just made restarts the day count, so the plain setting is enough and LastIAPDays
  // is not added.
  Save(data, false, 0, Constants().CoinCouponDays);
}

bool IsTileDue(const CoinsCouponData& data) {
  const Harrowind::TQV::TitleConstants constants = Constants();
  if (SelectedLevelNumber() < constants.CoinCouponUnlockLevel) return false;
  // Non-spenders under the enable-for-all setting pass without a look at the days.
  return (constants.CoinCouponEnableForAll && !IsSpender()) || LastIAPDays() >= data.CoinCouponNextDay;
}

void CheckCoinsCouponhint() {
  GameData* hub = GameData::Instance();
  if (AccountService::KidSafeActive() || hub == nullptr || !hub->playerData) return;
  if (SelectedLevelNumber() <= Constants().CoinCouponUnlockLevel) return;
  CoinsCouponData& data = hub->playerData->GetCoinsCoupon();
  // The show flag picks the window to test. A date below 1 means that window was never opened, and
  // ending it would needlessly rewrite the next day.
  if (data.CoinCouponShow) {
    if (data.CoinCouponShowDate >= 1) CheckShowtime(data);
  } else if (data.CoinsCouponEndDate >= 1) {
    CheckCliamEnd(data);
  }
}

}  // namespace CoinsCoupon
