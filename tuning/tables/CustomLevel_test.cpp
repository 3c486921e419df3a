/*
 * Checks how the bonus-level, event-level and treasure-hunt tables read JSON and answer look-ups,
 * and what Import takes over from a level-list record. Each test builds its own table or entry
 * from literal text or values, so the tests share no state and need no order. The level tables
 * must refuse broken text with an exception, while the treasure-hunt table must fall back to its
 * defaults.
 */
#include "tuning/tables/CustomLevel.h"

#include <gtest/gtest.h>

#include "platform/system/Exceptions.h"
#include "tuning/tables/BonusLevels.h"
#include "tuning/tables/EventLevels.h"
#include "tuning/tables/TreasureHuntEvent.h"

namespace Harrowind::TQV {
namespace {

TEST(BonusLevels, FindsTheFirstEntryOfALevel) {
  const auto table = BonusLevels::Create(
      R"({"items":[{"Id":1,"levelId":5,"levelName":"B1"},{"Id":2,"levelId":5,"levelName":"B2"},{"Id":3,"levelId":9}]})");
  EXPECT_TRUE(table->hasBonusLevel(9));
  EXPECT_FALSE(table->hasBonusLevel(6));
  ASSERT_NE(table->FindBonusLevel(5), nullptr);
  // Items 1 and 2 both have levelId 5, so list order decides and B1 wins.
  EXPECT_EQ(table->FindBonusLevel(5)->levelName, "B1");
  EXPECT_EQ(table->FindBonusLevel(6), nullptr);
  EXPECT_THROW(BonusLevels::Create("{"), System::FormatException);
}

// Ids need not be unique: Id 2 occurs in both groups and twice in group a, where the earlier item,
// "third", must be found.
TEST(EventLevels, GroupsEntriesByGroupIdInItemOrder) {
  const auto table = EventLevels::Create(R"({"items":[
      {"Id":1,"levelId":3,"groupId":"a","levelName":"first"},
      {"Id":2,"levelId":4,"groupId":"b","levelName":"second"},
      {"Id":2,"levelId":5,"groupId":"a","levelName":"third"},
      {"Id":2,"levelId":6,"groupId":"a","levelName":"fourth"}]})");
  ASSERT_EQ(table->levelGroup.size(), 2u);
  ASSERT_EQ(table->levelGroup.at("a").size(), 3u);
  EXPECT_EQ(table->levelGroup.at("a")[1].levelName, "third");
  EXPECT_EQ(table->levelGroup.at("b").front().levelName, "second");
  EXPECT_EQ(table->FindEventLevel("a", 2)->levelName, "third");
  EXPECT_EQ(table->FindEventLevel("c", 1), nullptr);
  EXPECT_EQ(table->FindEventLevel(std::nullopt, 1), nullptr);
  // Id 1 exists only in group a, so a look-up in b must not find it.
  EXPECT_EQ(table->FindEventLevel("b", 1), nullptr);
  // This look-up goes by levelId over all groups, not by group and Id.
  EXPECT_TRUE(table->hasEventLevel(6));
  EXPECT_FALSE(table->hasEventLevel(7));
}

TEST(EventLevels, KeepsAGivenGroupAndRefusesEntriesWithoutGroup) {
  // Group a comes ready-made in levelGroup and must stay as given, without item 1 being added.
  // Group b is not given, so it is built from the items.
  const auto table = EventLevels::Create(R"({"items":[{"Id":1,"groupId":"a","levelName":"x"},{"Id":2,"groupId":"b"}],
      "levelGroup":{"a":[{"Id":7,"groupId":"a","levelName":"given"}]}})");
  ASSERT_EQ(table->levelGroup.at("a").size(), 1u);
  EXPECT_EQ(table->levelGroup.at("a").front().levelName, "given");
  EXPECT_EQ(table->levelGroup.at("b").size(), 1u);
  EXPECT_THROW(EventLevels::Create(R"({"items":[{"Id":1,"levelName":"x"}]})"), System::FormatException);
}

TEST(CustomLevel, ImportMakesATypedCopy) {
  LevelList::Data data;
  data.lvName = "Level0012";
  data.lvType = "Collect";
  data.lvDiff = "Hard";
  // The file name, idx and category get values unlike their defaults, so that the checks below can
  // tell a field left out from one copied.
  data.lvFileName = "Level0099";
  data.exMoves = 5;
  data.idx = 11;
  data.category = 3;

  CustomLevel::Info entry;
  entry.Id = 4;
  const auto record = entry.Import<EventLevels::Data>(&data);
  ASSERT_NE(record, nullptr);
  EXPECT_EQ(record->lvName, "Level0012");
  EXPECT_EQ(record->exMoves, 5);
  EXPECT_EQ(record->LevelDifficulty, ELevelDifficulty::Hard);
  EXPECT_EQ(record->LevelType, ELevelType::Collect);
  EXPECT_EQ(record->lvFileName, std::nullopt);
  EXPECT_EQ(record->category, 0);
  // The entry's Id 4 replaces the source's idx 11.
  EXPECT_EQ(record->idx, 4);
  EXPECT_EQ(entry.levelData(), record);

  // A null source must leave the record of the earlier Import in place.
  EXPECT_EQ(entry.Import<BonusLevels::Data>(nullptr), nullptr);
  EXPECT_EQ(entry.levelData(), record);
  const auto bonus = entry.Import<BonusLevels::Data>(&data);
  // levelData hands out the base type, so the cast shows which kind the last Import made.
  EXPECT_NE(dynamic_cast<const BonusLevels::Data*>(entry.levelData().get()), nullptr);
  EXPECT_EQ(dynamic_cast<const EventLevels::Data*>(entry.levelData().get()), nullptr);
}

TEST(TreasureHuntEvent, DefaultsWhenTheTextDoesNotRead) {
  // The texts fail in different ways: no JSON at all, an array where an object is needed, and a
  // null.
  for (const char* json : {"not json", "[1,2]", "null"}) {
    const auto table = TreasureHuntEvent::Create(json);
    EXPECT_EQ(table->DigRefillCost, 1000) << json;
    EXPECT_EQ(table->DigRefillAmount, 1);
    EXPECT_EQ(table->DigAdWatchAmount, 1);
    EXPECT_EQ(table->DigRefillCurrency, "CO");
    EXPECT_EQ(table->limitExtraMovesPurchases, -1);
    EXPECT_EQ(table->GetExtraMove(0), nullptr);
  }
}

TEST(TreasureHuntEvent, OffersByPurchase) {
  const auto table = TreasureHuntEvent::Create(
      R"({"extraMoves":[{"Amount":5,"Cost":900},{"Amount":3,"Cost":1500}],"DigRefillCost":700})");
  EXPECT_EQ(table->DigRefillCost, 700);
  // The text leaves this field out, so its default must survive beside the given DigRefillCost.
  EXPECT_EQ(table->DigRefillAmount, 1);
  ASSERT_NE(table->GetExtraMove(0), nullptr);
  EXPECT_EQ(table->GetExtraMove(0)->Amount, 5);
  EXPECT_EQ(table->GetExtraMove(1)->Cost, 1500);
  // Two offers make 0 and 1 the valid positions; 2 and -1 lie just outside.
  EXPECT_EQ(table->GetExtraMove(2), nullptr);
  EXPECT_EQ(table->GetExtraMove(-1), nullptr);
}

}  // namespace
}  // namespace Harrowind::TQV
