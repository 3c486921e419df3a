/*
 * Checks reward, quest and free-lives tables by building each from a short JSON text and comparing
 * its look-ups with values worked out by hand. The cases sit mostly on edges: a day just outside
 * the week, a count that uses up a goal exactly, a row that does not read. The chest test also
 * reseeds the engine's random generator, which is state outside the tables.
 */
#include <gtest/gtest.h>

#include <set>

#include "platform/engine/Random.h"
#include "tuning/tables/CollectObjectivesReward.h"
#include "tuning/tables/DailyLoginReward.h"
#include "tuning/tables/FreeLivesData.h"

namespace Harrowind::TQV {
namespace {

TEST(WelcomeBackData, TheLongestWaitReachedGivesTheRow) {
  const auto table = WelcomeBackData::Create(R"([{"CatalogItemId": "a", "WaitTimeDays": 3},
      {"CatalogItemId": "b", "WaitTimeDays": 7, "Collectible": {"weights": [1, 1]}}, {"CatalogItemId": "c", "WaitTimeDays": 14}])");
  // Ten days have passed the waits of 3 and 7 but not 14, so row "b" answers. Exactly 3 or 14 days
  // already count as reached, and 100 stays on the last row.
  for (const auto& [days, item] : std::vector<std::pair<int32_t, const char*>>{{10, "b"}, {14, "c"}, {100, "c"}, {3, "a"}}) {
    ASSERT_NE(table->GetRewardItem(days), nullptr) << days;
    EXPECT_EQ(table->GetRewardItem(days)->CatalogItemId, item) << days;
  }
  // Two days is below the shortest wait, 3, so there is no row to give and callers must expect
  // null.
  EXPECT_EQ(table->GetRewardItem(2), nullptr);
  EXPECT_EQ(table->GetRewardItem(7)->Collectible->weights, (std::vector<float>{1, 1}));
}

TEST(DailyLoginReward, DaysOutsideTheWeeksAreNone) {
  std::string days;
  // Builds one week of seven entries, "day1" to "day7", with a comma before each but the first.
  for (int d = 1; d <= 7; ++d) days += std::string(d > 1 ? "," : "") + R"({"CatalogItemId": "day)" + std::to_string(d) + "\"}";
  const auto table = DailyLoginReward::Create(R"({"DailyBonus": [{"Days": [)" + days + "]}]}");
  // Week and day both count from 0, so day index 6 is "day7" and 7 is already outside.
  ASSERT_NE(table->GetDailyReward(0, 6), nullptr);
  EXPECT_EQ(table->GetDailyReward(0, 6)->CatalogItemId, "day7");
  EXPECT_EQ(table->GetDailyReward(0, 7), nullptr);
  EXPECT_EQ(table->GetDailyReward(1, 0), nullptr);
  EXPECT_EQ(table->GetDailyReward(-1, 0), nullptr);
  // An object without "DailyBonus" still gives a table, just one with no weeks in it.
  EXPECT_EQ(DailyLoginReward::Create("{}")->GetDailyReward(0, 0), nullptr);
}

TEST(MiniGameReward, ChestNamesAreExactAndEveryRewardCanCome) {
  const auto table = MiniGameReward::Create(R"({"Gold": [{"CatalogItemId": "a"}, {"CatalogItemId": "b"}], "Silver": []})");
  // The look-up is case-sensitive, and a chest with an empty reward list answers null like an
  // unknown one.
  EXPECT_EQ(table->GetReward("gold"), nullptr);
  EXPECT_EQ(table->GetReward("Silver"), nullptr);
  std::set<std::string> seen;
  // Fixed seeds keep the draws repeatable; over the twenty of them both rewards must turn up at
  // least once.
  for (int32_t seed = 1; seed <= 20; ++seed) {
    Engine::Random::InitState(seed);
    seen.insert(table->GetReward("Gold")->CatalogItemId);
  }
  EXPECT_EQ(seen, (std::set<std::string>{"a", "b"}));
}

TEST(FreeLivesData, LevelsAboveAHundredTakeTheSecondSet) {
  const auto table = FreeLivesData::Create(
      R"({"PreLevelBoosterAdCoolDownTimerSet_100": [1], "PreLevelBoosterAdCoolDownTimerSet_200": [2]})");
  // The border is inclusive: level 100 still takes the first set and 101 is the first to take the
  // second.
  EXPECT_EQ(table->GetCoolDownTimerSet(99 + 1), (std::vector<int32_t>{1}));
  EXPECT_EQ(table->GetCoolDownTimerSet(100 + 1), (std::vector<int32_t>{2}));
}

TEST(CollectObjectivesReward, StepsReachedByACount) {
  const auto table = CollectObjectivesReward::Create(R"([
      {"RewardId": "r1", "ObjectiveItem": "BlueTile", "GoalName": "Acorn", "Goal": 10, "TypeName": "pieces"},
      {"RewardId": "r2", "ObjectiveItem": "Logs", "Goal": 20, "Collectible": {"weights": [5, 1]}},
      {"RewardId": "r3", "ObjectiveItem": "25", "Goal": 30}])");
  struct Case {
    int32_t idx, count, next, rest;
  };
  // From step 0 a count of 35 pays the goals 10 and 20, which leaves 5 at step 2. A count of 60
  // pays all three goals, so next is 3, one past the last step. From step 1 a count of 5 falls
  // short of 20 and stays. An index of 3 or -1 is outside the table and gives step 0 with the
  // count untouched.
  for (const Case& c : {Case{0, 35, 2, 5}, Case{0, 60, 3, 0}, Case{1, 5, 1, 5}, Case{3, 7, 0, 7}, Case{-1, 7, 0, 7}}) {
    // No case expects -99, so a call that leaves rest unwritten fails the check.
    int32_t rest = -99;
    EXPECT_EQ(table->GetCountNext(c.idx, c.count, rest), c.next) << c.idx << " " << c.count;
    EXPECT_EQ(rest, c.rest) << c.idx << " " << c.count;
  }
  const auto& first = table->Items[0];
  EXPECT_EQ(first.TargetItem, EUIObjectiveTypes::BlueTile);
  // The objective may also be given as a number in text: "25" reads as Ice.
  EXPECT_EQ(table->Items[2].TargetItem, EUIObjectiveTypes::Ice);
  EXPECT_EQ(first.ObjectiveHead(), "Acorn 10 pieces");
  EXPECT_EQ(first.ObjectiveGoals(), "10 Acorns");
  EXPECT_FALSE(first.IsStickerReward());
  // The sticker weights inside "Collectible" arrive in the step's own weights.
  const auto& second = table->Items[1];
  EXPECT_TRUE(second.IsStickerReward());
  EXPECT_EQ(second.weights, (std::vector<int32_t>{5, 1}));
  ASSERT_TRUE(second.Collectible);
  EXPECT_TRUE(second.Collectible->weights.empty());
  // The row keeps its weights as integers, and GetRewardItem hands them back as floats inside the
  // collectible.
  EXPECT_EQ(table->GetRewardItem(1).Collectible->weights, (std::vector<float>{5, 1}));
  EXPECT_EQ(table->GetIndex(&second), 1);
  CollectObjectivesReward::Data stranger;
  EXPECT_EQ(table->GetIndex(&stranger), -1);
  EXPECT_EQ(table->MaxStep(), 3);

  // A step naming no objective kind is left out, its neighbours kept.
  const auto skipped = CollectObjectivesReward::Create(R"([{"ObjectiveItem": "NoSuchPiece"}, {"ObjectiveItem": "Logs", "Goal": 2}])");
  ASSERT_EQ(skipped->MaxStep(), 1);
  EXPECT_EQ(skipped->Items[0].TargetItem, EUIObjectiveTypes::Logs);
  // Weights given both on the step and inside "Collectible" make the whole table throw, whereas an
  // unknown objective costs just its own step.
  EXPECT_ANY_THROW(CollectObjectivesReward::Create(R"([{"ObjectiveItem": "Logs", "weights": [1], "Collectible": {"weights": [2]}}])"));
}

TEST(DailyQuestObjectives, SpecialGoalsShareTheKindsNoNamedGoalTakes) {
  using T = EUIObjectiveTypes;
  // The pool is Mud, Ice and Logs. Goal "b" takes Ice; BlueTile is not in the pool, and "w" is a
  // win goal, so its Logs takes nothing. Mud and Logs remain for both special goals.
  const auto table = DailyQuestObjectives::Create(R"([
      {"GoalID": "s1", "GoalType": "Collect Pieces", "GoalVariable": "Special"},
      {"GoalID": "b", "GoalType": "Collect Pieces", "GoalVariable": "Ice"},
      {"GoalID": "x", "GoalType": "Collect Pieces", "GoalVariable": "BlueTile"},
      {"GoalID": "s2", "GoalType": "Create Powerups", "GoalVariable": "Special"},
      {"GoalID": "w", "GoalType": "Win Levels", "GoalVariable": "Logs"}])",
                                                  {T::Mud, T::Ice, T::Logs});
  ASSERT_EQ(table->items.size(), 5u);
  ASSERT_TRUE(table->items[0].specialTargets);
  EXPECT_EQ(table->items[0].specialTargets, table->items[3].specialTargets);
  EXPECT_EQ(*table->items[0].specialTargets, (std::vector<T>{T::Mud, T::Logs}));
  EXPECT_EQ(table->items[1].TargetItem, T::Ice);
  EXPECT_EQ(table->items[4].TargetItem, T::None);  // another goal type names nothing
  EXPECT_FALSE(table->items[4].specialTargets);
  // A goal naming no objective type, or a row that does not read, is left out; the others stay.
  const auto mixed = DailyQuestObjectives::Create(R"([{"GoalID": "n", "GoalType": "Collect Pieces", "GoalVariable": "Nothing"},
      {"GoalID": "bad", "AmountLow": "many"}, {"GoalID": "ok", "GoalType": "Collect Pieces", "GoalVariable": "Ice"}])", {});
  ASSERT_EQ(mixed->items.size(), 1u);
  EXPECT_EQ(mixed->items[0].GoalID, "ok");
}

TEST(DailyQuestSchedule, DaysWithTheirGoalsAndReward) {
  const auto table = DailyQuestSchedule::Create(R"([{"Day": 1, "goal1": "a", "goal2": "b", "goal3": "c", "RewardId": "r",
                                                    "Collectible": {"weights": [0, 1]}}, {"Day": "second"}])");
  ASSERT_EQ(table->Items.size(), 1u) << "the row that does not read is left out";
  EXPECT_EQ(table->Items[0].goal3, "c");
  EXPECT_EQ(table->GetRewardItem(0).RewardId, "r");
  EXPECT_EQ(table->GetRewardItem(0).Collectible->weights, (std::vector<float>{0, 1}));
  // Only one row was kept, so position 1 is past the end and throws.
  EXPECT_ANY_THROW(table->GetRewardItem(1));
}

}  // namespace
}  // namespace Harrowind::TQV
