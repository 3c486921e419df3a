// The tables whose code lives in this folder; tables of other folders register themselves the same
// way when their part starts.
#include "tuning/titledata/TuningData.h"
#include "tuning/tables/TitleConstants.h"
#include "tuning/tables/TitleVariable.h"
#include "tuning/tables/AdTableRegistration.h"
#include "tuning/tables/AppTableRegistration.h"
#include "tuning/tables/LevelTableRegistration.h"
#include "tuning/tables/RewardTableRegistration.h"
#include "tuning/tables/StoreTableRegistration.h"

namespace Harrowind::TQV {

void RegisterTuningTables(TuningData& store) {
  store.Register(TuningTable<TitleConstants>("TitleConstants", &TitleConstants::Create));
  store.Register(TuningTable<TitleVariable>("TitleVariable", &TitleVariable::Create, "titleVariable"));
  RegisterLevelTables(store);
  RegisterStoreTables(store);
  RegisterAdTables(store);
  RegisterRewardTables(store);
  RegisterAppTables(store);
}

}  // namespace Harrowind::TQV
