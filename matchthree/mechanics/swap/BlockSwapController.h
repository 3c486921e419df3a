#pragma once
// Animates one swap of two mid blocks over a set time on its own, for swaps that do not come from
// the player's drag (a tutorial step, a grasshopper's jump during the fall). Controllers come from
// the board's swapPool, whose handed-out items the board's per-frame update drives, and go back to
// it (MatchThreeBoard::FlagFreeSwap) in their finish callback or at once when StartSwapMove refuses.
#include <cstdint>
#include <functional>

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
  // Back to a free controller: no swap running, no blocks, no callback.
  void Reset();
};


}  // namespace Harrowind::TQV::MatchThree
