#pragma once
// The coin pot's tuning from title data "MagicPotData": capacity, buying threshold, activation
// requirements, durations and the coins a win streak brings. Absent keys keep their defaults.
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "platform/system/Record.h"

namespace KTZ::TQV::Playfab {

class MagicPotData {
 public:
  struct WinStreakReward {
    int32_t NumberOfWins = 0;
    int32_t RewardCoins = 0;
    static constexpr auto Schema = System::Record<WinStreakReward>(
        System::Field("NumberOfWins", &WinStreakReward::NumberOfWins),
        System::Field("RewardCoins", &WinStreakReward::RewardCoins));
  };

  int32_t MaxCapacity = 160;
  int32_t PurchaseThreshold = 120;
  int32_t DaysSinceFirstLoginRequirement = 7;
  int32_t LevelRequirement = 25;
  int32_t NoPurchaseRequirementDays = 3;
  int32_t CoinsCapRequirement = 800;
  int32_t ActiveDurationDays = 0;
  int32_t CooldownDurationDays = 14;
  std::vector<WinStreakReward> WinStreakRewards;

  static constexpr auto Schema = System::Record<MagicPotData>(
      System::Field("MaxCapacity", &MagicPotData::MaxCapacity),
      System::Field("PurchaseThreshold", &MagicPotData::PurchaseThreshold),
      System::Field("DaysSinceFirstLoginRequirement", &MagicPotData::DaysSinceFirstLoginRequirement),
      System::Field("LevelRequirement", &MagicPotData::LevelRequirement),
      System::Field("NoPurchaseRequirementDays", &MagicPotData::NoPurchaseRequirementDays),
      System::Field("CoinsCapRequirement", &MagicPotData::CoinsCapRequirement),
      System::Field("ActiveDurationDays", &MagicPotData::ActiveDurationDays),
      System::Field("CooldownDurationDays", &MagicPotData::CooldownDurationDays),
      System::Field("WinStreakRewards", &MagicPotData::WinStreakRewards));

  // Bad JSON raises.
  static std::shared_ptr<MagicPotData> Create(std::string_view jsonPayload);
  // The reward of the longest streak length reached; 0 below the shortest.
  int32_t GetRewardCoinsForWins(int32_t wins) const;
};

}  // namespace KTZ::TQV::Playfab
