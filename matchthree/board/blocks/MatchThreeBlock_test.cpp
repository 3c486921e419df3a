// The mid-layer tile: its swap and touch rules, grid kinds, reservations, front piece and look.
#include <gtest/gtest.h>

#include "matchthree/board/blocks/testing/OneCellBlockTest.h"
#include "testing/board/BoardTestRig.h"
#include "matchthree/board/views/TileController.h"

namespace Harrowind::TQV::MatchThree {
namespace {

// Checks the rules by which a mid tile answers questions about itself: whether it can be swapped,
// touched, matched, shuffled or picked for a booster, and how grid kinds, reservations and front
// pieces change those answers. The tests set a state on a block from a small rig and read the
// answers straight away, without running frames. The last test leaves the board out and checks the
// log that files cleared and spawned cells under their block type.
TEST(MatchThreeBlock, SwapAndTouchRules) {
  struct Case {
    const char* name;
    std::function<void(BoardTestRig&, MatchThreeBlock*)> setup;
    // The two answers are separate. A fence or a cover stops the swap but not the touch, while a
    // busy board, a running finale or an unusable cell stops the touch but not the swap.
    bool swappable;
    bool touchable;
  };
  const std::vector<Case> cases = {
      {"plain tile", [](BoardTestRig&, MatchThreeBlock*) {}, true, true},
      {"cleared", [](BoardTestRig&, MatchThreeBlock* b) { b->SetClearedValue(true); }, false, false},
      {"wall", [](BoardTestRig&, MatchThreeBlock* b) { b->wall = true; }, false, false},
      {"gap", [](BoardTestRig&, MatchThreeBlock* b) { b->gap = true; }, false, false},
      {"reserved", [](BoardTestRig&, MatchThreeBlock* b) { b->AlterBlock(EBlockType::TNT, EColorType::None, 1.0f); },
       false, false},
      {"not a swap kind", [](BoardTestRig&, MatchThreeBlock* b) { b->SetPuzzlePiece(Piece(EBlockType::Fence)); },
       false, true},
      // Kinds that do not fall make their cell a wall.
      {"a kind that stands still", [](BoardTestRig&, MatchThreeBlock* b) { b->SetPuzzlePiece(Piece(EBlockType::Nut, 1)); },
       false, false},
      {"front piece that does not swap",
       [](BoardTestRig&, MatchThreeBlock* b) { b->SetForePiece(Piece(EBlockType::Ice, 1)); }, false, false},
      {"covered",
       [](BoardTestRig& rig, MatchThreeBlock*) {
         // The cover is a second block in the grid's cover layer at the same cell. The tile below
         // keeps its own piece and flags, so the swap rule has to look the cover up in the grids.
         MatchThreeBlock* cover = rig.MakeBlock(0, 0, rig.board->gameObject());
         cover->SetPuzzlePiece(Piece(EBlockType::Rubble, 1));
         rig.board->grids.SetCover(0, 0, cover);
       },
       false, true},
      {"board not idle", [](BoardTestRig& rig, MatchThreeBlock*) { rig.board->ChangeState(MatchThreeState::Falling); },
       true, false},
      {"finale running", [](BoardTestRig& rig, MatchThreeBlock*) { rig.game->finale = 1; }, true, false},
      {"cell not usable", [](BoardTestRig& rig, MatchThreeBlock*) { rig.game->usable = false; }, true, false},
  };
  for (const Case& c : cases) {
    // Some setups change the board or the game and not the block, so each case gets a new rig; a
    // shared one would carry the finale or the falling state into the next case.
    BoardTestRig rig{1, 1};
    MatchThreeBlock* block = rig.At(0, 0);
    c.setup(rig, block);
    EXPECT_EQ(block->IsSwappable(), c.swappable) << c.name;
    EXPECT_EQ(block->IsTouchEnable(), c.touchable) << c.name;
  }
}

TEST(MatchThreeBlock, GridKindsAreKeptOnceKnown) {
  BoardTestRig rig{1, 1};
  MatchThreeBlock* block = rig.At(0, 0);
  EXPECT_FALSE(block->IsGridType());
  // Two kinds are given so that one can be taken away. Removing Gap clears the gap flag, but
  // Spawner remains and the block is still a grid cell.
  block->SetFlagsForSpecialGrid({EGridType::Spawner, EGridType::Gap});
  EXPECT_TRUE(block->gap);
  EXPECT_TRUE(block->IsGridType());
  EXPECT_TRUE(block->IsHold());
  EXPECT_TRUE(block->RemoveGridType(EGridType::Gap, true));
  EXPECT_FALSE(block->gap);
  EXPECT_TRUE(block->IsGridType());
  // Wall was never among the kinds, so there is nothing to remove and the call returns false.
  EXPECT_FALSE(block->RemoveGridType(EGridType::Wall, false));

  // A flag reset on a grid cell is refused.
  block->SetClearedValue(true);
  // Spawner is still set at this point, so the cleared value put in just above survives the reset.
  block->ClearFlags(false, true);
  EXPECT_TRUE(block->cleared());
}

TEST(MatchThreeBlock, ReservationsAndTypeChanges) {
  BoardTestRig rig{1, 1};
  MatchThreeBlock* block = rig.At(0, 0);
  block->SetNextBlockType(EBlockType::PowerTileVertical, EColorType::None, EPowerTileEffectType::Normal);
  EXPECT_TRUE(block->isReservedAlter);
  EXPECT_TRUE(block->IsFadeBlock());
  // While a change is reserved, a direct type change is ignored: the tile stays a RegularTile, and
  // the vertical power tile is still the next type.
  block->SetBlockType(EBlockType::Rubble, EColorType::Red);
  EXPECT_EQ(block->blockType(), EBlockType::RegularTile);
  EXPECT_EQ(block->NextBlockType(), EBlockType::PowerTileVertical);

  // Taking down this flag alone is enough to let direct type changes through again.
  block->isReservedAlter = false;
  block->SetBlockType(EBlockType::Firework, EColorType::Red);
  EXPECT_EQ(block->blockType(), EBlockType::Firework);
  // Replacing a tile counts the old one as cleared, under its old type and colour. The count of 1
  // also shows that the refused change to Rubble was not counted.
  EXPECT_EQ(rig.board->GetClearedBlockCount(EBlockType::RegularTile, EColorType::Blue, false), 1);

  // Only a cleared block can be revived. The same call is refused on the live Firework and
  // accepted after SetInitialCleared, when it also takes down the cleared value and sets the new
  // colour.
  EXPECT_FALSE(block->Revive(EBlockType::RegularTile, EColorType::Green, 0.0f));
  block->SetInitialCleared();
  EXPECT_TRUE(block->cleared());
  EXPECT_TRUE(block->Revive(EBlockType::RegularTile, EColorType::Green, 0.0f));
  EXPECT_FALSE(block->cleared());
  EXPECT_EQ(block->ColorType(), EColorType::Green);
}

TEST(MatchThreeBlock, QueriesOfItsPieces) {
  BoardTestRig rig{2, 1};
  MatchThreeBlock* a = rig.At(0, 0);
  MatchThreeBlock* b = rig.At(1, 0);
  EXPECT_TRUE(a->IsMatchCandidate(*b));
  // Only the colour changes here, so it alone ends the match.
  b->SetColorTypeValue(EColorType::Red);
  EXPECT_FALSE(a->IsMatchCandidate(*b));
  EXPECT_TRUE(a->IsAllowedBeShuffled());
  EXPECT_TRUE(a->IsCanDamageNextTo());
  EXPECT_FALSE(a->IsValidTopBlocker());
  // The front piece changes the answers while the tile behind it stays as it was: the block now
  // counts as a top blocker and is kept out of a shuffle. Setting a piece of type None takes the
  // front piece away again.
  a->SetForePiece(Piece(EBlockType::Ice, 2));
  EXPECT_TRUE(a->IsValidTopBlocker());
  EXPECT_FALSE(a->IsAllowedBeShuffled());
  a->SetForePiece(Piece(EBlockType::None));
  EXPECT_EQ(a->ForeType(), EBlockType::None);
  // Without an argument the answer depends on the game's current booster, and none has been chosen
  // yet. A booster passed in is judged in its place, so Brawnick is refused even while Tinkerby is
  // current.
  EXPECT_FALSE(a->IsCanSelectForBooster());
  rig.game->booster = BoosterType::Tinkerby;
  EXPECT_TRUE(a->IsCanSelectForBooster());
  EXPECT_FALSE(a->IsCanSelectForBooster(BoosterType::Brawnick));
  a->SetPuzzlePiece(Piece(EBlockType::PowerTileGiftbox, 0, EColorType::Red));
  EXPECT_TRUE(a->IsPowerTile());
  // Setting the piece also sets the look: the red giftbox gets its tint and its default material
  // at once, with no frame run.
  EXPECT_FLOAT_EQ(a->tileRecolor.g, 0.3f);
  EXPECT_EQ(a->currentDefaultMat, "Vibrant");
}

TEST(MatchThreeBlock, SelectionShinesAndAPulseKeepsItsLook) {
  BoardTestRig rig{1, 1};
  MatchThreeBlock* block = rig.At(0, 0);
  TileController* view = block->blockController->Owner();
  ASSERT_NE(view, nullptr);
  block->SetSelected(true);
  EXPECT_EQ(view->material, "Shine");
  EXPECT_FLOAT_EQ(view->materialValues["_ShineAmount"], 0.3f);
  // A pulse holds on to the shine, so deselecting during one leaves the material alone. The end of
  // the pulse does not restore it here either; it takes another SetSelected(false), which must
  // therefore not be skipped as a repeat.
  block->pulsing = true;
  block->SetSelected(false);
  EXPECT_EQ(view->material, "Shine");
  block->pulsing = false;
  block->SetSelected(false);
  EXPECT_EQ(view->material, "Default");
}

}  // namespace
}  // namespace Harrowind::TQV::MatchThree

#include "matchthree/board/blocks/MatchThreeBlockLogs.h"

namespace Harrowind::TQV::MatchThree {
namespace {

TEST(MatchThreeBlockLogs, RecordsCellsByType) {
  Engine::HeadlessRuntime runtime;
  auto* logs = Engine::GameObject::Create("Logs")->AddComponent<MatchThreeBlockLogs>();
  logs->LogClearHistory(PuzzlePiece(EBlockType::Nut, 1, EColorType::None, ETagType::None, 0, 0), TileCoordinate(1, 2));
  // Logging before Initialize is ignored and creates no table, so a caller may log too early
  // without harm.
  EXPECT_FALSE(logs->ClearedHistory);
  logs->Initialize();
  logs->LogClearHistory(PuzzlePiece(EBlockType::Nut, 1, EColorType::None, ETagType::None, 0, 0), TileCoordinate(1, 2));
  logs->LogSpawnHistory(EBlockType::Bees, EColorType::Red, TileCoordinate(0, 0));
  // The tables are indexed by the block type's number, and an entry stays empty until something of
  // that type is logged. An entry therefore has to be tested before it is read, as the next line
  // does.
  const auto& nuts = (*logs->ClearedHistory)[static_cast<size_t>(EBlockType::Nut)];
  ASSERT_TRUE(nuts);
  EXPECT_EQ(nuts->front(), TileCoordinate(1, 2));
  EXPECT_TRUE((*logs->SpawnedHistory)[static_cast<size_t>(EBlockType::Bees)]);
  EXPECT_FALSE((*logs->SpawnedHistory)[static_cast<size_t>(EBlockType::Nut)]);
}

}  // namespace
}  // namespace Harrowind::TQV::MatchThree
