/*
 * Decides from the tier weights and the player's progress whether a reward brings a sticker, and
 * whether that sticker must be premium.
 */
#include "tuning/tables/CollectibleOverride.h"

#include "tuning/helpers/LevelHelper.h"
#include "tuning/titledata/TuningData.h"
#include "tuning/tables/TitleConstants.h"

namespace Harrowind::TQV {

bool CollectibleOverride::HasCollectible() const {
  if (weights.empty()) return false;
  const TuningData* store = TuningData::InstanceOrNull();
  const auto constants = store ? store->Get<TitleConstants>() : nullptr;
  // Without a store or a loaded table, the default of a freshly made TitleConstants applies.
  const int32_t unlockLevel = constants ? constants->CollectiblesUnlockLevel : TitleConstants().CollectiblesUnlockLevel;
  return LevelHelper::SelectedLevelIndex().value_or(0) + 1 > unlockLevel;
}

bool CollectibleOverride::GuaranteedPremium() const {
  return weights.size() >= 2 && weights[0] == 0.0f && weights[1] > 0.0f;
}

}  // namespace Harrowind::TQV
