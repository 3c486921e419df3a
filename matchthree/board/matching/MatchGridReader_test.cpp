// The copy of a live board that match detection reads.
#include <gtest/gtest.h>

#include "testing/board/BoardTestRig.h"
#include "matchthree/board/matching/MatchGrid.h"
#include "matchthree/board/matching/MatchGridReader.h"

namespace Harrowind::TQV::MatchThree {
namespace {

TEST(MatchGridReader, CopiesTheMidLayerBlocks) {
  BoardTestRig rig(3, 2);
  rig.At(1, 0)->ChangePiece(EBlockType::RegularTile, EColorType::Red);
  rig.At(2, 0)->ChangePiece(EBlockType::PowerTileHorizontal, EColorType::None);
  rig.At(2, 1)->falling = true;
  rig.At(0, 1)->delayedClear = true;

  MatchGrid grid;
  grid.travelFull = true;
  grid.swapFirst = {1, 0};
  grid.swapSecond = {2, 0};
  MatchGridReader::Read(*rig.board, grid);
  ASSERT_EQ(grid.gridX, 3);
  ASSERT_EQ(grid.gridY, 2);
  EXPECT_TRUE(grid.travelFull);
  EXPECT_EQ(grid.swapFirst, (Vector2Int{1, 0}));

  const MatchCell& plain = grid.At(0, 0);
  EXPECT_TRUE(plain.present);
  EXPECT_EQ(plain.block, EBlockType::RegularTile);
  EXPECT_EQ(plain.color, EColorType::Blue);
  EXPECT_TRUE(plain.Joinable());
  EXPECT_EQ(grid.At(1, 0).color, EColorType::Red);
  EXPECT_TRUE(grid.At(2, 1).falling);
  EXPECT_FALSE(grid.At(2, 1).Joinable());
  EXPECT_TRUE(grid.At(0, 1).delayedClear);
  // Whether a block is a power tile is only read on the swap cells.
  EXPECT_FALSE(grid.At(1, 0).powerTile);
  EXPECT_TRUE(grid.At(2, 0).powerTile);
  EXPECT_EQ(grid.At(2, 0).block, EBlockType::PowerTileHorizontal);
}

}  // namespace
}  // namespace Harrowind::TQV::MatchThree
