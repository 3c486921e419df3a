// The built-in files of the store, reward, advert and application tables: each builds, and every
// catalogue item they name is in the built-in catalogue.
#include <algorithm>
#include <cctype>

#include <gtest/gtest.h>

#include <set>

#include "foundation/core/TestLogCapture.h"
#include "platform/system/RecordJson.h"
#include "tuning/titledata/LocalTuningFiles.h"
#include "tuning/titledata/TuningData.h"
#include "tuning/titledata/TuningResources.h"
#include "tuning/tables/AdsLimit.h"
#include "tuning/tables/AppInformation.h"
#include "tuning/sheets/DataTable.h"
#include "tuning/sheets/Objectives.h"
#include "tuning/tables/CollectObjectivesReward.h"
#include "tuning/tables/Collectibles.h"
#include "tuning/tables/DailyLoginReward.h"
#include "tuning/tables/DwimbleWheelAppear.h"
#include "tuning/tables/EventRewardTables.h"
#include "tuning/tables/LevelList.h"
#include "tuning/tables/RandomLevelDataSets.h"
#include "tuning/tables/InterstitialLimit.h"
#include "tuning/tables/LeaderboardsData.h"
#include "tuning/tables/SalesCalendar.h"
#include "tuning/tables/SegmentShopDetails.h"
#include "tuning/tables/TitleNews.h"
#include "tuning/tables/WatchVideoLimit.h"

namespace Harrowind::TQV {
namespace {

// Gives each test a fresh load of the built-in tables. googletest makes a new fixture object per
// test, so the constructor loads and the destructor clears the one TuningData instance that the
// tests share.
class BuiltInMetaTables : public ::testing::Test {
 protected:
  BuiltInMetaTables() {
    // Clears whatever an earlier test in the process left in the shared instance, so that the
    // checks see only what the next line loads.
    TuningData::Destroy();
    const auto result = TuningData::Instance().Load(LocalTuningFiles::Read(std::nullopt), true);
    // googletest's ASSERT macros cannot be used in a constructor, so a failed load is reported
    // with its key and error and the test body still runs.
    EXPECT_TRUE(result) << result.key << ": " << result.error;
  }
  ~BuiltInMetaTables() override { TuningData::Destroy(); }
  template <typename T>
  std::shared_ptr<const T> Table(std::string_view slot = {}) const {
    // Without a slot the table is found by its type alone; RewardList and the event reward tables
    // below are asked for by slot name as well.
    return slot.empty() ? TuningData::Instance().Get<T>() : TuningData::Instance().Get<T>(slot);
  }
};

// Uses EXPECT where a table is only checked for presence, so one missing table does not hide the
// next, and ASSERT where the following lines read through the pointer.
TEST_F(BuiltInMetaTables, EveryTableBuilds) {
  EXPECT_TRUE(Table<AdsLimit>());
  EXPECT_TRUE(Table<InterstitialLimit>());
  EXPECT_TRUE(Table<DwimbleWheelAppearEGL>());
  EXPECT_TRUE(Table<DwimbleWheelAppearTrophy>());
  ASSERT_TRUE(Table<WatchVideoLimit>());
  EXPECT_TRUE(Table<WatchVideoLimit>()->countryData.contains("Default"));
  EXPECT_TRUE(Table<WatchRewards>());
  EXPECT_TRUE(Table<SalesCalendar>());
  ASSERT_TRUE(Table<SaleEvents>());
  EXPECT_TRUE(Table<SaleEvents>()->Sales.contains("WeekendSale"));
  EXPECT_TRUE(Table<SegmentShopDetails>());
  ASSERT_TRUE(Table<DailyLoginReward>());
  ASSERT_TRUE(Table<DailyLoginReward>()->DailyBonus);
  EXPECT_EQ(Table<DailyLoginReward>()->DailyBonus->size(), 4u);
  // Four weeks of seven days make a login calendar of 28 days; a shorter or longer week fails
  // here.
  for (const auto& week : *Table<DailyLoginReward>()->DailyBonus) EXPECT_EQ(week.Days->size(), 7u);
  ASSERT_TRUE(Table<MiniGameReward>());
  for (const char* chest : {"Bronze", "Silver", "Gold"}) EXPECT_NE(Table<MiniGameReward>()->GetReward(chest), nullptr) << chest;
  EXPECT_TRUE(Table<WelcomeBackData>());
  EXPECT_TRUE(Table<RewardList>("adWatchReward"));
  EXPECT_TRUE(Table<CollectObjectivesReward>());
  EXPECT_TRUE(Table<DailyQuestObjectives>());
  EXPECT_TRUE(Table<DailyQuestSchedule>());
  EXPECT_TRUE(Table<ABTestNames>());
  EXPECT_TRUE(Table<AppDetails>());
  EXPECT_TRUE(Table<AppInformation>());
  EXPECT_TRUE(Table<TitleNews>());
  EXPECT_TRUE(Table<LeaderboardsData>());
  EXPECT_TRUE(Table<NotificationData::List>());
  EXPECT_TRUE(Table<SurveyData>());
}

// Works in two passes: first the ids named by the tables are gathered into one list, then each is
// looked up in the set of catalogue ids. A new table that names catalogue items needs its own
// gathering line here, or its ids go unchecked.
TEST_F(BuiltInMetaTables, EveryCatalogueItemNamedIsInTheCatalogue) {
  std::set<std::string> catalogue;
  const System::Json catalog = System::Json::parse(*TuningResources::LoadText("Tuning/json/Catalog.json"));
  for (const auto& item : catalog["Catalog"]) catalogue.insert(item["ItemId"].get<std::string>());
  std::vector<std::string> named;
  // Drops empty ids, so a row without an item is allowed. Optional ids are passed as value_or("")
  // and take the same way out.
  const auto add = [&](const std::string& id) {
    if (!id.empty()) named.push_back(id);
  };
  for (const auto& week : *Table<DailyLoginReward>()->DailyBonus)
    for (const auto& day : *week.Days) add(day.CatalogItemId), add(day.MediumReward), add(day.BadReward);
  // The pointers reach into the table after the shared_ptr returned by Table is gone, so the loop
  // relies on TuningData keeping the table loaded meanwhile.
  for (const auto* chest : {&Table<MiniGameReward>()->Bronze, &Table<MiniGameReward>()->Silver, &Table<MiniGameReward>()->Gold})
    for (const auto& reward : *chest) add(reward.CatalogItemId);
  for (const auto& row : Table<WelcomeBackData>()->welcomeBackRewards) add(row.CatalogItemId);
  for (const auto& item : Table<RewardList>("adWatchReward")->items) add(item.RewardId.value_or(""));
  for (const auto& step : Table<CollectObjectivesReward>()->Items) add(step.RewardId.value_or(""));
  for (const auto& day : Table<DailyQuestSchedule>()->Items) add(day.RewardId.value_or(""));
  for (const auto& reward : Table<WatchRewards>()->Rewards) add(reward.ItemId);
  // Takes the event tables as a generic parameter, since they are different types that share the
  // Items and RewardId layout. The ASSERT returns from the lambda only: a missing table is
  // reported and the tables after it are still checked.
  const auto eventRows = [&](const auto& table) {
    ASSERT_TRUE(table);
    EXPECT_FALSE(table->Items.empty());
    for (const auto& row : table->Items) add(row.RewardId.value_or(""));
  };
  eventRows(Table<TrophyRoomReward>("TrophyRoomRewardList"));
  eventRows(Table<EndGameLoopReward>("EndGameLoopRewardList"));
  eventRows(Table<TreasureHuntReward>("TreasureHuntReward"));
  eventRows(Table<HalloweenReward>("HalloweenReward"));
  eventRows(Table<ChristmasReward>("ChristmasReward"));
  eventRows(Table<DecorationReward>("DecorationReward"));
  for (const auto& [name, board] : Table<LeaderboardsData>()->Leaderboards)
    for (const auto& reward : board.Rewards) add(reward.CatalogItemId);
  for (const auto& survey : Table<SurveyData>()->surveydataList) add(survey.RewardId);
  for (const auto& news : Table<TitleNews>()->News) add(news.Item);
  // A tier may have no reward; it then passes the empty text, which add drops.
  for (const auto& book : Table<Collectibles>()->Collections)
    for (const auto& tier : book.tiers) add(tier.reward ? tier.reward->CatalogItemId : "");
  // A sale item names two ids, the one sold and the original one, and both have to be in the
  // catalogue when they are set.
  const auto saleItems = [&](const std::vector<SaleDetails::SaleItem>& items) {
    for (const auto& item : items) add(item.ItemId), add(item.OriginalItemId);
  };
  for (const auto& sale : Table<SalesCalendar>()->Sales) saleItems(*sale.Items), saleItems(sale.FeaturedItems);
  for (const auto& [name, sale] : Table<SaleEvents>()->Sales) saleItems(sale.Items);
  const auto shop = Table<SegmentShopDetails>();
  for (const auto& [key, item] : shop->ShopItems) add(item.ItemId);
  for (const auto& [id, sequence] : shop->Offers->Sequences) saleItems(sequence.Items);
  saleItems(shop->StarterPackOffer.Items);
  // With nothing gathered the loop below would pass without checking a single id.
  ASSERT_FALSE(named.empty());
  // EXPECT lets the loop go on after a miss, so one run lists all the missing ids.
  for (const std::string& id : named) EXPECT_TRUE(catalogue.contains(id)) << id;
}

// The built-in level sets name only shipped levels, and every slot finds one.
// A sale's countdown runs from its start to its end: none of the built-in ones lasts a year, and
// each featured sale is titled by its own kind.
TEST_F(BuiltInMetaTables, EverySaleEndsWithinAYearAndAFeaturedOneIsTitledByItsTheme) {
  const auto calendar = Table<SalesCalendar>();
  ASSERT_TRUE(calendar);
  for (const auto& sale : calendar->Sales) {
    const std::string id = sale.Id.value_or("");
    // The order of the dates is checked on its own because the next check cannot catch it: a sale
    // that ended ten days before its start would last -10 days, which is also below 365.
    EXPECT_LT(sale.StartDate, sale.EndDate) << id;
    EXPECT_LT((sale.EndDate - sale.StartDate).TotalDays(), 365.0) << id;
    if (!sale.FeaturedItems.empty()) {
      std::string theme = sale.Theme;
      // The parameter is an unsigned char because std::tolower is undefined for negative values
      // other than EOF, which a plain char can hold.
      std::transform(theme.begin(), theme.end(), theme.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
      std::string title = sale.TitleLocKey;
      std::transform(title.begin(), title.end(), title.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
      // Compares only the first five letters, in lower case, so that a title may use a shorter
      // form of the theme: "ValentinesDay" gives "valen", which a title containing "Valentines"
      // also holds.
      EXPECT_NE(title.find(theme.substr(0, 5)), std::string::npos) << id << ": " << sale.TitleLocKey << " for " << sale.Theme;
    }
  }
}

// A themed sale sells its own theme's bundle: the catalogue's bundle, the store's product title
// (what the purchase confirmation reads), the sale's and the product list's texts all name it.
TEST_F(BuiltInMetaTables, EachFeaturedSaleSellsItsOwnThemesBundle) {
  // Returns a lowered copy, so the texts of the tables stay as loaded.
  const auto lower = [](std::string s) {
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return s;
  };
  const System::Json catalog = System::Json::parse(*TuningResources::LoadText("Tuning/json/Catalog.json"));
  const System::Json products = System::Json::parse(*TuningResources::LoadText("Store/TestProducts.json"));
  const System::Json iapList = System::Json::parse(*TuningResources::LoadText("Tuning/json/GooglePlayIAPList.json"));
  // Returns a copy of the first row whose key holds the id. When no row matches, the result is a
  // default Json, which is not an object.
  const auto find = [](const System::Json& rows, const char* key, const std::string& id) {
    for (const auto& row : rows)
      if (row.value(key, "") == id) return row;
    return System::Json();
  };
  size_t featured = 0;
  for (const auto& sale : Table<SalesCalendar>()->Sales) {
    // "ValentinesDay" is named "valentines", "Christmas" "christmas".
    const std::string theme = lower(sale.Theme).substr(0, 5);
    for (const auto& item : sale.FeaturedItems) {
      // Counts the featured items over all sales, not the sales themselves, for the check after
      // the loops.
      ++featured;
      const std::string where = sale.Id.value_or("") + " " + item.ItemId;
      const System::Json bundle = find(catalog["Catalog"], "ItemId", item.ItemId);
      // Stops the test when the catalogue lacks the item, because the lines below read fields of
      // the bundle.
      ASSERT_TRUE(bundle.is_object()) << where;
      EXPECT_EQ(bundle.value("ItemClass", ""), "Bundle") << where;
      EXPECT_FALSE(bundle["Bundle"]["BundledItems"].empty()) << where;
      // Gathers the five texts a player or the store may meet for the item: its id, the sale's
      // text key, the catalogue's display name, the store product's title and the product list's
      // text key. Each must contain the theme's prefix, so a bundle copied from another theme
      // fails with the text that still names the old one.
      for (const std::string& named : {item.ItemId, item.LocKey, bundle.value("DisplayName", ""),
                                       find(products["products"], "id", item.ItemId).value("localizedTitle", ""),
                                       find(iapList, "StoreProductId", item.ItemId).value("LocKey", "")})
        EXPECT_NE(lower(named).find(theme), std::string::npos) << where << ": \"" << named << "\" for " << sale.Theme;
    }
  }
  // The checks above sit inside loops, so a calendar without featured items would pass them all;
  // this demands at least three.
  EXPECT_GE(featured, 3u);
}

// Draws levels for each event set and checks that the results can index the shipped level list.
// The ASSERT covers both tables, since the level list is also passed to the draw.
TEST_F(BuiltInMetaTables, EventLevelSetsDrawShippedLevels) {
  const auto sets = Table<RandomLevelDataSets>();
  const auto levels = Table<LevelList>();
  ASSERT_TRUE(sets && levels);
  for (const auto& [type, set] : sets->dicLevelSets) {
    const auto list = sets->RandomLevels(type, 120003, true, std::nullopt, *levels);
    // A set must yield one level for each of its level types; a type for which no level is found
    // would leave the list short.
    EXPECT_EQ(list.size(), set.levelTypes.size()) << System::Enum::ToString(type);
    // The drawn numbers are zero-based positions in episodes: with 10 episodes, 0 to 9 pass and 10
    // fails. The cast keeps the comparison between signed numbers.
    for (const int32_t index : list) EXPECT_TRUE(index >= 0 && index < static_cast<int32_t>(levels->episodes.size())) << index;
    ASSERT_TRUE(set.exMoves);
    // The extra moves have to match the level types in number, so that each position in one list
    // has a partner in the other.
    EXPECT_EQ(set.exMoves->size(), set.levelTypes.size());
  }
  // Only the key of each entry is used; the levels themselves are asked for through
  // GetSpecialLevels.
  for (const auto& [type, special] : sets->SpecialLevelSets)
    for (const int32_t index : sets->GetSpecialLevels(type)) EXPECT_TRUE(index >= 0 && index < static_cast<int32_t>(levels->episodes.size()));
}

TEST_F(BuiltInMetaTables, EveryChestAndRailRewardIsACatalogueBundle) {
  // The chest and the rail's reward panel show and grant the bundle of the named item; a plain item
  // shows nothing, and the rail's panel does not start.
  std::set<std::string> bundles;
  const System::Json catalog = System::Json::parse(*TuningResources::LoadText("Tuning/json/Catalog.json"));
  // Keeps only catalogue items that have a Bundle field, which makes this stricter than the
  // catalogue test above: a plain item passes there and fails here.
  for (const auto& item : catalog["Catalog"])
    if (item.contains("Bundle")) bundles.insert(item["ItemId"].get<std::string>());
  for (const auto* chest : {&Table<MiniGameReward>()->Bronze, &Table<MiniGameReward>()->Silver, &Table<MiniGameReward>()->Gold})
    for (const auto& reward : *chest) EXPECT_TRUE(bundles.contains(reward.CatalogItemId)) << reward.CatalogItemId;
  // A step without a reward id is looked up as the empty text instead of being skipped, so it does
  // not pass unnoticed as it would in the catalogue test.
  for (const auto& step : Table<CollectObjectivesReward>()->Items)
    EXPECT_TRUE(bundles.contains(step.RewardId.value_or(""))) << step.ObjectiveItem;
}

// Runs without the fixture because it loads its own three texts, and so has to clear the shared
// instance itself before and after.
TEST(MetaTablesLoad, ATextThatDoesNotReadLeavesItsTableAbsentAndTheOthersLoad) {
  Utilities::Testing::TestLogCapture log;
  TuningData::Destroy();
  // The two bad texts fail in different ways: "{not json" does not parse at all, while "[1, 2]" is
  // valid JSON whose elements are numbers and not sale rows. The AdsLimit text is sound and shows
  // that its neighbours do not stop it.
  const auto result = TuningData::Instance().Load(
      TitleDataMap{{"TitleNews", "{not json"}, {"AdsLimit", R"([{"Days": 1, "AdLimit": 2}])"}, {"SalesCalendar", "[1, 2]"}}, true);
  // Unreadable tables do not make the whole load fail, so a caller has to check the table it gets
  // and cannot go by this result alone.
  EXPECT_TRUE(result);
  EXPECT_FALSE(TuningData::Instance().Get<TitleNews>());
  EXPECT_FALSE(TuningData::Instance().Get<SalesCalendar>());
  EXPECT_TRUE(TuningData::Instance().Get<AdsLimit>());
  // One error is expected for each of the two bad tables; a further one would mean that AdsLimit
  // had complained too.
  EXPECT_EQ(log.Count(Engine::LogType::Error), 2u);
  TuningData::Destroy();
}

}  // namespace
}  // namespace Harrowind::TQV

namespace Harrowind::TQV {
namespace {

// A rail step of a piece the shipped levels hardly hold would never be finished: every step asks
// for tiles of a colour that falls on the boards.
TEST_F(BuiltInMetaTables, TheRailAsksForTilesTheLevelsDrop) {
  const auto rail = Table<CollectObjectivesReward>();
  ASSERT_TRUE(rail);
  // An empty rail would skip the loop and pass unchecked.
  ASSERT_FALSE(rail->Items.empty());
  for (const CollectObjectivesReward::Data& step : rail->Items) {
    Objectives::Data row;
    // Resolves the step's target to its objective row. ASSERT ends the test on a miss, since the
    // checks below would otherwise judge a default-made row.
    ASSERT_TRUE(DataTable::TryGet<Objectives::Data>(step.TargetItem, row)) << step.ObjectiveItem;
    EXPECT_EQ(row.blockType, EBlockType::RegularTile) << step.ObjectiveItem;
    EXPECT_NE(row.colorType, EColorType::Gem) << step.ObjectiveItem;
  }
}

}  // namespace
}  // namespace Harrowind::TQV
