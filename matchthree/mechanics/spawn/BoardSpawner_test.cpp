/*
 * Exercises BoardSpawner on tiny painted boards where the choice of target cell is forced or
 * narrowed to a few cells, so a random pick can be checked exactly. A test paints the board, calls
 * a spawn method, then advances the board's own queues: UpdateTasks runs timed effects and
 * RunScheduleTasks retries throws that found no target. Results are read back from the blocks, the
 * back and cover layers and the spawn statistics. Where the outcome must hold whatever the random
 * generator yields, the test repeats over several seeds. The RootsTest cases build their own
 * boards, because they need floods, walls and spawner cells in fixed places.
 */
#include "matchthree/mechanics/spawn/BoardSpawner.h"

#include <gtest/gtest.h>

#include "matchthree/board/blocks/MatchThreeBlock.h"
#include "matchthree/mechanics/layers/LayerBlockTemplates.h"
#include "matchthree/mechanics/targets/BoardTargets.h"
#include "platform/engine/Random.h"
#include "testing/board/BoardDamageTestSupport.h"
#include "testing/board/BoardTestRig.h"

namespace Harrowind::TQV::MatchThree {
namespace {

// Shared 3x3 board with a spawner bound to it. Paint lists the top row first, so the last string
// is y = 0 and the last character of a row is x = 2.
class BoardSpawnerTest : public ::testing::Test {
 protected:
  BoardSpawnerTest() {
    // The members below are already built when this body runs, so rig.board can be used here.
    RegisterLayerBlockTemplates();
    rig.board->Res.backBlock = "BackBlock";
    // A fixed seed makes the random picks repeatable from run to run.
    Engine::Random::InitState(11);
  }
  // Turning into the type, or turned already when the effect takes no time.
  bool TurningInto(int32_t x, int32_t y, EBlockType type) const {
    // A block in the middle of a change still reports its old type, so the pending type has to be
    // read from the alter fields.
    const MatchThreeBlock* block = rig.At(x, y);
    return block->IsAlterBlock() ? block->alterBlockType == type : block->blockType() == type;
  }
  // The colour counterpart of TurningInto: the pending colour during a change, the block's own
  // colour otherwise.
  EColorType NewColour(int32_t x, int32_t y) const {
    const MatchThreeBlock* block = rig.At(x, y);
    return block->IsAlterBlock() ? block->alterColorType : block->ColorType();
  }

  // Declared before the spawner, which is built from this board; members are initialised in
  // declaration order and destroyed in reverse.
  BoardTestRig rig{3, 3};
  BoardSpawner spawner{*rig.board};
};

// The single 'a' at (1, 1) is the one cell the throw can choose. The statistics record the spawn
// at once under the tile's colour, and the empty schedule shows that no retry was queued.
TEST_F(BoardSpawnerTest, ANoteAimedAtTheOnlyRegularTileLandsThereAndAsksForAMatchCheck) {
  rig.Paint({"xxx", "xax", "xxx"});
  spawner.SpawnMusicalNoteBlock(TileCoordinate(0, 0), 0.0f);
  EXPECT_TRUE(TurningInto(1, 1, EBlockType::MusicalNote));
  EXPECT_EQ(rig.board->statistics.GetSpawnCount(EBlockType::MusicalNote, EColorType::Blue), 1);
  EXPECT_TRUE(rig.board->ScheduleTask.empty());
  // Five seconds is ample for a throw with no delay to finish, after which the board has moved to
  // its match check by itself.
  rig.board->UpdateTasks(5.0f);
  EXPECT_EQ(rig.board->Current(), MatchThreeState::CheckMatches);
}

// Follows one throw through three stages: no target at the call, still none at the first retry,
// then success once a regular tile appears at (2, 1). The schedule holds one entry while the throw
// waits, so a retry replaces its entry instead of adding another.
TEST_F(BoardSpawnerTest, WithNoFreeTileTheThrowWaitsForTheNextIdle) {
  rig.Paint({"xxx", "xxH", "xxx"});  // a power tile takes no spawn
  spawner.SpawnBeesBlock(TileCoordinate(0, 0), 0.0f);
  ASSERT_EQ(rig.board->ScheduleTask.size(), 1u);
  rig.board->RunScheduleTasks();  // still nothing free: scheduled again
  ASSERT_EQ(rig.board->ScheduleTask.size(), 1u);
  rig.Paint({"xxx", "xxb", "xxx"});
  rig.board->RunScheduleTasks();
  EXPECT_TRUE(TurningInto(2, 1, EBlockType::Bees));
  EXPECT_TRUE(rig.At(2, 1)->isNewlySpawn);
  EXPECT_TRUE(rig.board->ScheduleTask.empty());
}

// Both kinds of reservation point at the rubble at (2, 0) first. The target reservation wins there
// although a note would not normally land on rubble, while the debug reservation stays in its list
// unused.
TEST_F(BoardSpawnerTest, AReservedCellIsUsedEvenWhenItFailsTheFilterAndADebugCellOnlyWhenItPasses) {
  rig.Paint({"aaa", "aaa", "aax"});
  rig.board->turn.ReserveDebug(2, 0);
  rig.board->turn.ReserveTarget(2, 0);
  spawner.SpawnMusicalNoteBlock(TileCoordinate(0, 0), 0.0f);
  EXPECT_TRUE(TurningInto(2, 0, EBlockType::MusicalNote));
  EXPECT_EQ(rig.board->ReservedDebug.size(), 1u);  // the rubble failed the filter

  rig.board->turn.DropFirstDebugReservation();
  // (0, 2) holds a regular tile, so this debug reservation passes the filter, steers the throw and
  // is used up.
  rig.board->turn.ReserveDebug(0, 2);
  spawner.SpawnMusicalNoteBlock(TileCoordinate(0, 0), 0.0f);
  EXPECT_TRUE(TurningInto(0, 2, EBlockType::MusicalNote));
  EXPECT_TRUE(rig.board->ReservedDebug.empty());
}

// The centre 'd' is the one tile that is not blue already, so each seed must pick it. The block
// stays a regular tile and just its colour changes.
TEST_F(BoardSpawnerTest, PaintNeverLandsOnItsOwnColour) {
  for (int seed = 1; seed < 10; ++seed) {
    Engine::Random::InitState(seed);
    rig.Paint({"aaa", "ada", "aaa"});
    spawner.SpawnColorTiles(TileCoordinate(0, 0), EColorType::Blue, 0.0f);
    EXPECT_TRUE(TurningInto(1, 1, EBlockType::RegularTile)) << seed;
    EXPECT_EQ(NewColour(1, 1), EColorType::Blue);
    // Lets the change run out before the next seed repaints the same board.
    rig.board->UpdateTasks(5.0f);
  }
}

TEST_F(BoardSpawnerTest, ADelayedThrowWaitsForItsDelay) {
  rig.Paint({"xxx", "xax", "xxx"});
  spawner.SpawnMusicalNoteBlock(TileCoordinate(0, 0), 0.5f);
  EXPECT_FALSE(rig.At(1, 1)->IsAlterBlock());
  EXPECT_TRUE(TurningInto(1, 1, EBlockType::RegularTile));
  rig.board->UpdateTasks(0.6f);
  EXPECT_TRUE(TurningInto(1, 1, EBlockType::MusicalNote));
}

// Between the call and the landing the back layer is still empty at (1, 1), yet the cell must
// already be refused as a target, or a second spawn could choose it too. The neighbour (0, 1)
// stays available, so the hold covers the one cell.
TEST_F(BoardSpawnerTest, ADelayedBackSpawnHoldsItsCellUntilItLands) {
  rig.Paint({"aaa", "aaa", "aaa"});
  const PuzzlePiece honey(EBlockType::HoneyTile, 1, EColorType::None, ETagType::None, 0, 0);
  int32_t told = 0;
  // Counts notifications, to show that the delayed spawn is announced a single time.
  rig.board->BlockSpawnedLisntener += [&](const PuzzlePiece&, const TileCoordinate&, float) { ++told; };
  spawner.SpawnBackBlock(TileCoordinate(1, 1), honey, 0.5f, nullptr, false);
  BoardTargets targets(*rig.board);
  EXPECT_FALSE(targets.IsCheckSpawnTarget(*rig.At(1, 1)));
  EXPECT_FALSE(spawner.IsDefaultBackTarget(*rig.At(1, 1)));
  EXPECT_TRUE(spawner.IsDefaultBackTarget(*rig.At(0, 1)));
  EXPECT_EQ(rig.board->GetBackBlock(1, 1), nullptr);
  rig.board->UpdateTasks(0.6f);
  ASSERT_NE(rig.board->GetBackBlock(1, 1), nullptr);
  EXPECT_EQ(rig.board->GetBackBlock(1, 1)->blockType(), EBlockType::HoneyTile);
  EXPECT_EQ(told, 1);
  // The count is read after the landing, so a spawn recorded both at the call and at the landing
  // would give 2 here.
  EXPECT_EQ(rig.board->statistics.GetSpawnCount(EBlockType::HoneyTile, EColorType::None), 1);  // once
}

// Every tile here is plain, so other cells are open as well; landing on (1, 1) and (2, 2) shows
// that the source's own cell is preferred.
TEST_F(BoardSpawnerTest, HoneyAndCloudsSettleOnTheSourcesOwnCell) {
  // The fixture names a back block resource alone; clouds live on the cover layer and need this
  // one too.
  rig.board->Res.coverBlock = "CoverBlock";
  rig.Paint({"aaa", "aaa", "aaa"});
  spawner.SpawnHoneyTile(TileCoordinate(1, 1), 0.0f);
  spawner.SpawnCloud(TileCoordinate(2, 2), 0.0f);
  rig.board->UpdateTasks(5.0f);
  ASSERT_NE(rig.board->GetBackBlock(1, 1), nullptr);
  EXPECT_EQ(rig.board->GetBackBlock(1, 1)->blockType(), EBlockType::HoneyTile);
  ASSERT_NE(rig.board->GetCoverBlock(2, 2), nullptr);
  EXPECT_EQ(rig.board->GetCoverBlock(2, 2)->blockType(), EBlockType::Clouds);
}

// Honey fills eight of the nine back cells and leaves (2, 1) free, so the random choice has one
// possible answer.
TEST_F(BoardSpawnerTest, RedRubbleGoesToATileWithoutBackBlock) {
  rig.Paint({"aaa", "aaa", "aaa"});
  const PuzzlePiece honey(EBlockType::HoneyTile, 1, EColorType::None, ETagType::None, 0, 0);
  for (int32_t x = 0; x < 3; ++x)
    for (int32_t y = 0; y < 3; ++y)
      if (!(x == 2 && y == 1)) spawner.SpawnBackBlock(TileCoordinate(x, y), honey, 0.0f, nullptr, false);
  spawner.SpawnRedRubbleBlockRandom(TileCoordinate(0, 0), 0.0f);
  rig.board->UpdateTasks(10.0f);
  ASSERT_NE(rig.board->GetBackBlock(2, 1), nullptr);
  EXPECT_EQ(rig.board->GetBackBlock(2, 1)->blockType(), EBlockType::RedRubble);
}

// A 2x2 board of tiles with a flood at (0, 0) and a spawner cell at (1, 0).
TEST_F(BoardSpawnerTest, TheTutorialPlacesABlockOnlyWhereAPowerTileCouldBreakOneNotYetTurning) {
  rig.Paint({"aaa", "aaa", "aaa"});
  // The change starts within the call despite the 0.5 argument, and the spawn is counted straight
  // away.
  EXPECT_TRUE(spawner.SpawnBlock(TileCoordinate(1, 1), EBlockType::PowerTileHorizontal, EColorType::None, 0.5f));
  EXPECT_TRUE(TurningInto(1, 1, EBlockType::PowerTileHorizontal));
  EXPECT_EQ(rig.board->statistics.GetSpawnCount(EBlockType::PowerTileHorizontal, EColorType::None), 1);
  // Refused because (1, 1) is already turning into the power tile.
  EXPECT_FALSE(spawner.SpawnBlock(TileCoordinate(1, 1), EBlockType::Bees, EColorType::None, 0.5f));
  // x = 3 is off a board three cells wide. Neither refused call may add to the statistics, hence
  // the zero below.
  EXPECT_FALSE(spawner.SpawnBlock(TileCoordinate(3, 0), EBlockType::Bees, EColorType::None, 0.5f));
  EXPECT_EQ(rig.board->statistics.GetSpawnCount(EBlockType::Bees, EColorType::None), 0);
}

// Board for the spreading tests: plain tiles, a flood at (0, 0) and a spawner cell at (1, 0). The
// flood's two neighbours are therefore an ordinary cell at (0, 1) and the spawner cell.
struct RootsBoard {
  RootsBoard() {
    rig.Paint({"aa", "aa"});
    Flood(0, 0);
    rig.board->grids.SetGridTypes(1, 0, {EGridType::Spawner});
  }
  void Flood(int32_t x, int32_t y) {
    rig.At(x, y)->SetPuzzlePiece(PuzzlePiece(EBlockType::Flood, 1, EColorType::None, ETagType::None, 0, 0));
  }
  BoardTestRig rig{2, 2};
  BoardSpawner spawner{*rig.board};
};

// In the loop both neighbours of the flood are open, and the ordinary cell (0, 1) must win for
// each seed while the spawner cell keeps its tile.
TEST(RootsTest, FloodTakesASpawnerCellOnlyWhenNothingElseCan) {
  for (int seed = 1; seed < 8; ++seed) {
    RootsBoard b;
    Engine::Random::InitState(seed);
    b.rig.board->grids.SetBlock(1, 1, nullptr);
    b.spawner.RootsSpread(EBlockType::Flood, true);
    EXPECT_EQ(b.rig.At(0, 1)->blockType(), EBlockType::Flood) << seed;
    EXPECT_EQ(b.rig.At(1, 0)->blockType(), EBlockType::RegularTile) << seed;
  }
  RootsBoard b;
  // A wall at (0, 1) removes the ordinary choice, leaving the spawner cell as the flood's one way
  // to grow.
  b.rig.At(0, 1)->wall = true;
  b.rig.board->grids.SetBlock(1, 1, nullptr);
  b.spawner.RootsSpread(EBlockType::Flood, true);
  EXPECT_EQ(b.rig.At(1, 0)->blockType(), EBlockType::Flood);
}

// With floods on the diagonal (0, 0) and (1, 1), the two other cells touch both of them. (0, 0)
// gives 0 because neither its own flood nor the diagonal one counts.
TEST(RootsTest, NeighboursAreCountedLeftRightBelowAndAbove) {
  RootsBoard b;
  b.Flood(1, 1);
  EXPECT_EQ(b.spawner.AdjacentWithBlockTypeCount(1, 0, EBlockType::Flood), 2);
  EXPECT_EQ(b.spawner.AdjacentWithBlockTypeCount(0, 1, EBlockType::Flood), 2);
  EXPECT_EQ(b.spawner.AdjacentWithBlockTypeCount(0, 0, EBlockType::Flood), 0);
}

TEST(RootsTest, ARootWhoseFourNeighboursAreRootsIsNeverChosenToSpread) {
  // A plus of roots numbered 2 between walls: only the centre could overgrow (and so renumber) an
  // arm, and the arms can only overgrow the centre.
  for (int seed = 1; seed < 12; ++seed) {
    // A fresh board for each seed, since a spread alters the numbers that the next round relies
    // on.
    BoardTestRig rig{3, 3};
    BoardSpawner spawner{*rig.board};
    const std::vector<std::pair<int32_t, int32_t>> arms = {{0, 1}, {2, 1}, {1, 0}, {1, 2}};
    for (const auto& [x, y] : arms)
      rig.At(x, y)->SetPuzzlePiece(PuzzlePiece(EBlockType::Flood, 2, EColorType::None, ETagType::None, 0, 0));
    rig.At(1, 1)->SetPuzzlePiece(PuzzlePiece(EBlockType::Flood, 2, EColorType::None, ETagType::None, 0, 0));
    for (const auto& [x, y] : std::vector<std::pair<int32_t, int32_t>>{{0, 0}, {2, 0}, {0, 2}, {2, 2}})
      rig.At(x, y)->wall = true;
    Engine::Random::InitState(seed);
    spawner.RootsSpread(EBlockType::Flood, false);
    // An arm with any other number would mean that the enclosed centre had been chosen as the
    // source.
    for (const auto& [x, y] : arms) EXPECT_EQ(rig.At(x, y)->Number(), 2) << seed;
  }
}

// The regular tile is the negative control, and the cleared flood shows that the type alone is not
// enough: a block flagged as cleared no longer counts.
TEST(RootsTest, ARootSourceIsAnAntsFloodOrWhirlpoolStillOnTheBoard) {
  struct Case {
    EBlockType type;
    bool cleared;
    bool source;
  };
  for (const Case& c : std::vector<Case>{{EBlockType::RegularTile, false, false},
                                         {EBlockType::Ants, false, true},
                                         {EBlockType::Flood, false, true},
                                         {EBlockType::Whirlpool, false, true},
                                         {EBlockType::Flood, true, false}}) {
    BoardTestRig rig{2, 2};
    rig.Paint({"aa", "aa"});
    rig.At(1, 1)->SetPuzzlePiece(PuzzlePiece(c.type, 1, EColorType::None, ETagType::None, 0, 0));
    rig.At(1, 1)->SetClearFlag(c.cleared);
    EXPECT_EQ(BoardSpawner(*rig.board).AnyRootSource(), c.source) << static_cast<int>(c.type) << c.cleared;
  }
}

}  // namespace
}  // namespace Harrowind::TQV::MatchThree
