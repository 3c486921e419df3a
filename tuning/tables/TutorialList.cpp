#include "tuning/tables/TutorialList.h"

#include "platform/system/RecordJson.h"
#include "tuning/titledata/TuningLog.h"

namespace Harrowind::TQV {

std::shared_ptr<TutorialList> TutorialList::Create(std::string_view jsonPayload) {
  TuningLog::Info(" TuningData :: Create TutorialList");
  auto table = std::make_shared<TutorialList>();
  table->items = System::FromJsonText<std::vector<Data>>(jsonPayload);
  return table;
}

bool TutorialList::IsContains(const std::string& name) const { return GetInfo(name) != nullptr; }

const TutorialList::Data* TutorialList::GetInfo(const std::string& name) const {
  for (const Data& row : items)
    if (row.fileName == name) return &row;
  return nullptr;
}

}  // namespace Harrowind::TQV
