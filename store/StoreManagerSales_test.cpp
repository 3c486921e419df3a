/*
 * Exercises the store's selling rules over time: one-time offer sequences, the starter pack's
 * availability and the calendar sales. The fixtures load small JSON tunings, then the tests move a
 * hand-set clock, edit the player's segment and sale tracking, and ask the same store again. State
 * carries over between the steps of a test, so their order matters. Plain minute values count from
 * the fixture's `Start`.
 */
#include <gtest/gtest.h>

#include "session/hub/GameManager.h"
#include "store/StoreManager.h"
#include "store/testing/StoreTestFixture.h"
#include "tuning/tables/TitleConstants.h"

namespace {

using StoreTesting::StoreTest;
using Params = StoreManager::OneTimeOfferPopupParams;

class Offers : public StoreTest {
 protected:
  // IntervalSeconds and MinLevel stay 0, so that the tests vary just the re-offer interval in
  // minutes and the gap in sessions. The sequence has three items, which makes 0 to 2 the valid
  // indexes.
  void LoadOffers(int32_t reofferMins, int32_t intervalSessions) {
    Load({{"SegmentShopDetails",
           R"({"ShopItems": {"coins": {"ItemId": "c1"}}, "Segments": {"nunsp": {"OfferSequence": "seq"}},
               "Offers": {"Sequences": {"seq": {"Items": [{"ItemId": "o1"}, {"ItemId": "o2"}, {"ItemId": "o3"}]}},
                          "IntervalSeconds": 0, "MinLevel": 0, "ReofferIntervalMins": )" +
               std::to_string(reofferMins) + R"(, "IntervalSessions": )" + std::to_string(intervalSessions) + "}}"}});
    // The player reaches `seq` through this segment's `OfferSequence`; without the segment there
    // is no sequence to offer from.
    player().CurrentShopSegment = "nunsp";
  }
  // The offered index, or -1 for none.
  int32_t Offered() const {
    const auto args = store.GetOneTimeOfferArgBundle();
    return args ? args->GetObject("ObjBundle").Get<Params>().offerIndex : -1;
  }
  StoreManager store;
};

TEST_F(Offers, TheSequenceGoesOnByViewsAndRestartsOnlyAfterTheReofferInterval) {
  LoadOffers(60, -1);
  EXPECT_EQ(Offered(), 0);
  // The view is recorded for index 1, and 2 comes next although 0 was never recorded: the sequence
  // goes on from the last viewed index, not from a count of views.
  player().SalesTracking.TrackOneTimeOfferPopupViewed("seq", 1, Start, std::nullopt);
  EXPECT_EQ(Offered(), 2);
  player().SalesTracking.TrackOneTimeOfferPopupViewed("seq", 2, Start, std::nullopt);  // all three viewed
  // The last view was at minute 0 and the interval is 60, so 59 is too early and 61 starts over at
  // index 0. Minute 60 itself is not pinned down.
  SetNowMinutes(59);
  EXPECT_EQ(Offered(), -1);
  SetNowMinutes(61);
  EXPECT_EQ(Offered(), 0);

  LoadOffers(0, -1);
  SetNowMinutes(100000);
  EXPECT_EQ(Offered(), -1);  // no re-offer interval: never again
}

TEST_F(Offers, ASessionGapHoldsTheNextOfferAndAPurchaseEndsTheSequence) {
  LoadOffers(60, 2);
  // Seen in session 10 with a gap of 2: session 11 is one further and gets nothing, session 12 is
  // two further and gets index 1.
  player().SalesTracking.TrackOneTimeOfferPopupViewed("seq", 0, Start, 10);
  player().SessionCount = 11;
  EXPECT_EQ(Offered(), -1);
  player().SessionCount = 12;
  EXPECT_EQ(Offered(), 1);
  // One purchase is enough to end the sequence, even though the other two items were not bought.
  player().SalesTracking.TrackOneTimeOfferItemPurchase("seq", "o1");
  EXPECT_EQ(Offered(), -1);
  EXPECT_EQ(store.GetActiveOneTimeOffer(), nullptr);  // no "off1"
}

class Availability : public StoreTest {
 protected:
  Availability() {
    Load({{"SegmentShopDetails", R"({"NewUserPeriodMinutes": 60, "ReactivatedUserPeriodMinutes": 4320,
        "ShopItems": {"coins": {"ItemId": "c1"}}, "Segments": {"nunsp": {}, "rau": {}, "asp": {}}})"}});
    const auto constants = Harrowind::TQV::TuningData::Instance().Get<Harrowind::TQV::TitleConstants>();
    // Completes the levels up to the starter pack's own, so that the level is not what refuses it
    // in the tests. The `max` keeps a negative setting from reaching CompleteUpTo.
    CompleteUpTo(std::max(0, constants->StarterPackLevel));
  }
  StoreManager store;
};

TEST_F(Availability, AStarterPackBoughtWhileNewComesBackAfterALaterReactivation) {
  player().CurrentShopSegment = "nunsp";
  SetNowMinutes(20);
  EXPECT_TRUE(store.CheckShopItemAvailable("starterpack", ""));
  EXPECT_EQ(store.StarterPackEndDate(), Start.AddMinutes(60));
  // Bought 10 minutes in, inside the 60-minute new-user period, so the pack is gone for the rest
  // of it.
  store.SPPurchaseDate = Start.AddMinutes(10);
  EXPECT_FALSE(store.CheckShopItemAvailable("starterpack", ""));

  player().CurrentShopSegment = "rau";
  // The reactivation at 5000 is later than the purchase at 10, so the old purchase no longer
  // blocks the pack. The segment then ends at minute 5000 + 4320 = 9320.
  player().reactivatedDate = Start.AddMinutes(5000);
  SetNowMinutes(5010);
  EXPECT_TRUE(store.CheckShopItemAvailable("starterpack", ""));
  EXPECT_EQ(store.CurrentShopSegmentEndDate(), Start.AddMinutes(5000 + 4320));
  player().CurrentShopSegment = "asp";
  EXPECT_EQ(store.CurrentShopSegmentEndDate(), std::nullopt);
  EXPECT_FALSE(store.CheckShopItemAvailable("starterpack", ""));
}

TEST_F(Availability, ConditionsWithoutARuleAndTheRemoveAdsOfferAfterAPurchase) {
  for (const char* condition : {"bundle", "coin", "special", "magicpot", "nonsense", "weekend"})
    EXPECT_FALSE(store.CheckShopItemAvailable(condition, "")) << condition;
  auto* app = Engine::GameObject::Create("GameManager")->AddComponent<GameManager>();
  // The answer follows this field, so the same component is switched between the two checks.
  app->showRemoveAdSale = GameManager::RemoveAdSaleShown;
  EXPECT_TRUE(store.CheckShopItemAvailable("remove_ads", ""));
  app->showRemoveAdSale = GameManager::RemoveAdSaleBought;
  EXPECT_FALSE(store.CheckShopItemAvailable("remove_ads", ""));
}

class Sales : public StoreTest {
 protected:
  Sales() {
    Load({{"SalesCalendar", R"({"Sales": [{"Id": "spring", "StartDate": "2027-03-01T00:00:00", "EndDate": "2027-03-10T00:00:00",
        "Theme": "Spring", "PopupRefreshTimeSeconds": 3600,
        "Items": [{"ItemId": "dwimbles.coins.1200.sale", "OriginalItemId": "dwimbles.coins.1200", "CatalogVersion": "spring"}],
        "FeaturedItems": [{"ItemId": "a"}, {"ItemId": "b"}, {"ItemId": "c"}]}]})"}});
    store.LoadLocalCatalogs("1", true);
  }
  StoreManager store;
};

TEST_F(Sales, DuringASaleItsItemsComeFromItsOwnCatalogueOnly) {
  ASSERT_NE(store.GetNextOrActiveSale(), nullptr);
  EXPECT_EQ(store.GetRequiredCatalogVersions(), (std::vector<std::string>{"1", "spring"}));
  EXPECT_EQ(store.GetCatalogVersionForItem("dwimbles.coins.1200.sale"), "spring");
  EXPECT_EQ(store.GetBundleByItemId("dwimbles.coins.1200.sale"), nullptr);  // that catalogue did not load
  EXPECT_NE(store.GetBundleByItemId("dwimbles.coins.500"), nullptr);
  EXPECT_EQ(store.GetSaleItemReplacementId("dwimbles.coins.1200"), "dwimbles.coins.1200.sale");
  // The clock stands exactly on EndDate, which already counts as over.
  SetNow(System::DateTime(2027, 3, 10, 0, 0, 0));  // over: the default catalogue again
  EXPECT_EQ(store.GetCatalogVersionForItem("dwimbles.coins.1200.sale"), "1");
}

TEST_F(Sales, AFeaturedSaleIsBoughtOutWithItsLastItemAndItsPopupWaitsItsRefresh) {
  ASSERT_NE(store.GetNextOrActiveSale(), nullptr);
  // A copy, because the store returns null once the last featured item is bought, while the popup
  // checks further down still need the sale.
  const Harrowind::TQV::SaleDetails spring = *store.GetNextOrActiveSale();
  auto& tracking = player().SalesTracking;
  EXPECT_FALSE(tracking.HasPurchasedAllFeaturedItems(spring));  // no purchase at all
  tracking.TrackFeatureSaleItemPurchase("spring", "a");
  tracking.TrackFeatureSaleItemPurchase("spring", "b");
  EXPECT_TRUE(tracking.HasPurchasedFeatureItem("spring", "b"));
  EXPECT_FALSE(tracking.HasPurchasedAllFeaturedItems(spring));
  tracking.TrackFeatureSaleItemPurchase("spring", "c");
  EXPECT_TRUE(tracking.HasPurchasedAllFeaturedItems(spring));
  EXPECT_EQ(store.GetNextOrActiveSale(), nullptr);  // bought out, the calendar skips it

  const System::DateTime viewed(2027, 3, 2, 8, 0, 0);
  EXPECT_TRUE(tracking.CanViewFeatureSalePopup(&spring, viewed));  // never viewed
  tracking.TrackFeatureSalePopupViewed("spring", viewed);
  // The refresh of 3600 seconds is 60 minutes: refused at 59, allowed at exactly 60.
  EXPECT_FALSE(tracking.CanViewFeatureSalePopup(&spring, viewed.AddMinutes(59)));
  EXPECT_TRUE(tracking.CanViewFeatureSalePopup(&spring, viewed.AddMinutes(60)));
  EXPECT_FALSE(tracking.CanViewFeatureSalePopup(nullptr, viewed));
}

}  // namespace
