/*
 * Reads the list of modes and indexes it for Find, which returns a pointer into the table, valid
 * only while the table lives.
 */
#include "tuning/tables/ScoreSystemTuning.h"

#include "platform/system/RecordJson.h"
#include "tuning/titledata/TuningLog.h"

namespace Harrowind::TQV {

std::shared_ptr<ScoreSystemTuning> ScoreSystemTuning::Create(std::string_view jsonPayload) {
  TuningLog::Info(" TuningData :: Create ScoreSystemData");
  auto table = std::make_shared<ScoreSystemTuning>();
  try {
    const System::Json json = System::FromJsonText<System::Json>(jsonPayload);
    if (json.is_null()) {
      TuningLog::Info("Score system null");
      return nullptr;
    }
    System::FromJson(json, *table);
  } catch (const std::exception& e) {
    TuningLog::Exception(e);
    // A fresh table, since FromJson may have filled part of the first one before it threw.
    return std::make_shared<ScoreSystemTuning>();
  }
  for (const ScoreSystemModes& entry : table->ScoreSystem) {
    ScoreSystemType mode;
    // emplace leaves an existing entry alone, so a mode's first row stays; a Mode that is no enum
    // name remains only in ScoreSystem.
    if (System::Enum::TryParse(entry.Mode, mode)) table->scoretuning.emplace(mode, entry);
  }
  return table;
}

const ScoreSystemTuning::ScoreSystemModes* ScoreSystemTuning::Find(ScoreSystemType mode) const {
  const auto it = scoretuning.find(mode);
  return it == scoretuning.end() ? nullptr : &it->second;
}

}  // namespace Harrowind::TQV
