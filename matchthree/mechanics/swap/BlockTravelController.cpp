/*
 * Keeps the dragged cells as an ordered chain and replays them as swaps of neighbouring positions.
 * CheckDestination grows or shortens the chain while the finger moves; StartResolving and
 * FinishResolving then carry out a step, and StartReverting and FinishReverting undo it.
 * dragCount_ says how much of the fixed-size array is in use, and moveCount how many steps are
 * done. Swaps change the board and the chain together, so a chain position keeps matching its
 * cell.
 */
#include "matchthree/mechanics/swap/BlockTravelController.h"

#include <algorithm>
#include <cstdlib>

#include "matchthree/board/MatchThreeBoard.h"
#include "matchthree/board/blocks/BlockObject.h"
#include "matchthree/board/blocks/MatchThreeBlock.h"

namespace Harrowind::TQV::MatchThree {
namespace {

// One step from a toward the touch along one axis, staying on the board.
int32_t StepToward(int32_t a, int32_t delta, int32_t size) {
  // delta is a minus the touch, so a positive value means the touch lies at a lower coordinate.
  // From 3 with delta -2 the result is 4; at an edge, a step outward leaves a unchanged.
  if (a >= 1 && delta >= 1) return a - 1;
  if (a < size - 1 && delta < 0) return a + 1;
  return a;
}

}  // namespace

BlockTravelController::BlockTravelController(MatchThreeBoard& owner, int32_t travelDistance)
    : board(&owner), travelBlock_(static_cast<size_t>(std::max(travelDistance, 0))) {}

void BlockTravelController::SetCurr(State value) {
  state_ = value;
  if (value == State::None) IsMoving = false;
}

int32_t BlockTravelController::gridX() const { return board ? board->gridX : 0; }
int32_t BlockTravelController::gridY() const { return board ? board->gridY : 0; }

MatchThreeBlock* BlockTravelController::travelBlock(int32_t i) const {
  return i >= 0 && i < Length() ? travelBlock_[static_cast<size_t>(i)].get() : nullptr;
}

// Looks at the first two positions alone, even for a longer chain.
bool BlockTravelController::IsFull() const {
  return Length() >= 2 && travelBlock(0) != nullptr && travelBlock(1) != nullptr;
}

void BlockTravelController::ClearTravelBlocks() {
  SetCurr(State::None);
  dragCount_ = 0;
  for (auto& entry : travelBlock_) entry.reset();
}

// Index 0 starts a new chain with a count of 1; another index adds one to the count. mouseOver is
// left to the caller.
bool BlockTravelController::TrySetTravelBlock(int32_t index, MatchThreeBlock* block) {
  if (index < 0 || index >= Length()) return false;
  travelBlock_[static_cast<size_t>(index)] = block;
  if (block != nullptr) block->SetSelected(true);
  dragCount_ = index == 0 ? 1 : dragCount_ + 1;
  return true;
}

bool BlockTravelController::GetMovePos(int32_t x, int32_t y, TileCoordinate& movePos) const {
  const MatchThreeBlock* first = travelBlock(0);
  if (dragCount_ == 0 || first == nullptr || first->tilePos() == nullptr) {
    movePos = TileCoordinate(0, 0);
    return false;
  }
  const int32_t ax = first->tilePos()->x();
  const int32_t ay = first->tilePos()->y();
  const int32_t dx = ax - x;
  const int32_t dy = ay - y;
  // A tie goes to the vertical axis: from (3, 3) toward (4, 4) the result is (3, 4).
  if (std::abs(dx) > std::abs(dy)) movePos = TileCoordinate(StepToward(ax, dx, gridX()), ay);
  else movePos = TileCoordinate(ax, StepToward(ay, dy, gridY()));
  return true;
}

bool BlockTravelController::CheckDestination(MatchThreeBlock* block, int32_t travelDistance) {
  if (block == nullptr) return false;
  // mouseOver marks a block as already in the chain, so an unmarked one is a candidate for the
  // next position.
  if (!block->mouseOver) {
    // With an empty chain this asks for position -1, which travelBlock answers with null.
    const MatchThreeBlock* last = travelBlock(dragCount_ - 1);
    if (dragCount_ > 0 && dragCount_ < travelDistance && (block->IsSwappable() || block->IsEmpty()) &&
        last != nullptr && last->tilePos() != nullptr && block->tilePos() != nullptr) {
      const int32_t dx = block->tilePos()->x() - last->tilePos()->x();
      const int32_t dy = block->tilePos()->y() - last->tilePos()->y();
      // A sum of 1 means directly left, right, above or below; diagonals give 2.
      if (std::abs(dx) + std::abs(dy) == 1 && TrySetTravelBlock(dragCount_, block)) block->mouseOver = true;
    }
    // Depends on the chain's length and the board being idle, not on whether this block was just
    // added.
    return board && board->Current() == MatchThreeState::Idle && dragCount_ > 1;
  }
  // Entering a cell already in the chain drags back: the cells after it leave the chain.
  for (int32_t i = dragCount_ - 1; i >= 0; --i) {
    if (travelBlock(i) != block) continue;
    for (int32_t j = dragCount_ - 1; j > i; --j) {
      if (MatchThreeBlock* dropped = travelBlock(j)) dropped->mouseOver = false;
      travelBlock_[static_cast<size_t>(j)].reset();
    }
    dragCount_ = i + 1;
    break;
  }
  return false;
}

// Empties the position but leaves dragCount_ as it is, so IsFull is what shows the gap.
void BlockTravelController::Remove(const MatchThreeBlock* block) {
  if (Length() <= 1 || block == nullptr) return;
  if (travelBlock(0) == block) travelBlock_[0].reset();
  else if (travelBlock(1) == block) travelBlock_[1].reset();
}

void BlockTravelController::StartResolving(MatchThreeBlock*& src, MatchThreeBlock*& dest) {
  SetCurr(State::Resolving);
  IsMoving = true;
  for (int32_t i = 0; i < Length(); ++i)
    if (MatchThreeBlock* block = travelBlock(i)) block->mouseOver = false;
  // The step count restarts here, so FinishResolving swaps positions 0 and 1 first. For a two-cell
  // chain moveCount then becomes 1, and 2 == 1 + 1 reports completion.
  moveCount = 0;
  src = travelBlock(0);
  dest = travelBlock(1);
}

bool BlockTravelController::FinishResolving() {
  if (state_ != State::Resolving || !IsMoving) return false;
  IsMoving = false;
  SwapTravelBlocks(moveCount, moveCount + 1);
  ++moveCount;
  return dragCount_ == moveCount + 1;
}

bool BlockTravelController::StartReverting(MatchThreeBlock*& src, MatchThreeBlock*& dest) {
  // The match check resets the step count before a revert, so a two-cell chain undoes its one step.
  idx = dragCount_ - moveCount - 1;
  // With two cells and moveCount 0, idx is 2 - 0 - 1 = 1 and the revert may run; with moveCount
  // still 1 it is 0 and the call refuses.
  if (idx != 1) {
    src = nullptr;
    dest = nullptr;
    return false;
  }
  SetCurr(State::Reverting);
  IsMoving = true;
  src = travelBlock(1);
  dest = travelBlock(idx - 1);
  return true;
}

bool BlockTravelController::FinishReverting() {
  if (state_ != State::Reverting || !IsMoving) return false;
  // Also clears IsMoving, so a second call returns false at the check above.
  SetCurr(State::None);
  SwapTravelBlocks(idx, idx - 1);
  ++moveCount;
  return moveCount >= dragCount_ - 1;
}

bool BlockTravelController::SwapTravelBlocks(int32_t src, int32_t dest) {
  MatchThreeBlock* a = travelBlock(src);
  MatchThreeBlock* b = travelBlock(dest);
  if (a == nullptr || b == nullptr) return false;
  // Board and chain must be exchanged together, because a later revert finds its blocks by chain
  // position.
  if (board) board->SwapTravelBlocks(a, b);
  std::swap(travelBlock_[static_cast<size_t>(src)], travelBlock_[static_cast<size_t>(dest)]);
  return true;
}

}  // namespace Harrowind::TQV::MatchThree
