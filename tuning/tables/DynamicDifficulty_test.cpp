/*
 * Builds difficulty tables from short JSON texts with Create and checks what the Find methods
 * return for given levels. The tests pin the defaults, the choice between overlapping ranges, the
 * event sections and the numbered assist levels. A lookup without a match must give a null pointer
 * rather than raise. Each test makes its own table, so they share no state and need no order.
 */
#include "tuning/tables/DynamicDifficulty.h"

#include <gtest/gtest.h>

namespace Harrowind::TQV {
namespace {

using EventSystem::TQVEventType;

TEST(DynamicDifficulty, EmptyOrUnreadableTextGivesTheDefaults) {
  // The texts differ in kind: an object without keys, a JSON null, no JSON at all, an array in
  // place of an object, and a value of the wrong type. The last shows that text where a number
  // belongs leaves the default 10.
  for (const char* json : {"{}", "null", "not json", "[]", R"({"FailsCountThreshold":"x"})"}) {
    const auto table = DynamicDifficulty::Create(json);
    EXPECT_FALSE(table->Enabled) << json;
    EXPECT_EQ(table->FailsCountThreshold, 10) << json;
    EXPECT_EQ(table->BuyerThresold, 30) << json;
    EXPECT_EQ(table->DA_Level_prog_fails, (std::vector<int32_t>{0, 2, 2, 2}));
    EXPECT_EQ(table->DD_Level_prog_passes, (std::vector<int32_t>{0, 2, 2}));
    EXPECT_EQ(table->EGL_Level_Ex_Moves, (std::vector<int32_t>{0, -2, -3, -4, -5}));
    EXPECT_EQ(table->FindEasyCondition(1, DynamicDifficulty::UserType::Non_Buyer), nullptr);
    EXPECT_EQ(table->FindHardCondition(1), nullptr);
    EXPECT_EQ(table->FindEventCondition(TQVEventType::TrophyRoomClimb, 1), nullptr);
    EXPECT_EQ(table->FindDA_Value(1), nullptr);
    EXPECT_EQ(table->FindDD_Value(1), nullptr);
  }
}

TEST(DynamicDifficulty, RangesResolveToTheEarlierEntry) {
  // The first condition gives Type as the number 0 and the second as a name; both must read as
  // Non_Buyer for the lookups below to hold. FailsCountThreshold is left out and so keeps 10.
  const auto table = DynamicDifficulty::Create(R"({"Enabled":true,"BuyerThresold":7,
      "Conditions":[{"Min":1,"Max":50,"Type":0,"CurLevelFailsTotal":1},{"Min":20,"Max":80,"Type":"Non_Buyer","CurLevelFailsTotal":2}],
      "HardConditions":[{"Min":5,"Max":10,"WinLevels":3},{"Min":8,"Max":20,"WinLevels":4}]})");
  EXPECT_TRUE(table->Enabled);
  EXPECT_EQ(table->BuyerThresold, 7);
  EXPECT_EQ(table->FailsCountThreshold, 10);
  using UserType = DynamicDifficulty::UserType;
  // Level 30 lies in both 1 to 50 and 20 to 80, so list order decides; 60 lies only in the second
  // range.
  EXPECT_EQ(table->FindEasyCondition(30, UserType::Non_Buyer)->CurLevelFailsTotal, 1);
  EXPECT_EQ(table->FindEasyCondition(60, UserType::Non_Buyer)->CurLevelFailsTotal, 2);
  EXPECT_EQ(table->FindEasyCondition(30, UserType::Buyer_recent), nullptr);
  EXPECT_EQ(table->FindEasyCondition(81, UserType::Non_Buyer), nullptr);
  EXPECT_EQ(table->FindHardCondition(9)->WinLevels, 3);
  EXPECT_EQ(table->FindHardCondition(15)->WinLevels, 4);
  EXPECT_EQ(table->FindHardCondition(4), nullptr);
}

TEST(DynamicDifficulty, EventConditionsOnlyForTheTrophyRoomEvents) {
  const auto table = DynamicDifficulty::Create(R"({
      "TrophyRoomClimb":{"EventCondition":[{"Min":1,"Max":5,"CurLevelFailsTotal":3}]},
      "TrophyRoomReset":{"EventCondition":[{"Min":1,"Max":5,"CurLevelFailsTotal":4}]}})");
  EXPECT_EQ(table->FindEventCondition(TQVEventType::TrophyRoomClimb, 2)->CurLevelFailsTotal, 3);
  // Level 5 equals Max and is still found, so the upper bound is inclusive.
  EXPECT_EQ(table->FindEventCondition(TQVEventType::TrophyRoomReset, 5)->CurLevelFailsTotal, 4);
  EXPECT_EQ(table->FindEventCondition(TQVEventType::TrophyRoomClimb, 6), nullptr);
  EXPECT_EQ(table->GetEventType(TQVEventType::TrophyRoomClimb2nd), nullptr);
  EXPECT_EQ(table->FindEventCondition(TQVEventType::DailyQuest, 2), nullptr);
  EXPECT_EQ(table->FindEventCondition(TQVEventType::TrophyRoomReset2nd, 2), nullptr);
}

TEST(DynamicDifficulty, AssistLevelsCountFromOne) {
  const auto table = DynamicDifficulty::Create(R"({
      "daValues":[{"level":1,"chargeMultiplier":0.5,"additionaExtraMoves":2},{"level":2,"advantageFirstMoves":3}],
      "ddValues":[{"level":1,"mode":"Harder","disadvantageFirstMoves":2}]})");
  // A null ends the test here, before the next lines read through the pointer.
  ASSERT_NE(table->FindDA_Value(1), nullptr);
  EXPECT_FLOAT_EQ(table->FindDA_Value(1)->chargeMultiplier, 0.5f);
  EXPECT_EQ(table->FindDA_Value(1)->additionaExtraMoves, 2);
  EXPECT_EQ(table->FindDA_Value(2)->advantageFirstMoves, 3);
  EXPECT_EQ(table->FindDA_Value(0), nullptr);
  EXPECT_EQ(table->FindDA_Value(3), nullptr);
  EXPECT_EQ(table->FindDD_Value(1)->mode, DynamicDifficulty::Method::Harder);
  EXPECT_EQ(table->FindDD_Value(2), nullptr);
  EXPECT_EQ(table->FindDD_Value(-1), nullptr);
}

}  // namespace
}  // namespace Harrowind::TQV
