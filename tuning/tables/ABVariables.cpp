#include "tuning/tables/ABVariables.h"

#include "platform/system/RecordJson.h"
#include "tuning/store/TuningLog.h"

namespace Harrowind::TQV {

std::shared_ptr<ABVariables> ABVariables::Create(std::string_view jsonPayload) {
  TuningLog::Info(" TuningData :: Create ABVariables");
  auto table = std::make_shared<ABVariables>();
  System::FromJson(System::Json::parse(jsonPayload), *table);
  return table;
}

}  // namespace Harrowind::TQV
