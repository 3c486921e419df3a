// The travel chain: building it by dragging, where a drag points, and the resolve and revert steps.
#include "matchthree/mechanics/swap/BlockTravelController.h"

#include <gtest/gtest.h>

#include "testing/board/BoardTestRig.h"

namespace Harrowind::TQV::MatchThree {
namespace {

// Covers growth, the length limit and dragging back, for a chain of two cells.
TEST(BlockTravelController, TheChainGrowsByNeighboursUpToTheTravelDistance) {
  BoardTestRig rig{5, 5};
  BlockTravelController travel(*rig.board, 2);
  MatchThreeBlock* a = rig.At(1, 1);
  MatchThreeBlock* b = rig.At(2, 1);
  MatchThreeBlock* c = rig.At(3, 1);

  EXPECT_FALSE(travel.TrySetTravelBlock(2, a)) << "past the chain's array";
  ASSERT_TRUE(travel.TrySetTravelBlock(0, a));
  // TrySetTravelBlock does not set this flag, so the test marks the first block itself; without it
  // CheckDestination would not recognise a as part of the chain.
  a->mouseOver = true;
  // (3, 3) is two columns and two rows away from (1, 1), so the distance is 4 instead of 1.
  EXPECT_FALSE(travel.CheckDestination(rig.At(3, 3), 2)) << "not next to the last cell";
  EXPECT_EQ(travel.dragCount(), 1);
  EXPECT_TRUE(travel.CheckDestination(b, 2));
  EXPECT_EQ(travel.dragCount(), 2);
  EXPECT_TRUE(b->mouseOver);
  EXPECT_TRUE(b->selected());
  EXPECT_TRUE(travel.IsFull());

  // c is a direct neighbour of b, so it is the travel distance of 2 that keeps it out.
  travel.CheckDestination(c, 2);
  EXPECT_EQ(travel.dragCount(), 2) << "a third cell is not added";
  EXPECT_FALSE(c->mouseOver);

  // Dragging back onto the first cell shortens the chain to it.
  EXPECT_FALSE(travel.CheckDestination(a, 2));
  EXPECT_EQ(travel.dragCount(), 1);
  EXPECT_FALSE(b->mouseOver);
  EXPECT_EQ(travel.travelBlock(1), nullptr);
  EXPECT_FALSE(travel.IsFull());

  travel.ClearTravelBlocks();
  EXPECT_EQ(travel.dragCount(), 0);
  EXPECT_EQ(travel.travelBlock(0), nullptr);
}

// Each case gives a start cell, a touched cell and the expected neighbour. The last three touch
// points lie off the board beyond an edge, where the start cell itself is returned.
TEST(BlockTravelController, ADragPointsAlongItsMainAxisAndStaysOnTheBoard) {
  BoardTestRig rig{6, 6};
  BlockTravelController travel(*rig.board, 2);
  TileCoordinate pos(9, 9);
  // A failed call still writes (0, 0) to the output, which is why pos begins as (9, 9).
  EXPECT_FALSE(travel.GetMovePos(4, 3, pos)) << "no chain";
  EXPECT_EQ(pos, TileCoordinate(0, 0));

  struct Case {
    int32_t fromX, fromY, toX, toY, wantX, wantY;
  };
  for (const Case c : {Case{3, 3, 5, 4, 4, 3}, Case{3, 3, 3, 1, 3, 2}, Case{3, 3, 4, 4, 3, 4}, Case{3, 3, 3, 3, 3, 3},
                       Case{0, 2, -1, 2, 0, 2}, Case{5, 5, 5, 9, 5, 5}, Case{2, 0, 1, -4, 2, 0}}) {
    // Index 0 restarts the chain, so the cases can share one controller.
    travel.TrySetTravelBlock(0, rig.At(c.fromX, c.fromY));
    ASSERT_TRUE(travel.GetMovePos(c.toX, c.toY, pos));
    EXPECT_EQ(pos, TileCoordinate(c.wantX, c.wantY))
        << "from " << c.fromX << "," << c.fromY << " toward " << c.toX << "," << c.toY;
  }
}

// Walks a two-cell chain through a full resolve and a full revert, checking at each stage that
// repeated or early calls are refused.
TEST(BlockTravelController, AResolvedSwapCanBeRevertedOnce) {
  BoardTestRig rig{4, 4};
  BlockTravelController travel(*rig.board, 2);
  MatchThreeBlock* a = rig.At(1, 1);
  MatchThreeBlock* b = rig.At(1, 2);
  travel.TrySetTravelBlock(0, a);
  a->mouseOver = true;
  ASSERT_TRUE(travel.CheckDestination(b, 2));

  MatchThreeBlock* src = nullptr;
  MatchThreeBlock* dest = nullptr;
  EXPECT_FALSE(travel.FinishResolving()) << "nothing is resolving";
  travel.StartResolving(src, dest);
  EXPECT_EQ(src, a);
  EXPECT_EQ(dest, b);
  EXPECT_FALSE(a->mouseOver);
  EXPECT_FALSE(b->mouseOver);
  EXPECT_TRUE(travel.IsMoving);
  EXPECT_TRUE(travel.FinishResolving());
  EXPECT_FALSE(travel.FinishResolving()) << "the step is over";
  EXPECT_EQ(rig.board->GetBlock(1, 2), a);
  EXPECT_EQ(rig.board->GetBlock(1, 1), b);
  EXPECT_EQ(travel.travelBlock(1), a) << "the chain follows the board";

  travel.SetCurr(BlockTravelController::State::None);
  // moveCount is still 1 from the resolve, which makes idx 0 and refuses the revert.
  EXPECT_FALSE(travel.StartReverting(src, dest)) << "the match check has not reset the step count";
  travel.moveCount = 0;
  ASSERT_TRUE(travel.StartReverting(src, dest));
  // After the resolve a sits at chain position 1, which StartReverting hands out as the source.
  EXPECT_EQ(src, a);
  EXPECT_EQ(dest, b);
  EXPECT_EQ(travel.Curr(), BlockTravelController::State::Reverting);
  EXPECT_TRUE(travel.FinishReverting());
  EXPECT_EQ(travel.Curr(), BlockTravelController::State::None);
  EXPECT_FALSE(travel.IsMoving);
  EXPECT_EQ(rig.board->GetBlock(1, 1), a);
  EXPECT_EQ(rig.board->GetBlock(1, 2), b);

  // FinishReverting raised moveCount to 1 again, so idx is back to 0 and both outputs are set to
  // null.
  EXPECT_FALSE(travel.StartReverting(src, dest)) << "only one step is undone";
  EXPECT_EQ(src, nullptr);
  EXPECT_EQ(dest, nullptr);
  // Positions 5 and -1 are outside the chain, and an invalid position on either side is enough to
  // refuse.
  EXPECT_FALSE(travel.SwapTravelBlocks(0, 5));
  EXPECT_FALSE(travel.SwapTravelBlocks(-1, 0));
}

// Removing a block that is not in the chain changes nothing; removing the second one empties its
// position and leaves the first in place.
TEST(BlockTravelController, TheFallTakesABlockOutOfTheChain) {
  BoardTestRig rig{3, 3};
  BlockTravelController travel(*rig.board, 2);
  travel.TrySetTravelBlock(0, rig.At(0, 0));
  travel.TrySetTravelBlock(1, rig.At(0, 1));
  travel.Remove(rig.At(2, 2));
  EXPECT_TRUE(travel.IsFull());
  travel.Remove(rig.At(0, 1));
  EXPECT_EQ(travel.travelBlock(1), nullptr);
  EXPECT_EQ(travel.travelBlock(0), rig.At(0, 0));
}

}  // namespace
}  // namespace Harrowind::TQV::MatchThree
