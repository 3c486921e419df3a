// The new-tile generator: live-block caps, used-up limits, exclusions, the colour lists, custom
// rates, the goal-free pick and the colour draws.
#include <gtest/gtest.h>

#include <set>

#include "testing/board/BoardLogCapture.h"
#include "matchthree/board/level/LevelData.h"
#include "matchthree/mechanics/generator/BlockGenerator.h"
#include "testing/board/FakeGeneratorBoard.h"
#include "platform/engine/Random.h"
#include "testing/board/PieceRates.h"

namespace Harrowind::TQV::MatchThree {
namespace {

using Method = DynamicDifficulty::Method;

// With the defaults a rate has no live cap (max 0) and no limit on how often it is drawn (limit
// -1).
PuzzleRate Regular(EColorType color, int32_t weight, int32_t max = 0, int32_t limit = -1) {
  return Rate(EBlockType::RegularTile, color, weight, max, limit);
}

// Collects the distinct colours over many draws. A colour that must not appear is checked on every
// draw, while one that must appear relies on enough draws under a fixed seed.
std::set<EColorType> DrawColors(BlockGenerator& generator, int32_t draws, const std::vector<PuzzlePiece>* exclude = nullptr) {
  std::set<EColorType> seen;
  for (int32_t i = 0; i < draws; ++i) seen.insert(generator.Generate(exclude, Method::None).colorType);
  return seen;
}

TEST(BlockGenerator, LiveCapHoldsARateBack) {
  std::vector<PuzzleRate> rates = {Regular(EColorType::Blue, 10), Regular(EColorType::Red, 10, 3)};
  FakeGeneratorBoard board;
  BlockGenerator generator(&board, rates);
  Engine::Random::InitState(5);

  // Three live reds against a max of 3: the rate is already held back when the count equals its
  // cap, not only above it.
  board.alive[{EBlockType::RegularTile, EColorType::Red}] = 3;
  EXPECT_EQ(DrawColors(generator, 100), std::set<EColorType>{EColorType::Blue});
  ASSERT_TRUE(generator.havingMax.has_value());
  // The entries are positions in the rate list. Blue at position 0 has max 0 and is not listed.
  EXPECT_EQ(*generator.havingMax, std::vector<int32_t>{1});

  // One below the cap, red comes back without a rebuild, because the live count is asked again
  // while drawing.
  board.alive[{EBlockType::RegularTile, EColorType::Red}] = 2;
  EXPECT_TRUE(DrawColors(generator, 100).count(EColorType::Red));
}

TEST(BlockGenerator, UsedUpRateIsNeitherDrawnNorCounted) {
  // Red outweighs blue 1000 to 1, so it is drawn almost at once; its limit of 1 then leaves blue
  // for all the other draws.
  std::vector<PuzzleRate> rates = {Regular(EColorType::Blue, 1), Regular(EColorType::Red, 1000, 5, 1)};
  FakeGeneratorBoard board;
  BlockGenerator generator(&board, rates);
  Engine::Random::InitState(9);
  int32_t reds = 0;
  for (int32_t i = 0; i < 50; ++i) reds += generator.Generate(nullptr, Method::None).colorType == EColorType::Red;
  EXPECT_EQ(reds, 1);
  EXPECT_EQ(generator.RateAll->GetLimitByIdx(1), 0);
  // Emptying the query log isolates the next draw. Red has a cap of 5 and would be looked up if
  // its limit were not already at 0.
  board.aliveQueries.clear();
  generator.Generate(nullptr, Method::None);
  EXPECT_TRUE(board.aliveQueries.empty());
}

TEST(BlockGenerator, ExtraExcludeMatchesKindAndSometimesColour) {
  std::vector<PuzzleRate> rates = {Regular(EColorType::Red, 1), Regular(EColorType::Blue, 1),
                                   Rate(EBlockType::Rubble, EColorType::Blue, 1),
                                   Rate(EBlockType::Rubble, EColorType::Red, 1)};
  BlockGenerator generator(nullptr, rates);
  Engine::Random::InitState(2);
  // The regular entry removes only the red regular rate, since colour counts for that kind. The
  // rubble entry removes both rubble rates although neither is green, so blue regular is the one
  // rate left.
  const std::vector<PuzzlePiece> exclude = {Piece(EBlockType::RegularTile, EColorType::Red),
                                            Piece(EBlockType::Rubble, EColorType::Green)};
  for (int32_t i = 0; i < 60; ++i) {
    const PuzzlePiece piece = generator.Generate(&exclude, Method::None);
    EXPECT_EQ(piece.blockType, EBlockType::RegularTile);
    EXPECT_EQ(piece.colorType, EColorType::Blue);
  }
  // Everything excluded: an empty piece.
  const std::vector<PuzzlePiece> all = {Piece(EBlockType::RegularTile, EColorType::Red),
                                        Piece(EBlockType::RegularTile, EColorType::Blue),
                                        Piece(EBlockType::Rubble, EColorType::None)};
  EXPECT_EQ(generator.Generate(&all, Method::None).blockType, EBlockType::None);
}

TEST(BlockGenerator, ColourListsFollowTheRates) {
  // Green is listed once despite two rates, red drops out for its weight of 0, and the order is
  // that of first appearance.
  std::vector<PuzzleRate> rates = {Regular(EColorType::Green, 1), Regular(EColorType::Red, 0),
                                   Regular(EColorType::Blue, 2), Regular(EColorType::Green, 3),
                                   Rate(EBlockType::Rubble, EColorType::None, 0)};
  BlockGenerator generator(nullptr, rates);
  ASSERT_NE(generator.GetColorTypes(EBlockType::RegularTile), nullptr);
  EXPECT_EQ(*generator.GetColorTypes(EBlockType::RegularTile),
            (std::vector<EColorType>{EColorType::Green, EColorType::Blue}));
  EXPECT_FALSE(generator.HasColor(EColorType::Red, EBlockType::RegularTile));
  // A kind that has a rate but adds no colour gets an empty list, unlike Ice, which has no rate
  // and gets null. Callers have to handle both.
  ASSERT_NE(generator.GetColorTypes(EBlockType::Rubble), nullptr);
  EXPECT_TRUE(generator.GetColorTypes(EBlockType::Rubble)->empty());
  EXPECT_EQ(generator.GetColorTypes(EBlockType::Ice), nullptr);
  // A value past the last kind must give null instead of indexing beyond the array.
  EXPECT_EQ(generator.GetColorTypes(static_cast<EBlockType>(200)), nullptr);
  EXPECT_EQ(generator.RandomColor(EBlockType::Rubble, false), EColorType::None);
  EXPECT_EQ(generator.RandomColor(EBlockType::Ice, true), EColorType::None);
  Engine::Random::InitState(4);
  for (int32_t i = 0; i < 20; ++i) {
    const EColorType c = generator.RandomColor(EBlockType::RegularTile, false);
    EXPECT_TRUE(c == EColorType::Green || c == EColorType::Blue);
  }
}

TEST(BlockGenerator, RandomColorWithMinimumTopsUpTheFewest) {
  // Yellow is the only colour in the rates, so a blue or red result can only come from the board's
  // counts.
  std::vector<PuzzleRate> rates = {Regular(EColorType::Yellow, 1)};
  FakeGeneratorBoard board;
  board.regularTiles = {{EColorType::Blue, 2}, {EColorType::Red, 2}, {EColorType::Green, 1}};
  BlockGenerator generator(&board, rates);
  BoardLogCapture log;
  Engine::Random::InitState(6);
  std::set<EColorType> seen;
  for (int32_t i = 0; i < 40; ++i) seen.insert(generator.RandomColor(EBlockType::RegularTile, true));
  // Blue and red share the highest count of 2, below three, and the draw picks between them; green
  // with 1 is never chosen.
  EXPECT_EQ(seen, (std::set<EColorType>{EColorType::Blue, EColorType::Red}));
  EXPECT_TRUE(log.Contains("[ TRACE ] found color : "));
  // A board with three of a colour: the kind's own list.
  board.regularTiles[EColorType::Blue] = 3;
  // Once the highest count reaches 3 there is nothing to top up, and the pick falls back to the
  // rates, here yellow.
  EXPECT_EQ(generator.RandomColor(EBlockType::RegularTile, true), EColorType::Yellow);
}

TEST(BlockGenerator, CustomRateLandsInTheLevelsRates) {
  std::vector<PuzzleRate> rates = {Regular(EColorType::Blue, 1)};
  BlockGenerator generator(nullptr, rates);
  generator.AddCustom(Regular(EColorType::Red, 1), std::make_shared<LimitedWeight>(1));
  // A second custom rate replaces the first: the list holds blue and green, and the sum is 1 + 1 =
  // 2. A red left behind would make it 3.
  generator.AddCustom(Regular(EColorType::Green, 1), std::make_shared<LimitedWeight>(1));
  ASSERT_EQ(rates.size(), 2u);
  EXPECT_EQ(rates[1].piece.colorType, EColorType::Green);
  EXPECT_EQ(generator.RateAll->sum, 2);
  // The colour lists wait for RebuildColors.
  EXPECT_FALSE(generator.HasColor(EColorType::Green, EBlockType::RegularTile));
  generator.RebuildColors();
  EXPECT_TRUE(generator.HasColor(EColorType::Green, EBlockType::RegularTile));
  // Removing takes the custom rate out of the caller's vector as well, so the level is back to its
  // single rate; the repeated call below must change nothing.
  generator.RemoveCustom();
  EXPECT_EQ(rates.size(), 1u);
  EXPECT_FALSE(generator.custom.has_value());
  generator.RemoveCustom();
  EXPECT_EQ(rates.size(), 1u);
}

TEST(BlockGenerator, RegularPickLeavesGoalKindsOut) {
  std::vector<PuzzleRate> rates = {Regular(EColorType::Blue, 1), Rate(EBlockType::Basket, EColorType::Red, 50),
                                   Rate(EBlockType::Rubble, EColorType::None, 1)};
  VictoryCondition goal;
  // The goal asks for a blue basket while the rate drops a red one. Goal kinds are left out
  // whatever their colour, and listing the goal twice makes no difference.
  goal.piece = Piece(EBlockType::Basket, EColorType::Blue);
  goal.numValue = 5;
  const std::vector<VictoryCondition> goals = {goal, goal};
  BlockGenerator generator(nullptr, rates, &goals);
  ASSERT_NE(generator.RateRegular, nullptr);
  EXPECT_EQ(generator.RateRegular->list().size(), 2u);
  Engine::Random::InitState(8);
  // Baskets hold 50 of the 52 weight in the full pick, so drawing from the wrong list would show
  // up within a few draws.
  for (int32_t i = 0; i < 30; ++i) EXPECT_NE(generator.GenerateRegular().blockType, EBlockType::Basket);

  // Removal by kind works on both lists: the level's rates go from 3 to 2 and the goal-free ones
  // from 2 to 1, leaving rubble.
  generator.RemoveRate(EBlockType::RegularTile);
  EXPECT_EQ(rates.size(), 2u);
  EXPECT_EQ(generator.RateRegular->list().size(), 1u);
  generator.RemoveRate(std::vector<EBlockType>{EBlockType::Rubble, EBlockType::Basket});
  EXPECT_TRUE(rates.empty());
  // An emptied goal-free pick gives an empty piece and does not fall back to the full rates.
  EXPECT_EQ(generator.GenerateRegular().blockType, EBlockType::None);

  // Rebuild starts over with other rates but keeps the goal-free pick.
  generator.Rebuild(LevelData::GenerateDefaultRates());
  // The rates passed to Rebuild are a temporary, so the generator has to keep them itself for the
  // draws below.
  EXPECT_FALSE(generator.havingMax.has_value());
  EXPECT_NE(generator.RateRegular, nullptr);
  EXPECT_EQ(generator.RateAll->list().size(), LevelData::GenerateDefaultRates().size());
  EXPECT_EQ(generator.Generate(nullptr, Method::None).blockType, EBlockType::RegularTile);

  std::vector<PuzzleRate> plain = {Regular(EColorType::Blue, 1)};
  BlockGenerator withoutGoals(nullptr, plain);
  EXPECT_EQ(withoutGoals.RateRegular, nullptr);
  // Without goals RateRegular stays null, and GenerateRegular must answer with an empty piece
  // instead of using it.
  EXPECT_EQ(withoutGoals.GenerateRegular().blockType, EBlockType::None);
}

}  // namespace
}  // namespace Harrowind::TQV::MatchThree
