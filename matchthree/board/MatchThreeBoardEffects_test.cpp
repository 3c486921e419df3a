/*
 * Runs board effects directly on a painted 3x3 board, without playing any matches. The tests hand
 * a destroyed piece and the shared centre cell to OnPostDestroyEffect, or in one case to
 * OnDetonatAnimation, then read the outcome from the board's statistics, its blocks or the
 * recording game. State set on the board carries over from one call to the next inside a test, so
 * the tests that make several calls depend on their order or reset what they count.
 */
#include <gtest/gtest.h>

#include <memory>
#include <set>

#include "matchthree/board/MatchThreeBoard.h"
#include "matchthree/board/blocks/BlockObject.h"
#include "matchthree/board/blocks/MatchThreeBlock.h"
#include "matchthree/board/level/LevelData.h"
#include "platform/engine/Random.h"
#include "testing/board/BoardDamageTestSupport.h"
#include "testing/board/BoardTestRig.h"

namespace Harrowind::TQV::MatchThree {
namespace {

class BoardEffectsTest : public ::testing::Test {
 protected:
  // The random state is set here because gtest builds a new fixture for each test: every test
  // starts from the same sequence, whichever tests ran before it.
  BoardEffectsTest() {
    game = InstallRecordingGame(*rig.board);
    rig.Paint({"aaa", "bcd", "eab"});
    Engine::Random::InitState(5);
  }
  int32_t Cleared(EBlockType type, EColorType color = EColorType::None) const {
    return rig.board->statistics.GetClearedBlockCount(type, color);
  }
  // A trumpet piece, its level asking for count broken trumpets.
  PuzzlePiece TrumpetWithGoal(int32_t count) const {
    const PuzzlePiece trumpet(EBlockType::Trumpet, 1, EColorType::None, ETagType::None, 0, 0);
    auto level = std::make_shared<LevelData>();
    VictoryCondition goal;
    goal.piece = trumpet;
    goal.numValue = count;
    level->victoryConditions.push_back(goal);
    // The method can be const because it writes through the rig's board pointer. The board shares
    // ownership of the level, which therefore outlives this function.
    rig.board->activeLevel = level;
    return trumpet;
  }
  int32_t NotesThrown() const {
    return rig.board->statistics.GetSpawnCount(EBlockType::MusicalNote, EColorType::Blue);
  }

  BoardTestRig rig{3, 3};
  RecordingGame* game = nullptr;
  // The place where the destroyed piece stood, the centre of the board.
  BlockObject cell{1, 1};
};

TEST_F(BoardEffectsTest, ABeehiveReleasesThreeBeesAndCountsThreeClearedBeehives) {
  const PuzzlePiece hive(EBlockType::Beehive, 1, EColorType::None, ETagType::None, 0, 0);
  rig.board->OnPostDestroyEffect(hive, &cell, 0.0f);
  EXPECT_EQ(Cleared(EBlockType::Beehive), 3);
  EXPECT_EQ(rig.board->statistics.GetSpawnCount(EBlockType::Bees, EColorType::Blue), 3);
  // Counts bees on the board as well as in the statistics: three spawns landing on fewer than
  // three cells would pass the check above but fail here. A block under alteration is judged by
  // alterBlockType, any other by its present type.
  int32_t bees = 0;
  for (const MatchThreeBlock* block : rig.board->BlockGridAll())
    bees += (block->IsAlterBlock() ? block->alterBlockType : block->blockType()) == EBlockType::Bees ? 1 : 0;
  EXPECT_EQ(bees, 3);
}

// The notes thrown equal what the goal still lacked before this trumpet: with a goal of 2, one
// trumpet already cleared leaves 2 - 1 = 1 note.
TEST_F(BoardEffectsTest, ATrumpetThrowsNotesOnlyWhileItsGoalIsOpen) {
  const PuzzlePiece trumpet = TrumpetWithGoal(2);

  struct Case {
    const char* name;
    int32_t clearedBefore;
    int32_t notes;  // thrown by this trumpet
  };
  const Case cases[] = {{"goal met", 2, 0}, {"one left", 1, 1}, {"two left", 0, 2}};
  for (const Case& c : cases) {
    // Clears and spawns add up in the statistics, so each case needs new ones. Otherwise the two
    // trumpets cleared for the first case would still meet the goal in the second.
    rig.board->statistics = MatchThreeStatistics();
    for (int i = 0; i < c.clearedBefore; ++i) rig.board->statistics.IncClearBlockCount(trumpet, &cell, false);
    rig.board->OnPostDestroyEffect(trumpet, &cell, 0.0f);
    EXPECT_EQ(NotesThrown(), c.notes) << c.name;
  }
}

TEST_F(BoardEffectsTest, ATrumpetThatMeetsItsGoalDisablesEveryTrumpet) {
  const PuzzlePiece trumpet = TrumpetWithGoal(1);
  // This second trumpet stands away from the destroyed one at (1,1), so its disabled flag shows
  // that the effect reaches beyond its own cell.
  rig.At(0, 0)->SetPuzzlePiece(trumpet);
  rig.board->OnPostDestroyEffect(trumpet, &cell, 0.0f);
  EXPECT_EQ(NotesThrown(), 1);
  EXPECT_TRUE(rig.At(0, 0)->isDisabled);
}

TEST_F(BoardEffectsTest, AMysteryFlowerWithoutSubBlockBecomesARocketOrHomingBombAtLevelZero) {
  const PuzzlePiece flower(EBlockType::MysteryFlower, 1, EColorType::None, ETagType::None, 0, 0);
  std::set<EBlockType> seen;
  // The kind is drawn at random, so the effect is repeated until all three kinds have had ample
  // chance to appear. Comparing whole sets also fails on a fourth kind.
  for (int i = 0; i < 60; ++i) {
    rig.board->OnPostDestroyEffect(flower, &cell, 0.0f);
    seen.insert(rig.At(1, 1)->NextBlockType());
    EXPECT_EQ(rig.At(1, 1)->_nextBlockLevel, 0);
  }
  EXPECT_EQ(seen, (std::set<EBlockType>{EBlockType::PowerTileHorizontal, EBlockType::PowerTileVertical,
                                        EBlockType::PowerTileHomingBomb}));

  // Works on a copy with a sub-block entry. Its two values, the block type and 2, come back as the
  // next type and the next level, in place of the random kind at level 0.
  PuzzlePiece withSub = flower;
  withSub.PutExtra(static_cast<int32_t>(EExtraType::SubBlock), static_cast<int32_t>(EBlockType::PowerTileBigBomb), 2,
                   0);
  rig.board->OnPostDestroyEffect(withSub, &cell, 0.0f);
  EXPECT_EQ(rig.At(1, 1)->NextBlockType(), EBlockType::PowerTileBigBomb);
  EXPECT_EQ(rig.At(1, 1)->_nextBlockLevel, 2);
}

TEST_F(BoardEffectsTest, AChocolatePieCountsAsAPie) {
  const PuzzlePiece pie(EBlockType::ChocolatePie, 1, EColorType::None, ETagType::None, 0, 0);
  // The pie has to stand on the board too, because the effect changes the block in its cell as
  // well as the statistics.
  rig.At(1, 1)->SetPuzzlePiece(pie);
  rig.board->OnPostDestroyEffect(pie, &cell, 0.0f);
  EXPECT_EQ(rig.At(1, 1)->blockType(), EBlockType::Pie);
  EXPECT_EQ(Cleared(EBlockType::Pie), 1);
  EXPECT_EQ(Cleared(EBlockType::ChocolatePie), 0);
}

TEST_F(BoardEffectsTest, AnInvisiblePieceFliesNothingAndACoverLeavesItsGrid) {
  // Flights are switched on for both calls, so the different results come from the pieces
  // themselves.
  game->flies = true;
  EXPECT_FALSE(rig.board->OnDetonatAnimation(
      PuzzlePiece(EBlockType::Invisible, 0, EColorType::None, ETagType::None, 0, 0), &cell, 0.0f));
  EXPECT_TRUE(game->flights.empty());
  EXPECT_TRUE(rig.board->OnDetonatAnimation(
      PuzzlePiece(EBlockType::RegularTile, 0, EColorType::Blue, ETagType::None, 0, 0), &cell, 0.0f));
  // An ASSERT, since the next line indexes the list and must not run when it is empty.
  ASSERT_EQ(game->flights.size(), 1u);
  EXPECT_EQ(game->flights[0].second, EBlockLayer::Mid);
}

TEST_F(BoardEffectsTest, AnHourGlassAddsTimeOnlyOutsideTheFinale) {
  const PuzzlePiece glass(EBlockType::HourGlass, 3, EColorType::Blue, ETagType::None, 0, 0);
  rig.board->grids.SetTime(1, 1, 0);
  // The finale call comes first, while the cell's time is still 0. The second call then shows the
  // full 3 of the piece being added.
  game->finale = 1;
  rig.board->OnPostDestroyEffect(glass, &cell, 0.0f);
  EXPECT_EQ(rig.board->timeGrid(1, 1), 0);
  game->finale = 0;
  rig.board->OnPostDestroyEffect(glass, &cell, 0.0f);
  EXPECT_EQ(rig.board->timeGrid(1, 1), 3);
}

TEST_F(BoardEffectsTest, AClearedRegularTileGoesToTheFirstLogCarThatTakesItAndToNoOther) {
  std::vector<int> asked;
  // Builds a handler that notes its id and answers whether it takes the tile. The id and answer
  // are captured by value because they are parameters that end with this call, while the list is
  // shared by reference.
  const auto car = [&](int id, bool takes) {
    return [&asked, id, takes](MatchThreeBlock&) {
      asked.push_back(id);
      return takes;
    };
  };
  // Cars are asked in the order they are added: 0 refuses, 1 accepts, and 2 is not asked.
  rig.board->logcars.Add(rig.At(0, 0), car(0, false));
  rig.board->logcars.Add(rig.At(1, 0), car(1, true));
  rig.board->logcars.Add(rig.At(2, 0), car(2, true));
  const PuzzlePiece tile(EBlockType::RegularTile, 0, EColorType::Blue, ETagType::None, 0, 0);
  rig.board->OnPostDestroyEffect(tile, &cell, 0.0f);
  EXPECT_EQ(asked, (std::vector<int>{0, 1}));

  // The board drops a car from the list when it destroys the car's block.
  rig.At(1, 0)->SetPuzzlePiece(PuzzlePiece(EBlockType::LogcarBlue, 1, EColorType::Blue, ETagType::Upward, 0, 0));
  rig.board->DestroyLogCar(1, 0, nullptr);
  EXPECT_FALSE(rig.board->logcars.Contains(rig.At(1, 0)));
  asked.clear();
  rig.board->OnPostDestroyEffect(tile, &cell, 0.0f);
  EXPECT_EQ(asked, (std::vector<int>{0, 2}));
}

TEST_F(BoardEffectsTest, ABrokenTeslaCoilCastsOnTheMostCommonColourAndEmptiesItsCell) {
  // The a tiles in the corners are the most common colour, none of them next to the coil.
  rig.Paint({"aca", "bcb", "aca"});
  // Replacing the centre c leaves four a tiles against two b and two c, so the most common colour
  // is not a tie.
  rig.At(1, 1)->ChangePiece(EBlockType::TeslaCoil, EColorType::None);
  rig.board->OnPostDestroyEffect(PuzzlePiece(EBlockType::TeslaCoil, 1, EColorType::None, ETagType::None, 0, 0),
                                 &cell, 0.0f);
  EXPECT_EQ(rig.At(1, 1)->blockType(), EBlockType::None);
  // The cell is checked as empty before this call, the corners after it: the casts run as timed
  // tasks and need the board's clock moved on.
  rig.board->UpdateTasks(10.0f);
  const std::set<std::pair<int32_t, int32_t>> corners = {{0, 0}, {2, 0}, {0, 2}, {2, 2}};
  for (int32_t x = 0; x < 3; ++x)
    for (int32_t y = 0; y < 3; ++y) {
      if (x == 1 && y == 1) continue;
      EXPECT_EQ(rig.At(x, y)->cleared(), corners.count({x, y}) == 1) << x << "," << y;
    }
}

}  // namespace
}  // namespace Harrowind::TQV::MatchThree
