/*
 * Reads the reward tables from JSON and picks one reward: by week and day, at random from a chest,
 * or by the number of days away. The pickers return pointers into the table, so a result is usable
 * only while the table lives and its lists stay unchanged.
 */
#include "tuning/tables/DailyLoginReward.h"

#include "platform/engine/Random.h"
#include "platform/system/RecordJson.h"
#include "tuning/titledata/TableReading.h"
#include "tuning/titledata/TuningLog.h"

namespace Harrowind::TQV {

std::shared_ptr<DailyLoginReward> DailyLoginReward::Create(std::string_view jsonPayload) {
  return TableReading::ReadRecord<DailyLoginReward>(jsonPayload, "DailyLoginReward");
}

const DailyLoginReward::RewardDay* DailyLoginReward::GetDailyReward(int32_t week, int32_t day) const {
  // Both indexes count from 0: with two weeks, week 2 gives nothing. The week must pass its check
  // before its Days are touched.
  if (!DailyBonus || week < 0 || static_cast<size_t>(week) >= DailyBonus->size()) return nullptr;
  const auto& days = (*DailyBonus)[static_cast<size_t>(week)].Days;
  if (!days || day < 0 || static_cast<size_t>(day) >= days->size()) return nullptr;
  const RewardDay& reward = (*days)[static_cast<size_t>(day)];
  TuningLog::Info("Days:  " + reward.CatalogItemId + "DailyLoginReward+RewardDay");
  return &reward;
}

std::shared_ptr<MiniGameReward> MiniGameReward::Create(std::string_view jsonPayload) {
  return std::make_shared<MiniGameReward>(System::FromJsonText<MiniGameReward>(jsonPayload));
}

const MiniGameReward::Data* MiniGameReward::GetReward(const std::string& rewardChest) const {
  const std::vector<Data>* chest = nullptr;
  if (rewardChest == "Bronze") chest = &Bronze;
  else if (rewardChest == "Silver") chest = &Silver;
  else if (rewardChest == "Gold") chest = &Gold;
  if (!chest || chest->empty()) return nullptr;
  // The chest size is passed as the upper bound, so this relies on Range leaving that bound out;
  // an empty chest has already been turned away.
  return &(*chest)[static_cast<size_t>(Engine::Random::Range(0, static_cast<int32_t>(chest->size())))];
}

std::shared_ptr<WelcomeBackData> WelcomeBackData::Create(std::string_view jsonPayload) {
  return TableReading::ReadRows(&WelcomeBackData::welcomeBackRewards, jsonPayload, "WelcomeBackData");
}

const WelcomeBackData::Data* WelcomeBackData::GetRewardItem(int32_t waitTimeDays) const {
  // Walking from the back makes the longest reached wait win, which needs rows in rising order.
  // With waits of 3, 7 and 14, ten days away skips 14 and returns 7.
  for (auto it = welcomeBackRewards.rbegin(); it != welcomeBackRewards.rend(); ++it)
    if (it->WaitTimeDays <= waitTimeDays) return &*it;
  return nullptr;
}

}  // namespace Harrowind::TQV
