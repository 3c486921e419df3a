// The timed swap of two blocks, its refusal across a fence, and the board's pool that drives it.
#include "matchthree/mechanics/swap/BlockSwapController.h"

#include <gtest/gtest.h>

#include <memory>

#include "testing/board/BoardTestRig.h"
#include "platform/engine/Transform.h"

namespace Harrowind::TQV::MatchThree {
namespace {

Vector3 PositionOf(const MatchThreeBlock* block) { return block->transform()->position(); }

// Checks the position part way, the exact end position and the moment the callback fires, using a
// 0.25 second swap driven in steps of 0.1.
TEST(BlockSwapController, ASwapEndsOnTimeWithTheBlocksExactlyExchanged) {
  BoardTestRig rig{3, 3};
  MatchThreeBlock* a = rig.At(0, 0);
  MatchThreeBlock* b = rig.At(1, 0);
  const Vector3 startA = PositionOf(a);
  const Vector3 startB = PositionOf(b);
  BlockSwapController swap(*rig.board);
  int finished = 0;
  ASSERT_TRUE(swap.StartSwapMove(a, b, 0.25f, [&](BlockSwapController& done) {
    EXPECT_EQ(&done, &swap);
    ++finished;
  }));

  swap.OnUpdate(0.1f);
  // 0.1 of 0.25 seconds is 0.4 of the way, and neighbouring cells lie one unit apart, so the
  // blocks have moved 0.4 in opposite directions.
  EXPECT_NEAR(PositionOf(a).x, startA.x + 0.4f, 1e-5f);
  EXPECT_NEAR(PositionOf(b).x, startB.x - 0.4f, 1e-5f);
  swap.OnUpdate(0.1f);
  EXPECT_TRUE(swap.isEnabled);
  EXPECT_EQ(finished, 0);
  // The third step brings the time to 0.3, past 0.25. The overshoot is clamped, so exact equality
  // can be expected below.
  swap.OnUpdate(0.1f);
  EXPECT_FALSE(swap.isEnabled);
  EXPECT_EQ(finished, 1);
  EXPECT_EQ(PositionOf(a), startB);
  EXPECT_EQ(PositionOf(b), startA);
  EXPECT_EQ(rig.board->GetBlock(1, 0), a);
  EXPECT_EQ(rig.board->GetBlock(0, 0), b);

  swap.OnUpdate(0.1f);
  EXPECT_EQ(finished, 1) << "the callback runs once";
}

// A refused start must leave the controller idle as well as return false.
TEST(BlockSwapController, AFenceBetweenTheCellsRefusesTheSwap) {
  BoardTestRig rig{3, 3};
  auto fence = std::make_shared<FenceBlock>(1, 1);
  fence->Add(FenceLine(FenceNode(2, 1), FenceNode(1, 1)));
  rig.board->grids.SetFence(1, 1, fence);
  rig.board->grids.AddFenceBlock(fence);
  MatchThreeBlock* a = rig.At(1, 1);
  MatchThreeBlock* b = rig.At(2, 1);
  const Vector3 startA = PositionOf(a);

  BlockSwapController swap(*rig.board);
  EXPECT_FALSE(swap.StartSwapMove(a, b, 0.25f, nullptr));
  EXPECT_FALSE(swap.StartSwapMove(b, a, 0.25f, nullptr)) << "either way round";
  // A full second would complete the swap had either refused call enabled it.
  swap.OnUpdate(1.0f);
  EXPECT_EQ(PositionOf(a), startA);
  EXPECT_EQ(rig.board->GetBlock(1, 1), a);
  EXPECT_TRUE(swap.StartSwapMove(a, rig.At(1, 2), 0.25f, nullptr)) << "along the fence";
}

// Takes a controller from the pool, lets the board drive it and returns it from the callback, then
// repeats this with the same object.
TEST(BlockSwapController, ThePoolRunsItsSwapsFromTheBoardsUpdate) {
  BoardTestRig rig{3, 3};
  MatchThreeBoard& board = *rig.board;
  MatchThreeBlock* a = rig.At(0, 2);
  MatchThreeBlock* b = rig.At(0, 1);
  const auto moving = [&](const MatchThreeBlock* block) {
    for (const auto& swap : board.swapPool.Items())
      if (swap->IsMovingBlock(block)) return true;
    return false;
  };

  // Keeping this shared pointer lets the test inspect the controller after it has gone back to the
  // pool.
  const std::shared_ptr<BlockSwapController> swap = board.swapPool.GetFreeItem();
  EXPECT_EQ(board.swapPool.Items().size(), 1u);
  ASSERT_TRUE(swap->StartSwapMove(a, b, 0.05f, [&](BlockSwapController& done) { board.FlagFreeSwap(done); }));
  EXPECT_TRUE(moving(b));
  EXPECT_FALSE(moving(rig.At(2, 2)));
  // One step of 0.1 exceeds the 0.05 move time, so the swap ends and its callback frees the
  // controller within this update.
  board.UpdateSwaps(0.1f);
  EXPECT_TRUE(board.swapPool.Items().empty());
  EXPECT_EQ(board.GetBlock(0, 1), a);
  EXPECT_EQ(swap->src.get(), nullptr) << "given back cleared";

  // Zero move time ends at once rather than dividing by it.
  const std::shared_ptr<BlockSwapController> instant = board.swapPool.GetFreeItem();
  EXPECT_EQ(instant, swap) << "the freed controller is handed out again";
  // The first swap left a at (0, 1) and b at (0, 2), so this one returns a to (0, 2).
  ASSERT_TRUE(instant->StartSwapMove(a, b, 0.0f, [&](BlockSwapController& done) { board.FlagFreeSwap(done); }));
  board.UpdateSwaps(0.0f);
  EXPECT_EQ(board.GetBlock(0, 2), a);
  EXPECT_TRUE(board.swapPool.Items().empty());
}

}  // namespace
}  // namespace Harrowind::TQV::MatchThree
