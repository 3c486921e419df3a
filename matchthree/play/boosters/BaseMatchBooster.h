#pragma once
// One in-level booster: what a tap on its HUD slot does, what it does at its target cell once
// the booster animation reaches its effect moment, and how one use is paid for.
#include <cstdint>

#include "matchthree/board/cells/TileCoordinate.h"
#include "matchthree/play/boosters/IBoosterLevel.h"
#include "platform/engine/Ref.h"
#include "tuning/sheets/BoosterType.h"

namespace Harrowind::TQV::MatchThree {

class MatchBoosterHandler;
class MatchThreeBoard;

class IMatchThreeObject {
 public:
  virtual ~IMatchThreeObject() = default;
  virtual void OnActivated() = 0;
  virtual void OnUpdate() = 0;
  virtual void OnReset() = 0;
};

class BaseMatchBooster : public IMatchThreeObject {
 public:
  BaseMatchBooster(MatchBoosterHandler& handler, MatchThreeBoard& board, BoosterType type);

  MatchBoosterHandler& handler;
  Engine::Ref<MatchThreeBoard> board;
  const BoosterType type;
  bool IsActivated = false;

  // The tap on the booster's HUD slot.
  void OnUpdate() override = 0;
  void OnActivated() override { IsActivated = true; }
  virtual void OnDeactivated(bool cancelled);
  // Applies the effect at the target; true when it did something.
  virtual bool OnEnd(const TileCoordinate& target);
  // A touched target cell while this booster is selected; most kinds take none.
  virtual void OnTouched(const TileCoordinate& /*target*/) {}
  // Returns the board from SelectBlock to Idle.
  void OnReset() override;

  bool IsFreeBooster() const;
  // One use spent: a free booster loses its free mark instead.
  void ConsumeBooster();
  std::optional<EBlockType> FindSpreadObjective() const;

 protected:
  IBoosterLevel& level() const;
  IBoosterStock& stock() const;
  // False, after asking for the purchase popup, when the kind has no use left and is not free.
  bool HasStock(PurchaseBoosterType kind, int32_t quantity, bool isMoves);
  // The tap of a booster that waits for a target cell: selects it, or a second tap cancels it.
  void ToggleTargetSelection(PurchaseBoosterType kind);
};

}  // namespace Harrowind::TQV::MatchThree
