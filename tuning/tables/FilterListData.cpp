#include "tuning/tables/FilterListData.h"

#include "platform/system/RecordJson.h"
#include "tuning/titledata/TuningLog.h"

namespace Harrowind::TQV {

std::shared_ptr<FilterListData> FilterListData::Create(std::string_view jsonPayload) {
  TuningLog::Info(" TuningData :: Create FilterListData");
  auto table = std::make_shared<FilterListData>();
  table->filterWordList = System::FromJsonText<std::vector<Data>>(jsonPayload);
  return table;
}

}  // namespace Harrowind::TQV
