#pragma once
// Joins the advert tables (the booster advert's switch and cool-downs, the advert cap, the
// failure counts before an offer) to the tuning store.
#include "tuning/store/TuningData.h"

namespace Harrowind::TQV {

void RegisterAdTables(TuningData& store);

}  // namespace Harrowind::TQV
