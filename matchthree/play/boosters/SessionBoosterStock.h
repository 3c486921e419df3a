#pragma once
// The player's boosters as the session keeps them: the tuning's booster list, the inventory's
// unlocked classes and uses, and the booster manager that spends a use and tells the HUD.
#include "matchthree/play/boosters/IBoosterLevel.h"

namespace Harrowind::TQV::MatchThree {

class SessionBoosterStock final : public IBoosterStock {
 public:
  bool IsListed(BoosterType type) const override;
  bool IsUnlocked(BoosterType type) const override;
  int32_t RemainingUses(BoosterType type) const override;
  void Consume(BoosterType type) override;
  void ReportSlot(BoosterType type, int32_t amount) override;
};

}  // namespace Harrowind::TQV::MatchThree
