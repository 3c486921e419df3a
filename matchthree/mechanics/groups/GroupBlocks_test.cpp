// Obstacles of several cells: hits on members go to the head, single-target groups take one hit
// per key, containers pass hits to their children, grids pick their children by colour.
#include <gtest/gtest.h>

#include "matchthree/board/MatchThreeBoard.h"
#include "matchthree/board/blocks/MatchBlockHelper.h"
#include "matchthree/board/blocks/MatchThreeBlock.h"
#include "matchthree/mechanics/groups/ContainerBlockObject.h"
#include "matchthree/mechanics/groups/GridBlockObject.h"
#include "matchthree/mechanics/groups/GroupBlockFactory.h"
#include "matchthree/mechanics/obstacles/FireHydrantObject.h"
#include "matchthree/mechanics/obstacles/LazySusanBlock.h"
#include "matchthree/mechanics/obstacles/PathBlockObject.h"
#include "matchthree/mechanics/obstacles/WoodPlanerBlock.h"
#include "testing/board/BoardDamageTestSupport.h"
#include "testing/board/BoardLogCapture.h"
#include "testing/board/GroupTestSupport.h"

namespace Harrowind::TQV::MatchThree {
namespace {

using T = EBlockType;

// Covers the types with built-in makers and one without. The bed frame and the gift box share a
// class, so only their power-tile effect tells them apart.
TEST(GroupBlockFactory, EachObstacleKindGetsItsClass) {
  const auto make = [](EBlockType t) { return GroupBlockFactory::Create(0, 1, Sized(t, 1, 2, 2)); };
  EXPECT_NE(make(T::LazySusan)->Cast<LazySusanBlock>(), nullptr);
  EXPECT_NE(make(T::LazyBedFrame)->Cast<GridBlockObject>(), nullptr);
  EXPECT_EQ(make(T::LazyBedFrame)->Cast<GridBlockObject>()->powerTileEffect, EPowerTileEffectType::None);
  EXPECT_EQ(make(T::FizzlitGiftBox)->Cast<GridBlockObject>()->powerTileEffect, EPowerTileEffectType::FullBlastBoard);
  EXPECT_NE(make(T::WoodPlaner)->Cast<WoodPlanerBlock>(), nullptr);
  EXPECT_NE(make(T::MetalForge)->Cast<WoodPlanerBlock>(), nullptr);
  EXPECT_TRUE(make(T::Beehive)->Cast<GroupBlockObject>()->isSingleTargetMode);
  EXPECT_NE(make(T::WaterPipes)->Cast<PathBlockObject>(), nullptr);
  EXPECT_NE(make(T::FireHydrant)->Cast<FireHydrantObject>(), nullptr);
  const auto plain = make(T::HoneyComb);
  ASSERT_NE(plain->Cast<GroupBlockObject>(), nullptr);
  EXPECT_FALSE(plain->Cast<GroupBlockObject>()->isSingleTargetMode);
  // A plain group is not a container either: the cast to the subclass has to fail.
  EXPECT_EQ(plain->Cast<ContainerBlockObject>(), nullptr);
}

// Gives each test a fresh 4 x 4 board, where y grows upwards: (0, 3) is the top left cell and (0,
// 0) the bottom left.
class GroupBlocksTest : public ::testing::Test {
 protected:
  BoardTestRig rig{4, 4};
  BoardLogCapture log;
};

TEST_F(GroupBlocksTest, OnlyTheHeadDrawsAndEveryMemberPassesItsHitToTheHead) {
  // The head sits at the top left of its cells, so this group covers (0, 3), (1, 3), (0, 2) and
  // (1, 2).
  auto head = LayGroup<GroupBlockObject>(rig, Sized(T::Beehive, 3, 2, 2), 0, 3);
  EXPECT_EQ(rig.At(0, 3)->blockType(), T::Beehive);
  EXPECT_EQ(rig.At(1, 2)->blockType(), T::Invisible);

  // Single-target: one blast over two cells counts once; the next blast counts again.
  head->isSingleTargetMode = true;
  const auto blast = KeyId::NewKey();
  HitCell(rig, 1, 3, blast);
  HitCell(rig, 0, 2, blast);
  // Both hits landed on members, yet the number shown by the head's cell falls from 3 to 2, and
  // only once.
  EXPECT_EQ(rig.At(0, 3)->Number(), 2);
  EXPECT_EQ(head->lastKeyId, blast->id);
  HitCell(rig, 1, 2, KeyId::NewKey());
  EXPECT_EQ(rig.At(0, 3)->Number(), 1);

  // A plain group counts every hit.
  auto plain = LayGroup<GroupBlockObject>(rig, Sized(T::Beehive, 3, 2, 2), 2, 1);
  // One key for both hits on purpose: outside single-target mode a repeated key is not refused, so
  // 3 goes to 2 and then to 1.
  const auto other = KeyId::NewKey();
  HitCell(rig, 2, 1, other);
  HitCell(rig, 3, 0, other);
  EXPECT_EQ(rig.At(2, 1)->Number(), 1);
  // A transformed hit never reaches the head.
  EXPECT_FALSE(rig.At(3, 1)->tilePos()->GetInterfaceTakeDamage()->TakeDamage(DamageType::Transformed, other, 0.0f,
                                                                             T::RegularTile));
  EXPECT_EQ(rig.At(2, 1)->Number(), 1);
}

TEST_F(GroupBlocksTest, AHiddenGroupBreaksOnceItsLastMemberIsUncovered) {
  // Two cells side by side, (0, 0) and (1, 0), so the group has two members to uncover.
  auto head = LayGroup<GroupBlockObject>(rig, Sized(T::ChestBox, 1, 2, 1), 0, 0);
  ASSERT_TRUE(MatchBlockHelper::IsHiddenType(T::ChestBox));
  // One member is still buried after this hit, so nothing breaks; the hit on the head's own cell
  // then takes the last one.
  EXPECT_FALSE(HitCell(rig, 1, 0, KeyId::NewKey()));
  EXPECT_TRUE(HitCell(rig, 0, 0, KeyId::NewKey()));
}

class ContainerTest : public GroupBlocksTest {
 protected:
  // A 2 x 2 container at the top left with children in three cells: numbers 0, 2 and 3.
  template <typename Container>
  std::shared_ptr<Container> Build(EBlockType type) {
    // The head starts with number 0; AddChild recounts it after each child, to 1, then 3, then 6.
    // Cell (1, 2) is left without a child for the tests that hit an empty cell.
    auto head = LayGroup<Container>(rig, Sized(type, 0, 2, 2), 0, 3);
    // Added first, so it is the front child that a grid falls back on, and its number 0 makes it
    // go with a single hit.
    head->AddChild(MakeChild(rig, 0, 3, Sized(T::LazyBedSlot, 0, 0, 0, EColorType::Blue)));
    head->AddChild(MakeChild(rig, 1, 3, Sized(T::LazyBedSlot, 2, 0, 0, EColorType::Red)));
    head->AddChild(MakeChild(rig, 0, 2, Sized(T::LazyBedSlot, 3, 0, 0, EColorType::Red)));
    return head;
  }
};

TEST_F(ContainerTest, TheHeadCountsEveryLevelOfItsChildren) {
  auto head = Build<ContainerBlockObject>(T::LazyBedFrame);
  EXPECT_EQ(rig.At(0, 3)->Number(), 6);  // 1 for the child of number 0, then 2 and 3
  EXPECT_EQ(head->ChildCount(), 3);
  // AddChild hands the child's position over to the container, which is how a hit on the child can
  // find its head.
  EXPECT_EQ(rig.board->GetChildBlock(1, 3)->tilePos()->Owner(), head);
}

TEST_F(ContainerTest, OneKeyOnTwoCellsHitsBothChildrenOfAContainerButOneOfAGrid) {
  for (const bool grid : {false, true}) {
    SCOPED_TRACE(grid ? "grid" : "plain container");
    // Both rounds share one board, so the children left from the first are taken off before Build
    // lays new ones on the same cells.
    rig.board->RemoveChildBlock(TileCoordinate(0, 3));
    rig.board->RemoveChildBlock(TileCoordinate(1, 3));
    rig.board->RemoveChildBlock(TileCoordinate(0, 2));
    std::shared_ptr<ContainerBlockObject> head;
    if (grid)
      head = Build<GridBlockObject>(T::LazyBedFrame);
    else
      head = Build<ContainerBlockObject>(T::LazyBedFrame);
    const auto blast = KeyId::NewKey();
    HitCell(rig, 0, 3, blast);  // the child of number 0 goes
    HitCell(rig, 1, 3, blast);
    // Two in both rounds: the first hit removes the child of number 0, and the second only lowers
    // a child of number 2 or is refused.
    EXPECT_EQ(head->ChildCount(), 2);
    EXPECT_EQ(rig.board->GetChildBlock(1, 3)->Number(), grid ? 2 : 1);
    // The plain container loses a level for each hit, 6 - 2 = 4. The grid refuses the repeated
    // key, so 6 - 1 = 5 and the red child keeps its 2.
    EXPECT_EQ(rig.At(0, 3)->Number(), grid ? 5 : 4);
    // A hit on the empty cell: a grid hits its first child, a container nothing.
    const int32_t before = rig.At(0, 3)->Number();
    // Uses a new key so that the grid cannot refuse it as a repeat. The first child was erased
    // above, so the grid's front entry is now the red one at (1, 3).
    HitCell(rig, 1, 2, KeyId::NewKey());
    EXPECT_EQ(rig.At(0, 3)->Number(), grid ? before - 1 : before);
  }
}

TEST_F(ContainerTest, AGridNextToAMatchHitsTheChildOfTheMatchColourOnly) {
  auto head = Build<GridBlockObject>(T::LazyBedFrame);
  // A tile just right of the grid plays the matched neighbour; only its colour counts for the
  // choice of child.
  MatchThreeBlock* red = rig.At(2, 3);
  red->SetPuzzlePiece(Sized(T::RegularTile, 0, 0, 0, EColorType::Red));
  const auto match = KeyId::NewKey();
  EXPECT_TRUE(head->AttemptDamageNextTo(1, 3, red, match, 0.0f));
  EXPECT_EQ(head->lastKeyId, match->id);
  EXPECT_EQ(rig.board->GetChildBlock(1, 3)->Number(), 1) << "the first red child took the hit";
  // The blue child of number 0 comes earlier in the list but is passed over, so the head loses one
  // level, 6 to 5, and no child goes.
  EXPECT_EQ(rig.At(0, 3)->Number(), 5);
  // The same match again, from the member's side: refused.
  EXPECT_FALSE(rig.At(1, 3)->tilePos()->Cast<GroupBlockObject>()->AttemptDamageNextTo(1, 3, red, match, 0.0f));

  MatchThreeBlock* green = rig.At(2, 2);
  green->SetPuzzlePiece(Sized(T::RegularTile, 0, 0, 0, EColorType::Green));
  EXPECT_FALSE(head->AttemptDamageNextTo(1, 2, green, KeyId::NewKey(), 0.0f));
  // The refused green match leaves the recorded key alone, because the colour is compared before
  // the key is.
  EXPECT_EQ(head->lastKeyId, match->id);
  EXPECT_EQ(rig.At(0, 3)->Number(), 5);
}

TEST_F(ContainerTest, AMatchNextToAPlainContainerHitsTheChildOnTheNextCell) {
  auto head = Build<ContainerBlockObject>(T::LazyBedFrame);
  MatchThreeBlock* tile = rig.At(2, 3);
  // The tile's colour is left as the board made it: a plain container goes by the cell, here (1,
  // 3), and ignores the source.
  EXPECT_TRUE(head->AttemptDamageNextTo(1, 3, tile, KeyId::NewKey(), 0.0f));
  EXPECT_EQ(rig.board->GetChildBlock(1, 3)->Number(), 1);
  EXPECT_FALSE(head->AttemptDamageNextTo(1, 2, tile, KeyId::NewKey(), 0.0f)) << "no child there";
}

TEST_F(ContainerTest, AMatchNextToAPlainContainerHitsItsChildOnceThroughTheBoard) {
  // The container's own hit and the board's clear of the cell that follows carry one key.
  auto head = LayGroup<ContainerBlockObject>(rig, Sized(T::LazyBedFrame, 0, 2, 1), 0, 3);
  // Numbers 2 and 1 give the head 3. The child next to the tile needs two levels, so that a double
  // hit from one match would destroy it and show.
  head->AddChild(MakeChild(rig, 0, 3, Sized(T::LazyBedSlot, 2, 0, 0, EColorType::Red)));
  head->AddChild(MakeChild(rig, 1, 3, Sized(T::LazyBedSlot, 1, 0, 0, EColorType::Blue)));
  MatchThreeBlock* tile = rig.At(0, 2);
  tile->SetPuzzlePiece(Sized(T::RegularTile, 0, 0, 0, EColorType::Green));
  // Goes through the board rather than calling the head directly, so that the hit from beside and
  // the queued clear both run, in that order.
  rig.board->OnDamageNextTo(tile, KeyId::NewKey(), 0.0f, T::RegularTile);
  rig.board->ExecuteClearBlocks();
  ASSERT_NE(head->ChildAt(TileCoordinate(0, 3)), nullptr);
  // One level is gone, not two: the clear was refused because its key and cell were noted by the
  // hit from beside.
  EXPECT_EQ(rig.board->GetChildBlock(0, 3)->Number(), 1);
  EXPECT_EQ(rig.At(0, 3)->Number(), 2);
  // The next match takes the next level.
  rig.board->OnDamageNextTo(tile, KeyId::NewKey(), 0.0f, T::RegularTile);
  rig.board->ExecuteClearBlocks();
  EXPECT_EQ(head->ChildAt(TileCoordinate(0, 3)), nullptr);
  // The remaining level belongs to the blue child at (1, 3), which no hit touched: 3 - 1 - 1 = 1.
  EXPECT_EQ(rig.At(0, 3)->Number(), 1);
}

TEST_F(ContainerTest, ADestroyedGiftBoxFiresItsBlastAtItsCell) {
  auto head = LayGroup<GridBlockObject>(rig, Sized(T::FizzlitGiftBox, 0, 2, 1), 0, 0);
  // Set by hand to the value the gift box maker gives. The blast depends on it at the moment the
  // head breaks, since DamageOnOwner reads it then.
  head->powerTileEffect = EPowerTileEffectType::FullBlastBoard;
  head->AddChild(MakeChild(rig, 0, 0, Sized(T::FizzlitGiftItem, 1, 0, 0, EColorType::Blue)));
  // A single child of number 1 leaves the head at 1, so the one hit below removes the child and
  // breaks the head together.
  EXPECT_EQ(rig.At(0, 0)->Number(), 1);
  const QueueView queue(*rig.board);
  EXPECT_TRUE(HitCell(rig, 0, 0, KeyId::NewKey()));
  // The whole board's rows and columns from the box's cell.
  EXPECT_TRUE(queue.Hit(3, 3));
  // Like (3, 3), this cell lies outside the box's own (0, 0) and (1, 0), so a hit queued there
  // comes from the blast and not from the first hit.
  EXPECT_TRUE(queue.Hit(0, 3));
}

}  // namespace
}  // namespace Harrowind::TQV::MatchThree
