/*
 * Writes the board's layers and per-cell records behind bounds checks, so a write off the board
 * has no effect. Resize comes first, because until then the grids have no cells to write. Two
 * summaries are kept along with the data: whether a cover may be present, and how many score, time
 * and coin cells are positive. They stay right only if each write passes through the setters here.
 */
#include "matchthree/board/board/BoardGrids.h"

#include <algorithm>
#include <utility>

#include "matchthree/board/blocks/BlockObject.h"
#include "matchthree/board/blocks/MatchThreeBlock.h"

namespace Harrowind::TQV::MatchThree {

void BoardGrids::Resize(int32_t width, int32_t height) {
  gridX_ = std::max(width, 0);
  gridY_ = std::max(height, 0);
  back_ = Grid2D<Engine::Ref<MatchBaseBlock>>(gridX_, gridY_);
  block_ = Grid2D<Engine::Ref<MatchThreeBlock>>(gridX_, gridY_);
  child_ = Grid2D<Engine::Ref<MatchBaseBlock>>(gridX_, gridY_);
  cover_ = Grid2D<Engine::Ref<MatchBaseBlock>>(gridX_, gridY_);
  // The flag and the three counts below describe the grids being replaced, so they are reset
  // together with them. The list of linked fences is not touched here; ClearFenceBlocks empties
  // it.
  mayHoldCover_ = false;
  fence_ = Grid2D<std::shared_ptr<FenceBlock>>(gridX_, gridY_);
  hidden_ = Grid2D<std::shared_ptr<BlockObjectLinked>>(gridX_, gridY_);
  properties_ = Grid2D<GridProperties>(gridX_, gridY_);
  hits_ = Grid2D<bool>(gridX_, gridY_, false);
  score_ = Grid2D<int32_t>(gridX_, gridY_, 0);
  time_ = Grid2D<int32_t>(gridX_, gridY_, 0);
  coin_ = Grid2D<int32_t>(gridX_, gridY_, 0);
  positiveScores_ = 0;
  positiveTimes_ = 0;
  positiveCoins_ = 0;
  collect_ = Grid2D<bool>(gridX_, gridY_, false);
}

void BoardGrids::SetBack(int32_t x, int32_t y, MatchBaseBlock* block) {
  if (back_.Contains(x, y)) back_(x, y) = block;
}

void BoardGrids::SetBlock(int32_t x, int32_t y, MatchThreeBlock* block) {
  if (block_.Contains(x, y)) block_(x, y) = block;
}

void BoardGrids::SetChild(int32_t x, int32_t y, MatchBaseBlock* block) {
  if (child_.Contains(x, y)) child_(x, y) = block;
}

void BoardGrids::SetCover(int32_t x, int32_t y, MatchBaseBlock* block) {
  if (!cover_.Contains(x, y)) return;
  cover_(x, y) = block;
  // The cell is read back after the write, so the flag follows what the cell now holds.
  if (cover_(x, y) != nullptr) {
    mayHoldCover_ = true;
  } else if (mayHoldCover_) {
    // Covers are removed rarely: the layer is looked over again.
    mayHoldCover_ = false;
    // Another cell may still hold a cover, so emptying one cell does not settle the flag. Both
    // loops stop at the first cover found.
    for (int32_t cx = 0; cx < gridX_ && !mayHoldCover_; ++cx)
      for (int32_t cy = 0; cy < gridY_ && !mayHoldCover_; ++cy) mayHoldCover_ = cover_(cx, cy) != nullptr;
  }
}

void BoardGrids::SetHidden(int32_t x, int32_t y, std::shared_ptr<BlockObjectLinked> group) {
  if (hidden_.Contains(x, y)) hidden_(x, y) = std::move(group);
}

void BoardGrids::SetFence(int32_t x, int32_t y, std::shared_ptr<FenceBlock> fence) {
  if (fence_.Contains(x, y)) fence_(x, y) = std::move(fence);
}

void BoardGrids::AddFenceBlock(std::shared_ptr<FenceBlock> fence) {
  if (fence) fenceBlocks_.push_back(std::move(fence));
}

void BoardGrids::SetGridTypes(int32_t x, int32_t y, std::vector<EGridType> types) {
  if (properties_.Contains(x, y)) properties_(x, y).gTypes = std::move(types);
}

void BoardGrids::ClearHitRecord() {
  // A new grid is made only when the sizes differ; otherwise the cells are unmarked in place,
  // without allocating.
  if (hits_.Width() != gridX_ || hits_.Height() != gridY_) {
    hits_ = Grid2D<bool>(gridX_, gridY_, false);
    return;
  }
  for (int32_t x = 0; x < gridX_; ++x)
    for (int32_t y = 0; y < gridY_; ++y) hits_(x, y) = false;
}

bool BoardGrids::TryMarkHit(int32_t x, int32_t y) {
  // A cell answers true once between two calls of ClearHitRecord, which lets a caller act on it a
  // single time per pass.
  if (!hits_.Contains(x, y) || hits_(x, y)) return false;
  hits_(x, y) = true;
  return true;
}

void BoardGrids::SetCollect(int32_t x, int32_t y, bool flag) {
  if (collect_.Contains(x, y)) collect_(x, y) = flag;
}

namespace {
// Writes a record cell and keeps the count of the grid's positive cells.
void WriteRecord(Grid2D<int32_t>& grid, int32_t& positives, int32_t x, int32_t y, int32_t value) {
  if (!grid.Contains(x, y)) return;
  int32_t& cell = grid(x, y);
  // The old value must still be in the cell here. Going from 0 to 5 adds 1, from 5 to 7 adds 0,
  // and from 7 to 0 or below takes 1 away.
  positives += static_cast<int32_t>(value > 0) - static_cast<int32_t>(cell > 0);
  cell = value;
}
}  // namespace

void BoardGrids::SetScore(int32_t x, int32_t y, int32_t value) { WriteRecord(score_, positiveScores_, x, y, value); }

void BoardGrids::SetTime(int32_t x, int32_t y, int32_t value) { WriteRecord(time_, positiveTimes_, x, y, value); }

void BoardGrids::AddTime(int32_t x, int32_t y, int32_t value) {
  // The bounds check is needed here as well as in WriteRecord, because the old value is read
  // before that call. Adding -3 to a cell of 3 leaves 0 and lowers the positive count by one.
  if (time_.Contains(x, y)) WriteRecord(time_, positiveTimes_, x, y, time_(x, y) + value);
}

void BoardGrids::SetCoin(int32_t x, int32_t y, int32_t value) { WriteRecord(coin_, positiveCoins_, x, y, value); }

}  // namespace Harrowind::TQV::MatchThree
