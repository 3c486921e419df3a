// The mid tile's hits and clears: front piece first, crops, number rules, delayed views.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "matchthree/board/blocks/testing/OneCellBlockTest.h"
#include "testing/board/BoardTestRig.h"
#include "matchthree/board/blocks/ITileViewBlockers.h"
#include "matchthree/board/blocks/TileDataOverride.h"
#include "testing/board/BoardLogCapture.h"
#include "matchthree/board/views/TileController.h"

namespace Harrowind::TQV::MatchThree {
namespace {

// Checks the mid tile's hits and clears on a one-cell block by comparing three things: the answer
// given at once, the piece's number, and what the view and the recording handler saw. A test binds
// a piece, sends hits and reads the results; with a delay it must also advance the rig's time
// before the view catches up. The handler's counts add up across binds, so tests that need a fresh
// count assign a new RecordingHandler. A TileDataOverride has to be in place before Bind, since
// binding is when the piece reads its row.
class MidDamageTest : public OneCellBlockTest {
 protected:
  // Through an empty piece first, so the piece reads its kind's row afresh.
  void Bind(const PuzzlePiece& piece) {
    block->InitializeWith(&handler, block->tilePosPtr(), Piece(EBlockType::None));
    block->InitializeWith(&handler, block->tilePosPtr(), piece);
  }
  // The default delay of 0 runs the view step inside the call, so the view can be checked on the
  // very next line.
  bool Hit(EBlockType destroyer = EBlockType::RegularTile, float delay = 0.0f) {
    return block->TakeDamage(DamageType::Cleared, KeyId::NewKey(), delay, destroyer);
  }
  // The number on the view, which lags behind block->Number() while a delayed hit waits.
  int32_t Shown() const { return block->blockController->ownerNumber; }
  bool ViewDestroying() const {
    const TileController* view = block->blockController->Owner();
    return view != nullptr && view->IsDestroying;
  }
};

// Ice at 2 takes two hits: the first lowers it to 1 and reports nothing, the second removes it and
// reports one detonation, one cleared piece and one destroy.
TEST_F(MidDamageTest, FrontPieceTakesTheHitsAndLeavesTheTileAlone) {
  for (const bool midIsWall : {false, true}) {
    SCOPED_TRACE(midIsWall ? "a standing kind under the ice" : "a tile under the ice");
    // Starts the counts at zero for the second pass of the loop.
    handler = RecordingHandler{};
    Bind(midIsWall ? Piece(EBlockType::Nut, 2) : Piece(EBlockType::RegularTile, 0, EColorType::Red));
    block->SetForePiece(Piece(EBlockType::Ice, 2));
    ASSERT_TRUE(block->wall);  // ice stands still, so its cell counts as a wall

    EXPECT_FALSE(Hit());
    EXPECT_EQ(block->PieceFore->piece().number, 1);
    EXPECT_TRUE(block->wall);
    EXPECT_EQ(handler.detonations, 0);

    EXPECT_FALSE(Hit());
    EXPECT_EQ(block->PieceFore, nullptr);
    EXPECT_EQ(block->ForeType(), EBlockType::None);
    // With the ice gone the mid piece decides the wall flag: it stays for the Nut and falls for
    // the red tile.
    EXPECT_EQ(block->wall, midIsWall);
    EXPECT_EQ(handler.detonations, 1);
    ASSERT_EQ(handler.cleared.size(), 1u);
    EXPECT_EQ(handler.cleared[0].blockType, EBlockType::Ice);
    EXPECT_EQ(handler.postDestroys, 1);

    // The mid piece was never touched, and a front hit does not mark the stage.
    EXPECT_EQ(block->PieceBase->piece().number, midIsWall ? 2 : 0);
    EXPECT_EQ(block->PieceBase->piece().blockType, midIsWall ? EBlockType::Nut : EBlockType::RegularTile);
    EXPECT_FALSE(block->stageCleared);
    EXPECT_FALSE(block->cleared());
  }
}

// Growing from 2 to 3 is silent, and turning from 4 to 1 is the harvest that reports a destroy.
// Both answer false, since the crop stays.
TEST_F(MidDamageTest, CropsGrowAndHarvestAtTheTurn) {
  Bind(Piece(EBlockType::CropCarrot, 2));
  EXPECT_FALSE(Hit());
  EXPECT_EQ(block->Number(), 3);
  EXPECT_EQ(handler.postDestroys, 0);
  EXPECT_TRUE(block->stageCleared);

  Bind(Piece(EBlockType::CropCarrot, 4));
  EXPECT_FALSE(Hit());
  EXPECT_EQ(block->Number(), 1);
  EXPECT_EQ(Shown(), 1);
  EXPECT_EQ(handler.postDestroys, 1);  // harvested

  // With loop at 0 the crop refuses the hit altogether: the number stays 2 and the stage is not
  // marked.
  TileDataOverride still(EBlockType::CropCarrot, [](TileData::Data& row) { row.loop = 0; });
  handler = RecordingHandler{};
  Bind(Piece(EBlockType::CropCarrot, 2));
  // The hits above set this flag, so it is lowered to prove that the refused hit leaves it alone.
  block->stageCleared = false;
  EXPECT_FALSE(Hit());
  EXPECT_EQ(block->Number(), 2);
  EXPECT_FALSE(block->stageCleared);
  EXPECT_EQ(handler.postDestroys, 0);
}

TEST_F(MidDamageTest, ChangeableNumbers) {
  // removed serves twice: it is the answer expected from the hit and the opposite of the
  // stageCleared expected after it.
  struct Case {
    const char* name;
    PuzzlePiece piece;
    bool superRemove;
    bool invincible;
    bool removed;
    int32_t numberAfter;
  };
  const std::vector<Case> cases = {
      {"1 down to the limit of a destroyable kind", Piece(EBlockType::Nut, 1), false, false, true, 0},
      {"3 loses one", Piece(EBlockType::Nut, 3), false, false, false, 2},
      {"invincible keeps its number", Piece(EBlockType::Nut, 2), false, true, false, 2},
      {"a closed clamshell is invincible", Piece(EBlockType::Clamshell, 2), false, false, false, 2},
      {"super remove empties any number", Piece(EBlockType::Nut, 3), true, false, true, 0},
      {"a kind without a number breaks at once", Piece(EBlockType::RegularTile, 0, EColorType::Red), false, false,
       true, 0},
      {"roots break at once", Piece(EBlockType::Flood, 0), false, false, true, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Bind(c.piece);
    block->CheckToggleInvincibleState();  // binding resets the state; a board-made clamshell starts closed
    // Written for every case, so the super remove case does not carry over into the ones after it.
    block->isSuperRemove = c.superRemove;
    // Set after the toggle check, which could otherwise replace the forced state.
    if (c.invincible) block->CurrBlockState = BlockState::Invincible;
    block->stageCleared = false;
    EXPECT_EQ(Hit(), c.removed);
    EXPECT_EQ(block->Number(), c.numberAfter);
    // A piece that goes returns before the stage is marked; one that survives marks it, even when
    // invincible and unchanged.
    EXPECT_EQ(block->stageCleared, !c.removed);
  }

  SCOPED_TRACE("a kind that cannot be destroyed stays at its limit");
  // With destroyable at 0, the hit from 1 still writes 0 but answers false, so no clear is asked
  // for.
  TileDataOverride sturdy(EBlockType::Nut, [](TileData::Data& row) { row.destroyable = 0; });
  Bind(Piece(EBlockType::Nut, 1));
  EXPECT_FALSE(Hit());
  EXPECT_EQ(block->Number(), 0);
}

// A Nut bound at 2 has 2 as its origin: the first hit gives 1, and the second reaches 0 and starts
// over at 2 while its view plays the destroy.
TEST_F(MidDamageTest, LoopingNumbersStartOverWithADestroyAndStay) {
  TileDataOverride looping(EBlockType::Nut, [](TileData::Data& row) { row.loop = 1; });
  Bind(Piece(EBlockType::Nut, 2));
  EXPECT_FALSE(Hit());
  EXPECT_EQ(block->Number(), 1);
  EXPECT_FALSE(ViewDestroying());
  EXPECT_FALSE(Hit());
  EXPECT_EQ(block->Number(), 2);
  EXPECT_EQ(Shown(), 2);
  EXPECT_TRUE(ViewDestroying());
  EXPECT_EQ(handler.postDestroys, 0);  // a destroyable kind is finished by the caller, and it stays

  SCOPED_TRACE("super remove does not beat the loop");
  // Super remove brings the number to 0, which is also the loop's limit, so the piece returns to
  // its origin of 3 instead of going.
  Bind(Piece(EBlockType::Nut, 3));
  block->isSuperRemove = true;
  EXPECT_FALSE(Hit());
  EXPECT_EQ(block->Number(), 3);
}

// The number and the answer change at once; the view follows when the 0.3 s are over.
TEST_F(MidDamageTest, ADelayedHitAnswersAtOnceAndShowsLater) {
  Bind(Piece(EBlockType::Nut, 2));
  ASSERT_EQ(Shown(), 2);
  EXPECT_FALSE(Hit(EBlockType::RegularTile, 0.3f));
  EXPECT_EQ(block->Number(), 1);
  EXPECT_TRUE(block->delayedTakeDamage);
  // At 0.25 s the task is still waiting, so the view shows the old 2; the next step brings the
  // time to 0.35 s, past the delay.
  rig.runtime.AdvanceTime(0.25);
  EXPECT_EQ(Shown(), 2);
  rig.runtime.AdvanceTime(0.1);
  EXPECT_EQ(Shown(), 1);
  EXPECT_FALSE(block->delayedTakeDamage);

  // Answers true at once, although the view goes on showing 1 until its own task runs.
  EXPECT_TRUE(Hit(EBlockType::RegularTile, 0.3f));
  EXPECT_EQ(Shown(), 1);
  rig.runtime.AdvanceTime(0.35);
  EXPECT_EQ(Shown(), 0);
}

TEST_F(MidDamageTest, CustomNumbersFollowTheTypewriterRule) {
  Bind(Piece(EBlockType::Typewriter, 2));
  // At 2 an ordinary match is refused, which leaves both the number and the stage flag as they
  // were.
  EXPECT_FALSE(Hit(EBlockType::RegularTile));
  EXPECT_EQ(block->Number(), 2);
  EXPECT_FALSE(block->stageCleared);

  // A power tile gets through and lowers 2 to 1. The view plays a destroy, but the piece is not
  // reported destroyed, so no detonation is recorded.
  EXPECT_FALSE(Hit(EBlockType::PowerTileVertical));
  EXPECT_EQ(block->Number(), 1);
  EXPECT_TRUE(ViewDestroying());
  EXPECT_EQ(handler.detonations, 0);

  // At 1 any hit breaks it, and the kill that follows clears it like any other piece.
  EXPECT_TRUE(Hit(EBlockType::RegularTile));
  EXPECT_EQ(handler.detonations, 1);
  // The hit alone does not clear the tile; it leaves a mark that the Terminate below picks up.
  EXPECT_FALSE(block->cleared());
  block->Terminate(0.0f);
  EXPECT_TRUE(block->cleared());
  EXPECT_EQ(handler.postDestroys, 1);

  // A kill without such a hit leaves a custom piece standing, as the base does.
  Bind(Piece(EBlockType::Typewriter, 2));
  // The clear above left the tile marked as cleared, which has to be undone before the second kill
  // can show anything.
  block->SetClearedValue(false);
  block->Terminate(0.0f);
  EXPECT_FALSE(block->cleared());
  EXPECT_EQ(block->CurrBlockState, BlockState::Detonate);
}

TEST_F(MidDamageTest, RefusedHits) {
  Bind(Piece(EBlockType::Nut, 2));
  block->SetDisabled(true);
  EXPECT_FALSE(Hit());
  EXPECT_EQ(block->Number(), 2);
  block->SetDisabled(false);

  // A wall cell refuses the hit before its piece is looked at, so the Nut keeps its 2.
  block->SetFlagsForSpecialGrid({EGridType::Wall});
  EXPECT_FALSE(Hit());
  EXPECT_EQ(block->Number(), 2);

  // A palette without its component; a pie's view carries its guard, which refuses a match at first.
  MatchThreeBlock* other = rig.MakeBlock(0, 0, rig.board->gameObject());
  other->SetPuzzlePiece(Piece(EBlockType::MagicalPalette));
  // Without the palette component there is no colour to remove, and the hit answers false instead
  // of clearing the tile.
  EXPECT_FALSE(other->TakeDamage(DamageType::Cleared, KeyId::NewKey(), 0.0f, EBlockType::RegularTile));
  other->SetPuzzlePiece(Piece(EBlockType::ChocolatePie, 2));
  EXPECT_FALSE(other->TakeDamage(DamageType::Cleared, KeyId::NewKey(), 0.0f, EBlockType::RegularTile));
  EXPECT_EQ(other->Number(), 2);
}

// Starts with two colours, so the first hit leaves 1 and the second leaves 0, the value at which
// the tile asks to be cleared. It stays at 0 from then on.
class FakePalette : public Engine::Component, public IMagicalPallete {
 public:
  int32_t colours = 2;
  int32_t RemoveRandomColor() override { return colours > 0 ? --colours : 0; }
};

// Absorbs hits from regular tiles and lets every other kind through to the pie's number.
class FakePie : public Engine::Component, public IChocolatePie {
 public:
  bool CheckDamage(EBlockType damageType) const override { return damageType == EBlockType::RegularTile; }
};

TEST_F(MidDamageTest, PaletteAndPieComponentsOnTheView) {
  Bind(Piece(EBlockType::MagicalPalette));
  // Added after Bind, because the hit looks for the component on the view's current tile object.
  block->blockController->Owner()->gameObject()->AddComponent<FakePalette>();
  EXPECT_FALSE(Hit());
  EXPECT_TRUE(Hit());

  Bind(Piece(EBlockType::ChocolatePie, 2));
  block->blockController->Owner()->gameObject()->AddComponent<FakePie>();
  EXPECT_FALSE(Hit(EBlockType::RegularTile));
  EXPECT_EQ(block->Number(), 2);
  // The bomb passes the guard, so the number rule applies: 2 becomes 1 and the pie stays.
  EXPECT_FALSE(Hit(EBlockType::PowerTileBigBomb));
  EXPECT_EQ(block->Number(), 1);
}

// One clear empties both the front and the mid piece, drops the cell's flags and reports a single
// cleared piece and a single destroy.
TEST_F(MidDamageTest, SetClearedOnceZeroesTheNumbersAndPlaysTheDestroy) {
  Bind(Piece(EBlockType::Nut, 2));
  block->SetForePiece(Piece(EBlockType::Ice, 1));
  block->mouseOver = true;
  EXPECT_TRUE(block->SetCleared(0.0f));
  EXPECT_TRUE(block->cleared());
  EXPECT_FALSE(block->wall);
  EXPECT_FALSE(block->mouseOver);
  EXPECT_EQ(block->Number(), 0);
  EXPECT_EQ(block->PieceFore->piece().number, 0);
  EXPECT_EQ(block->CurrBlockState, BlockState::Destroyed);
  EXPECT_TRUE(ViewDestroying());
  EXPECT_EQ(handler.cleared.size(), 1u);
  EXPECT_EQ(handler.postDestroys, 1);

  // The second call is refused by the base, so neither count moves.
  EXPECT_FALSE(block->SetCleared(0.0f));
  EXPECT_EQ(handler.cleared.size(), 1u);
  EXPECT_EQ(handler.postDestroys, 1);
}

// A gap cell refuses the clear while its flags are intact, which is why the message can still name
// the gap.
TEST_F(MidDamageTest, SetClearedRefusesAGridCell) {
  Bind(Piece(EBlockType::RegularTile, 0, EColorType::Red));
  block->SetFlagsForSpecialGrid({EGridType::Gap});
  EXPECT_FALSE(block->SetCleared(0.0f));
  EXPECT_FALSE(block->cleared());
  EXPECT_TRUE(log.Contains("[ MatchThreeBlock ] fatal error : the block got broken : wall:False, gap:True"));
}

TEST_F(MidDamageTest, DestroyStepOfAPowerTileWithoutEffectAndWithADelay) {
  Bind(Piece(EBlockType::PowerTileHorizontal));
  block->EffectType = EPowerTileEffectType::None;
  EXPECT_TRUE(block->SetCleared(0.0f));
  // The view is reset without playing a destroy, yet the handler still hears of the destroy.
  EXPECT_FALSE(ViewDestroying());
  EXPECT_EQ(handler.postDestroys, 1);

  Bind(Piece(EBlockType::PowerTileHorizontal));
  block->EffectType = EPowerTileEffectType::None;
  // Forcing overrides the quiet exit, so the same kind of tile now plays its destroy.
  block->DestroyAnimation(0.0f, true);
  EXPECT_TRUE(ViewDestroying());

  handler = RecordingHandler{};
  Bind(Piece(EBlockType::RegularTile, 0, EColorType::Red));
  // True here means that the step is waiting, not that the tile has gone.
  EXPECT_TRUE(block->DestroyAnimation(0.2f, false));
  EXPECT_EQ(block->GetCountTimedTasks(TaskInfo::Type::Terminate), 1);
  // The state changes ahead of the view, which starts its destroy once the 0.2 s have passed.
  EXPECT_EQ(block->CurrBlockState, BlockState::Destroyed);
  EXPECT_FALSE(ViewDestroying());
  rig.runtime.AdvanceTime(0.25);
  EXPECT_TRUE(ViewDestroying());
  EXPECT_EQ(handler.postDestroys, 1);
  // The message carries the state from before the change, hence None and not Destroyed.
  EXPECT_TRUE(log.Contains("Take DamageNone"));
}

}  // namespace
}  // namespace Harrowind::TQV::MatchThree
