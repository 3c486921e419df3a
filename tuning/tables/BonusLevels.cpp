#include "tuning/tables/BonusLevels.h"

#include "platform/system/RecordJson.h"
#include "tuning/titledata/TuningLog.h"

namespace Harrowind::TQV {

std::shared_ptr<BonusLevels> BonusLevels::Create(std::string_view jsonPayload) {
  TuningLog::Info(" TuningData :: Create BonusLevel");
  auto table = std::make_shared<BonusLevels>();
  System::FromJson(System::FromJsonText<System::Json>(jsonPayload), *table);
  return table;
}

bool BonusLevels::hasBonusLevel(int32_t level) const { return FindBonusLevel(level) != nullptr; }

const CustomLevel::Info* BonusLevels::FindBonusLevel(int32_t level) const {
  for (const Info& entry : items)
    if (entry.levelId == level) return &entry;
  return nullptr;
}

}  // namespace Harrowind::TQV
