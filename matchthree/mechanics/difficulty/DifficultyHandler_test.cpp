/*
 * Runs the handler against a small in-memory board, so settled tiles, rates and goals are set by
 * hand. The tests cover the loading of the pattern set, the recolouring under Harder with the run
 * counts behind it, and the easy-help exclusion. Colours are checked exactly only where the
 * candidates leave no choice; elsewhere the checks hold for any shuffle.
 */
#include "matchthree/mechanics/difficulty/DifficultyHandler.h"

#include <map>
#include <set>

#include <gtest/gtest.h>

#include "platform/engine/Random.h"

namespace Harrowind::TQV::MatchThree {
namespace {

using Method = DynamicDifficulty::Method;
using C = EColorType;

PuzzlePiece Tile(C color, EBlockType type = EBlockType::RegularTile) { return PuzzlePiece(type, 0, color, ETagType::None, 0, 0); }
PuzzleRate Rate(PuzzlePiece piece) {
  PuzzleRate r;
  r.piece = piece;
  r.rate = 10;
  return r;
}

// A grid of settled tiles; '.' is no settled regular tile.
class GridBoard : public IDifficultyBoard {
 public:
  int32_t w = 5, h = 5;
  // A cell missing from the map reads as having no settled tile, so tests list just the cells that
  // matter.
  std::map<std::pair<int32_t, int32_t>, C> tiles;
  std::vector<PuzzleRate> levelRates, generatorRates;
  std::vector<PuzzlePiece> goals;
  // Keeps every requested file name in order, so a test can count the loads as well as check the
  // name.
  std::vector<std::string> loaded;

  int32_t Width() const override { return w; }
  int32_t Height() const override { return h; }
  std::optional<C> SettledRegularColor(int32_t x, int32_t y) const override {
    const auto it = tiles.find({x, y});
    return it == tiles.end() ? std::nullopt : std::optional<C>(it->second);
  }
  const std::vector<PuzzleRate>& LevelDropRates() const override { return levelRates; }
  const std::vector<PuzzleRate>& GeneratorRates() const override { return generatorRates; }
  std::vector<PuzzlePiece> VictoryDropPieces() const override { return goals; }
  void LoadDropPatternSet(const std::string& fileName) override { loaded.push_back(fileName); }
};

class DifficultyHandlerTest : public ::testing::Test {
 protected:
  // Fixes the random seed and gives three colours, so a refused red has others to turn to.
  void SetUp() override {
    Engine::Random::InitState(7);
    for (C c : {C::Blue, C::Green, C::Red}) board.generatorRates.push_back(Rate(Tile(c)));
  }
  GridBoard board;
  // Holds a reference to the board above, so tiles and rates changed in a test reach the handler
  // on its next read.
  DifficultyHandler handler{board};
};

// Four switches make two loads: the repeated Pattern adds none, the return from Harder adds one.
TEST_F(DifficultyHandlerTest, PatternLoadsTheSetOnceWhenSwitchedTo) {
  handler.SetDynamicDifficulty(Method::Pattern);
  handler.SetDynamicDifficulty(Method::Pattern);
  handler.SetDynamicDifficulty(Method::Harder);
  handler.SetDynamicDifficulty(Method::Pattern);
  EXPECT_EQ(board.loaded, (std::vector<std::string>{"DropPatternSet.json", "DropPatternSet.json"}));
  EXPECT_EQ(handler.Method, Method::Pattern);
}

TEST_F(DifficultyHandlerTest, HarderRecoloursTilesThatWouldMakeAReadyLine) {
  struct Case {
    const char* name;
    std::vector<std::pair<int32_t, int32_t>> reds;  // settled red tiles
    bool recoloured;
  };
  // Each case asks for red at the centre, (2, 2). Two reds to the left make a run of 3; one left
  // and one above make 2 by 2, which is refused too; a lone red makes 2 by 1 and stays.
  const Case cases[] = {
      {"two reds to the left", {{0, 2}, {1, 2}}, true},
      {"one red left and one red above", {{1, 2}, {2, 3}}, true},
      {"one red each side in the row", {{1, 2}, {3, 2}}, true},
      {"two reds below", {{2, 0}, {2, 1}}, true},
      {"a single red to the left", {{1, 2}}, false},
      {"one red left and one red below", {{1, 2}, {2, 1}}, true},
      {"reds far away", {{0, 0}, {4, 4}}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    board.tiles.clear();
    for (auto p : c.reds) board.tiles[p] = C::Red;
    handler.SetDynamicDifficulty(Method::Harder);
    // Refills the whole grid, which also wipes the colour the previous case wrote at the centre.
    handler.Prepare({});
    const PuzzlePiece out = handler.FindQualityBlock(Tile(C::Red), TileCoordinate(2, 2));
    EXPECT_EQ(out.colorType != C::Red, c.recoloured);
    EXPECT_EQ(handler.colorGrid(2, 2), out.colorType);  // later cells of the step see it
  }
}

// Prepare runs once on an empty board, so the third red can only be refused because the first two
// were written into the grid. With two rates, blue is the sole alternative.
TEST_F(DifficultyHandlerTest, TilesPlacedInOneStepSeeEachOther) {
  handler.SetDynamicDifficulty(Method::Harder);
  handler.Prepare({});
  board.generatorRates = {Rate(Tile(C::Red)), Rate(Tile(C::Blue))};
  EXPECT_EQ(handler.FindQualityBlock(Tile(C::Red), TileCoordinate(0, 0)).colorType, C::Red);
  EXPECT_EQ(handler.FindQualityBlock(Tile(C::Red), TileCoordinate(1, 0)).colorType, C::Red);
  EXPECT_EQ(handler.FindQualityBlock(Tile(C::Red), TileCoordinate(2, 0)).colorType, C::Blue);
}

// The two reds would make Harder recolour this tile. A grid width of 0 shows that the grid was
// never even sized.
TEST_F(DifficultyHandlerTest, OtherMethodsKeepThePieceAndPrepareNothing) {
  board.tiles[{0, 2}] = C::Red;
  board.tiles[{1, 2}] = C::Red;
  for (Method m : {Method::None, Method::Pattern}) {
    handler.SetDynamicDifficulty(m);
    handler.Prepare({});
    EXPECT_EQ(handler.colorGrid.Width(), 0);
    EXPECT_EQ(handler.FindQualityBlock(Tile(C::Red), TileCoordinate(2, 2)).colorType, C::Red);
  }
}

// Row 1 has red at 0, 1 and 3, which with the asked cell makes 4. In column 2 the red at y 0 joins
// the cell for 2, while the one at y 4 is cut off by the empty cells between. Blue has no
// neighbours and counts only the cell.
TEST_F(DifficultyHandlerTest, RunLengthsCountTheCellAndItsNeighboursOfTheColour) {
  board.tiles = {{{0, 1}, C::Red}, {{1, 1}, C::Red}, {{3, 1}, C::Red}, {{2, 0}, C::Red}, {{2, 4}, C::Red}};
  handler.SetDynamicDifficulty(Method::Harder);
  handler.Prepare({});
  EXPECT_EQ(handler.GetConsecutiveHoriCount(C::Red, 2, 1), 4);
  EXPECT_EQ(handler.GetConsecutiveVertCount(C::Red, 2, 1), 2);
  EXPECT_EQ(handler.GetConsecutiveHoriCount(C::Blue, 2, 1), 1);
}

// Yellow and the goal rubble drop out, leaving red, green and purple to draw from. Forty draws
// must show at least two of them.
TEST_F(DifficultyHandlerTest, EasyHelpMissesOneRandomKindButNeverTheYellowTileOrAGoal) {
  const PuzzlePiece rubble = Tile(C::Blue, EBlockType::Rubble);
  board.levelRates = {Rate(Tile(C::Yellow)), Rate(Tile(C::Red)), Rate(Tile(C::Green)), Rate(rubble), Rate(Tile(C::Purple))};
  board.goals = {rubble};
  std::set<C> seen;
  for (int i = 0; i < 40; ++i) {
    const auto excluded = handler.filteredDropPieces(true);
    ASSERT_TRUE(excluded.has_value());
    ASSERT_EQ(excluded->size(), 1u);
    EXPECT_EQ((*excluded)[0].blockType, EBlockType::RegularTile);
    seen.insert((*excluded)[0].colorType);
  }
  EXPECT_EQ(seen.count(C::Yellow), 0u);
  EXPECT_GE(seen.size(), 2u);  // a random kind each time
  EXPECT_FALSE(handler.filteredDropPieces(false).has_value());
}

// Both kinds are filtered out, so the result is an empty list.
TEST_F(DifficultyHandlerTest, EasyHelpExcludesNothingWithOnlyTheYellowTileAndGoals) {
  const PuzzlePiece rubble = Tile(C::Blue, EBlockType::Rubble);
  board.levelRates = {Rate(Tile(C::Yellow)), Rate(rubble)};
  board.goals = {rubble};
  EXPECT_TRUE(handler.GetExcludBlocks().empty());
}

// The second call still finds a piece after the level's rates are emptied, because the handler
// works from its own copy.
TEST_F(DifficultyHandlerTest, TheRatesAreCopiedOnceWithNumbersCleared) {
  PuzzlePiece numbered = Tile(C::Red);
  numbered.number = 3;
  board.levelRates = {Rate(numbered)};
  ASSERT_EQ(handler.GetExcludBlocks().size(), 1u);
  EXPECT_EQ(handler.rates->front().piece.number, 0);
  board.levelRates.clear();
  EXPECT_EQ(handler.GetExcludBlocks().size(), 1u);
}

}  // namespace
}  // namespace Harrowind::TQV::MatchThree
