/*
 * Moves two blocks toward each other's starting position and then has the board exchange their
 * cells. StartSwapMove records the blocks, positions and callback; OnUpdate advances the time
 * until the swap ends. The cells change hands at the end alone, so during the move the grid still
 * shows the old layout.
 */
#include "matchthree/mechanics/swap/BlockSwapController.h"

#include <algorithm>

#include "matchthree/board/MatchThreeBoard.h"
#include "matchthree/board/blocks/BlockObject.h"
#include "matchthree/board/blocks/MatchThreeBlock.h"
#include "matchthree/board/views/BlockAnimationController.h"
#include "platform/engine/Transform.h"

namespace Harrowind::TQV::MatchThree {
namespace {

// The point t of the way from a to b; b itself at the end, so a finished move lands exactly.
Vector3 Along(const Vector3& a, const Vector3& b, float t) { return t >= 1.0f ? b : a + (b - a) * t; }

}  // namespace

bool BlockSwapController::StartSwapMove(MatchThreeBlock* a, MatchThreeBlock* b, float moveTime,
                                        FinishedCallback finished) {
  // Stored before the checks, so IsMovingBlock matches these blocks even after a refusal, until
  // Reset or another start.
  src = a;
  dest = b;
  if (a == nullptr || b == nullptr || a->tilePos() == nullptr || b->tilePos() == nullptr) return false;
  if (board && board->IsFenceBetween(*a->tilePos(), *b->tilePos())) return false;
  onFinished = std::move(finished);
  setting_moveTime = moveTime;
  srcPos = a->transform()->position();
  destPos = b->transform()->position();
  if (BlockAnimationController* view = a->blockController.get()) view->UpdateAnimation(BlockAniType::Execute);
  moveTimeElapsed = 0.0f;
  isEnabled = true;
  return true;
}

void BlockSwapController::OnUpdate(float deltaTime) {
  if (!isEnabled) return;
  moveTimeElapsed += deltaTime;
  if (moveTimeElapsed >= setting_moveTime) {
    moveTimeElapsed = setting_moveTime;
    isEnabled = false;
  }
  // A move time of 0 or less ends the swap at once.
  const float t = setting_moveTime > 0.0f ? std::clamp(moveTimeElapsed / setting_moveTime, 0.0f, 1.0f) : 1.0f;
  MatchThreeBlock* a = src.get();
  MatchThreeBlock* b = dest.get();
  if (a != nullptr) a->transform()->SetPosition(Along(srcPos, destPos, t));
  // Holding the destination affects its drawn position alone; the cells are still exchanged below.
  if (b != nullptr && !isDestHold) b->transform()->SetPosition(Along(destPos, srcPos, t));
  if (isEnabled) return;
  if (board) board->SwapTravelBlocks(a, b);
  // The callback may reset this controller or return it to the pool, which clears onFinished.
  // Moving it to a local first keeps the running function alive and ensures it runs once.
  FinishedCallback finished = std::move(onFinished);
  onFinished = nullptr;
  if (finished) finished(*this);
}

bool BlockSwapController::IsMovingBlock(const MatchThreeBlock* block) const {
  return block != nullptr && (src.get() == block || dest.get() == block);
}

void BlockSwapController::Reset() {
  isEnabled = false;
  onFinished = nullptr;
  src.reset();
  dest.reset();
  isDestHold = false;
}

}  // namespace Harrowind::TQV::MatchThree
