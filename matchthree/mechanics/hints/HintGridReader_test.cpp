/*
 * Checks on a live board that a fence removes the only move, whichever of its ends is stored
 * first. Each round builds a fresh board, finds the hint, adds the fence and searches again with
 * the same handler.
 */
#include "matchthree/mechanics/hints/HintGridReader.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "testing/board/BoardTestRig.h"
#include "matchthree/mechanics/hints/HintGrid.h"
#include "matchthree/mechanics/hints/LevelHintHandler.h"
#include "platform/engine/Debug.h"

namespace Harrowind::TQV::MatchThree {
namespace {

// A live board whose one move swaps (2, 0) with (3, 0); the fence lines are read in either order.
TEST(HintGridReader, LiveBoardTilesAndFencesInEitherOrder) {
  Engine::Debug::SetConsoleOutput(false);
  const std::vector<std::string> rows = {"cdec", "edfe", "aaca"};
  for (const bool reversed : {false, true}) {
    BoardTestRig rig{4, 3};
    for (int32_t x = 0; x < 4; ++x)
      for (int32_t y = 0; y < 3; ++y) {
        // The rows are written top first, so y = 0 reads the last string, "aaca".
        const auto color = static_cast<EColorType>(rows[static_cast<size_t>(2 - y)][static_cast<size_t>(x)] - 'a');
        rig.At(x, y)->SetPuzzlePiece(PuzzlePiece(EBlockType::RegularTile, 0, color, ETagType::None, 0, 0));
      }
    LevelHintHandler handler;
    HintData hint;
    ASSERT_TRUE(handler.FindHint(*rig.board, hint));
    // Moving (3, 0) onto (2, 0) lines up three of colour a; the hint names the cells where those
    // tiles stand before the swap.
    EXPECT_EQ(hint.blocks, (std::vector<Vector2Int>{{0, 0}, {1, 0}, {3, 0}}));

    auto fence = std::make_shared<FenceBlock>(2, 0);
    fence->Add(reversed ? FenceLine(FenceNode(3, 0), FenceNode(2, 0)) : FenceLine(FenceNode(2, 0), FenceNode(3, 0)));
    rig.board->FenceBlocks.push_back(fence);
    EXPECT_FALSE(handler.FindHint(*rig.board, hint)) << "reversed " << reversed;
  }
}

}  // namespace
}  // namespace Harrowind::TQV::MatchThree
