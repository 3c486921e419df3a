// The back, cover and child blocks, made by the board from their templates: how hits and clears
// change them and what their views show.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "matchthree/board/blocks/testing/OneCellBlockTest.h"
#include "testing/board/BoardTestRig.h"
#include "matchthree/board/blocks/TileDataOverride.h"
#include "matchthree/board/views/TileController.h"
#include "matchthree/mechanics/layers/BackBlock.h"
#include "matchthree/mechanics/layers/ChildBlock.h"
#include "matchthree/mechanics/layers/CoverBlock.h"
#include "matchthree/mechanics/layers/LayerBlockTemplates.h"
#include "platform/system/EnumNames.h"

namespace Harrowind::TQV::MatchThree {
namespace {

// Runs each test on a fresh 2 by 2 board. One recording handler listens to every block made
// through the helpers below, so its counts add up over all the blocks of a test.
class LayerBlockTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The board builds its blocks by template name, so the names set below must match registered
    // templates before a block is created.
    RegisterLayerBlockTemplates();
    rig.board->Res.backBlock = "BackBlock";
    rig.board->Res.coverBlock = "CoverBlock";
    rig.board->Res.childBlock = "ChildBlock";
  }

  // Checks the concrete type and makes the recording handler the block's listener. A block of the
  // wrong type fails the test and comes back as null, so callers must not expect a usable pointer
  // after that failure.
  template <typename Block>
  Block* Listened(MatchBaseBlock* made) {
    auto* block = dynamic_cast<Block*>(made);
    EXPECT_NE(block, nullptr);
    if (block == nullptr) return nullptr;
    block->ClearDestroyAnimationLister();
    block->SetTerminatedListener(&handler);
    return block;
  }
  CoverBlock* Cover(const PuzzlePiece& piece, int32_t x = 0, int32_t y = 0) {
    auto* cover = Listened<CoverBlock>(rig.board->CreateCoverBlock(ELayerZ::CoverGrid, TileCoordinate(x, y), piece));
    // Entering the cover in the grid is what lets the tile below answer IsCovered; creating the
    // block alone is not relied on for that. Back and Child make no such entry.
    rig.board->grids.SetCover(x, y, cover);
    return cover;
  }
  BackBlock* Back(const PuzzlePiece& piece) {
    return Listened<BackBlock>(rig.board->CreateBackBlock(ELayerZ::BackGrid, TileCoordinate(0, 0), piece));
  }
  ChildBlock* Child(const PuzzlePiece& piece) {
    return Listened<ChildBlock>(rig.board->CreateChildBlock(ELayerZ::Block, TileCoordinate(0, 0), piece));
  }
  // The three TakeDamage overrides ignore the damage type, the key and the damaging kind, so the
  // delay is the only argument here that changes a result.
  static bool Hit(MatchBaseBlock* block, float delay = 0.0f) {
    return block->TakeDamage(DamageType::Cleared, KeyId::NewKey(), delay, EBlockType::RegularTile);
  }
  // Also false when the block has no controller or the controller has no tile view, so a false
  // answer alone does not prove that a view exists.
  static bool ViewDestroying(const MatchBaseBlock* block) {
    const TileController* view = block->blockController ? block->blockController->Owner() : nullptr;
    return view != nullptr && view->IsDestroying;
  }

  BoardTestRig rig{2, 2};
  RecordingHandler handler;
};

TEST_F(LayerBlockTest, TemplatesMakeEachKindWithItsOwnView) {
  RegisterLayerBlockTemplates();  // a second call changes nothing
  MatchBaseBlock* made[] = {
      rig.board->CreateBackBlock(ELayerZ::BackGrid, TileCoordinate(1, 0), Piece(EBlockType::StoneTile, 1)),
      rig.board->CreateCoverBlock(ELayerZ::CoverGrid, TileCoordinate(1, 0), Piece(EBlockType::Rubble, 2)),
      rig.board->CreateChildBlock(ELayerZ::Block, TileCoordinate(1, 0), Piece(EBlockType::LazyBedSlot, 1, EColorType::Red)),
  };
  EXPECT_NE(dynamic_cast<BackBlock*>(made[0]), nullptr);
  EXPECT_NE(dynamic_cast<CoverBlock*>(made[1]), nullptr);
  EXPECT_NE(dynamic_cast<ChildBlock*>(made[2]), nullptr);
  for (MatchBaseBlock* block : made) {
    ASSERT_NE(block, nullptr);
    ASSERT_NE(block->blockController.get(), nullptr);
    // The templates leave the tile asset unset; BindOwnView fills it in from the board during
    // initialisation.
    EXPECT_EQ(block->blockController->tileInfo, rig.catalogue->tileSetting);
    ASSERT_NE(block->blockController->Owner(), nullptr);
    EXPECT_EQ(block->blockController->ownerBlockType, block->blockType());
    EXPECT_EQ(block->board.get(), rig.board);
    EXPECT_EQ(block->tilePos()->x(), 1);
  }
  auto* back = dynamic_cast<BackBlock*>(made[0]);
  EXPECT_EQ(back->ToString(), "BackGrid [1, 0] StoneTile");
  // The overlay piece has to carry the same number as the block's own piece from the start.
  EXPECT_EQ(back->_pieceOverlay.number, 1);
  // The isGridType flag is false by default and the template does not set it, whereas the swap,
  // shuffle and wall answers come from the tile data of the kind.
  EXPECT_FALSE(back->IsGridType());
  EXPECT_TRUE(back->IsSwapType());
  EXPECT_TRUE(back->IsAllowedBeShuffled());
  EXPECT_FALSE(back->IsWallType());
  EXPECT_TRUE(dynamic_cast<CoverBlock*>(made[1])->IsWallType());
}

// Each kind starts at 2: the first hit leaves 1 and returns false, the second reaches 0 and
// returns true, and a third returns true without going below 0.
TEST_F(LayerBlockTest, CoverLosesOnePerHitAndGoesAtZero) {
  for (const EBlockType kind : {EBlockType::StoneTile, EBlockType::Rubble, EBlockType::CloudFace}) {
    SCOPED_TRACE(System::Enum::ToString(kind));
    CoverBlock* cover = Cover(Piece(kind, 2));
    EXPECT_FALSE(Hit(cover));
    EXPECT_EQ(cover->Number(), 1);
    EXPECT_EQ(cover->_pieceOverlay.number, 1);
    EXPECT_TRUE(cover->isPrevioushit);
    EXPECT_TRUE(Hit(cover));
    EXPECT_EQ(cover->Number(), 0);
    EXPECT_TRUE(Hit(cover));  // already at 0
  }
  CoverBlock* cleared = Cover(Piece(EBlockType::Rubble, 2));
  // Only the flag is set, without running a clear, to show that the flag by itself makes a hit
  // fail and leaves the number at 2.
  cleared->SetClearedValue(true);
  EXPECT_FALSE(Hit(cleared));
  EXPECT_EQ(cleared->Number(), 2);
}

TEST_F(LayerBlockTest, CloudsGoInOneHit) {
  CoverBlock* clouds = Cover(Piece(EBlockType::Clouds, 3));
  // The number 3 plays no part, because clouds take the forced path before the number is looked
  // at.
  EXPECT_TRUE(Hit(clouds));
  EXPECT_TRUE(ViewDestroying(clouds));
  EXPECT_EQ(handler.postDestroys, 1);  // forced

  // A hit still pending is not played twice.
  CoverBlock* later = Cover(Piece(EBlockType::Clouds, 1), 1, 0);
  EXPECT_TRUE(Hit(later, 0.2f));
  EXPECT_TRUE(Hit(later, 0.2f));
  // Both hits report true, but the second finds the first still pending and adds no task.
  EXPECT_EQ(later->TimedTasksCount(), 1);
}

// Clearing sets the flag at once, while the kind changes only when the delay runs out. The tile
// stays covered until then, since the cover still has its old kind.
TEST_F(LayerBlockTest, ClearedCoverBecomesEmptyAndUncoversTheTile) {
  CoverBlock* cover = Cover(Piece(EBlockType::Rubble, 1));
  MatchThreeBlock* tile = rig.At(0, 0);
  ASSERT_TRUE(tile->IsCovered());
  cover->Terminate(0.2f);
  EXPECT_TRUE(cover->cleared());
  EXPECT_EQ(cover->blockType(), EBlockType::Rubble);
  // 0.25 seconds is past the delay of 0.2, so the task that sets kind None has run.
  rig.runtime.AdvanceTime(0.25);
  EXPECT_EQ(cover->blockType(), EBlockType::None);
  EXPECT_FALSE(tile->IsCovered());
  EXPECT_EQ(handler.cleared.size(), 1u);
}

// Each scope makes its own back block, so the numbers and states of one case do not carry over to
// the next.
TEST_F(LayerBlockTest, BackBlockHits) {
  {
    SCOPED_TRACE("a numbered back block counts down");
    BackBlock* stone = Back(Piece(EBlockType::StoneTile, 2));
    EXPECT_FALSE(Hit(stone));
    EXPECT_EQ(stone->Number(), 1);
    EXPECT_EQ(stone->_pieceOverlay.number, 1);
    EXPECT_TRUE(Hit(stone));
    EXPECT_EQ(stone->Number(), 0);
  }
  {
    SCOPED_TRACE("number 0 of a destroyable kind goes without an animation");
    BackBlock* stone = Back(Piece(EBlockType::StoneTile, 0));
    // At 0 the countdown branch with its DestroyAnimation call is skipped, and only the
    // destroyable flag of the kind gives the answer.
    EXPECT_TRUE(Hit(stone));
    EXPECT_FALSE(ViewDestroying(stone));
  }
  {
    SCOPED_TRACE("a hidden kind goes in one forced hit");
    BackBlock* chest = Back(Piece(EBlockType::ChestBox, 3));
    // The forced hit destroys the block at once although its number is 3; a counted hit would have
    // left 2.
    EXPECT_TRUE(Hit(chest));
    EXPECT_EQ(chest->CurrBlockState, BlockState::Destroyed);
  }
  {
    SCOPED_TRACE("kinds that cannot be hit, and cleared blocks");
    EXPECT_FALSE(Hit(Back(Piece(EBlockType::Whirlpool))));
    BackBlock* cleared = Back(Piece(EBlockType::StoneTile, 1));
    cleared->SetClearedValue(true);
    EXPECT_FALSE(Hit(cleared));
    EXPECT_EQ(cleared->Number(), 1);
  }
  {
    SCOPED_TRACE("a kind that cannot be destroyed survives every hit");
    // The changed row must stay in place for both hits, so the override is a local that lives to
    // the end of this scope.
    TileDataOverride sturdy(EBlockType::DummyTile, [](TileData::Data& row) { row.destroyable = 0; });
    BackBlock* dummy = Back(Piece(EBlockType::DummyTile, 1));
    // This hit takes the number from 1 to 0 and the next one finds 0, so both end at the
    // destroyable flag, which is off; the number does not reach -1.
    EXPECT_FALSE(Hit(dummy));
    EXPECT_FALSE(Hit(dummy));
    EXPECT_EQ(dummy->Number(), 0);
  }
}

// An invisible marker turns into kind None, at once or after its delay, while a visible kind keeps
// its type and plays its destroy animation instead.
TEST_F(LayerBlockTest, ClearingABackBlock) {
  BackBlock* invisible = Back(Piece(EBlockType::Invisible));
  EXPECT_TRUE(invisible->SetCleared(0.2f));
  rig.runtime.AdvanceTime(0.1);
  EXPECT_EQ(invisible->blockType(), EBlockType::Invisible);
  // The two steps add up to 0.25 seconds, past the delay of 0.2, whereas the check at 0.1 came
  // before it.
  rig.runtime.AdvanceTime(0.15);
  EXPECT_EQ(invisible->blockType(), EBlockType::None);
  // The base class refuses to clear a block twice, and BackBlock passes that refusal on before it
  // touches the kind.
  EXPECT_FALSE(invisible->SetCleared(0.0f));

  BackBlock* now = Back(Piece(EBlockType::Invisible));
  EXPECT_TRUE(now->SetCleared(0.0f));
  EXPECT_EQ(now->blockType(), EBlockType::None);

  BackBlock* stone = Back(Piece(EBlockType::StoneTile, 0));
  EXPECT_TRUE(stone->SetCleared(0.0f));
  EXPECT_EQ(stone->blockType(), EBlockType::StoneTile);
  // Unlike a hit at number 0, a clear does start the destroy animation.
  EXPECT_TRUE(ViewDestroying(stone));
}

TEST_F(LayerBlockTest, ChildBlockCountsDownOnceDestroyedStays) {
  ChildBlock* slot = Child(Piece(EBlockType::LazyBedSlot, 2, EColorType::Red));
  EXPECT_FALSE(Hit(slot));
  EXPECT_EQ(slot->Number(), 1);
  EXPECT_EQ(slot->blockController->ownerNumber, 1);
  EXPECT_TRUE(Hit(slot));
  EXPECT_EQ(slot->CurrBlockState, BlockState::Destroyed);
  EXPECT_TRUE(ViewDestroying(slot));
  EXPECT_EQ(handler.postDestroys, 1);

  // The block is already destroyed, so this hit still returns true, yet it neither lowers the
  // number nor queues a task in spite of its delay.
  EXPECT_TRUE(Hit(slot, 0.3f));
  EXPECT_EQ(slot->Number(), 0);
  EXPECT_EQ(slot->TimedTasksCount(), 0);
  EXPECT_EQ(handler.postDestroys, 1);
}

// The hit is decided at once and only its display waits: the call returns true while the view
// still shows 1, and after 0.35 seconds the view shows 0 and is being destroyed.
TEST_F(LayerBlockTest, ChildBlockShowsADelayedHitLater) {
  ChildBlock* slot = Child(Piece(EBlockType::LazyBedSlot, 1, EColorType::Red));
  EXPECT_TRUE(Hit(slot, 0.3f));
  EXPECT_EQ(slot->blockController->ownerNumber, 1);
  EXPECT_FALSE(ViewDestroying(slot));
  rig.runtime.AdvanceTime(0.35);
  EXPECT_EQ(slot->blockController->ownerNumber, 0);
  EXPECT_TRUE(ViewDestroying(slot));
  EXPECT_EQ(handler.postDestroys, 1);
}

TEST_F(LayerBlockTest, ChildBlockHandsItsEffectsToItsContainerAndGoesOnReset) {
  ChildBlock* slot = Child(Piece(EBlockType::LazyBedSlot, 1, EColorType::Red));
  std::vector<BlockAnimationController*> heard;
  slot->callbackTileEffect = [&](PowerMoveEffect*, BlockAnimationController* view) { heard.push_back(view); };
  TileEffects::Data row;
  slot->OnTileTriggerEvent(&row, slot->blockController.get());
  ASSERT_EQ(heard.size(), 1u);
  // The container receives the same controller that the effect was fired with, which lets it tell
  // its children apart.
  EXPECT_EQ(heard[0], slot->blockController.get());

  // The engine reference turns null when the object goes, so it can be tested after the raw
  // pointer has become unusable.
  Engine::Ref<ChildBlock> kept(slot);
  slot->ResetBlock();
  // Reading through slot is still possible here, because the object is removed only when the next
  // frame runs; the view has already let go of its tile.
  EXPECT_EQ(slot->blockController->Owner(), nullptr);
  rig.runtime.RunFrames(1);
  EXPECT_EQ(kept.get(), nullptr);
}

}  // namespace
}  // namespace Harrowind::TQV::MatchThree
