/*
 * Turns the blocks on a square of cells by a quarter and rewrites the board grids to match.
 * StartSpin records the blocks and cells and calls Spin, which hangs the blocks on the turntable's
 * view and starts the animation; a routine keeps them upright meanwhile. When the animator leaves
 * its "Spin" state, Restore works out each block's new cell from where its transform ended up. The
 * list targets stays filled until then, and IsFinish reads nothing else.
 */
#include "matchthree/mechanics/obstacles/LazySusanBlock.h"

#include <cmath>

#include "matchthree/board/MatchThreeBoard.h"
#include "matchthree/board/blocks/MatchThreeBlock.h"
#include "matchthree/board/level/MatchThreeGameSetting.h"
#include "matchthree/board/views/BlockAnimationController.h"
#include "matchthree/board/views/TileController.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/engine/anim/Animator.h"

namespace Harrowind::TQV::MatchThree {

LazySusanBlock::LazySusanBlock(int32_t x, int32_t y, const PuzzlePiece& piece) : GroupBlockObject(x, y, piece) {
  targets.reserve(4);
  matchBlocks.reserve(8);
}

LazySusanBlock::LazySusanBlock(const LazySusanBlock& other) : GroupBlockObject(other) {}

bool LazySusanBlock::TakeDamage(DamageType, const std::shared_ptr<KeyId>&, float, EBlockType) { return false; }

std::vector<TileCoordinate> LazySusanBlock::SpinCells(const MatchThreeBoard& board) const {
  std::vector<TileCoordinate> cells;
  const int32_t w = size().x;
  const int32_t h = size().y;
  for (int32_t i = 0; i < h; ++i) {
    for (int32_t j = 0; j < w; ++j) {
      // The top row runs one way and the rows below the other, which closes the ring on a two-row
      // square. At (1, 2) with size 2 by 2, spinDir 0 gives (1, 2), (2, 2), (2, 1), (1, 1); any
      // other value gives (2, 2), (1, 2), (1, 1), (2, 1).
      const bool forward = (spinDir() == 0 && i == 0) || (spinDir() != 0 && i != 0);
      const TileCoordinate cell(x() + (forward ? j : w - 1 - j), y() - i);
      if (board.GetBlock(cell) != nullptr) cells.push_back(cell);
    }
  }
  return cells;
}

Engine::Transform* LazySusanBlock::TileTransform() const {
  MatchBaseBlock* block = MatchBlock.get();
  TileController* view = block && block->blockController ? block->blockController->Owner() : nullptr;
  return view ? view->transform() : nullptr;
}

void LazySusanBlock::StartSpin(const std::vector<TileCoordinate>& cells) {
  MatchBaseBlock* self = MatchBlock.get();
  if (self == nullptr || !self->board) return;
  MatchThreeBoard& board = *self->board;
  // Subscribed once per object, since a second handler would call Restore twice per turn. The
  // handler holds a weak pointer, so the view does not keep the turntable alive.
  if (!listening_) {
    listening_ = true;
    TileController* view = self->blockController ? self->blockController->Owner() : nullptr;
    if (view != nullptr && view->animator) {
      std::weak_ptr<BlockObject> weak = shared_from_this();
      view->animator->stateExited += [weak](const Engine::AnimatorStateInfo& info, int32_t) {
        if (auto susan = std::dynamic_pointer_cast<LazySusanBlock>(weak.lock()); susan && info.IsName("Spin"))
          susan->Restore();
      };
    }
  }
  for (const TileCoordinate& cell : cells) {
    MatchThreeBlock* mid = board.GetBlock(cell);
    if (mid == nullptr || !mid->gameObject()->activeSelf()) continue;
    Engine::Transform* parent = mid->transform()->parent();
    matchBlocks.push_back({mid, parent, EBlockLayer::Mid});
    if (MatchBaseBlock* back = board.GetBackBlock(cell); back != nullptr && back->gameObject()->activeSelf())
      matchBlocks.push_back({back, parent, EBlockLayer::Back});
  }
  targets.insert(targets.end(), cells.begin(), cells.end());
  Spin();
}

void LazySusanBlock::Spin() {
  Engine::Transform* tile = TileTransform();
  // The last turn leaves the view a quarter round; the square looks the same, and the tiles must
  // ride from an upright view or they come back to where they started.
  if (tile != nullptr) tile->SetLocalRotation(0.0f);
  for (CarriedBlock& carried : matchBlocks)
    if (carried.block && tile != nullptr) carried.block->transform()->SetParent(tile, true);
  MatchBaseBlock* self = MatchBlock.get();
  if (self == nullptr) return;
  if (self->blockController) self->blockController->UpdateAnimation(BlockAniType::Execute);
  std::weak_ptr<BlockObject> weak = shared_from_this();
  // The weak pointer is a parameter and not a capture: the coroutine frame keeps its own copy of a
  // parameter, while captures would die with the temporary lambda. The lock is dropped before each
  // wait so that the routine does not hold the turntable between frames.
  self->StartRoutine([](std::weak_ptr<BlockObject> weak) -> Engine::Routine {
    for (;;) {
      auto susan = std::dynamic_pointer_cast<LazySusanBlock>(weak.lock());
      if (!susan || susan->IsFinish()) co_return;
      susan->UpdateTargetRotation(0.0f);
      susan.reset();
      co_await Engine::Wait::NextFrame();
    }
  }(weak));
}

void LazySusanBlock::UpdateTargetRotation(float rotation) {
  for (CarriedBlock& carried : matchBlocks)
    if (carried.block) carried.block->transform()->SetRotation(rotation);
}

void LazySusanBlock::Restore() {
  MatchBaseBlock* self = MatchBlock.get();
  MatchThreeBoard* board = self ? self->board.get() : nullptr;
  if (board != nullptr) {
    // All old slots are emptied before any block is put back. In a single pass the block moved
    // from (1, 2) to (2, 2) would be wiped again when the block that came from (2, 2) emptied its
    // old slot.
    for (CarriedBlock& carried : matchBlocks)
      if (carried.block && carried.block->tilePos())
        board->AssignBlockToArray(carried.layer, carried.block->tilePos(), nullptr);
  }
  const Vector3 origin = board && board->Setting ? board->Setting->gridStartPoint : Vector3{};
  for (CarriedBlock& carried : matchBlocks) {
    MatchBaseBlock* block = carried.block.get();
    if (block == nullptr) continue;
    block->transform()->SetParent(carried.parent.get(), true);
    // The position under the old parent gives the cell, and rounding takes out small errors left
    // by the turn: x 2.9998 becomes 3, and with a grid starting at -1 the column is 4.
    const Vector3 local = block->transform()->localPosition();
    const Vector3 rounded{std::round(local.x), std::round(local.y), std::round(local.z)};
    block->transform()->SetLocalPosition(rounded);
    if (BlockObject* pos = block->tilePos())
      pos->SetTileCoordinate(static_cast<int32_t>(std::lround(rounded.x - origin.x)),
                             static_cast<int32_t>(std::lround(rounded.y - origin.y)));
    if (board != nullptr) board->AssignBlockToArray(carried.layer, block->tilePos(), block);
  }
  UpdateTargetRotation(0.0f);
  targets.clear();
  matchBlocks.clear();
}

void LazySusanBlock::ShiftBlocks() {
  MatchBaseBlock* self = MatchBlock.get();
  MatchThreeBoard* board = self ? self->board.get() : nullptr;
  if (board == nullptr || targets.size() < 2) return;
  // Working from the end carries the last block to the front: A B C D becomes A B D C, A D B C,
  // then D A B C.
  for (size_t i = targets.size() - 1; i > 0; --i)
    board->SwapBlockObject(board->GetBlock(targets[i]), board->GetBlock(targets[i - 1]), false);
}

}  // namespace Harrowind::TQV::MatchThree
