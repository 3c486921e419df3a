/*
 * Builds the word table by having the shared row reader fill filterWordList from the JSON array.
 */
#include "tuning/tables/FilterListData.h"

#include "tuning/titledata/TableReading.h"

namespace Harrowind::TQV {

std::shared_ptr<FilterListData> FilterListData::Create(std::string_view jsonPayload) {
  return TableReading::ReadRows(&FilterListData::filterWordList, jsonPayload, "FilterListData");
}

}  // namespace Harrowind::TQV
