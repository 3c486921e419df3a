#include "tuning/tables/SmartHintInfo.h"

#include "platform/system/RecordJson.h"
#include "tuning/titledata/TuningLog.h"

namespace Harrowind::TQV {

std::shared_ptr<SmartHintInfo> SmartHintInfo::Create(std::string_view jsonPayload) {
  TuningLog::Info(" TuningData :: Create SmartHInt");
  auto info = std::make_shared<SmartHintInfo>();
  try {
    System::FromJson(System::FromJsonText<System::Json>(jsonPayload), *info);
  } catch (const std::exception& e) {
    TuningLog::Exception(e);
    return std::make_shared<SmartHintInfo>();
  }
  return info;
}

}  // namespace Harrowind::TQV
