#include "matchthree/mechanics/hints/LevelBoard.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "matchthree/board/catalogue/PuzzleBlockSettings.h"
#include "matchthree/board/level/LevelData.h"
#include "platform/engine/Debug.h"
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
  for (const auto& colours : {std::vector<EColorType>{EColorType::Blue, EColorType::Green},
                              std::vector<EColorType>{EColorType::Blue, EColorType::Green, EColorType::Red}}) {
    const LevelData level = Row("???", colours);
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
    // The shuffle moves every colour, so the one just given leaves the front of the list: cells
    // next in the fill order never share a first choice, whatever the number of colours.
    EXPECT_FALSE(sawPair) << colours.size() << " colours";
  }
}

// The shuffle moves every item, so with two colours each cell takes the other colour from the one
// before it in the fill order (column by column): a 3x3 level always starts as a checkerboard.
TEST(LevelBoard, TwoColoursOnThreeByThreeAlwaysFillAsACheckerboard) {
  LevelData level = Row("???", {EColorType::Blue, EColorType::Green});
  const std::vector<PuzzleRate> rates = level.rates;
  level.Reset(3, 3);
  level.rates = rates;
  for (int32_t x = 0; x < 3; ++x)
    for (int32_t y = 0; y < 3; ++y) level.gridData.PutBlock(EBlockLayer::Mid, x, y, Tile(EColorType::None));
  for (int32_t seed = 1; seed <= 100; ++seed) {
    Engine::Random::InitState(seed);
    LevelBoard fill(level);
    fill.Makeup(Coloured());
    const Grid2D<PuzzlePiece> pieces = fill.Pieces();
    const EColorType even = pieces(0, 0).colorType;
    const EColorType odd = even == EColorType::Blue ? EColorType::Green : EColorType::Blue;
    ASSERT_TRUE(even == EColorType::Blue || even == EColorType::Green) << "seed " << seed;
    for (int32_t x = 0; x < 3; ++x)
      for (int32_t y = 0; y < 3; ++y)
        ASSERT_EQ(pieces(x, y).colorType, (x + y) % 2 == 0 ? even : odd) << "seed " << seed << " at " << x << "," << y;
  }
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

TEST(LevelBoard, TheColourFillColoursEveryColouredCellAfresh) {
  Engine::Debug::SetConsoleOutput(false);
  LevelData level;
  level.Reset(6, 6);
  for (int32_t x = 0; x < 6; ++x)
    for (int32_t y = 0; y < 6; ++y)
      level.gridData.PutBlock(EBlockLayer::Mid, x, y,
                              PuzzlePiece(EBlockType::RegularTile, 0, EColorType::None, ETagType::None, 0, 0));
  level.rates = LevelData::GenerateDefaultRates();
  const auto colour = [&] {
    LevelBoard fill(level);
    fill.Makeup(Levels::PuzzleBlockSettings::Config().coloredTypes);
    return fill.Pieces();
  };
  Engine::Random::InitState(3);
  const Grid2D<PuzzlePiece> first = colour();
  const Grid2D<PuzzlePiece> second = colour();
  bool differ = false;
  for (int32_t x = 0; x < 6; ++x)
    for (int32_t y = 0; y < 6; ++y) {
      ASSERT_NE(first(x, y).colorType, EColorType::None);
      differ |= first(x, y).colorType != second(x, y).colorType;
    }
  EXPECT_TRUE(differ);
}

}  // namespace
}  // namespace Harrowind::TQV::MatchThree
