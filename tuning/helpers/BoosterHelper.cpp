/*
 * Holds the two booster groups as function-local statics, built on the first call and handed out
 * by reference. The pre-level test searches its list, and the in-game test is the plain negation
 * of that search.
 */
#include "tuning/helpers/BoosterHelper.h"

#include <algorithm>

namespace Harrowind::TQV {

const std::vector<BoosterType>& BoosterHelper::Prelevelboosters() {
  static const std::vector<BoosterType> boosters = {BoosterType::Eldermoss, BoosterType::Delvick, BoosterType::Fizzlit};
  return boosters;
}

const std::vector<BoosterType>& BoosterHelper::InlevelBoosters() {
  static const std::vector<BoosterType> boosters = {BoosterType::Tinkerby, BoosterType::Brawnick, BoosterType::Loggart,
                                                    BoosterType::NibblordCake};
  return boosters;
}

// Names the same four types as InlevelBoosters without reading that list, so the two have to
// change together.
bool BoosterHelper::IsBlockInputType(BoosterType boosterType) {
  return boosterType == BoosterType::Tinkerby || boosterType == BoosterType::Brawnick ||
         boosterType == BoosterType::Loggart || boosterType == BoosterType::NibblordCake;
}

bool BoosterHelper::IsPreBooster(BoosterType boosterType) {
  const auto& list = Prelevelboosters();
  return std::find(list.begin(), list.end(), boosterType) != list.end();
}

// True as well for a type that is in neither list.
bool BoosterHelper::IsIngameBooster(BoosterType boosterType) { return !IsPreBooster(boosterType); }

}  // namespace Harrowind::TQV
