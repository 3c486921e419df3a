/*
 * Turns an event row's packed parameter text into parts, telling absent text from empty parts.
 */
#include "tuning/sheets/EventTable.h"

#include "platform/system/String.h"

namespace Harrowind::TQV {

std::optional<std::vector<std::string>> EventTable::Data::Params() const {
  if (Param.empty()) return std::nullopt;
  return System::String::SplitBy(Param, "|");
}

}  // namespace Harrowind::TQV
