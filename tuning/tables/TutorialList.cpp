#include "tuning/tables/TutorialList.h"

#include "tuning/titledata/TableReading.h"

namespace Harrowind::TQV {

std::shared_ptr<TutorialList> TutorialList::Create(std::string_view jsonPayload) {
  return TableReading::ReadRows(&TutorialList::items, jsonPayload, "TutorialList");
}

bool TutorialList::IsContains(const std::string& name) const { return GetInfo(name) != nullptr; }

const TutorialList::Data* TutorialList::GetInfo(const std::string& name) const {
  for (const Data& row : items)
    if (row.fileName == name) return &row;
  return nullptr;
}

}  // namespace Harrowind::TQV
