/*
 * Turns the JSON rows into a map keyed by booster type and a separate list of unlock levels;
 * lookups go through the map, and GetName builds on GetData.
 */
#include "tuning/tables/BoosterList.h"

#include "platform/system/Exceptions.h"
#include "platform/system/RecordJson.h"
#include "tuning/titledata/TuningLog.h"

namespace Harrowind::TQV {

std::shared_ptr<BoosterList> BoosterList::Create(std::string_view jsonPayload) {
  TuningLog::Info(" TuningData :: Create BoosterList");
  const auto rows = System::FromJsonText<std::vector<Data>>(jsonPayload);
  auto table = std::make_shared<BoosterList>();
  for (const Data& row : rows) {
    // emplace keeps the row already stored and reports false, so a repeated type raises before its
    // level is listed and the caller gets no half-built table.
    if (!table->Items.emplace(row.BoosterType, row).second)
      throw System::ArgumentException("BoosterList: a second row for booster type " + System::Enum::ToString(row.BoosterType));
    table->boosterUnlockLevels.push_back(row.UnlockLevel);
  }
  return table;
}

const BoosterList::Data* BoosterList::GetData(BoosterType boosterType) const {
  const auto it = Items.find(boosterType);
  return it == Items.end() ? nullptr : &it->second;
}

std::string BoosterList::GetName(BoosterType boosterType) const {
  const Data* row = GetData(boosterType);
  return row ? row->Name : std::string();
}

}  // namespace Harrowind::TQV
