#include "tuning/tables/MiniGameTuning.h"

#include "platform/system/RecordJson.h"
#include "tuning/titledata/TuningLog.h"

namespace Harrowind::TQV {

std::shared_ptr<MiniGameTuning> MiniGameTuning::Create(std::string_view jsonPayload) {
  TuningLog::Info(" TuningData :: Create MiniGameTuning");
  return std::make_shared<MiniGameTuning>(System::FromJsonText<MiniGameTuning>(jsonPayload));
}

}  // namespace Harrowind::TQV
