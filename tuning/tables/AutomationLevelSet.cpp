/*
 * Reads the rows and copies their difficulty names into a plain sequence.
 */
#include "tuning/tables/AutomationLevelSet.h"

#include "tuning/titledata/TableReading.h"

namespace Harrowind::TQV {

std::shared_ptr<AutomationLevelSet> AutomationLevelSet::Create(std::string_view json) {
  auto table = TableReading::ReadRows(&AutomationLevelSet::dataList, json, "AutomationLevelListSet");
  table->ParseDataList();
  return table;
}

// Rows without a type are pushed as well, so levelDiff[i] always belongs to row i. Level is not
// used for ordering.
void AutomationLevelSet::ParseDataList() {
  for (const Data& row : dataList) levelDiff.push_back(row.LevelType);
}

}  // namespace Harrowind::TQV
