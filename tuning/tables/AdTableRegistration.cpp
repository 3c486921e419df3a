#include "tuning/tables/AdTableRegistration.h"

#include "tuning/tables/AdsLimit.h"
#include "tuning/tables/DwimbleWheelAppear.h"
#include "tuning/tables/FreeLivesData.h"

namespace Harrowind::TQV {

void RegisterAdTables(TuningData& store) {
  store.Register(TuningTable<FreeLivesData>("FreeLivesData", &FreeLivesData::Create));
  store.Register(TuningTable<AdsLimit>("AdsLimit", &AdsLimit::Create));
  store.Register(TuningTable<DwimbleWheelAppear>("DwimbleWheelAppear", &DwimbleWheelAppear::Create));
  store.Register(TuningTable<DwimbleWheelAppearBuyers>("DwimbleWheelAppearBuyers", &DwimbleWheelAppearBuyers::Create));
}

}  // namespace Harrowind::TQV
