#pragma once
// The level at which a booster really unlocks, for every locked-booster notice (level start,
// in-level HUD, try again). Completing level L unlocks the boosters whose row says L + 1, so the
// row's UnlockLevel is already the first level the booster can be used on; adding one to it
// showed a level too late.
#include <cstdint>
#include <string>

#include "tuning/tables/BoosterList.h"

namespace Harrowind::TQV {

int32_t BoosterUnlockLevel(const BoosterList::Data& row);

// "<localised name> <localised "id_string_1"> <unlock level>": the locked-item notice's text.
std::string LockedBoosterDescription(const BoosterList::Data& row);

}  // namespace Harrowind::TQV
