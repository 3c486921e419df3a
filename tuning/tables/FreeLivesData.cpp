#include "tuning/tables/FreeLivesData.h"

#include "platform/system/RecordJson.h"
#include "tuning/titledata/TuningLog.h"

namespace Harrowind::TQV {

std::shared_ptr<FreeLivesData> FreeLivesData::Create(std::string_view jsonPayload) {
  TuningLog::Info(" TuningData :: Create FreeLivesData");
  return std::make_shared<FreeLivesData>(System::FromJsonText<FreeLivesData>(jsonPayload));
}

const std::vector<int32_t>& FreeLivesData::GetCoolDownTimerSet(int32_t levelNumber) const {
  return levelNumber > 100 ? PreLevelBoosterAdCoolDownTimerSet_200 : PreLevelBoosterAdCoolDownTimerSet_100;
}

}  // namespace Harrowind::TQV
