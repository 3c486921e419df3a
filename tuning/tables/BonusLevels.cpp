/*
 * Reads the bonus-level table from JSON and answers lookups by scanning the entries in order; the
 * pointer handed out points into items, so it must not outlive the table.
 */
#include "tuning/tables/BonusLevels.h"

#include "tuning/titledata/TableReading.h"

namespace Harrowind::TQV {

std::shared_ptr<BonusLevels> BonusLevels::Create(std::string_view jsonPayload) {
  return TableReading::ReadRecord<BonusLevels>(jsonPayload, "BonusLevel");
}

bool BonusLevels::hasBonusLevel(int32_t level) const { return FindBonusLevel(level) != nullptr; }

const CustomLevel::Info* BonusLevels::FindBonusLevel(int32_t level) const {
  for (const Info& entry : items)
    if (entry.levelId == level) return &entry;
  return nullptr;
}

}  // namespace Harrowind::TQV
