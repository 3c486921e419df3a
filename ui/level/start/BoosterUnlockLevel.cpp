#include "ui/level/start/BoosterUnlockLevel.h"

#include "session/hub/BoosterManager.h"

namespace Harrowind::TQV {

// The rule lives with the booster unlocks, where level play reaches it too.
int32_t BoosterUnlockLevel(const BoosterList::Data& row) { return BoosterManager::BoosterUnlockLevel(row); }

std::string LockedBoosterDescription(const BoosterList::Data& row) { return BoosterManager::LockedBoosterDescription(row); }

}  // namespace Harrowind::TQV
