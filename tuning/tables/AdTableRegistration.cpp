/*
 * Registers the advert tables with the tuning store, pairing each title-data key with the Create
 * function that parses its payload. A table's type is what callers later ask the store for, as in
 * Get<WatchVideoLimit>().
 */
#include "tuning/tables/AdTableRegistration.h"

#include "tuning/tables/AdMediatorInfo.h"
#include "tuning/tables/AdsLimit.h"
#include "tuning/tables/DwimbleWheelAppear.h"
#include "tuning/tables/FreeLivesData.h"
#include "tuning/tables/InterstitialLimit.h"
#include "tuning/tables/WatchVideoLimit.h"

namespace Harrowind::TQV {

void RegisterAdTables(TuningData& store) {
  // The key differs from the type name here. This is also the one registration without
  // AbsentOnError; its Create answers unparsable JSON with null instead of raising.
  store.Register(TuningTable<AdMediatorInfo>("AdMediators", &AdMediatorInfo::Create, "AdMediatorInfo"));
  store.Register(TuningTable<FreeLivesData>("FreeLivesData", &FreeLivesData::Create).AbsentOnError());
  store.Register(TuningTable<AdsLimit>("AdsLimit", &AdsLimit::Create).AbsentOnError());
  store.Register(TuningTable<InterstitialLimit>("InterstitialLimit", &InterstitialLimit::Create).AbsentOnError());
  store.Register(TuningTable<DwimbleWheelAppear>("DwimbleWheelAppear", &DwimbleWheelAppear::Create).AbsentOnError());
  store.Register(
      TuningTable<DwimbleWheelAppearBuyers>("DwimbleWheelAppearBuyers", &DwimbleWheelAppearBuyers::Create).AbsentOnError());
  store.Register(TuningTable<DwimbleWheelAppearEGL>("DwimbleWheelAppearEGL", &DwimbleWheelAppearEGL::Create).AbsentOnError());
  store.Register(
      TuningTable<DwimbleWheelAppearTrophy>("DwimbleWheelAppearTrophy", &DwimbleWheelAppearTrophy::Create).AbsentOnError());
  // Creation can raise on well-formed JSON too, for example when the list holds two Default rows.
  store.Register(TuningTable<WatchVideoLimit>("WatchVideoLimit", &WatchVideoLimit::Create).AbsentOnError());
  store.Register(TuningTable<WatchRewards>("WatchRewards", &WatchRewards::Create).AbsentOnError());
}

}  // namespace Harrowind::TQV
