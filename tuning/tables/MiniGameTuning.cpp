/*
 * Builds the mini-game tuning from its JSON text through the shared record reader.
 */
#include "tuning/tables/MiniGameTuning.h"

#include "tuning/titledata/TableReading.h"

namespace Harrowind::TQV {

std::shared_ptr<MiniGameTuning> MiniGameTuning::Create(std::string_view jsonPayload) {
  return TableReading::ReadRecord<MiniGameTuning>(jsonPayload, "MiniGameTuning");
}

}  // namespace Harrowind::TQV
