/*
 * Reads the advert limits by level range and works out the limit for one player, using thresholds
 * from the title constants.
 */
#include "tuning/tables/InterstitialLimit.h"

#include <string>

#include "tuning/titledata/TableReading.h"
#include "tuning/titledata/TuningData.h"
#include "tuning/titledata/TuningLog.h"
#include "tuning/tables/TitleConstants.h"

namespace Harrowind::TQV {

std::shared_ptr<InterstitialLimit> InterstitialLimit::Create(std::string_view jsonPayload) {
  return TableReading::ReadRows(&InterstitialLimit::dataList, jsonPayload, "InterstialLimit");
}

int32_t InterstitialLimit::GetLimit(int32_t currentLevel, int32_t totalCoins, int32_t totalBoosters) const {
  int32_t limit = DefaultLimit;
  // Both ends of a range count. The loop runs on after a match, so a later overlapping row
  // replaces an earlier one.
  for (const Data& row : dataList)
    if (row.MinLevel <= currentLevel && currentLevel <= row.MaxLevel) limit = row.Limit;
  TuningLog::Info("InterstitialLimit" + std::to_string(limit));
  if (CheckIntAdsLimit(totalCoins, totalBoosters)) {
    // With no matching row, for instance, 3 becomes 2.
    --limit;
    TuningLog::Info("Int Show Limit Reduced");
  }
  return limit;
}

bool InterstitialLimit::CheckIntAdsLimit(int32_t totalCoins, int32_t totalBoosters) {
  const TuningData* store = TuningData::InstanceOrNull();
  const auto stored = store ? store->Get<TitleConstants>() : nullptr;
  // Default constants stand in when there is no store or no stored table.
  const TitleConstants constants = stored ? *stored : TitleConstants();
  // Both amounts must exceed their thresholds; being equal is not enough.
  return totalCoins > constants.intAdsCoinsLimit && totalBoosters > constants.intAdsBoosterLimit;
}

}  // namespace Harrowind::TQV
