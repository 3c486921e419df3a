#pragma once
// The rewards outside the levels: the daily login bonus (weeks of days, each day with a good, a
// medium and a bad reward; key "DailyLoginReward"), the bronze, silver and gold chests of the
// mini-games ("MiniGameReward") and the rewards of a player returning after days away
// ("WelcomeBackRewardList"). Each reward may carry the tier weights of a sticker.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/system/Record.h"
#include "tuning/tables/CollectibleOverride.h"

namespace Harrowind::TQV {

class DailyLoginReward {
 public:
  static inline const std::string Quality_Bad = "bad";
  static inline const std::string Quality_Medium = "medium";
  static inline const std::string Quality_Good = "good";

  struct RewardDay {
    std::string CatalogItemId;
    std::string MediumReward;
    std::string BadReward;
    std::optional<CollectibleOverride> Collectible;
    static constexpr auto Schema = System::Record<RewardDay>(
        System::Field("CatalogItemId", &RewardDay::CatalogItemId), System::Field("MediumReward", &RewardDay::MediumReward),
        System::Field("BadReward", &RewardDay::BadReward), System::Field("Collectible", &RewardDay::Collectible));
  };
  struct WeekReward {
    std::optional<std::vector<RewardDay>> Days;
    static constexpr auto Schema = System::Record<WeekReward>(System::Field("Days", &WeekReward::Days));
  };

  std::optional<std::vector<WeekReward>> DailyBonus;
  static constexpr auto Schema =
      System::Record<DailyLoginReward>(System::Field("DailyBonus", &DailyLoginReward::DailyBonus));

  static std::shared_ptr<DailyLoginReward> Create(std::string_view jsonPayload);
  // The day of the week, or none outside the lists.
  const RewardDay* GetDailyReward(int32_t week, int32_t day) const;
};

class MiniGameReward {
 public:
  struct Data {
    std::string CatalogItemId;
    std::optional<CollectibleOverride> Collectible;
    static constexpr auto Schema = System::Record<Data>(System::Field("CatalogItemId", &Data::CatalogItemId),
                                                        System::Field("Collectible", &Data::Collectible));
  };
  std::vector<Data> Bronze;
  std::vector<Data> Silver;
  std::vector<Data> Gold;
  static constexpr auto Schema =
      System::Record<MiniGameReward>(System::Field("Bronze", &MiniGameReward::Bronze),
                                     System::Field("Silver", &MiniGameReward::Silver), System::Field("Gold", &MiniGameReward::Gold));

  static std::shared_ptr<MiniGameReward> Create(std::string_view jsonPayload);
  // A random reward of the chest "Bronze", "Silver" or "Gold" (exact names); none for another name
  // or an empty chest.
  const Data* GetReward(const std::string& rewardChest) const;
};

class WelcomeBackData {
 public:
  struct Data {
    std::string CatalogItemId;
    int32_t WaitTimeDays = 0;
    std::optional<CollectibleOverride> Collectible;
    static constexpr auto Schema = System::Record<Data>(System::Field("CatalogItemId", &Data::CatalogItemId),
                                                        System::Field("WaitTimeDays", &Data::WaitTimeDays),
                                                        System::Field("Collectible", &Data::Collectible));
  };
  std::vector<Data> welcomeBackRewards;  // by rising WaitTimeDays

  // Reads the JSON array of rows.
  static std::shared_ptr<WelcomeBackData> Create(std::string_view jsonPayload);
  // The row of the longest wait the days away reach, or none.
  const Data* GetRewardItem(int32_t waitTimeDays) const;
};

}  // namespace Harrowind::TQV
