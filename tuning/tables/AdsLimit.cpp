/*
 * Reads the advert cap rows and picks a cap by days since install.
 */
#include "tuning/tables/AdsLimit.h"

#include "tuning/titledata/TableReading.h"

namespace Harrowind::TQV {

std::shared_ptr<AdsLimit> AdsLimit::Create(std::string_view jsonPayload) {
  return TableReading::ReadRows(&AdsLimit::dataList, jsonPayload, "InterstialLimit");
}

// Rows are scanned in table order, so they must ascend by Days: with 30 listed before 3, day 0
// would take the cap for 30.
int32_t AdsLimit::GetLimit(int32_t daysSinceInstall) const {
  for (const Data& row : dataList)
    if (row.Days > daysSinceInstall) return row.AdLimit;
  return DefaultLimit;
}

}  // namespace Harrowind::TQV
