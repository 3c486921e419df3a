// The application singleton's gold-cart record: the daily claims and the coins they gave, when the
// offer was first shown and when it may show again, kept in the user data "GoldCartProgress".
#include <array>
#include <utility>

#include <nlohmann/json.hpp>

#include "foundation/data/DateUtils.h"
#include "platform/engine/Debug.h"
#include "platform/system/Number.h"
#include "session/account/AccountService.h"
#include "session/hub/GameData.h"
#include "session/hub/GameManager.h"
#include "session/player/LevelInfo.h"
#include "session/player/PlayerData.h"
#include "session/ports/AnalyticsPort.h"
#include "tuning/titledata/TuningData.h"
#include "tuning/tables/TitleConstants.h"

namespace {

// Saving and parsing share these keys, and records already stored use them. Changing one would
// make the old value look absent, and its field would then keep whatever it held.
const std::string kDaysClaimed = "NoOfDaysSuccessfullyClaimed";
const std::string kClaimTime = "GCDailyRewardClaimTimeStamp";
const std::string kCollected = "GCDailyRewardCollected";
const std::string kFirstShown = "GCFirstShownTimeStamp";
const std::string kNextShow = "GCNextShowTimestamp";

// Falls back to default-constructed constants while the store or its table is missing, so callers
// need no null check. The result is a copy, looked up anew on each call, so newly loaded tuning is
// picked up.
Harrowind::TQV::TitleConstants Constants() {
  const auto* store = Harrowind::TQV::TuningData::InstanceOrNull();
  const auto constants = store ? store->Get<Harrowind::TQV::TitleConstants>() : nullptr;
  return constants ? *constants : Harrowind::TQV::TitleConstants();
}

// Claims and expiry are all measured against this one clock, so stored times and comparisons stay
// consistent.
System::DateTime ServerNow() { return AccountService::Instance().GetCurrentServerTime(); }

}  // namespace

// A record may be partial: a field whose key is absent keeps its current value, whereas a present
// "0" overwrites it.
void GameManager::ParseGoldCartProgress(const std::map<std::string, std::string>& values) {
  // Every present value is read before any field changes, so a bad one leaves the record whole.
  const auto read = [&values](const std::string& key) -> std::optional<int64_t> {
    const auto it = values.find(key);
    if (it == values.end()) return std::nullopt;
    return System::Number::Parse<int64_t>(it->second, System::NumberStyles::Integer);
  };
  const auto daysClaimed = read(kDaysClaimed);
  const auto claimTime = read(kClaimTime);
  const auto collected = read(kCollected);
  const auto firstShown = read(kFirstShown);
  const auto nextShow = read(kNextShow);
  if (daysClaimed) noOfDaysSuccessfullyClaimed = static_cast<int32_t>(*daysClaimed);
  if (claimTime) {
    gcDailyRewardClaimTimeStamp = *claimTime;
    Engine::Debug::Log("zir_edevi inside ParseGoldCartProgress gcDailyRewardClaimTimeStamp : " + std::to_string(*claimTime));
  }
  if (collected) gcDailyRewardCollected = static_cast<int32_t>(*collected);
  if (firstShown) goldcartFirstShownTimeStamp = *firstShown;
  if (nextShow) goldcartNextShowTimeStamp = *nextShow;
  // The order matters, since the next-shown date is worked out from the expiry date that the first
  // call has just set.
  UpdateGoldCartFeatureExpireDate();
  UpdateGoldCartNextShowndate();
}

void GameManager::UpdateGoldCartFeatureExpireDate() {
  // A first-shown time below 1 means the offer has not been shown. Clearing the date keeps it from
  // being taken as an offer that expired in 1970.
  if (goldcartFirstShownTimeStamp >= 1) {
    GoldCartExpireDate = DateUtils::ToDateTime(goldcartFirstShownTimeStamp).AddDays(Constants().GoldCartExpireDays);
  } else {
    GoldCartExpireDate.reset();
  }
}

void GameManager::UpdateGoldCartNextShowndate() {
  if (GoldCartExpireDate) {
    // The cool-down runs from the expiry, not from the first showing: with 7 days of offer and 3
    // of cool-down, the date lies 10 days after the first showing.
    GoldCartNextShownDate = GoldCartExpireDate->AddDays(Constants().GoldCartCoolDownDays);
  } else {
    GoldCartNextShownDate.reset();
  }
}

// Writes the whole record each time, with every number as a string because the parser takes string
// values. Without a hub or player data nothing is written, and the changed fields live on in
// memory only.
void GameManager::SaveGoldCardProgressData() {
  GameData* hub = GameData::Instance();
  if (hub == nullptr || !hub->playerData) return;
  nlohmann::ordered_json record;
  record[kDaysClaimed] = std::to_string(noOfDaysSuccessfullyClaimed);
  record[kClaimTime] = std::to_string(gcDailyRewardClaimTimeStamp);
  record[kCollected] = std::to_string(gcDailyRewardCollected);
  record[kFirstShown] = std::to_string(goldcartFirstShownTimeStamp);
  record[kNextShow] = std::to_string(goldcartNextShowTimeStamp);
  hub->playerData->SavePlayerData({{PlayerData::DataKey_GoldCartProgress, record.dump()}});
}

// Counts a full 24 hours, not a change of calendar date: a claim at 23:00 is not followed by
// another at 01:00. A stored time of 0 lies decades back, so a player without a claim passes.
bool GameManager::IsDayPassedSinceLastGCRewardClaim() const {
  const double days = (ServerNow() - DateUtils::ToDateTime(gcDailyRewardClaimTimeStamp)).TotalDays();
  return days >= 1.0;
}

// The answer keeps its fraction, so 36 hours ahead gives 1.5; a time already past gives 0 rather
// than a negative number.
double GameManager::NextGCPopupShownDays() const {
  const double days = (DateUtils::ToDateTime(goldcartNextShowTimeStamp) - ServerNow()).TotalDays();
  return days > 0.0 ? days : 0.0;
}

// An offer without an expiry date is not expired, and neither is one at the exact moment of its
// expiry.
bool GameManager::IsGoldCartFeatureExpired() const { return GoldCartExpireDate && ServerNow() > *GoldCartExpireDate; }

void GameManager::UpdateGoldCartNextDateAfterPurchase(const std::optional<System::DateTime>& lastPurchaseDate) {
  if (!lastPurchaseDate) return;
  GoldCartNextShownDate = lastPurchaseDate->AddDays(Constants().GoldCartCoolDownDays);
  // The stored time is taken from the new date so that the two agree, and it has to be set before
  // the save, which writes the time and not the date.
  goldcartNextShowTimeStamp = DateUtils::ToUnixTime(*GoldCartNextShownDate);
  SaveGoldCardProgressData();
}

// Does not check that a claim is due; the caller must do so first, because each call counts
// another day and adds another reward. From zero with a reward of 100, one call gives 1 day and
// 100 coins.
void GameManager::UpdateGoldCartProgressData() {
  const int64_t now = DateUtils::ToUnixTime(ServerNow());
  ++noOfDaysSuccessfullyClaimed;
  gcDailyRewardClaimTimeStamp = now;
  gcDailyRewardCollected += Constants().GoldCartDailyReward;
  SaveGoldCardProgressData();
  // Comes after the updates because the event reports the day count and total that include this
  // claim.
  TriggerGCDailyRewardAmplitudeEvent();
}

void GameManager::TriggerGCDailyRewardAmplitudeEvent() {
  const GameData* hub = GameData::Instance();
  // The index counts from zero and the event from one; without a hub or level info the event
  // reports level 1.
  const int32_t level = (hub && hub->levelInfo ? hub->levelInfo->selectedLevelIndex : 0) + 1;
  std::map<std::string, std::string> properties{{"level_id", std::to_string(level)},
                                                {"NoOfDayClaimed", std::to_string(noOfDaysSuccessfullyClaimed)},
                                                {"DailyRewardAmount", std::to_string(Constants().GoldCartDailyReward)},
                                                {"TotalRewardCollectedAmount", std::to_string(gcDailyRewardCollected)},
                                                {"Type", "GCPostPurchasePopup"}};
  Ports::Analytics().LogEventWithinSession("GoldCart_Daily_Reward", properties);
}
