// The block-type rules: layers and drawing orders, fixed type lists, the mid-block rules,
// objectives, tile effects, anchors and centring of multi-cell pieces.
#include <gtest/gtest.h>

#include "testing/board/BoardTestRig.h"
#include "matchthree/board/blocks/MatchBlockHelper.h"
#include "testing/board/BoardLogCapture.h"
#include "platform/engine/scene2d/SpriteRenderer.h"

namespace Harrowind::TQV::MatchThree {
namespace {

// Checks the static rules of MatchBlockHelper against fixed answers, so a changed rule table or
// enumerator mapping fails here by name. The short factory below builds pieces whose unset colour,
// tag and sizes default to None or zero, which lets a case state only what matters to it. Tests of
// pure lookups call the helper directly. Those that depend on block state build a small board rig,
// change one flag or piece at a time and ask again, so the order of statements within such a test
// matters.
PuzzlePiece Piece(EBlockType type, int32_t number = 0, EColorType color = EColorType::None,
                  ETagType tag = ETagType::None, int32_t w = 0, int32_t h = 0) {
  return PuzzlePiece(type, number, color, tag, w, h);
}

// Layer and drawing order are separate answers for a type. A type of None still gets the mid layer
// and the Block order, so an empty piece needs no special case in callers.
TEST(MatchBlockHelper, LayersAndDrawingOrders) {
  EXPECT_EQ(MatchBlockHelper::FindBlockLayer(EBlockType::None), EBlockLayer::Mid);
  EXPECT_EQ(MatchBlockHelper::FindSortOrder(EBlockType::None), ELayerZ::Block);
  EXPECT_EQ(MatchBlockHelper::FindBlockLayer(EBlockType::Rubble), EBlockLayer::Cover);
  EXPECT_EQ(MatchBlockHelper::FindSortOrder(EBlockType::Rubble), ELayerZ::CoverGrid);
  EXPECT_EQ(MatchBlockHelper::FindBlockLayer(EBlockType::Ice), EBlockLayer::Top);
  EXPECT_EQ(MatchBlockHelper::FindSortOrder(EBlockType::Ice), ELayerZ::Fore);
  struct Case {
    int32_t layer;
    int32_t order;
  };
  // Raw integers are cast so that values without a fitting entry can be tried too: -9 gives 0. The
  // mapping is not monotone, for example -8 gives 8, 0 gives 2 and 3 gives 6, so an order cannot
  // be worked out from the layer by arithmetic.
  for (const Case c : {Case{-8, 8}, Case{-7, 8}, Case{-6, 0}, Case{-5, 5}, Case{-4, 0}, Case{-3, 0}, Case{-2, 7},
                       Case{-1, 7}, Case{0, 2}, Case{1, 1}, Case{2, 0}, Case{3, 6}, Case{4, 0}, Case{-9, 0}})
    EXPECT_EQ(MatchBlockHelper::GetSortOrder(static_cast<ELayerZ>(c.layer)), c.order) << c.layer;
  EXPECT_FLOAT_EQ(MatchBlockHelper::GetVector3(ELayerZ::Fore).z, -0.5f);
}

TEST(MatchBlockHelper, FixedTypeLists) {
  EXPECT_TRUE(MatchBlockHelper::IsBombTile(EBlockType::TNT));
  // Bomb and power tile are distinct lists: the spellbook is in the second and not in the first.
  EXPECT_FALSE(MatchBlockHelper::IsBombTile(EBlockType::PowerTileSpellbook));
  EXPECT_TRUE(MatchBlockHelper::IsPowerTile(EBlockType::PowerTileSpellbook));
  EXPECT_TRUE(MatchBlockHelper::IsPowerTile(EBlockType::PowerTileRainbowBomb));
  EXPECT_FALSE(MatchBlockHelper::IsPowerTile(EBlockType::RegularTile));
  EXPECT_TRUE(MatchBlockHelper::IsMinNumberOneType(EBlockType::Clamshell));
  EXPECT_FALSE(MatchBlockHelper::IsMinNumberOneType(EBlockType::Glowbug));
  EXPECT_TRUE(MatchBlockHelper::IsTileNeedsRecolor(EBlockType::HourGlass));
  // The effect and the tile choose their material by different lists. A firework has a vibrant
  // effect while its tile keeps the ordinary material.
  EXPECT_TRUE(MatchBlockHelper::IsEffectUseVibrantMat(EBlockType::Firework));
  EXPECT_FALSE(MatchBlockHelper::IsUseVibrantMat(EBlockType::Firework));
  EXPECT_TRUE(MatchBlockHelper::IsUseShinyMat(EBlockType::PowerTileSpellbookDelay));
  EXPECT_EQ(MatchBlockHelper::GetPowerTileLevelValue(EBlockType::PowerTileGiftboxDelay), 2);
  EXPECT_EQ(MatchBlockHelper::GetPowerTileLevelValue(EBlockType::PowerTileSpellbook), 3);
  EXPECT_EQ(MatchBlockHelper::GetPowerTileLevelValue(EBlockType::TNT), 1);
  EXPECT_EQ(MatchBlockHelper::GetPowerTileLevelValue(EBlockType::PowerTileBigBomb), 0);
}

TEST(MatchBlockHelper, MatchAndBlockerRules) {
  BoardTestRig rig{2, 2};
  MatchThreeBlock* tile = rig.At(0, 0);
  tile->SetPuzzlePiece(Piece(EBlockType::RegularTile, 0, EColorType::Red));
  EXPECT_FALSE(MatchBlockHelper::IsCannotUseToMatch(*tile));
  EXPECT_FALSE(MatchBlockHelper::IsBlocker(*tile));
  // Falling alone bars a tile from matching. The flag is lowered again because the same tile
  // serves the delay checks at the end of the test.
  tile->falling = true;
  EXPECT_TRUE(MatchBlockHelper::IsCannotUseToMatch(*tile));
  tile->falling = false;

  MatchThreeBlock* car = rig.At(1, 0);
  // The colour inside the type name does not make a piece matchable: LogcarWhite is refused, while
  // Logcar with the colour White is accepted. Being matchable does not stop that second piece from
  // being a blocker.
  car->SetPuzzlePiece(Piece(EBlockType::LogcarWhite));
  EXPECT_TRUE(MatchBlockHelper::IsCannotUseToMatch(*car));
  car->SetPuzzlePiece(Piece(EBlockType::Logcar, 0, EColorType::White));
  EXPECT_FALSE(MatchBlockHelper::IsCannotUseToMatch(*car));
  EXPECT_TRUE(MatchBlockHelper::IsBlocker(*car));

  MatchThreeBlock* bomb = rig.At(0, 1);
  bomb->SetPuzzlePiece(Piece(EBlockType::PowerTileRainbowBomb));
  EXPECT_FALSE(MatchBlockHelper::IsBlocker(*bomb));
  // The two destroy queries can disagree: a rainbow bomb can be destroyed, but not by another
  // power tile.
  EXPECT_TRUE(MatchBlockHelper::IsDestroyable(*bomb));
  EXPECT_FALSE(MatchBlockHelper::IsDestroyableByPowerTile(*bomb));

  // An empty cell above a back-layer block is hit by power tiles.
  MatchThreeBlock* empty = rig.At(1, 1);
  empty->SetPuzzlePiece(Piece(EBlockType::None));
  EXPECT_FALSE(MatchBlockHelper::IsDestroyableByPowerTile(*empty));
  // The empty tile itself is not touched between the two checks. Only the board's back grid
  // changes, so the answer must come from the cell below and not from the tile's own piece.
  MatchThreeBlock* back = rig.MakeBlock(1, 1, rig.board->gameObject());
  back->SetPuzzlePiece(Piece(EBlockType::HoneyTile, 1));
  rig.board->grids.SetBack(1, 1, back);
  EXPECT_TRUE(MatchBlockHelper::IsDestroyableByPowerTile(*empty));

  EXPECT_FALSE(MatchBlockHelper::IsDelayedBlock(*tile));
  // A pending task is enough to count as delayed, even one with no action.
  tile->AddTimedTask(TaskInfo::Create(1.0f, nullptr));
  EXPECT_TRUE(MatchBlockHelper::IsDelayedBlock(*tile));
  // The destroyed answer turns true on the delayed clear, before anything in this test has marked
  // the tile as cleared.
  tile->delayedClear = true;
  EXPECT_TRUE(MatchBlockHelper::IsDestroyed(*tile));
}

TEST(MatchBlockHelper, FrontPiecesDecideDestroyability) {
  BoardTestRig rig{1, 1};
  MatchThreeBlock* tile = rig.At(0, 0);
  // The front piece is only stored because Ice counts as a front type; SetForePiece would not keep
  // another kind.
  tile->SetForePiece(Piece(EBlockType::Ice, 1));
  EXPECT_EQ(tile->ForeType(), EBlockType::Ice);
  EXPECT_TRUE(MatchBlockHelper::IsDestroyable(*tile));
  // The number is changed on the stored piece directly, so the front piece stays in place with its
  // type. At 0 it makes the tile indestructible to both queries, yet the type hierarchy still
  // reports Ice.
  tile->PieceFore->UpdateNumber(0);
  EXPECT_FALSE(MatchBlockHelper::IsDestroyable(*tile));
  EXPECT_FALSE(MatchBlockHelper::IsDestroyableByPowerTile(*tile));
  EXPECT_EQ(tile->blockTypeHierachy(), EBlockType::Ice);
}

TEST(MatchBlockHelper, ObjectivesAreKeyedByTypeAndColour) {
  // The table belongs to the helper and not to a test, so it is reset before the lookups to keep
  // them independent of earlier use.
  MatchBlockHelper::ResetObjectiveTable();
  // The key is pinned to an exact value, so a change in how type, colour and number are packed
  // shows up at once.
  EXPECT_EQ(MatchBlockHelper::HashKey(EBlockType::RegularTile, EColorType::Red, 2), 1302);
  EXPECT_EQ(MatchBlockHelper::GetObjectiveType(EBlockType::RegularTile, EColorType::Blue, 0), EUIObjectiveTypes::BlueTile);
  const PuzzlePiece two = Piece(EBlockType::RegularTile, 2, EColorType::Blue);
  // The last argument changes the result for one and the same piece: with -1 a blue tile numbered
  // 2 has no objective, with 0 it is found as BlueTile.
  EXPECT_EQ(MatchBlockHelper::GetObjectiveType(two, -1), EUIObjectiveTypes::None);
  EXPECT_EQ(MatchBlockHelper::GetObjectiveType(two, 0), EUIObjectiveTypes::BlueTile);
}

TEST(MatchBlockHelper, TileEffectsTakeTheFirstFittingRow) {
  // The row found for a lock numbered 3 carries the number 0 itself, so a row need not repeat the
  // exact number to fit. The assertion on null stops the test before the row is read.
  const auto lock = MatchBlockHelper::FindBlockEffect(TileEffectTriggerType::Destroy, false, EBlockType::Lock, 3,
                                                      EColorType::None);
  ASSERT_NE(lock, nullptr);
  EXPECT_EQ(lock->number, 0);
  const auto red = MatchBlockHelper::FindBlockEffect(TileEffectTriggerType::Destroy, true, EBlockType::RegularTile, 0,
                                                     EColorType::Red);
  ASSERT_NE(red, nullptr);
  EXPECT_EQ(red->colorType, EColorType::Red);
  // The trigger is part of the match: a lock has a row for Destroy, but asking for Spawn yields
  // null and no fallback row.
  EXPECT_EQ(MatchBlockHelper::FindBlockEffect(TileEffectTriggerType::Spawn, false, EBlockType::Lock, 0, EColorType::None),
            nullptr);
}

TEST(MatchBlockHelper, AnchorsAndCentring) {
  // Tags that give no side to lean on, colours and Vertical included, end at the centre.
  for (ETagType tag : {ETagType::None, ETagType::Vertical, ETagType::Red})
    EXPECT_EQ(MatchBlockHelper::ToAnchor(tag), Anchor::MiddleCenter);
  // Leftward anchors at the right edge, yet Downward anchors at the lower edge. The vertical case
  // cannot be derived from the horizontal one.
  EXPECT_EQ(MatchBlockHelper::ToAnchor(ETagType::Leftward), Anchor::MiddleRight);
  EXPECT_EQ(MatchBlockHelper::ToAnchor(ETagType::Downward), Anchor::LowerCenter);

  const auto one = MatchBlockHelper::GetCenterPosition(Piece(EBlockType::Beehive, 0, EColorType::None, ETagType::None, 1, 1), 2.0f);
  ASSERT_TRUE(one);
  EXPECT_FLOAT_EQ(one->x, 0.0f);
  EXPECT_FLOAT_EQ(one->y, 0.0f);
  EXPECT_FLOAT_EQ(one->z, 2.0f);
  // The centre lies half of the extra cells away from the first cell, with y going negative: 3 by
  // 2 gives x = (3 - 1) / 2 = 1 and y = -(2 - 1) / 2 = -0.5. A 1 by 1 piece therefore stays at the
  // origin, and z is passed through.
  const auto big = MatchBlockHelper::GetCenterPosition(Piece(EBlockType::Beehive, 0, EColorType::None, ETagType::Reverse, 3, 2), 0.0f);
  ASSERT_TRUE(big);
  EXPECT_FLOAT_EQ(big->x, 1.0f);
  EXPECT_FLOAT_EQ(big->y, -0.5f);
  // The result is optional, and a directed 2 by 2 piece has none, so callers must test it before
  // use.
  EXPECT_FALSE(MatchBlockHelper::GetCenterPosition(Piece(EBlockType::Beehive, 0, EColorType::None, ETagType::Leftward, 2, 2), 0.0f));
  EXPECT_FLOAT_EQ(MatchBlockHelper::GetCenterRotation(Piece(EBlockType::Beehive, 0, EColorType::None, ETagType::Upward)), -90.0f);
  EXPECT_FLOAT_EQ(MatchBlockHelper::GetCenterRotation(Piece(EBlockType::Beehive, 0, EColorType::None, ETagType::Rightward)), 180.0f);

  Engine::HeadlessRuntime runtime;
  auto* go = Engine::GameObject::Create("Piece");
  auto* renderer = go->AddComponent<Engine::SpriteRenderer>();
  // A 3 by 3 piece moves to (1, -1) by the same halving. The Reverse tag shows as a horizontal
  // flip of the renderer, while the given scale is taken over as it is.
  MatchBlockHelper::UpdateGroupCenterPsosition(go, Piece(EBlockType::Beehive, 0, EColorType::None, ETagType::Reverse, 3, 3),
                                               -0.1f, Vector3{2.0f, 2.0f, 1.0f});
  EXPECT_TRUE(renderer->flipX);
  EXPECT_FLOAT_EQ(go->transform()->localPosition().x, 1.0f);
  EXPECT_FLOAT_EQ(go->transform()->localPosition().y, -1.0f);
  EXPECT_FLOAT_EQ(go->transform()->localScale().x, 2.0f);
  // The resulting scale is 2.34 and not the plain width of 2 that is passed in.
  MatchBlockHelper::Resize(go->transform(), Anchor::MiddleLeft, {2.0f, 1.0f});
  EXPECT_FLOAT_EQ(go->transform()->localPosition().x, 1.0f);
  EXPECT_FLOAT_EQ(go->transform()->localScale().x, 2.34f);
}

TEST(MatchBlockHelper, GroupObjectsComeFromTheGroupFactory) {
  const auto plain = MatchBlockHelper::CreateGroupBlock(2, 3, Piece(EBlockType::HoneyComb));
  ASSERT_NE(plain, nullptr);
  EXPECT_EQ(plain->x(), 2);
  EXPECT_EQ(plain->blockType(), EBlockType::HoneyComb);
  // The capture has to exist before the call whose output it is asked about.
  BoardLogCapture log;
  // The second argument only has to occur in the message: "grid" is found in "grid dump", which is
  // then logged, while "board" is not found in "grid".
  EXPECT_TRUE(MatchBlockHelper::IsDebug("grid dump", "grid"));
  EXPECT_TRUE(log.Contains("[DEBUG] grid dump"));
  EXPECT_FALSE(MatchBlockHelper::IsDebug("grid", "board"));
}

}  // namespace
}  // namespace Harrowind::TQV::MatchThree
