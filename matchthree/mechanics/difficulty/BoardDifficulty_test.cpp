// The difficulty handler on a live board: the board's settled tiles and rates reach it, and with
// method Harder a new tile that would complete a line is recoloured.
#include <gtest/gtest.h>

#include "matchthree/board/level/LevelData.h"
#include "matchthree/mechanics/generator/BoardGenerator.h"
#include "platform/engine/Random.h"
#include "testing/board/BoardTestRig.h"

namespace Harrowind::TQV::MatchThree {
namespace {

using C = EColorType;
using Method = DynamicDifficulty::Method;

PuzzlePiece Tile(C color) { return PuzzlePiece(EBlockType::RegularTile, 0, color, ETagType::None, 0, 0); }

PuzzleRate Rate(C color, int32_t weight) {
  PuzzleRate rate;
  rate.piece = Tile(color);
  rate.rate = weight;
  return rate;
}

// A row b b b d d and one spawner cell; only red drops, blue is a rate of weight 0.
struct HarderRig {
  BoardTestRig rig{6, 1};
  MatchThreeBoard& board = *rig.board;
  HarderRig() {
    board.activeLevel = std::make_shared<LevelData>();
    board.activeLevel->rates = {Rate(C::Red, 10), Rate(C::Blue, 0)};
    rig.Paint({"bbbdd."});
    board.grids.SetGridTypes(5, 0, {EGridType::Spawner});
  }
  C Refill() {
    rig.At(5, 0)->SetInitialCleared();
    std::vector<MatchThreeBlock*> news;
    board.PrefallingBlocks(1.0f, news);
    std::vector<MatchThreeBlock*> tiles = news;
    board.GenerateBlocks(news);
    return tiles.empty() ? C::None : tiles[0]->ColorType();
  }
};

TEST(BoardDifficulty, HarderRecoloursANewTileThatWouldCompleteALine) {
  Engine::Random::InitState(3);
  HarderRig r;
  EXPECT_EQ(r.Refill(), C::Red);

  r.rig.Paint({"bbbdd."});
  r.board.difficultyHandler.SetDynamicDifficulty(Method::Harder);
  EXPECT_EQ(r.board.blockGenerator->DifficultyMethod(), Method::Harder);
  EXPECT_EQ(r.Refill(), C::Blue);
}

TEST(BoardDifficulty, ReadsTheBoardsSettledTilesAndRates) {
  HarderRig r;
  BoardDifficulty& view = r.board.difficultyBoard;
  EXPECT_EQ(view.Width(), 6);
  EXPECT_EQ(view.Height(), 1);
  EXPECT_EQ(view.SettledRegularColor(3, 0), C::Red);
  r.rig.At(3, 0)->justGenerated = true;
  EXPECT_EQ(view.SettledRegularColor(3, 0), std::nullopt);
  r.board.grids.SetGridTypes(0, 0, {EGridType::Gap});
  EXPECT_EQ(view.SettledRegularColor(0, 0), std::nullopt);
  EXPECT_EQ(view.LevelDropRates().size(), 2u);
  EXPECT_EQ(view.GeneratorRates().size(), 2u);
}

// Level0015 under the Pattern method: every column refills with the shipped pattern set's colours
// for that column, its pattern rows one after another and then again.
TEST(BoardDifficulty, PatternRefillsEachColumnWithTheShippedSetsColoursInTurn) {
  BoardTestRig rig{9, 9};
  MatchThreeBoard& board = *rig.board;
  auto level = std::make_shared<LevelData>();
  ASSERT_TRUE(level->LoadLevelJSON("Level0015"));
  board.activeLevel = level;
  board.difficultyHandler.SetDynamicDifficulty(Method::Pattern);
  ASSERT_TRUE(level->dropPattern.cols);
  DropPatterns expected;
  ASSERT_TRUE(expected.LoadJson(DifficultyHandler::DropPatternSetFile));
  for (int32_t x = 0; x < 9; ++x) {
    SCOPED_TRACE(x);
    board.grids.SetGridTypes(x, 8, {EGridType::Spawner});
    const int32_t span = 9 - (*expected.cols)[static_cast<size_t>(x)];
    ASSERT_GT(span, 0);
    for (int32_t i = 0; i < 2 * span; ++i) {
      rig.At(x, 8)->SetInitialCleared();
      std::vector<MatchThreeBlock*> news;
      board.PrefallingBlocks(1.0f, news);
      std::vector<MatchThreeBlock*> tiles = news;
      board.GenerateBlocks(news);
      ASSERT_FALSE(tiles.empty());
      EXPECT_EQ(tiles[0]->ColorType(), expected.GetNextPiece(x, 9)->colorType) << i;
    }
  }
}

}  // namespace
}  // namespace Harrowind::TQV::MatchThree
