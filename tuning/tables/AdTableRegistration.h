#pragma once
// Joins the advert tables (the booster advert's switch and cool-downs, the advert and interstitial
// caps, the failure counts before an offer, the prize wheel's limits and rewards) to the tuning store.
#include "tuning/titledata/TuningData.h"

namespace Harrowind::TQV {

void RegisterAdTables(TuningData& store);

}  // namespace Harrowind::TQV
