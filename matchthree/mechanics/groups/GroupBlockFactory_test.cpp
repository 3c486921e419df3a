// Group objects by block type.
#include <gtest/gtest.h>

#include "matchthree/board/blocks/MatchBlockHelper.h"
#include "matchthree/mechanics/groups/GroupBlockFactory.h"
#include "matchthree/mechanics/groups/GroupBlockObject.h"

namespace Harrowind::TQV::MatchThree {
namespace {

// Adds no behaviour: only its distinct type matters, so a successful cast proves that the
// registered maker ran.
struct Special : GroupBlockObject {
  using GroupBlockObject::GroupBlockObject;
};

TEST(GroupBlockFactory, PlainGroupsUnlessAClassRegistered) {
  // Neither type has a built-in maker, so both take the fallback. The coordinates 1 and 2 differ
  // so that swapped arguments would show.
  for (EBlockType t : {EBlockType::HoneyComb, EBlockType::Fence}) {
    const auto made = MatchBlockHelper::CreateGroupBlock(1, 2, PuzzlePiece(t, 0, EColorType::None, ETagType::None, 2, 2));
    auto* group = made->Cast<GroupBlockObject>();
    ASSERT_NE(group, nullptr);
    EXPECT_FALSE(group->isSingleTarget);
    EXPECT_EQ(group->x(), 1);
    EXPECT_EQ(group->y(), 2);
  }
  const auto hive = MatchBlockHelper::CreateGroupBlock(0, 0, PuzzlePiece(EBlockType::Beehive, 0, EColorType::None, ETagType::None, 2, 2));
  EXPECT_TRUE(hive->Cast<GroupBlockObject>()->isSingleTarget);

  // Overwrites the built-in turntable maker. The map is static, so the replacement stays for the
  // rest of the process and is not undone when the test ends.
  GroupBlockFactory::Register(EBlockType::LazySusan, [](int32_t x, int32_t y, const PuzzlePiece& p) {
    return std::make_shared<Special>(x, y, p);
  });
  const auto susan = MatchBlockHelper::CreateGroupBlock(0, 0, PuzzlePiece(EBlockType::LazySusan, 0, EColorType::None, ETagType::None, 2, 2));
  EXPECT_NE(susan->Cast<Special>(), nullptr);
}

}  // namespace
}  // namespace Harrowind::TQV::MatchThree
