#include "tuning/tables/AdsLimit.h"

#include "platform/system/RecordJson.h"
#include "tuning/titledata/TuningLog.h"

namespace Harrowind::TQV {

std::shared_ptr<AdsLimit> AdsLimit::Create(std::string_view jsonPayload) {
  TuningLog::Info(" TuningData :: Create InterstialLimit");
  auto table = std::make_shared<AdsLimit>();
  table->dataList = System::FromJsonText<std::vector<Data>>(jsonPayload);
  return table;
}

int32_t AdsLimit::GetLimit(int32_t daysSinceInstall) const {
  for (const Data& row : dataList)
    if (row.Days > daysSinceInstall) return row.AdLimit;
  return DefaultLimit;
}

}  // namespace Harrowind::TQV
