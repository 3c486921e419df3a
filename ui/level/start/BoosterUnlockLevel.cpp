#include "ui/level/start/BoosterUnlockLevel.h"

#include "session/hub/GameManager.h"

namespace Harrowind::TQV {

int32_t BoosterUnlockLevel(const BoosterList::Data& row) { return row.UnlockLevel; }

std::string LockedBoosterDescription(const BoosterList::Data& row) {
  std::string name = row.Name;
  std::string unlocks = "unlocks at level";
  if (GameManager* app = GameManager::Instance()) {
    name = app->GetlocalizeString(row.Name, row.Name).value_or(row.Name);
    unlocks = app->GetlocalizeString("id_string_1", unlocks).value_or(unlocks);
  }
  return name + " " + unlocks + " " + std::to_string(BoosterUnlockLevel(row));
}

}  // namespace Harrowind::TQV
