/*
 * Checks the application tables: their defaults, their look-ups and the input that makes creation
 * fail. Tables are built directly from JSON, except for the notifications, which are looked up
 * through the shared TuningData store and so need it destroyed before and after.
 */
#include <gtest/gtest.h>

#include "tuning/titledata/TuningData.h"
#include "tuning/tables/ABVariables.h"
#include "tuning/tables/AppInformation.h"
#include "tuning/tables/LeaderboardsData.h"
#include "tuning/tables/TitleNews.h"

namespace Harrowind::TQV {
namespace {

// Both rows reduce to "t1", and the first one wins. Asking for "@t1" finds nothing, because
// at-signs are removed from the table's ids and not from the argument.
TEST(ABTestNames, AtSignsAreIgnoredInTheTableOnly) {
  const auto table = ABTestNames::Create(R"([{"id": "@t1", "abTestName": "first"}, {"id": "t1", "abTestName": "second"}])");
  EXPECT_EQ(table->GetABTestName("t1"), "first");
  EXPECT_EQ(table->GetABTestName("@t1"), "");
}

// An empty object is valid and keeps the member defaults, two of which are true, while a JSON null
// raises.
TEST(ABVariables, DefaultsAndNull) {
  const auto table = ABVariables::Create("{}");
  EXPECT_TRUE(table->ShowEldermossDwimbleOnLevelFail);
  EXPECT_TRUE(table->WeekendSaleOffer);
  EXPECT_FALSE(table->StarterPackA_BTest);
  EXPECT_ANY_THROW(ABVariables::Create("null"));
}

TEST(AppInformation, LevelListsBecomeLookUpsAndRepeatsRaise) {
  const auto info = AppInformation::Create(R"({"Android_Version": "1.2.0", "Rateus": [9]})");
  EXPECT_TRUE(info->PromptsRating(9));
  EXPECT_FALSE(info->PromptsRating(10));
  EXPECT_ANY_THROW(AppInformation::Create(R"({"Rateus": [9, 9]})"));
  const auto details = AppDetails::Create(R"({"TutorialSkip": [1, 5]})");
  EXPECT_TRUE(details->SkipsTutorial(0 + 1));
  EXPECT_TRUE(details->SkipsTutorial(4 + 1));
  EXPECT_FALSE(details->SkipsTutorial(2));
  EXPECT_ANY_THROW(AppDetails::Create(R"({"TutorialSkip": [5, 5]})"));
  EXPECT_TRUE(AppDetails::Create("{}")->TutorialSkipLevels.empty());
}

// With 86400 default seconds, the gift expires one day after its timestamp. The plain entry has no
// Item and so no expiry, and an entry with its own ExpireTimestamp keeps that one.
TEST(TitleNews, AGiftWithoutAnExpiryLastsTheDefaultTime) {
  const auto news = TitleNews::Create(R"({"DefaultItemTimeSeconds": 86400, "News": [
      {"NewsId": "gift", "Item": "HammerBooster", "Timestamp": "2027-01-01T10:00:00Z", "MinVersion": "1.0"},
      {"NewsId": "plain", "Timestamp": "2027-01-01T10:00:00Z"},
      {"NewsId": "own", "Item": "x", "Timestamp": "2027-01-01T10:00:00Z", "ExpireTimestamp": "2027-01-03T00:00:00Z"}]})");
  // MaxItems is not in the payload, so 3 is its default.
  EXPECT_EQ(news->MaxItems, 3);
  ASSERT_EQ(news->News.size(), 3u);
  EXPECT_EQ(news->GetExpireTimestamp(news->News[0]), news->News[0].Timestamp.AddDays(1));
  EXPECT_EQ(news->GetExpireTimestamp(news->News[1]), std::nullopt);
  EXPECT_EQ(news->GetExpireTimestamp(news->News[2]), news->News[2].ExpireTimestamp);
  EXPECT_EQ(news->News[0].MinVersion, System::Version(1, 0));
  // Without DefaultItemTimeSeconds a gift gets no expiry at all.
  const auto forever = TitleNews::Create(R"({"News": [{"NewsId": "gift", "Item": "x", "Timestamp": "2027-01-01T10:00:00Z"}]})");
  EXPECT_EQ(forever->GetExpireTimestamp(forever->News[0]), std::nullopt);
  // A version that cannot be parsed makes creation fail.
  EXPECT_ANY_THROW(TitleNews::Create(R"({"News": [{"MinVersion": "one"}]})"));
}

// Rewards are stored in rank order from index 0, so the player at rank 1 reads entry 1 - 1. An
// unknown leaderboard gives a null pointer, which must be checked before use.
TEST(LeaderboardsData, RewardsByRank) {
  const auto table = LeaderboardsData::Create(R"({"Countries": ["US"], "Leaderboards": {
      "Weekly": {"Title": "t", "Rewards": [{"CatalogItemId": "first"}, {"CatalogItemId": "second"}]}}})");
  ASSERT_NE(table->GetLeaderboardRewards("Weekly"), nullptr);
  EXPECT_EQ(table->GetLeaderboardRewards("Weekly")->at(1 - 1).CatalogItemId, "first");
  EXPECT_EQ(table->GetLeaderboardRewards("Monthly"), nullptr);
}

TEST(NotificationData, AutoScheduledByAnyDelayAndFoundInTheStore) {
  TuningData::Destroy();
  // Before the store is loaded, the look-up gives nothing instead of failing.
  EXPECT_FALSE(NotificationData::GetNotificationData("a"));
  ASSERT_TRUE(TuningData::Instance().Load(
      TitleDataMap{{"LocalNotifications", R"([{"UniqueId": "a", "Minutes": 30}, {"UniqueId": "b"}, {"UniqueId": ""}])"}}, true));
  const auto a = NotificationData::GetNotificationData("a");
  ASSERT_TRUE(a);
  EXPECT_TRUE(a->AutoScheduled());
  EXPECT_FALSE(NotificationData::GetNotificationData("b")->AutoScheduled());
  // The list does hold a row with an empty UniqueId, yet an empty id finds nothing.
  EXPECT_FALSE(NotificationData::GetNotificationData(""));
  TuningData::Destroy();
}

}  // namespace
}  // namespace Harrowind::TQV
