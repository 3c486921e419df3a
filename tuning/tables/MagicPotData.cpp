/*
 * Fills the coin pot's tuning from JSON text and looks up the coins for a win streak.
 */
#include "tuning/tables/MagicPotData.h"

#include <algorithm>

#include "platform/system/RecordJson.h"

namespace KTZ::TQV::Playfab {

std::shared_ptr<MagicPotData> MagicPotData::Create(std::string_view jsonPayload) {
  auto table = std::make_shared<MagicPotData>();
  System::FromJson(System::FromJsonText<System::Json>(jsonPayload), *table);
  return table;
}

int32_t MagicPotData::GetRewardCoinsForWins(int32_t wins) const {
  std::vector<WinStreakReward> ordered = WinStreakRewards;
  // Sorts a copy, longest streak first, so the rows may come in any order: with rows for 3, 5 and
  // 10 wins, 7 wins pays the 5-win row. Among equal lengths the first listed counts.
  std::stable_sort(ordered.begin(), ordered.end(),
                   [](const WinStreakReward& a, const WinStreakReward& b) { return a.NumberOfWins > b.NumberOfWins; });
  for (const WinStreakReward& reward : ordered) {
    if (reward.NumberOfWins <= wins) return reward.RewardCoins;
  }
  return 0;
}

}  // namespace KTZ::TQV::Playfab
