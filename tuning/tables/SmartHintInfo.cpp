/*
 * Turns the smart hint's JSON into a record, keeping the built-in defaults when the text is
 * unreadable.
 */
#include "tuning/tables/SmartHintInfo.h"

#include "tuning/titledata/TableReading.h"

namespace Harrowind::TQV {

std::shared_ptr<SmartHintInfo> SmartHintInfo::Create(std::string_view jsonPayload) {
  return TableReading::ReadRecordOrDefaults<SmartHintInfo>(jsonPayload, "SmartHInt");
}

}  // namespace Harrowind::TQV
