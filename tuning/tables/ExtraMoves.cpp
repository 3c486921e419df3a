/*
 * Builds the extra-moves table by pointing the shared row reader at its Moves member.
 */
#include "tuning/tables/ExtraMoves.h"

#include "tuning/titledata/TableReading.h"

namespace Harrowind::TQV {

std::shared_ptr<ExtraMoves> ExtraMoves::Create(std::string_view jsonPayload) {
  return TableReading::ReadRows(&ExtraMoves::Moves, jsonPayload, "ExtraMoves");
}

}  // namespace Harrowind::TQV
