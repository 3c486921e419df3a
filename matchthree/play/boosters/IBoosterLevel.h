#pragma once
// What the in-level boosters ask of the level around them: the level controller's counts and
// target cell, its purchase popup and end-of-booster step, and the player's stock of each booster.
// The level controller answers in the game; tests answer with fakes.
#include <cstdint>
#include <optional>

#include "matchthree/board/cells/BoardEnums.h"
#include "matchthree/board/cells/TileCoordinate.h"
#include "platform/system/EnumNames.h"
#include "tuning/sheets/BoosterType.h"

namespace Harrowind::TQV::MatchThree {

// The purchase kinds the purchase popup offers.
DW_ENUM(PurchaseBoosterType, int32_t, Eldermoss, Delvick, Fizzlit, Tillrow, Tinkerby, Brawnick, Loggart,
        NibblordCake, NibblordPie, ExtraLives, UnlockBlocker, SkipLevel, X7Moves, X7Moves2Hammers, _Count)

class IBoosterLevel {
 public:
  virtual ~IBoosterLevel() = default;
  // Moves or seconds left.
  virtual int32_t RemainingLimit() const = 0;
  // One consecutive level fail less on the player's record.
  virtual void LowerConsecutiveFails() = 0;
  // The limit grows by the amount (the controller adds it one unit at a time), and the count of
  // purchased moves with it.
  virtual void AwardBoostLimit(int32_t amount) = 0;
  // A booster of the type was paid for and used: counted and reported.
  virtual void CountBoosterUsed(BoosterType type) = 0;
  virtual void SetRandom3Count(int32_t count) = 0;
  virtual void SetBoosterTarget(const TileCoordinate& cell) = 0;
  virtual TileCoordinate BoosterTarget() const = 0;
  // A booster has done its effect: the controller adds the grids to its totals and checks matches.
  virtual void OnEventActivatedBooster(BoosterType type) = 0;
  virtual void ShowPurchasePopup(PurchaseBoosterType kind, int32_t quantity, bool isMoves) = 0;
  // The swap booster ended: the round's root-cleared marker is reset.
  virtual void ResetRootClearedThisRound() {}
  // A quit request waits, or the popup screen is open: HUD taps are ignored.
  virtual bool IsQuitPending() const { return false; }
  virtual bool IsPopupScreenActive() const { return false; }
  // The block type of the first unmet objective of a spreading kind.
  virtual std::optional<EBlockType> SpreadObjectiveBlock() const { return std::nullopt; }
  // The booster's HUD button loses its free mark.
  virtual void ClearFreeMark(BoosterType /*type*/) {}
  // The HUD's other booster buttons answer (true) or not.
  virtual void SetBoosterButtonsEnabled(bool /*enabled*/) {}
};

class IBoosterStock {
 public:
  virtual ~IBoosterStock() = default;
  // False when the booster list has no record of the type.
  virtual bool IsListed(BoosterType type) const = 0;
  virtual bool IsUnlocked(BoosterType type) const = 0;
  // Uses left; -1 without a counted item.
  virtual int32_t RemainingUses(BoosterType type) const = 0;
  // Spends one use (the backend request, the used-booster event and analytics).
  virtual void Consume(BoosterType type) = 0;
  // Tells the HUD the uses left of a slot's booster, -1 when locked or off.
  virtual void ReportSlot(BoosterType /*type*/, int32_t /*amount*/) {}
};

}  // namespace Harrowind::TQV::MatchThree
