#pragma once
// The sticker part of a reward definition (daily bonus, event rewards, welcome-back and promotion
// rewards): the tier weights of the sticker the reward adds, index 0 the first tier. Whether the
// reward gives a sticker at all depends on the player's next level and the title constant
// "CollectiblesUnlockLevel"; it is guaranteed premium when only the second tier or later can come.
#include <vector>

#include "platform/system/Record.h"

namespace Harrowind::TQV {

class CollectibleOverride {
 public:
  std::vector<float> weights;

  // Weights are given and the next level (selected index + 1) is above the unlock level.
  bool HasCollectible() const;
  // At least two weights, the first exactly 0 and the second above 0.
  bool GuaranteedPremium() const;

  static constexpr auto Schema =
      System::Record<CollectibleOverride>(System::Field("weights", &CollectibleOverride::weights));
};

}  // namespace Harrowind::TQV
