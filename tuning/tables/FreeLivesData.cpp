/*
 * Reads the settings as one JSON object and picks the advert cool-down set by level.
 */
#include "tuning/tables/FreeLivesData.h"

#include "tuning/titledata/TableReading.h"

namespace Harrowind::TQV {

std::shared_ptr<FreeLivesData> FreeLivesData::Create(std::string_view jsonPayload) {
  return TableReading::ReadRecord<FreeLivesData>(jsonPayload, "FreeLivesData");
}

const std::vector<int32_t>& FreeLivesData::GetCoolDownTimerSet(int32_t levelNumber) const {
  // Level 100 still takes the _100 set; 101 is the first above.
  return levelNumber > 100 ? PreLevelBoosterAdCoolDownTimerSet_200 : PreLevelBoosterAdCoolDownTimerSet_100;
}

}  // namespace Harrowind::TQV
