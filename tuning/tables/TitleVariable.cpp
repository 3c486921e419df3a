#include "tuning/tables/TitleVariable.h"

#include "platform/system/RecordJson.h"
#include "tuning/titledata/TuningLog.h"

namespace Harrowind::TQV {

std::shared_ptr<TitleVariable> TitleVariable::Create(std::string_view jsonPayload) {
  TuningLog::Info(" TuningData :: Create TitleVariable");
  auto table = std::make_shared<TitleVariable>();
  System::FromJson(System::Json::parse(jsonPayload), *table);
  return table;
}

}  // namespace Harrowind::TQV
