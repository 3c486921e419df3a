#include "tuning/tables/TreasureHuntEvent.h"

#include "platform/system/RecordJson.h"
#include "tuning/titledata/TuningLog.h"

namespace Harrowind::TQV {

std::shared_ptr<TreasureHuntEvent> TreasureHuntEvent::Create(std::string_view jsonPayload) {
  TuningLog::Info(" TuningData :: Create TreasureHuntEvent");
  try {
    auto table = std::make_shared<TreasureHuntEvent>();
    System::FromJson(System::FromJsonText<System::Json>(jsonPayload), *table);
    return table;
  } catch (const std::exception& e) {
    TuningLog::Exception(e);
    return std::make_shared<TreasureHuntEvent>();
  }
}

const TreasureHuntEvent::ExtraMove* TreasureHuntEvent::GetExtraMove(int32_t idx) const {
  if (!extraMoves || idx < 0 || static_cast<size_t>(idx) >= extraMoves->size()) return nullptr;
  return &(*extraMoves)[static_cast<size_t>(idx)];
}

}  // namespace Harrowind::TQV
