#pragma once
// The waiting times of free lives and of the rewarded pre-level booster advert (title-data key
// "FreeLivesData"): whether the advert is offered, from which level, and the cool-down after the
// k-th watched advert, one set up to level 100 and one above.
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "platform/system/Record.h"

namespace Harrowind::TQV {

class FreeLivesData {
 public:
  std::vector<int32_t> Buyers;
  std::vector<int32_t> NonBuyers;
  int32_t WatchVideoUnlockLevel = 0;
  int32_t WatchVideoExtraMovesCounter = 0;
  int32_t WatchVideoSessionTimer = 0;
  bool PreLevelBoosterAd = false;
  int32_t PreLevelBoosterAdUnlockLevel = 0;
  std::vector<int32_t> PreLevelBoosterAdCoolDownTimerSet_100;
  std::vector<int32_t> PreLevelBoosterAdCoolDownTimerSet_200;

  static constexpr auto Schema = System::Record<FreeLivesData>(
      System::Field("Buyers", &FreeLivesData::Buyers), System::Field("NonBuyers", &FreeLivesData::NonBuyers),
      System::Field("WatchVideoUnlockLevel", &FreeLivesData::WatchVideoUnlockLevel),
      System::Field("WatchVideoExtraMovesCounter", &FreeLivesData::WatchVideoExtraMovesCounter),
      System::Field("WatchVideoSessionTimer", &FreeLivesData::WatchVideoSessionTimer),
      System::Field("PreLevelBoosterAd", &FreeLivesData::PreLevelBoosterAd),
      System::Field("PreLevelBoosterAdUnlockLevel", &FreeLivesData::PreLevelBoosterAdUnlockLevel),
      System::Field("PreLevelBoosterAdCoolDownTimerSet_100", &FreeLivesData::PreLevelBoosterAdCoolDownTimerSet_100),
      System::Field("PreLevelBoosterAdCoolDownTimerSet_200", &FreeLivesData::PreLevelBoosterAdCoolDownTimerSet_200));

  // Reads the JSON object. Bad JSON raises FormatException.
  static std::shared_ptr<FreeLivesData> Create(std::string_view jsonPayload);
  // The set of the given level number: the _200 set above level 100, else the _100 set.
  const std::vector<int32_t>& GetCoolDownTimerSet(int32_t levelNumber) const;
};

}  // namespace Harrowind::TQV
