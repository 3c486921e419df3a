/*
 * Checks how the player's ages choose a segment, how timers follow a segment change and how the
 * shop list is put together. A shared shop table has short periods in minutes; tests set the clock
 * and the player's dates, run the treatment through `Segment()`, and read the outcome from the
 * player, the recorded events and the account's writes. Steps build on the state left by earlier
 * ones.
 */
#include <gtest/gtest.h>

#include "store/StoreManager.h"
#include "store/testing/StoreTestFixture.h"

namespace {

using StoreTesting::StoreTest;

// N 60, L 1440, R 4320, P 1000 minutes; a layout per segment, "rau" with a timed entry.
const char* kShop = R"({
  "NewUserPeriodMinutes": 60, "ActiveUserLastLoginPeriodMinutes": 1440, "ReactivatedUserPeriodMinutes": 4320,
  "ActiveUserPaymentPeriodMinutes": 1000,
  "ShopItems": {"coins": {"ItemId": "c1", "Type": "coin"}, "more": {"ItemId": "c2", "Type": "coin"},
                "timed": {"ItemId": "t1", "Type": "limited", "DurationMinutes": 30, "TimerKey": "welcome"}},
  "Segments": {"nunsp": {"FullLayout": {"Items": ["coins"]}}, "nusp": {"FullLayout": {"Items": ["coins"]}},
               "ansp": {"FullLayout": {"Items": ["coins"]}}, "asp": {"FullLayout": {"Items": ["coins"]}},
               "rau": {"FullLayout": {"FirstPageCount": 1, "Items": ["timed", "nowhere", "more"]}, "MinLayout": {"Items": []}},
               "iasp": {"FullLayout": {"Items": ["coins"]}}}})";

class Segments : public StoreTest {
 protected:
  Segments() { Load({{"SegmentShopDetails", kShop}}); }
  // More than a getter: each call runs the whole treatment again, so it can log an event, write
  // player data and restart timers.
  std::string Segment() {
    store.UpdateStoreSegmentationTreatment();
    return player().CurrentShopSegment.value_or("");
  }
  int SegmentChanges() const {
    int n = 0;
    for (const auto& [name, properties] : events) n += name == "Store_Change_Segment" ? 1 : 0;
    return n;
  }
  StoreManager store;
};

TEST_F(Segments, ANewPlayerIsASpenderFromHisFirstPurchase) {
  SetNowMinutes(10);
  EXPECT_EQ(Segment(), "nunsp");
  EXPECT_EQ(Written("ShpSeg"), "nunsp");
  // A purchase made this very minute has age 0, which already counts as bought.
  store.LastIAPPurchaseDate = Start.AddMinutes(10);
  EXPECT_EQ(Segment(), "nusp");
  // Two changes: from no segment to the first one, then to the spender's. The assertion also
  // guards the `back()` calls below.
  ASSERT_EQ(SegmentChanges(), 2);
  EXPECT_EQ(events.back().second.at("New_Segment"), "NewUserSpender");
  EXPECT_EQ(events.back().second.at("Previous_Segment"), "NewUserNonSpender");
  EXPECT_FALSE(player().reactivatedDate);
}

TEST_F(Segments, AReactivationLastsItsPeriodThenTheDateIsCleared) {
  SetNowMinutes(100);  // past the new-user period, no previous login
  EXPECT_EQ(Segment(), "rau");
  ASSERT_TRUE(player().reactivatedDate);
  EXPECT_EQ(*player().reactivatedDate, Start.AddMinutes(100));
  ASSERT_TRUE(Written("ReactivatedDate"));
  EXPECT_FALSE(Written("ReactivatedDate")->empty());

  // A later session within R, the previous login a short while ago: still reactivated, same date.
  player().previousLogin = Start.AddMinutes(1000);
  // The login gap is 1100 - 1000 = 100, under 1440, and the reactivation is 1000 minutes old,
  // under 4320.
  SetNowMinutes(1100);
  // Drops the earlier writes, so that the check for the date's key sees this update alone.
  account->writes.clear();
  EXPECT_EQ(Segment(), "rau");
  EXPECT_EQ(*player().reactivatedDate, Start.AddMinutes(100));
  EXPECT_FALSE(Written("ReactivatedDate"));

  // After R: the date is cleared and written empty, and the player is active.
  player().previousLogin = Start.AddMinutes(4400);
  // One minute past the period: 4421 - 100 = 4321. The login gap is just 21, so no new
  // reactivation starts, and without a purchase the player is an active non-spender.
  SetNowMinutes(100 + 4320 + 1);
  EXPECT_EQ(Segment(), "ansp");
  EXPECT_FALSE(player().reactivatedDate);
  // The key must be present with an empty value; an absent key would leave the stored date as it
  // was.
  EXPECT_EQ(Written("ReactivatedDate"), "");
}

TEST_F(Segments, APurchaseExactlyThePaymentPeriodAgoIsRecent) {
  SetNowMinutes(5000);
  // Logged in 10 minutes ago, past the new-user period and never reactivated, so the purchase age
  // alone decides.
  player().previousLogin = Start.AddMinutes(4990);
  const std::vector<std::pair<double, std::string>> cases = {{1000, "asp"}, {1001, "iasp"}, {0, "asp"}};
  for (const auto& [age, expected] : cases) {
    store.LastIAPPurchaseDate = Start.AddMinutes(5000 - age);
    EXPECT_EQ(Segment(), expected) << age;
  }
  store.LastIAPPurchaseDate.reset();
  EXPECT_EQ(Segment(), "ansp");
}

TEST_F(Segments, ASegmentWithoutALayoutTakesTheDefaultOrNone) {
  // The computed segment `nunsp` has no layout in this table, so the default takes its place.
  Load({{"SegmentShopDetails", R"({"NewUserPeriodMinutes": 60, "DefaultSegment": "basic",
      "ShopItems": {"coins": {"ItemId": "c1"}}, "Segments": {"basic": {"FullLayout": {"Items": ["coins"]}}}})"}});
  SetNowMinutes(10);
  EXPECT_EQ(Segment(), "basic");
  Load({{"SegmentShopDetails", R"({"NewUserPeriodMinutes": 60, "DefaultSegment": "gone", "Segments": {}})"}});
  // Forgets `basic` and the events so far, so that the count below belongs to the second table,
  // whose default has no layout either.
  player().CurrentShopSegment.reset();
  events.clear();
  EXPECT_EQ(Segment(), "");
  EXPECT_EQ(SegmentChanges(), 0);
}

TEST_F(Segments, ATimedEntryKeepsItsTimerWhileTheSegmentStaysAndRestartsOnAChange) {
  SetNowMinutes(100);
  EXPECT_EQ(Segment(), "rau");
  const auto first = player().GetIAPTimer("welcome");
  ASSERT_TRUE(first && first->Expiration);
  EXPECT_EQ(*first->Expiration, Start.AddMinutes(130));
  ASSERT_TRUE(Written("IAPTimers"));
  EXPECT_NE(Written("IAPTimers")->find("welcome"), std::string::npos);

  // Next session, still reactivated: the deadline stands.
  player().previousLogin = Start.AddMinutes(150);
  // The previous login is 50 minutes back and the reactivation of minute 100 still runs, so the
  // segment stays. The timer ran out at 130, yet it is not started again.
  SetNowMinutes(200);
  EXPECT_EQ(Segment(), "rau");
  EXPECT_EQ(*player().GetIAPTimer("welcome")->Expiration, Start.AddMinutes(130));
  EXPECT_FALSE(store.CheckShopItemAvailable("limited", "welcome"));
  EXPECT_FALSE(store.CheckShopItemAvailable("limited", ""));

  // Back from another segment: it starts again from now.
  player().CurrentShopSegment = "ansp";
  // The segment set by hand differs from the computed one, which makes this a change: the new
  // deadline is 200 + 30 = 230.
  EXPECT_EQ(Segment(), "rau");
  EXPECT_EQ(*player().GetIAPTimer("welcome")->Expiration, Start.AddMinutes(230));
  EXPECT_TRUE(store.CheckShopItemAvailable("limited", "welcome"));
  SetNowMinutes(230);
  EXPECT_FALSE(store.CheckShopItemAvailable("limited", "welcome"));  // not at its expiry
}

TEST_F(Segments, TheShortListFallsBackToTheFirstPageOfTheFullOne) {
  player().CurrentShopSegment = "rau";
  const auto layout = store.GetShopItemList(nullptr);
  ASSERT_EQ(layout.FullLayoutItems.size(), 2u);  // the unknown id is skipped
  EXPECT_EQ(layout.FullLayoutItems[1].ItemId, "c2");
  // The short list is empty in the table, so it takes the first page of the full one: one id,
  // `timed`.
  ASSERT_EQ(layout.MinLayoutItems.size(), 1u);
  EXPECT_EQ(layout.MinLayoutItems[0].ItemId, "t1");
  // GetShopItemList does not carry the table's FirstPageCount of 1 into the layout; it is used
  // just to cut the short list.
  EXPECT_EQ(layout.FirstPageCount, 0);
  player().CurrentShopSegment = "iasp";  // no short list at all
  EXPECT_TRUE(store.GetShopItemList(nullptr).MinLayoutItems.empty());
}

TEST_F(Segments, TheBeginnersStoreShowsBelowItsLevel) {
  Load({{"SegmentShopDetails", R"({"FTUELayoutItems": ["coins", "gone"], "FTUEStoreLevelMax": 2,
      "ShopItems": {"coins": {"ItemId": "c1"}, "more": {"ItemId": "c2"}},
      "Segments": {"nunsp": {"FullLayout": {"Items": ["more"]}, "MinLayout": {"Items": ["more"]}}}})"}});
  player().CurrentShopSegment = "nunsp";
  CompleteUpTo(0);  // highest completed index 0: FTUEStoreLevelMax - 2
  auto layout = store.GetShopItemList(nullptr);
  // `gone` is not among the shop items and drops out, leaving one of the two ids.
  ASSERT_EQ(layout.MinLayoutItems.size(), 1u);
  EXPECT_EQ(layout.MinLayoutItems[0].ItemId, "c1");
  EXPECT_TRUE(layout.FullLayoutItems.empty());
  // Index 1 plus one is 2, no longer below the maximum, so the segment's own lists return.
  CompleteUpTo(1);  // FTUEStoreLevelMax - 1
  layout = store.GetShopItemList(nullptr);
  ASSERT_EQ(layout.FullLayoutItems.size(), 1u);
  EXPECT_EQ(layout.MinLayoutItems[0].ItemId, "c2");
}

}  // namespace
