#pragma once
// The two fixed groups of booster types, before a level and in a level, with their membership
// tests.
#include <vector>

#include "tuning/sheets/BoosterType.h"

namespace Harrowind::TQV {

class BoosterHelper {
 public:
  // Eldermoss, Delvick, Fizzlit.
  static const std::vector<BoosterType>& Prelevelboosters();
  // Tinkerby, Brawnick, Loggart, NibblordCake.
  static const std::vector<BoosterType>& InlevelBoosters();

  // The boosters aimed at a board tile.
  static bool IsBlockInputType(BoosterType boosterType);
  static bool IsPreBooster(BoosterType boosterType);
  // Every type that is not a pre-level booster.
  static bool IsIngameBooster(BoosterType boosterType);
};

}  // namespace Harrowind::TQV
