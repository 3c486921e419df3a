/*
 * Reads the rows and indexes them by level id, tracking the largest; GetScorePoint matches ids
 * exactly, so with rows 10 and 20 it gives nothing for 15.
 */
#include "tuning/tables/ScoreTuning.h"

#include "tuning/titledata/TableReading.h"

namespace Harrowind::TQV {

std::shared_ptr<ScoreTuning> ScoreTuning::Create(std::string_view jsonPayload) {
  auto table = TableReading::ReadRows(&ScoreTuning::items, jsonPayload, "ScoreTuning");
  for (const Data& row : table->items) {
    // A repeated id is skipped, having already been counted.
    if (!table->Details.emplace(row.LevelId, row).second) continue;
    if (row.LevelId > table->maxThresholdId) table->maxThresholdId = row.LevelId;
  }
  return table;
}

const ScoreTuning::Data* ScoreTuning::GetScorePoint(int32_t levelid) const {
  const auto it = Details.find(levelid);
  return it == Details.end() ? nullptr : &it->second;
}

}  // namespace Harrowind::TQV
