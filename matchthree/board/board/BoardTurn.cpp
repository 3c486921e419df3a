/*
 * Hands out the turn's reserved targets in order and drops reservations and targets that are done
 * with.
 */
#include "matchthree/board/board/BoardTurn.h"

#include "matchthree/board/blocks/MatchBaseBlock.h"

namespace Harrowind::TQV::MatchThree {

bool BoardTurn::TryTakeReservedTarget(Cell& cell) {
  // The index moves only on success; once it is past the end, calls keep giving {0, 0} and false.
  if (indexReserved_ >= 0 && indexReserved_ < static_cast<int32_t>(reservedTargets_.size())) {
    cell = reservedTargets_[static_cast<size_t>(indexReserved_)];
    ++indexReserved_;
    return true;
  }
  cell = {0, 0};
  return false;
}

void BoardTurn::DropFirstDebugReservation() {
  if (!reservedDebug_.empty()) reservedDebug_.erase(reservedDebug_.begin());
}

void BoardTurn::RemoveTargetted(const MatchBaseBlock* attacker) {
  std::erase_if(targetted_, [&](const TargetInfo& t) { return t.attacker.get() == attacker; });
}

}  // namespace Harrowind::TQV::MatchThree
