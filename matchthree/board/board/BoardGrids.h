#pragma once
// The board's grids, one per layer (back, mid, cover, child, hidden groups, fences), the cell
// properties and the per-cell records of a turn (hits of the current clear pass, collected cells,
// score, time and coin values). Reading is open; every change goes through a member function, so
// that the grids keep the board's size and only cells on the board are written.
#include <cstdint>
#include <memory>
#include <vector>

#include "matchthree/board/cells/FenceBlock.h"
#include "matchthree/board/cells/Grid2D.h"
#include "matchthree/board/level/GridInfo.h"
#include "platform/engine/Ref.h"

namespace Harrowind::TQV::MatchThree {

class BlockObjectLinked;
class MatchBaseBlock;
class MatchThreeBlock;

class BoardGrids {
 public:
  // Every grid empty at the size (no blocks); a negative side counts as 0.
  void Resize(int32_t width, int32_t height);

  const int32_t& gridX() const { return gridX_; }
  const int32_t& gridY() const { return gridY_; }
  bool Contains(int32_t x, int32_t y) const { return x >= 0 && y >= 0 && x < gridX_ && y < gridY_; }

  const Grid2D<Engine::Ref<MatchBaseBlock>>& BackGrid() const { return back_; }
  const Grid2D<Engine::Ref<MatchThreeBlock>>& BlockGrid() const { return block_; }
  const Grid2D<Engine::Ref<MatchBaseBlock>>& ChildGrid() const { return child_; }
  const Grid2D<Engine::Ref<MatchBaseBlock>>& CoverGrid() const { return cover_; }
  // False while no cover cell holds a block: a cell's block that is gone reads empty, and an
  // empty cell only gains one through SetCover. Lets a reader of every cell skip the cover layer
  // of the many boards without covers.
  bool MayHoldCover() const { return mayHoldCover_; }
  const Grid2D<std::shared_ptr<BlockObjectLinked>>& HiddenGrid() const { return hidden_; }
  const Grid2D<std::shared_ptr<FenceBlock>>& FenceGrid() const { return fence_; }
  const std::vector<std::shared_ptr<FenceBlock>>& FenceBlocks() const { return fenceBlocks_; }
  const Grid2D<GridProperties>& propertiesGrid() const { return properties_; }
  const Grid2D<bool>& BlockGridHitRecord() const { return hits_; }
  const Grid2D<bool>& CollectGrid() const { return collect_; }
  const Grid2D<int32_t>& scoreGrid() const { return score_; }
  const Grid2D<int32_t>& timeGrid() const { return time_; }
  const Grid2D<int32_t>& coinGrid() const { return coin_; }
  // True while a score, time or coin cell holds a positive value: kept by the setters, so that a
  // reader clearing the records each frame can tell at once there is nothing left to clear.
  bool HoldsPositiveRecord() const { return positiveScores_ + positiveTimes_ + positiveCoins_ > 0; }

  // Layer cells; a cell off the board is left alone.
  void SetBack(int32_t x, int32_t y, MatchBaseBlock* block);
  void SetBlock(int32_t x, int32_t y, MatchThreeBlock* block);
  void SetChild(int32_t x, int32_t y, MatchBaseBlock* block);
  void SetCover(int32_t x, int32_t y, MatchBaseBlock* block);
  void SetHidden(int32_t x, int32_t y, std::shared_ptr<BlockObjectLinked> group);
  void SetFence(int32_t x, int32_t y, std::shared_ptr<FenceBlock> fence);
  // The fences with links, in the level's order.
  void ClearFenceBlocks() { fenceBlocks_.clear(); }
  void AddFenceBlock(std::shared_ptr<FenceBlock> fence);
  void SetGridTypes(int32_t x, int32_t y, std::vector<EGridType> types);

  // The hit record of one clear pass: all cells unmarked, at the board's size.
  void ClearHitRecord();
  // Marks the cell; false when it was marked already or is off the board.
  bool TryMarkHit(int32_t x, int32_t y);
  void SetCollect(int32_t x, int32_t y, bool flag);
  void SetScore(int32_t x, int32_t y, int32_t value);
  void SetTime(int32_t x, int32_t y, int32_t value);
  void AddTime(int32_t x, int32_t y, int32_t value);
  void SetCoin(int32_t x, int32_t y, int32_t value);
  // Cleared after every match check: refilled in place while the board keeps its size.
  void ClearScores() {
    Zero(score_);
    positiveScores_ = 0;
  }
  void ClearCoins() {
    Zero(coin_);
    positiveCoins_ = 0;
  }

 private:
  void Zero(Grid2D<int32_t>& grid) const {
    if (grid.Width() == gridX_ && grid.Height() == gridY_) {
      grid.Fill(0);
    } else {
      grid = Grid2D<int32_t>(gridX_, gridY_, 0);
    }
  }

  int32_t gridX_ = 0;
  int32_t gridY_ = 0;
  Grid2D<Engine::Ref<MatchBaseBlock>> back_;
  Grid2D<Engine::Ref<MatchThreeBlock>> block_;
  Grid2D<Engine::Ref<MatchBaseBlock>> child_;
  Grid2D<Engine::Ref<MatchBaseBlock>> cover_;
  bool mayHoldCover_ = false;
  Grid2D<std::shared_ptr<BlockObjectLinked>> hidden_;
  Grid2D<std::shared_ptr<FenceBlock>> fence_;
  std::vector<std::shared_ptr<FenceBlock>> fenceBlocks_;
  Grid2D<GridProperties> properties_;
  Grid2D<bool> hits_;
  Grid2D<bool> collect_;
  Grid2D<int32_t> score_;
  Grid2D<int32_t> time_;
  Grid2D<int32_t> coin_;
  int32_t positiveScores_ = 0;
  int32_t positiveTimes_ = 0;
  int32_t positiveCoins_ = 0;
};

}  // namespace Harrowind::TQV::MatchThree
