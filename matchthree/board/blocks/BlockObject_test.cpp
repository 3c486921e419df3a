// Cell objects and groups: membership, group termination, clean-up, and the wrapped piece.
#include <gtest/gtest.h>

#include "testing/board/BoardTestRig.h"

namespace Harrowind::TQV::MatchThree {
namespace {

// A 2x1 group on the rig's bottom row: the head at (0, 0), linked to its block, and a member at
// (1, 0), linked to its block.
struct Group {
  std::shared_ptr<BlockObjectLinked> head;
  std::shared_ptr<BlockObjectLinked> member;

  // With headListed the list is head then member, otherwise the member alone. The tests need both,
  // because ending a group reaches the head's block only through that list when it has live
  // entries.
  Group(BoardTestRig& rig, bool headListed) {
    const PuzzlePiece piece(EBlockType::HoneyComb, 0, EColorType::None, ETagType::None, 2, 1);
    head = std::make_shared<BlockObjectLinked>(0, 0, piece);
    member = std::make_shared<BlockObjectLinked>(1, 0, piece);
    head->SetOwner(head);
    member->SetOwner(head);
    if (headListed) head->Add(head);
    head->Add(member);
    head->Attach(rig.At(0, 0));
    member->Attach(rig.At(1, 0));
  }
};

TEST(BlockObject, MembershipAndLookups) {
  auto head = std::make_shared<BlockObject>(0, 0);
  auto member = std::make_shared<BlockObject>(1, 0);
  EXPECT_EQ(head->ReferCount(), 0);
  EXPECT_FALSE(head->Remove(member.get()));
  head->SetOwner(head);
  EXPECT_TRUE(head->IsOwner());
  EXPECT_TRUE(head->Add(member));
  // A second Add of the same object is refused, which is why the copy below counts 1 member and
  // not 2.
  EXPECT_FALSE(head->Add(member));
  EXPECT_EQ(head->FindReferObject(TileCoordinate(1, 0)), member);
  EXPECT_EQ(head->FindReferObject(TileCoordinate(2, 0)), nullptr);
  const BlockObject copy(*head);
  EXPECT_EQ(copy.ReferCount(), 1);
  // Copying a head does not make a new head: the copy's owner is still the original.
  EXPECT_EQ(copy.Owner(), head);
  EXPECT_EQ(head->Cast<BlockObjectLinked>(), nullptr);
  // A plain cell object takes no damage itself; a linked one in a group does.
  EXPECT_EQ(head->GetInterfaceTakeDamage(), nullptr);
  auto linked = std::make_shared<BlockObjectLinked>(0, 0, EBlockType::Beehive);
  // Being a damage receiver by type is not enough; without an owner the lookup gives null.
  EXPECT_EQ(linked->GetInterfaceTakeDamage(), nullptr);
  linked->SetOwner(head);
  EXPECT_EQ(linked->GetInterfaceTakeDamage(), linked.get());
  EXPECT_EQ(linked->colorType(), EColorType::None);
}

TEST(BlockObject, MarshalFormIsCellThenPiece) {
  const BlockObjectPiece piece(3, 4, PuzzlePiece(EBlockType::Nut, 2, EColorType::Red, ETagType::None, 1, 1));
  ByteList bytes;
  EXPECT_EQ(piece.Marshal(bytes), 14);
  ASSERT_EQ(bytes.size(), 14u);
  EXPECT_EQ(bytes[0], 3);
  EXPECT_EQ(bytes[1], 4);
  // Starts at another cell with another piece, so the matching values below must come from the
  // bytes.
  BlockObjectPiece back(0, 0);
  EXPECT_EQ(back.Unmarshal(ByteSpan(bytes), 0), 14);
  EXPECT_EQ(back.x(), 3);
  EXPECT_EQ(back.blockData, piece.blockData);
}

TEST(BlockObject, DestroyGroupWithTheHeadListedClearsEveryOwner) {
  BoardTestRig rig{2, 1};
  Group g(rig, true);
  // Called on the member to show that the request goes through the head. The head's list covers
  // both objects, so both owners are cleared in the loop and nothing is left for the last step.
  g.member->DestroyGroup();
  EXPECT_FALSE(g.head->refers);
  EXPECT_EQ(g.head->Owner(), nullptr);
  EXPECT_EQ(g.member->Owner(), nullptr);
}

TEST(BlockObject, TerminatingAMemberEndsEveryMembersBlock) {
  BoardTestRig rig{2, 1};
  Group g(rig, true);
  // Starting at (1, 0) also ends the block at (0, 0), because the head lists itself.
  g.member->Terminate(0.0f);
  for (int x = 0; x < 2; ++x) {
    MatchThreeBlock* block = rig.At(x, 0);
    EXPECT_TRUE(block->cleared()) << x;
    // The clear plays the tile's destroy step.
    EXPECT_EQ(block->CurrBlockState, BlockState::Destroyed);
    // The block now stands on a plain cell object of its cell.
    ASSERT_NE(block->tilePos(), nullptr);
    EXPECT_EQ(block->tilePos()->Cast<BlockObjectLinked>(), nullptr);
    EXPECT_EQ(block->tilePos()->x(), x);
  }
  EXPECT_EQ(g.head->Owner(), nullptr);
}

TEST(BlockObject, AHeadWithoutMembersTerminatesItsOwnBlock) {
  BoardTestRig rig{2, 1};
  auto head = std::make_shared<BlockObjectLinked>(0, 0, EBlockType::Beehive);
  head->SetOwner(head);
  // Nothing was added to the head's list, so Terminate finds no members and takes its branch for
  // the head alone.
  head->Attach(rig.At(0, 0));
  head.reset();  // the block holds the only reference now
  auto* linked = rig.At(0, 0)->tilePos()->Cast<BlockObjectLinked>();
  ASSERT_NE(linked, nullptr);
  // The block swaps out its reference during this call; the strong reference taken inside
  // Terminate keeps the object alive until the call is done.
  linked->Terminate(0.0f);
  EXPECT_TRUE(rig.At(0, 0)->cleared());
  EXPECT_FALSE(rig.At(1, 0)->cleared());
}

TEST(BlockObject, CleaningTheHeadDetachesTheMembersOnly) {
  BoardTestRig rig{2, 1};
  Group g(rig, true);
  // The head skips itself in its own list and, as the root, keeps its block link. The member is
  // cleaned with root false and loses its link.
  g.head->Clean(true);
  EXPECT_EQ(g.head->MatchBlock.get(), rig.At(0, 0));
  EXPECT_EQ(g.member->MatchBlock.get(), nullptr);
  EXPECT_EQ(g.member->Owner(), nullptr);
  EXPECT_FALSE(g.head->refers);
}

TEST(BlockObject, DestroyingAMemberObjectEndsOnlyThatBlock) {
  BoardTestRig rig{2, 1};
  Group g(rig, false);
  // The list holds the member alone, so removing it leaves an empty list, and the head's block is
  // not touched.
  g.head->DestroyMemberObject(g.member.get(), 0.0f);
  EXPECT_TRUE(rig.At(1, 0)->cleared());
  EXPECT_FALSE(rig.At(0, 0)->cleared());
  EXPECT_EQ(g.head->ReferCount(), 0);
}

TEST(WrapPuzzlePiece, KeepsTheRowWhileTheTypeStays) {
  WrapPuzzlePiece piece(EBlockType::Rubble, EColorType::None, 3);
  const TileData::Data* row = piece.property();
  ASSERT_NE(row, nullptr);
  piece.UpdateNumber(2);
  EXPECT_TRUE(piece.IsUpdatedNumber());
  // Same type, new number: the row pointer must be the very same one, while 1 becomes the origin
  // number and the earlier update from 3 to 2 no longer shows.
  piece.UpdatePiece(PuzzlePiece(EBlockType::Rubble, 1, EColorType::None, ETagType::None, 0, 0));
  EXPECT_EQ(piece.property(), row);
  EXPECT_EQ(piece.OriginNumber, 1);
  EXPECT_FALSE(piece.IsUpdatedNumber());
  // A changed type must bring the row of the new type.
  piece.UpdatePiece(PuzzlePiece(EBlockType::Ice, 1, EColorType::None, ETagType::None, 0, 0));
  ASSERT_NE(piece.property(), nullptr);
  EXPECT_EQ(piece.property()->BlockType, EBlockType::Ice);
  EXPECT_EQ(piece.ToString(), "Ice/1/None");
  piece.Clear();
  EXPECT_EQ(piece.property(), nullptr);
  EXPECT_EQ(WrapPuzzlePiece::Clone(nullptr), nullptr);
}

}  // namespace
}  // namespace Harrowind::TQV::MatchThree
