/*
 * Checks the target choices on a 3 by 3 painted board with a fake game whose objectives, exit
 * types and tutorial cells each test sets for itself. Painted rows run from the top down, so the
 * first string fills y = 2 and the last y = 0. Most results are compared as cells, through CellOf
 * or BombTarget. Where a draw is involved, a test tries several seeds, counts many draws or leaves
 * a single possible answer.
 */
#include "matchthree/mechanics/targets/BoardTargets.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <utility>

#include "matchthree/board/blocks/MatchThreeBlock.h"
#include "matchthree/mechanics/layers/LayerBlockTemplates.h"
#include "platform/engine/Random.h"
#include "testing/board/BoardDamageTestSupport.h"
#include "testing/board/BoardTestRig.h"

namespace Harrowind::TQV::MatchThree {
namespace {

// A level whose objectives are given per cell, and whose unmet objectives may be exit-only.
class ObjectiveGame : public FakeGame {
 public:
  // Keyed by x, then y. A cell without an entry serves no objective.
  std::map<std::pair<int32_t, int32_t>, EBlockType> objectives;
  bool exitOnly = false;
  std::vector<EBlockType> exitTypes;
  std::vector<TileCoordinate> tutorialCells;

  int32_t VictoryConditionNum(const TileCoordinate& cell, EBlockType& blockType) const override {
    auto it = objectives.find({cell.x(), cell.y()});
    // The type is left untouched here, so the scorer keeps the None it started with.
    if (it == objectives.end()) return -1;
    blockType = it->second;
    return 0;
  }
  bool UnmetExitObjectives(std::vector<EBlockType>& types) const override {
    // The types are handed over in either case; it is the returned flag that opens the exit stage.
    types = exitTypes;
    return exitOnly;
  }
  bool IsTutorialReservedPos(const TileCoordinate& cell) const override {
    return std::find(tutorialCells.begin(), tutorialCells.end(), cell) != tutorialCells.end();
  }
};

class BoardTargetsTest : public ::testing::Test {
 protected:
  explicit BoardTargetsTest(int32_t width = 3, int32_t height = 3) : rig(width, height) {
    RegisterLayerBlockTemplates();
    rig.board->Res.backBlock = "BackBlock";
    rig.board->Res.coverBlock = "CoverBlock";
    game = Engine::GameObject::Create("Objectives")->AddComponent<ObjectiveGame>();
    rig.board->matchGame = game;
    // A fixed seed gives each test the same draws on every run.
    Engine::Random::InitState(7);
  }

  MatchBaseBlock* Back(int32_t x, int32_t y, EBlockType type) {
    MatchBaseBlock* back = rig.board->CreateBackBlock(ELayerZ::BackGrid, TileCoordinate(x, y), TestPiece(type, 1));
    // Creating the back block does not replace this step, which enters it in the board's back
    // layer at the cell.
    rig.board->AssignBlockToArray(EBlockLayer::Back, x, y, back);
    return back;
  }
  static TileCoordinate CellOf(const MatchTargetBlock& target) { return *target.block->tilePos(); }
  std::optional<TileCoordinate> BombTarget(std::optional<PuzzlePiece> back = std::nullopt,
                                           std::vector<TileCoordinate> except = {}) {
    auto found = targets.FindHomingBombTargetBlock(back, except);
    if (!found) return std::nullopt;
    return CellOf(*found);
  }

  BoardTestRig rig;
  ObjectiveGame* game = nullptr;
  // Holds a reference to the rig's board, so it must be declared after rig, which is then built
  // first and destroyed last.
  BoardTargets targets{*rig.board};
};

TEST_F(BoardTargetsTest, ObjectiveBlocksOfOtherTypesComeBeforeObjectiveTilesAndBothBeforeTheRest) {
  rig.Paint({"abc", "bca", "cab"});
  game->objectives[{2, 2}] = EBlockType::RegularTile;
  game->objectives[{0, 1}] = EBlockType::HourGlass;
  // Copied on purpose: BombTarget below runs another search and refills the list this refers to.
  const auto list = targets.FetchHighPriorityTargetBlocks({});
  ASSERT_EQ(list.size(), 9u);
  EXPECT_EQ(CellOf(list[0]), TileCoordinate(0, 1));
  EXPECT_EQ(list[0].objectiveBlockType, EBlockType::HourGlass);
  EXPECT_EQ(CellOf(list[1]), TileCoordinate(2, 2));
  EXPECT_EQ(list[0].priority - list[1].priority, -5);  // -50 against -45
  for (size_t i = 2; i < list.size(); ++i) {
    EXPECT_GT(list[i].priority, list[1].priority);
    EXPECT_EQ(list[i].objectiveBlockType, EBlockType::None);
  }
  EXPECT_EQ(BombTarget(), TileCoordinate(0, 1));
}

TEST_F(BoardTargetsTest, ScoresAddTheBlocksOwnAndItsBackBlocksPriority) {
  rig.Paint({"aaa", "aaa", "aaa"});
  struct Case {
    const char* name;
    EBlockType objective;  // None: the cell serves no objective
    int32_t base;
  };
  const Case cases[] = {
      {"no objective", EBlockType::None, 0},
      {"objective tile", EBlockType::RegularTile, -45},
      {"other objective", EBlockType::Rubble, -50},
  };
  for (const Case& c : cases) {
    game->objectives.clear();
    if (c.objective != EBlockType::None) game->objectives[{1, 1}] = c.objective;
    // A new target for each case, so objective fields set by one case cannot leak into the next.
    MatchTargetBlock target(rig.At(1, 1));
    const int32_t p = rig.At(1, 1)->Priority();
    // The scorer's formula without its back term, as no back block is placed. Taking the priority
    // and the destroyable flag from the block keeps the test independent of the tile's settings.
    const int32_t expected = c.base - (p > 1 ? 2 * p + 5 : 0) - (rig.At(1, 1)->IsDestroyable() ? 5 : 0);
    EXPECT_EQ(targets.SortFuncBlockPriorty(target), expected) << c.name;
    EXPECT_EQ(target.priority, expected) << c.name;
  }
}

TEST_F(BoardTargetsTest, EqualScoresComeOutInReverseOfTheirListing) {
  rig.Paint({"abc", "bca", "cab"});
  // True means leave out, so only (0, 1) and (2, 0) stay. Both are plain tiles with equal scores.
  const auto onlyTwo = [](const MatchThreeBlock& block) {
    const TileCoordinate cell = *block.tilePos();
    return !(cell == TileCoordinate(0, 1) || cell == TileCoordinate(2, 0));
  };
  // The order must hold for every seed: shuffling a run of two has to swap it each time. A shuffle
  // that may leave an entry in its place would sooner or later fail here.
  for (int seed = 1; seed < 6; ++seed) {
    Engine::Random::InitState(seed);
    const auto list = targets.FetchHighPriorityTargetBlocks(onlyTwo);
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(CellOf(list[0]), TileCoordinate(2, 0));
    EXPECT_EQ(CellOf(list[1]), TileCoordinate(0, 1));
  }
}

TEST_F(BoardTargetsTest, AReservedCellNotYetHandedOutIsNeverChosen) {
  rig.Paint({"abc", "bca", "cab"});
  game->objectives[{1, 1}] = EBlockType::HourGlass;
  game->objectives[{2, 0}] = EBlockType::RegularTile;
  rig.board->turn.ReserveTarget(1, 1);
  EXPECT_EQ(BombTarget(), TileCoordinate(2, 0));
  std::pair<int32_t, int32_t> handedOut;
  // Handing the reservation out frees the cell, so the better objective at (1, 1), at -50 against
  // -45, wins again.
  ASSERT_TRUE(rig.board->TryGetReservedPos(handedOut));
  EXPECT_EQ(BombTarget(), TileCoordinate(1, 1));
  // The except cells are left out the same way.
  EXPECT_EQ(BombTarget(std::nullopt, {TileCoordinate(1, 1)}), TileCoordinate(2, 0));
}

TEST_F(BoardTargetsTest, TheBombSkipsBlocksAlreadyTargetedOrBusy) {
  rig.Paint({"abc", "bca", "cab"});
  game->objectives[{1, 1}] = EBlockType::HourGlass;
  game->objectives[{2, 0}] = EBlockType::RegularTile;
  // With the best block targeted, the bomb turns to the next objective in score.
  rig.At(1, 1)->SetTargetBy(rig.At(0, 0));
  EXPECT_EQ(BombTarget(), TileCoordinate(2, 0));
  rig.At(2, 0)->AlterBlock(EBlockType::RegularTile, EColorType::Red, 0.5f);  // a pending change
  // Both objectives are now out and the rest are drawn at random, so the test can only name the
  // cells that must not come up.
  auto next = BombTarget();
  ASSERT_TRUE(next);
  EXPECT_NE(*next, TileCoordinate(2, 0));
  EXPECT_NE(*next, TileCoordinate(1, 1));
}

TEST_F(BoardTargetsTest, ABombFromASpreadingBackBlockFliesToACellWithAnotherBackLayer) {
  rig.Paint({"abc", "bca", "cab"});
  // Objectives would pull the bomb elsewhere; the spreading rule comes first.
  game->objectives[{0, 0}] = EBlockType::HourGlass;
  // Honey lies everywhere but at (2, 2), which makes it the only cell with another back type and
  // the answer for every seed.
  for (int32_t x = 0; x < 3; ++x)
    for (int32_t y = 0; y < 3; ++y)
      if (!(x == 2 && y == 2)) Back(x, y, EBlockType::HoneyTile);
  const PuzzlePiece honey = TestPiece(EBlockType::HoneyTile, 1);
  for (int seed = 1; seed < 8; ++seed) {
    Engine::Random::InitState(seed);
    EXPECT_EQ(BombTarget(honey, {TileCoordinate(0, 0)}), TileCoordinate(2, 2));
  }
  // With the only other cell excluded the next rule decides.
  EXPECT_EQ(BombTarget(honey, {TileCoordinate(2, 2)}), TileCoordinate(0, 0));
}

TEST_F(BoardTargetsTest, WithOnlyExitObjectivesLeftTheBombHitsTheNearestBlockBelowAnExitItem) {
  rig.Paint({"aHb", "bca", "cab"});
  game->exitOnly = true;
  game->exitTypes = {EBlockType::PowerTileHorizontal};
  // This objective would win by score, so a hit in column 1 shows that the exit stage comes first.
  game->objectives[{0, 0}] = EBlockType::HourGlass;
  // The H at (1, 2) is the exit item. The walk down its column meets (1, 1) first and, once that
  // is targeted, (1, 0).
  EXPECT_EQ(BombTarget(), TileCoordinate(1, 1));
  rig.At(1, 1)->SetTargetBy(rig.At(0, 2));
  EXPECT_EQ(BombTarget(), TileCoordinate(1, 0));
  // No exit item below which anything can be hit: the priority rule decides.
  rig.At(1, 0)->SetTargetBy(rig.At(0, 2));
  EXPECT_EQ(BombTarget(), TileCoordinate(0, 0));
}

TEST_F(BoardTargetsTest, OfTwoTiedColoursTheSecondWinsThreeTimesInFour) {
  rig.Paint({"aad", "ddc", "aec"});  // Blue and Red three each
  int32_t red = 0;
  constexpr int32_t kDraws = 4000;
  for (int32_t i = 0; i < kDraws; ++i) {
    const EColorType c = targets.FindMostCommonColor();
    ASSERT_TRUE(c == EColorType::Blue || c == EColorType::Red);
    red += c == EColorType::Red ? 1 : 0;
  }
  // The standard error over 4000 draws is about 0.007, so a margin of 0.03 is more than four times
  // that.
  EXPECT_NEAR(static_cast<double>(red) / kDraws, 0.75, 0.03);
}

TEST_F(BoardTargetsTest, WithoutRegularTilesTheCommonColourIsDrawnAmongAllSeven) {
  rig.Paint({"xxx", "xxx", "xxx"});
  std::set<EColorType> seen;
  // All seven counts are 0 and tie. The first colour is the rarest, with a chance of 1/7 * 1/7 =
  // 1/49, or about ten hits in 500 draws.
  for (int32_t i = 0; i < 500; ++i) seen.insert(targets.FindMostCommonColor());
  EXPECT_EQ(seen.size(), 7u);
  EXPECT_EQ(seen.count(EColorType::None), 0u);
}

TEST_F(BoardTargetsTest, SpawnFiltersTakeOnlyFreeRegularTilesAndPaintAnotherColour) {
  rig.Paint({"aHx", "bca", "cab"});
  // The tile at (2, 0) would pass every other test, so its refusal comes from the task alone.
  rig.board->AddTimedTask(TaskInfo::Create(TileCoordinate(2, 0), 1.0f, [](TaskInfo&) {}));
  struct Case {
    int32_t x, y;
    bool target;
  };
  const Case cases[] = {
      {0, 2, true},   // a free tile
      {1, 2, false},  // a power tile
      {2, 2, false},  // a blocker
      {2, 0, false},  // a task pending at the cell
      {1, 1, true},
  };
  for (const Case& c : cases)
    EXPECT_EQ(targets.IsCheckSpawnTarget(*rig.At(c.x, c.y)), c.target) << c.x << "," << c.y;
  // The tile at (0, 2) is already blue: painting it blue is refused, painting it red is allowed.
  EXPECT_FALSE(targets.IsCheckSpawnColor(*rig.At(0, 2), EColorType::Blue));
  EXPECT_TRUE(targets.IsCheckSpawnColor(*rig.At(0, 2), EColorType::Red));
}

TEST_F(BoardTargetsTest, DeployCellsAreFreeRegularTilesOutsideTheTutorialsCells) {
  rig.Paint({"aHx", "bca", "cab"});
  game->tutorialCells = {TileCoordinate(0, 0)};
  rig.At(1, 1)->AlterBlock(EBlockType::PowerTileVertical, EColorType::None, 0.5f);
  std::vector<TileCoordinate> cells;
  for (const MatchThreeBlock* block : targets.FetchBlocksForDeploy()) cells.push_back(*block->tilePos());
  // Nine cells less the power tile, the blocker, the tutorial's (0, 0) and the changing (1, 1)
  // leave five, column by column from the bottom up.
  const std::vector<TileCoordinate> expected = {{0, 1}, {0, 2}, {1, 0}, {2, 0}, {2, 1}};
  EXPECT_EQ(cells, expected);
}

TEST_F(BoardTargetsTest, BlocksOfAKindAndColourLeaveClearedOnesOut) {
  rig.Paint({"aab", "bca", "cab"});
  rig.At(0, 2)->SetClearedValue(true);
  std::vector<TileCoordinate> cells;
  for (const MatchThreeBlock* block : targets.FetchRandomTargetBlocks(EBlockType::RegularTile, EColorType::Blue))
    cells.push_back(*block->tilePos());
  // Four blue tiles are painted; the cleared one at (0, 2) drops out.
  const std::vector<TileCoordinate> expected = {{1, 0}, {1, 2}, {2, 1}};
  EXPECT_EQ(cells, expected);
}

TEST_F(BoardTargetsTest, TheScooterFindsNoCellWhenEverythingIsProtectedFromPowerTiles) {
  rig.Paint({"abc", "bca", "cab"});
  // Disabled blocks fail the power-tile test, so every draw is erased until both lists are empty.
  for (MatchThreeBlock* block : rig.board->BlockGridAll()) block->SetDisabled(true);
  EXPECT_EQ(targets.PickLoggartTarget(), std::make_pair(-1, -1));
  rig.At(2, 1)->SetDisabled(false);
  EXPECT_EQ(targets.PickLoggartTarget(), std::make_pair(2, 1));  // the one tile left to fall back on
}

}  // namespace
}  // namespace Harrowind::TQV::MatchThree
