/*
 * Builds the score table and maps a level number to its threshold id, from the listed ranges below
 * the cap and by arithmetic from the cap on.
 */
#include "tuning/tables/ScoreSystemData.h"

#include "tuning/titledata/TableReading.h"
#include "tuning/titledata/TuningLog.h"

namespace Harrowind::TQV {

System::Event<const ScoreSystemData*>& ScoreSystemDataUpdated() {
  static System::Event<const ScoreSystemData*> updated;
  return updated;
}

std::shared_ptr<ScoreSystemData> ScoreSystemData::Create(std::string_view jsonPayload) {
  auto table = TableReading::ReadRecordOrDefaults<ScoreSystemData>(jsonPayload, "ScoreSystemData");
  // The field keeps the bad value; Interval() swaps in the default at each call, so the modulo in
  // GetTresholdId never divides by 0.
  if (table->interval <= 0)
    TuningLog::Warning("[ScoreSystem] interval " + std::to_string(table->interval) + " is not positive, using " +
                       std::to_string(DefaultInterval));
  return table;
}

int32_t ScoreSystemData::Interval() const { return interval > 0 ? interval : DefaultInterval; }

int32_t ScoreSystemData::GetTresholdId(int32_t level, Threshold* range) const {
  if (level < 1) {
    if (range) *range = {};
    return 0;
  }
  const int32_t cap = ThresholdCap();
  if (level < cap) {
    for (const auto& [id, t] : thresholds) {
      if (t.Contains(level)) {
        if (range) *range = t;
        return id;
      }
    }
  }
  // With cap 100 and step 20, level 105 gives 105 + 20 - 5 = 120 and the range 100 to 119 with its
  // check point at 110.
  const int32_t step = Interval();
  const int32_t id = level + step - ((level - cap) % step);
  if (range) *range = {id - step, id - step / 2, id - 1};
  return id;
}

}  // namespace Harrowind::TQV
