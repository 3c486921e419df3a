#pragma once
// The per-booster pop-up flags and the pending booster purchase, held by the session hub. Its flags
// and save form join this record as the booster work lands.
#include <cstdint>

#include "tuning/sheets/BoosterType.h"

class BoosterInfo {
 public:
  using BoosterType = Harrowind::TQV::BoosterType;
  // The booster purchase waiting for the store; -1 for none.
  int32_t pendingBoosterId = -1;
};
