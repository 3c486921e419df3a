#pragma once
// Animates one swap of two mid blocks over a set time on its own, for swaps that do not come from
// the player's drag (a tutorial step, a grasshopper's jump during the fall). Controllers come from
// the board's pool, which the board's per-frame swap update drives, and go back to it in their
// finish callback (or at once when StartSwapMove refuses).
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "matchthree/board/cells/CellVectors.h"
#include "platform/engine/Ref.h"

namespace Harrowind::TQV::MatchThree {

class MatchThreeBlock;
class MatchThreeBoard;

class BlockSwapController {
 public:
  using FinishedCallback = std::function<void(BlockSwapController&)>;

  Engine::Ref<MatchThreeBoard> board;
  // World positions of the two blocks when the swap started.
  Vector3 srcPos;
  Vector3 destPos;
  float setting_moveTime = 1.0f;
  float moveTimeElapsed = 0.0f;
  // Only the source block moves.
  bool isDestHold = false;
  // A swap is running.
  bool isEnabled = false;
  Engine::Ref<MatchThreeBlock> src;
  Engine::Ref<MatchThreeBlock> dest;
  FinishedCallback onFinished;

  BlockSwapController() = default;
  explicit BlockSwapController(MatchThreeBoard& owner) : board(&owner) {}

  // False, moving nothing, when a fence of the board stands between the two cells or a block is
  // missing.
  bool StartSwapMove(MatchThreeBlock* a, MatchThreeBlock* b, float moveTime, FinishedCallback finished);
  // Advances a running swap; when it ends the board exchanges the two blocks' cells and the
  // finish callback runs (once).
  void OnUpdate(float deltaTime);
  bool IsMovingBlock(const MatchThreeBlock* block) const;
};

// The board's swap controllers: handed out for one swap each and taken back when it ends. The
// board's swap update runs every controller handed out.
class BlockSwapControllerPool {
 public:
  explicit BlockSwapControllerPool(MatchThreeBoard& owner, int32_t initialCount = 10);

  // Makes a pool for the board and has the board's swap update drive it; replaces an earlier one.
  static std::shared_ptr<BlockSwapControllerPool> Install(MatchThreeBoard& board);
  // The pool installed on the board, or null.
  static BlockSwapControllerPool* Of(const MatchThreeBoard& board);

  // A controller from the pool (a new one when all are out).
  BlockSwapController& Request();
  // Takes a controller handed out back; the others are ignored.
  void Return(BlockSwapController& controller);
  void OnUpdate(float deltaTime);
  // Some controller handed out moves the block.
  bool IsMovingBlock(const MatchThreeBlock* block) const;
  int32_t InUseCount() const { return static_cast<int32_t>(inUse_.size()); }
  int32_t FreeCount() const { return static_cast<int32_t>(free_.size()); }

 private:
  Engine::Ref<MatchThreeBoard> board_;
  std::vector<std::unique_ptr<BlockSwapController>> all_;
  std::vector<BlockSwapController*> free_;
  std::vector<BlockSwapController*> inUse_;
};

}  // namespace Harrowind::TQV::MatchThree
