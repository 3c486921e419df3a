/*
 * Holds the behaviour boosters share: paying for a use, checking that one is left, and selecting a
 * kind that waits for a target cell. Selection and free marks live in the handler, uses in the
 * stock and counts in the level, so the methods here mainly route between the three. A tap has to
 * pass HasStock before it can change the selection.
 */
#include "matchthree/play/boosters/BaseMatchBooster.h"

#include <algorithm>

#include "matchthree/board/MatchThreeBoard.h"
#include "matchthree/play/boosters/MatchBoosterHandler.h"

namespace Harrowind::TQV::MatchThree {

BaseMatchBooster::BaseMatchBooster(MatchBoosterHandler& owner, MatchThreeBoard& on, BoosterType kind)
    : handler(owner), board(&on), type(kind) {}

IBoosterLevel& BaseMatchBooster::level() const { return handler.level(); }
IBoosterStock& BaseMatchBooster::stock() const { return handler.stock(); }

void BaseMatchBooster::OnDeactivated(bool /*cancelled*/) { IsActivated = false; }

bool BaseMatchBooster::OnEnd(const TileCoordinate& /*target*/) { return false; }

void BaseMatchBooster::OnReset() {
  MatchThreeBoard* on = board.get();
  // Only a board still waiting for a target goes to Idle; a board in another state is left as it
  // is.
  if (on != nullptr && on->Current() == MatchThreeState::SelectBlock) on->ChangeState(MatchThreeState::Idle, false);
}

bool BaseMatchBooster::IsFreeBooster() const { return handler.IsFreeBooster(type); }

void BaseMatchBooster::ConsumeBooster() {
  // A free use returns before the stock and the used count, so neither changes.
  if (IsFreeBooster()) {
    handler.ToggleFreeBooster(type, false);
    level().ClearFreeMark(type);
    return;
  }
  stock().Consume(type);
  level().CountBoosterUsed(type);
}

std::optional<EBlockType> BaseMatchBooster::FindSpreadObjective() const { return level().SpreadObjectiveBlock(); }

bool BaseMatchBooster::HasStock(PurchaseBoosterType kind, int32_t quantity, bool isMoves) {
  if (stock().RemainingUses(type) >= 1 || IsFreeBooster()) return true;
  level().ShowPurchasePopup(kind, quantity, isMoves);
  return false;
}

void BaseMatchBooster::ToggleTargetSelection(PurchaseBoosterType kind) {
  if (!HasStock(kind, 1, false)) return;
  MatchThreeBoard* on = board.get();
  // With another kind selected the tap changes nothing; that selection has to end first.
  if (handler.BoosterClickType() == BoosterType::_Count) {
    handler.SetBoosterClickType(type);
    if (on != nullptr) on->ChangeState(MatchThreeState::SelectBlock, false);
  } else if (handler.BoosterClickType() == type) {
    handler.ShowBoostersUI();
    handler.OnCancel();
  }
}

}  // namespace Harrowind::TQV::MatchThree
