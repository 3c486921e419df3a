/*
 * Checks LevelBocks through exact byte offsets, lookups that miss the grids, and its JSON form.
 * Much of it turns on two kinds of empty piece that differ in colour: the zero piece is Blue,
 * while the blank piece has colour None. The colour therefore shows whether a cell was never
 * reached or was read as empty.
 */
#include "matchthree/board/cells/LevelBocks.h"

#include <gtest/gtest.h>

namespace Harrowind::TQV::MatchThree {
namespace {

using Harrowind::TQV::EBlockLayer;

TEST(LevelBocks, ByteFormLayout) {
  LevelBocks blocks;
  blocks.Reset(2, 1);
  const PuzzlePiece hidden(EBlockType::StoneTile, 1, EColorType::None, ETagType::None, 0, 0);
  const PuzzlePiece child(EBlockType::Glowbug, 2, EColorType::Yellow, ETagType::None, 0, 0);
  ASSERT_TRUE(blocks.PutBlock(EBlockLayer::Hidden, 1, 0, hidden));
  ASSERT_TRUE(blocks.PutBlock(EBlockLayer::Child, 1, 0, child));
  const ByteList bytes = blocks.GetBytes();
  ASSERT_EQ(bytes.size(), 150u);
  // A piece takes 15 bytes and a cell five pieces, so cell (1, 0) starts at 75 with its hidden
  // layer.
  EXPECT_EQ(bytes[75], static_cast<uint8_t>(EBlockType::StoneTile));
  // The child layer comes fourth after the hidden one: 75 + 4 * 15 = 135.
  EXPECT_EQ(bytes[135], static_cast<uint8_t>(EBlockType::Glowbug));

  const LevelBocks back = LevelBocks::Create(bytes, PuzzlePiece::ByteSize, 2, 1);
  EXPECT_EQ(back.GetBlock(EBlockLayer::Hidden, 1, 0), hidden);
  EXPECT_EQ(back.GetBlock(EBlockLayer::Child, 1, 0), child);
  EXPECT_EQ(back.GetBytes(), bytes);
  // One byte less than the 150 needed is already refused.
  EXPECT_THROW(LevelBocks::Create(ByteSpan(bytes).first(149), PuzzlePiece::ByteSize, 2, 1), std::out_of_range);

  // A smaller stored piece leaves the later fields at their defaults.
  const LevelBocks narrow = LevelBocks::Create(bytes, 3, 2, 1);
  // At 3 bytes a piece only 3 * 5 * 2 = 30 of the 150 bytes are needed, and the rest are ignored.
  EXPECT_EQ(narrow.GetBlock(EBlockLayer::Hidden, 0, 0).childColor1, EColorType::Blue);
}

TEST(LevelBocks, LookupsOutsideTheGrid) {
  LevelBocks blocks;
  blocks.Reset(2, 2);
  const PuzzlePiece tile(EBlockType::RegularTile, 0, EColorType::Red, ETagType::None, 0, 0);
  struct Case {
    EBlockLayer layer;
    int32_t x;
    int32_t y;
  };
  // One step outside on the left, right and bottom, then two layers that have no grid.
  for (const Case& c : {Case{EBlockLayer::Mid, -1, 0}, Case{EBlockLayer::Mid, 2, 0}, Case{EBlockLayer::Mid, 0, 2},
                        Case{EBlockLayer::Cover, 0, 0}, Case{EBlockLayer::None, 0, 0}}) {
    const PuzzlePiece piece = blocks.GetBlock(c.layer, c.x, c.y);
    EXPECT_EQ(piece.blockType, EBlockType::None);
    EXPECT_EQ(piece.colorType, EColorType::Blue);
    EXPECT_FALSE(blocks.PutBlock(c.layer, c.x, c.y, tile));
  }
  EXPECT_EQ(blocks.TryGetBlocks(EBlockLayer::Top), &blocks.foreground);
  EXPECT_EQ(blocks.BlocksArray()[2], &blocks.middle);
  LevelBocks copy;
  copy.Copy(blocks);
  // The copy owns its grids, so writing to it must not show in the source.
  copy.PutBlock(EBlockLayer::Mid, 0, 0, tile);
  EXPECT_EQ(blocks.GetBlockType(EBlockLayer::Mid, 0, 0), EBlockType::None);
}

TEST(LevelBocks, JsonForm) {
  LevelBocks blocks;
  blocks.Reset(2, 1);
  EXPECT_EQ(blocks.GetJSON().dump(), R"({"x":2,"y":1,"grid":[[{},{}]]})");

  // Declares 3 by 2 cells but supplies one row of two, which is accepted.
  const LevelBocks read = LevelBocks::Create(
      Json::parse(R"({"x":3,"y":2,"grid":[[{},{"middle":{"blockType":"RegularTile","colorType":"Red"}}]]})"));
  EXPECT_EQ(read.gridX, 3);
  const PuzzlePiece blank = read.GetBlock(EBlockLayer::Back, 0, 0);
  // Cell (0, 0) was present but empty, so its layers were set to the blank piece.
  EXPECT_EQ(blank.colorType, EColorType::None);
  EXPECT_EQ(read.GetBlock(EBlockLayer::Mid, 1, 0).colorType, EColorType::Red);
  // Cells the grid does not reach stay zero pieces.
  EXPECT_EQ(read.GetBlock(EBlockLayer::Mid, 2, 0).colorType, EColorType::Blue);
  EXPECT_EQ(read.GetBlock(EBlockLayer::Mid, 0, 1).colorType, EColorType::Blue);

  // In order: a surplus cell, a surplus row, a cell that is no object and a row that is no array.
  for (const char* bad : {R"({"x":1,"y":1,"grid":[[{},{}]]})", R"({"x":1,"y":1,"grid":[[{}],[{}]]})",
                          R"({"x":1,"y":1,"grid":[[3]]})", R"({"x":1,"y":1,"grid":[{}]})"}) {
    EXPECT_THROW(LevelBocks::Create(Json::parse(bad)), std::runtime_error) << bad;
  }
}

}  // namespace
}  // namespace Harrowind::TQV::MatchThree
