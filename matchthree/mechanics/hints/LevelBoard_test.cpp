#include "matchthree/mechanics/hints/LevelBoard.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "matchthree/board/catalogue/PuzzleBlockSettings.h"
#include "matchthree/board/level/LevelData.h"
#include "platform/engine/Random.h"

namespace Harrowind::TQV::MatchThree {
namespace {

PuzzlePiece Tile(EColorType color) { return PuzzlePiece(EBlockType::RegularTile, 0, color, ETagType::None, 0, 0); }

// One row of regular tiles: 'a' = Blue ..., '?' uncoloured; rates for the given colours.
LevelData Row(const std::string& row, const std::vector<EColorType>& colours) {
  LevelData level;
  level.Reset(static_cast<int32_t>(row.size()), 1);
  for (size_t x = 0; x < row.size(); ++x)
    level.gridData.PutBlock(EBlockLayer::Mid, static_cast<int32_t>(x), 0,
                            Tile(row[x] == '?' ? EColorType::None : static_cast<EColorType>(row[x] - 'a')));
  for (const EColorType colour : colours) {
    PuzzleRate rate;
    rate.piece = Tile(colour);
    rate.rate = 10;
    level.rates.push_back(rate);
  }
  return level;
}

const std::vector<EBlockType>& Coloured() { return Levels::PuzzleBlockSettings::Config().coloredTypes; }

TEST(LevelBoard, ThreeUncolouredInARowNeverGetOneColour) {
  const LevelData level = Row("???", {EColorType::Blue, EColorType::Green});
  bool sawPair = false;
  for (int32_t seed = 1; seed <= 200; ++seed) {
    Engine::Random::InitState(seed);
    LevelBoard fill(level);
    fill.Makeup(Coloured());
    const Grid2D<PuzzlePiece> pieces = fill.Pieces();
    for (int32_t x = 0; x < 3; ++x) ASSERT_NE(pieces(x, 0).colorType, EColorType::None);
    EXPECT_FALSE(pieces(0, 0).colorType == pieces(1, 0).colorType && pieces(1, 0).colorType == pieces(2, 0).colorType)
        << "seed " << seed;
    sawPair |= pieces(0, 0).colorType == pieces(1, 0).colorType;
  }
  // Two of a colour side by side are fine.
  EXPECT_TRUE(sawPair);
}

TEST(LevelBoard, PresetColoursStayAndCountForTheirNeighbours) {
  for (int32_t seed = 1; seed <= 20; ++seed) {
    Engine::Random::InitState(seed);
    LevelBoard fill(Row("aa?c", {EColorType::Blue, EColorType::Green}));
    fill.Makeup(Coloured());
    const Grid2D<PuzzlePiece> pieces = fill.Pieces();
    EXPECT_EQ(pieces(0, 0).colorType, EColorType::Blue);
    EXPECT_EQ(pieces(2, 0).colorType, EColorType::Green);
    EXPECT_EQ(pieces(3, 0).colorType, EColorType::Purple);
  }
  // With one colour only the last one tried stays, even when it completes the group.
  LevelBoard forced(Row("aa?", {EColorType::Blue}));
  forced.Makeup(Coloured());
  EXPECT_EQ(forced.Pieces()(2, 0).colorType, EColorType::Blue);
  // A kind without rates keeps None; a kind that is not listed is left alone.
  LevelBoard none(Row("??", {}));
  none.Makeup(Coloured());
  EXPECT_EQ(none.Pieces()(0, 0).colorType, EColorType::None);
  LevelBoard unlisted(Row("??", {EColorType::Blue}));
  unlisted.Makeup({EBlockType::HourGlass});
  EXPECT_EQ(unlisted.Pieces()(1, 0).colorType, EColorType::None);
}

TEST(LevelBoard, RecursiveCountFollowsEdgesOfOneKindAndColour) {
  LevelData level;
  level.Reset(3, 3);
  const char* rows[3] = {"aab", "bab", "aba"};  // top row first
  for (int32_t y = 0; y < 3; ++y)
    for (int32_t x = 0; x < 3; ++x)
      level.gridData.PutBlock(EBlockLayer::Mid, x, y, Tile(static_cast<EColorType>(rows[2 - y][x] - 'a')));
  LevelBoard board(level);
  std::vector<int32_t> keys;
  // (0, 2), (1, 2), (1, 1) are Blue and joined; (0, 0) and (2, 0) touch them only at corners.
  EXPECT_EQ(board.RecursiveCount(1, 1, Tile(EColorType::Blue), keys), 3);
  keys.clear();
  EXPECT_EQ(board.RecursiveCount(2, 2, Tile(EColorType::Green), keys), 2);
  keys.clear();
  EXPECT_EQ(board.RecursiveCount(3, 0, Tile(EColorType::Blue), keys), 0);
  EXPECT_TRUE(board.isRangeGrid(2, 2));
  EXPECT_FALSE(board.isRangeGrid(-1, 0));
  EXPECT_EQ(board.blocks(1, 0).ToString(), "Block[1, 0] RegularTile | Green| 0");
}

}  // namespace
}  // namespace Harrowind::TQV::MatchThree
