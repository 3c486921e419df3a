#include "tuning/tables/ExtraMoves.h"

#include "platform/system/RecordJson.h"
#include "tuning/titledata/TuningLog.h"

namespace Harrowind::TQV {

std::shared_ptr<ExtraMoves> ExtraMoves::Create(std::string_view jsonPayload) {
  TuningLog::Info(" TuningData :: Create ExtraMoves");
  auto table = std::make_shared<ExtraMoves>();
  table->Moves = System::FromJsonText<std::vector<Data>>(jsonPayload);
  return table;
}

}  // namespace Harrowind::TQV
