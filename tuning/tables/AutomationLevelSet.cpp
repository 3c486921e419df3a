#include "tuning/tables/AutomationLevelSet.h"

#include "platform/system/RecordJson.h"
#include "tuning/titledata/TuningLog.h"

namespace Harrowind::TQV {

std::shared_ptr<AutomationLevelSet> AutomationLevelSet::Create(std::string_view json) {
  TuningLog::Info(" TuningData :: Create AutomationLevelListSet");
  auto table = std::make_shared<AutomationLevelSet>();
  table->dataList = System::FromJsonText<std::vector<Data>>(json);
  table->ParseDataList();
  return table;
}

void AutomationLevelSet::ParseDataList() {
  for (const Data& row : dataList) levelDiff.push_back(row.LevelType);
}

}  // namespace Harrowind::TQV
