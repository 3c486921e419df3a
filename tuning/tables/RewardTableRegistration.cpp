#include "tuning/tables/RewardTableRegistration.h"

#include "tuning/store/TuningData.h"
#include "tuning/tables/Collectibles.h"

namespace Harrowind::TQV {

void RegisterRewardTables(TuningData& store) {
  store.Register(TuningTable<Collectibles>("Collectibles", &Collectibles::CreateSupported));
}

}  // namespace Harrowind::TQV
