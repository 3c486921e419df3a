#pragma once
// The level controller as the boosters see it: its limit and counts, the booster target cell,
// its end-of-booster step and the player's level record.
#include "matchthree/play/boosters/IBoosterLevel.h"

namespace Harrowind::TQV::MatchThree {

class MatchThreeGame;

class GameBoosterLevel final : public IBoosterLevel {
 public:
  explicit GameBoosterLevel(MatchThreeGame& game) : game_(game) {}

  int32_t RemainingLimit() const override;
  void LowerConsecutiveFails() override;
  void AwardBoostLimit(int32_t amount) override;
  void CountBoosterUsed(BoosterType type) override;
  void SetRandom3Count(int32_t count) override;
  void SetBoosterTarget(const TileCoordinate& cell) override;
  TileCoordinate BoosterTarget() const override;
  void OnEventActivatedBooster(BoosterType type) override;
  void ShowPurchasePopup(PurchaseBoosterType kind, int32_t quantity, bool isMoves) override;
  void ResetRootClearedThisRound() override;
  bool IsPopupScreenActive() const override;
  void ClearFreeMark(BoosterType type) override;
  void SetBoosterButtonsEnabled(bool enabled) override;

 private:
  MatchThreeGame& game_;
};

}  // namespace Harrowind::TQV::MatchThree
