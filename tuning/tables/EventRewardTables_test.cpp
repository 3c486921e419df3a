/*
 * Checks the reward tables through small JSON samples: lookups by idx, position, step and count,
 * the trophy-room grouping, and how the TuningData store treats a table that fails to parse.
 * Create throws on bad input, while the store keeps loading and leaves that table null.
 */
#include "tuning/tables/EventRewardTables.h"

#include <gtest/gtest.h>

#include "platform/system/Exceptions.h"
#include "tuning/titledata/TuningData.h"

namespace Harrowind::TQV {
namespace {

TEST(EventRewardTables, LookUpsByIdxStepAndPosition) {
  // The idx values deliberately disagree with the row order, so a lookup by idx and one by
  // position give different rows.
  const auto table = HalloweenReward::Create(R"([{"RewardId": "a", "idx": 2, "step": 3},
      {"RewardId": "b", "idx": 0, "step": 6, "weights": [1, 2]}, {"RewardId": "c", "idx": 2, "step": 10}])");
  EXPECT_EQ(table->MaxStep(), 3);
  // idx against the numbering rule: the first of the largest idx, and GetReward compares idx.
  EXPECT_EQ(table->GetFinalReward()->RewardId, "a");
  EXPECT_EQ(table->GetReward(0)->RewardId, "b");
  // Despite its name GetByIdx takes the position: row 0 is "a", whose idx is 2. Out of range gives
  // null.
  EXPECT_EQ(table->GetByIdx(0)->RewardId, "a");
  EXPECT_EQ(table->GetByIdx(-1), nullptr);
  EXPECT_EQ(table->GetByIdx(3), nullptr);
  EXPECT_EQ(table->GetByStep(6)->RewardId, "b");
  EXPECT_TRUE(table->GetByStep(6)->IsStickerReward());
  // The result is the number of steps already reached. With steps 3, 6 and 10, a value of 9 has
  // passed two, so the position is 2.
  for (const auto& [value, position] : {std::pair{0, 0}, {3, 1}, {9, 2}, {10, 3}}) EXPECT_EQ(table->FindIndex(value), position) << value;
  EXPECT_EQ(table->GetByCount(9)->RewardId, "c");
  // At 10 the position is 3, past the last row, so nothing is left to earn.
  EXPECT_EQ(table->GetByCount(10), nullptr);
  EXPECT_EQ(table->All().size(), 3u);
  // Unlike GetByIdx, this accessor throws when out of range.
  EXPECT_THROW(table->GetRewardItem(3), System::ArgumentOutOfRangeException);

  const auto empty = EndGameLoopReward::Create("[]");
  EXPECT_FALSE(empty->IsValid());
  EXPECT_EQ(empty->GetFinalReward(), nullptr);
  // An object where an array of rows is expected counts as bad JSON.
  EXPECT_THROW(TreasureHuntReward::Create(R"({"idx": 0})"), System::FormatException);
}

TEST(EventRewardTables, TrophyRoomGroups) {
  const auto table = TrophyRoomReward::Create(R"([{"RewardId": "r1", "group": "A", "step": 1},
      {"RewardId": "r2", "group": "B", "step": 1}, {"RewardId": "r3", "group": "A", "step": 2, "title": "id_x"}])");
  ASSERT_EQ(table->dicitems.size(), 2u);
  // Group A keeps table order although a row of B stands between its rows.
  const auto& a = table->dicitems.at("A");
  ASSERT_EQ(a.size(), 2u);
  EXPECT_EQ(a[0].RewardId, "r1");
  EXPECT_EQ(a[1].RewardId, "r3");
  EXPECT_EQ(table->dicitems.at("B")[0].RewardId, "r2");
  EXPECT_EQ(table->GetReward("A", 2)->title, "id_x");
  EXPECT_EQ(table->GetReward("A", 3), nullptr);
  EXPECT_EQ(table->GetReward("C", 1), nullptr);
  EXPECT_EQ(table->GetRandomInGroup("C"), nullptr);
  // B has a single row, which makes the random pick predictable.
  EXPECT_EQ(table->GetRandomInGroup("B")->RewardId, "r2");
  // No event sheet row for the type: no group, no reward.
  EXPECT_EQ(table->GetReward(EventSystem::TQVEventType::None, 1), nullptr);
  EXPECT_THROW(TrophyRoomReward::Create(R"([{"RewardId": "r1", "step": 1}])"), System::FormatException);
}

// A table that does not read is left out; the guarded keys before it stay.
TEST(EventRewardTables, StoreLeavesOutAnUnreadableTable) {
  TuningData store;
  // Load still reports success although one of the two tables is not JSON.
  ASSERT_TRUE(store.Load(TitleDataMap{{"TrophyRoomRewardList", R"([{"RewardId": "r", "group": "A"}])"},
                                      {"EndGameLoopRewardList", "not json"}},
                         false));
  EXPECT_NE(store.Get<TrophyRoomReward>("TrophyRoomRewardList"), nullptr);
  EXPECT_EQ(store.Get<EndGameLoopReward>("EndGameLoopRewardList"), nullptr);
}

}  // namespace
}  // namespace Harrowind::TQV
