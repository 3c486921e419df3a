/*
 * Reads the automation level rows and splits them into one pool per difficulty.
 */
#include "tuning/tables/AutomationLevelList.h"

#include "tuning/titledata/TableReading.h"

namespace Harrowind::TQV {

std::shared_ptr<AutomationLevelList> AutomationLevelList::Create(std::string_view json) {
  auto table = TableReading::ReadRows(&AutomationLevelList::dataList, json, "AutomationLevels");
  table->ParseDataList();
  return table;
}

// Skipped numbers leave no gap, so a pool index is not a row index: if the first row has no
// Medium, the second row's Medium lands at index 0.
void AutomationLevelList::ParseDataList() {
  for (const Data& row : dataList) {
    if (row.Easy > 0) easyLevels.push_back(row.Easy);
    if (row.Medium > 0) mediumLevels.push_back(row.Medium);
    if (row.Hard > 0) hardLevels.push_back(row.Hard);
  }
}

}  // namespace Harrowind::TQV
