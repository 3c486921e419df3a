/*
 * Opens the sale and starter-pack popups on a controlled clock and store, presses their buttons
 * and checks the views and the purchase records. The SalePopups fixture supplies the calendar,
 * weekend table, catalog and a fake weekend event; the two starter-pack fixtures build on it by
 * passing their segment table up through its constructor. A successful purchase follows a fixed
 * order: reset storeAnswer, invoke the button, let time run with Settle, then confirm with
 * CloseResult. The event finder, themes and server time are shared by the whole process, so the
 * fixture sets them on construction and clears them on destruction.
 */
#include "store/SalePopups.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "foundation/data/TimestampHelper.h"
#include "store/CurrencyFormatter.h"
#include "store/SalesAlerts.h"
#include "store/StoreOfferTemplates.h"
#include "store/ThemeData.h"
#include "store/testing/StorePopupFixture.h"
#include "tuning/localization/LocalizationRegistration.h"

namespace {

using Harrowind::TQV::FeatureSalePopup;
using Harrowind::TQV::IWeekendSaleEvent;
using Harrowind::TQV::StarterPackMultiPopup;
using Harrowind::TQV::StarterPackPopup;
using Harrowind::TQV::ThemeData;
using Harrowind::TQV::WeekendSalePopup;
using Reason = Vendors::TestStore::PurchaseFailureReason;

// "spring" runs now (its featured item the 500-coin pack, its sale item the remove-ads product in
// place of the 1200-coin pack); "autumn" comes later with the same featured item.
const char* kCalendar = R"({"FeaturedSaleLevel": 0, "Sales": [
  {"Id": "spring", "StartDate": "2027-02-20T00:00:00Z", "EndDate": "2027-03-10T00:00:00Z", "Theme": "Easter",
   "TitleLocKey": "id_sale_spring", "PopupRefreshTimeSeconds": 3600,
   "Items": [{"ItemId": "dwimbles.removeads", "OriginalItemId": "dwimbles.coins.1200", "CatalogVersion": "1"}],
   "FeaturedItems": [{"ItemId": "dwimbles.coins.500", "CatalogVersion": "1"}]},
  {"Id": "autumn", "StartDate": "2027-09-20T00:00:00Z", "EndDate": "2027-09-30T00:00:00Z", "Theme": "Halloween",
   "Items": [], "FeaturedItems": [{"ItemId": "dwimbles.coins.500", "CatalogVersion": "1"}]}]})";

// The first compares with the running sale's replacement of its original; the second has only a
// listed US-dollar price.
const char* kSaleEvents = R"({"Sales": {"WeekendSale": {"Items": [
  {"ItemId": "dwimbles.coins.500", "OriginalItemId": "dwimbles.coins.1200", "CatalogVersion": "1"},
  {"ItemId": "dwimbles.coins.1200", "OriginalPriceUSD": 4.99, "CatalogVersion": "1"}]}}})";

// An event held in memory. It belongs to the fixture and not to a popup, so its purchases are
// still there when a test closes the popup and opens it again.
class FakeWeekend : public IWeekendSaleEvent {
 public:
  // A set, so a product bought twice is still kept once, as the interface asks.
  std::set<std::string> bought;
  // Does not run down by itself; a test that needs the countdown to end has to bring that about.
  int64_t seconds = 3600;
  bool HasPurchasedItem(const std::string& itemId) const override { return bought.contains(itemId); }
  void PurchaseItem(const std::string& itemId) override { bought.insert(itemId); }
  int64_t TimeSeconds() const override { return seconds; }
};

class SalePopups : public StoreTesting::StorePopupTest {
 protected:
  // The base class needs the complete tables when it is constructed, so the lambda adds the
  // calendar and the weekend items to the caller's map inside the initialiser.
  explicit SalePopups(Harrowind::TQV::TitleDataMap extra = {})
      : StorePopupTest([&] {
          extra.emplace("SalesCalendar", kCalendar);
          extra.emplace("SaleEvents", kSaleEvents);
          return extra;
        }()) {
    // Must happen before a test opens a popup, because popups are asked for by their template's
    // name.
    StoreOfferTemplates::Register(*manager->popupPrefabGroup);
    ThemeData::Instance() = ThemeData::LoadBuiltIn();
    TimestampHelper::SetServerTimeAtLogin(Start.AddMinutes(5));  // the clock views are kept on
    // Reads weekendRuns at each call, so a test can end the event between two openings. It
    // captures the fixture, which is why the destructor has to clear it.
    WeekendSalePopup::EventFinder() = [this]() -> IWeekendSaleEvent* { return weekendRuns ? &weekend : nullptr; };
    // Coins by pack, so that a comparison can tell them apart.
    StoreTesting::CM::GetCatalogItemsResult catalog;
    // The remove-ads product carries 1200 coins because it replaces the 1200-coin pack in the
    // spring sale and is therefore what the weekend's 500-coin pack is compared with: 1200 against
    // 500 gives previous coins.
    catalog.Catalog = {StoreTesting::Pack("dwimbles.coins.500", 500), StoreTesting::Pack("dwimbles.coins.1200", 1200),
                       StoreTesting::Pack("dwimbles.removeads", 1200)};
    // The version matches the CatalogVersion "1" of the items in the tables above.
    store().LoadCatalog("1", catalog);
  }
  // The finder's lambda points at this fixture and would outlive it if it stayed set, reaching the
  // next test with a dead pointer.
  ~SalePopups() override {
    WeekendSalePopup::EventFinder() = nullptr;
    ThemeData::Instance() = nullptr;
    TimestampHelper::ClearServerTime();
  }

  // T may be a base of the class that is opened: "EasterSalePopup" is shown as FeatureSalePopup,
  // since the theme classes add nothing of their own.
  template <typename T>
  T* Show(const std::string& className, std::shared_ptr<ArgBundle> args = nullptr, std::function<void(T*)> before = nullptr) {
    return ShowAs<T>(className, std::move(args), std::move(before));
  }
  static std::shared_ptr<ArgBundle> Sale(const std::string& id, bool trackViews) {
    auto args = std::make_shared<ArgBundle>();
    args->PutString(FeatureSalePopup::ArgKey_SaleId, id);
    // Left out rather than set to false, so the untracked case also covers the popup's default for
    // a missing argument.
    if (trackViews) args->PutBool(FeatureSalePopup::ArgKey_TrackViews, true);
    return args;
  }
  // The id must be in the store already, as at() throws otherwise. Leaving usd at 0 means that the
  // store knows no dollar price for the product.
  void Price(const std::string& id, const std::string& text, double amount, const std::string& currency, double usd = 0.0) {
    auto& product = store().iapProducts.at(id);
    ASSERT_TRUE(product.corvaneProduct) << id;
    product.corvaneProduct->metadata.localizedPriceString = text;
    product.corvaneProduct->metadata.localizedPrice = amount;
    product.corvaneProduct->metadata.isoCurrencyCode = currency;
    product.usdPrice = usd;
  }
  // Moves the clock first and then runs a few frames, so that work which has come due is carried
  // out before the next check. Tests pass 2 seconds where a popup has to finish closing.
  void Settle(double seconds = 1.0) {
    runtime.AdvanceTime(seconds);
    runtime.RunFrames(3);
  }
  // No value means that nothing is visibly struck through, whether the view is missing, inactive
  // or without a text. A test can so tell a hidden price from a wrong one.
  static std::optional<std::string> Struck(const Engine::Ref<PriceStrikeThroughView>& view) {
    if (!view || !view->gameObject()->activeSelf() || !view->priceText) return std::nullopt;
    return view->priceText->text;
  }
  static bool Bought(const BundleRegularView& view) { return view.purchasedView && view.purchasedView->activeSelf(); }

  FakeWeekend weekend;
  bool weekendRuns = true;
};

// Both sales feature the same 500-coin pack, so only the sale's id can separate the two records.
TEST_F(SalePopups, AFeaturedItemBoughtInThisSaleIsMarkedAndInAnotherSaleItCanBeBought) {
  // Recorded before the popup opens, because the bought mark is read while the views are being
  // filled.
  player().TrackFeatureSalePurchase("spring", "dwimbles.coins.500");
  auto* spring = Show<FeatureSalePopup>("EasterSalePopup", Sale("spring", false));
  ASSERT_NE(spring, nullptr);
  BundleRegularView& view = *spring->bundleViews[0];
  EXPECT_EQ(view.ItemId, "dwimbles.coins.500");
  EXPECT_TRUE(Bought(view));
  EXPECT_EQ(view.buyButton->onClick.Count(), 0u);
  EXPECT_TRUE(spring->timerPanel->gameObject()->activeSelf()) << "the countdown to the sale's end";
  // Opened without tracking: no view kept, so the schedule's refresh wait does not restart.
  EXPECT_FALSE(player().SalesTracking.GetFeatureSalePopupViewedTime("spring"));
  spring->CloseAnimation();
  Settle(2.0);

  // The autumn sale has not started yet. The popup opens all the same, because InitializePopup
  // looks the sale up by id; whether a sale is running is a question for the start-up test alone.
  auto* autumn = Show<FeatureSalePopup>("HalloweenSalePopup", Sale("autumn", true));
  ASSERT_NE(autumn, nullptr);
  EXPECT_FALSE(Bought(*autumn->bundleViews[0]));
  // Exactly one listener: none would make the button dead, and two would buy twice.
  EXPECT_EQ(autumn->bundleViews[0]->buyButton->onClick.Count(), 1u);
  EXPECT_TRUE(player().SalesTracking.GetFeatureSalePopupViewedTime("autumn"));

  // Bought here: kept in this sale's record; the popup closes once the success is confirmed.
  storeAnswer.reset();
  autumn->bundleViews[0]->buyButton->onClick.Invoke();
  Settle();
  EXPECT_TRUE(player().SalesTracking.HasPurchasedFeatureItem("autumn", "dwimbles.coins.500"));
  // The purchase is recorded by now, yet the popup stays until its result has been confirmed.
  EXPECT_TRUE(IsOpen("HalloweenSalePopup"));
  CloseResult();
  Settle(2.0);
  EXPECT_FALSE(IsOpen("HalloweenSalePopup"));
}

// Covers each way to have no data: an empty sale id, an id the calendar lacks, no weekend event,
// and no starter pack, for which this fixture has no segment table.
TEST_F(SalePopups, NothingToOfferClosesAtOnce) {
  struct Case {
    const char* popup;
    std::shared_ptr<ArgBundle> args;
    bool weekendRuns;
  };
  const Case cases[] = {{"EasterSalePopup", Sale("", true), true},
                        {"EasterSalePopup", Sale("nowhere", true), true},
                        {"WeekendSalePopup", nullptr, false},
                        {"StarterPackPopup", nullptr, true}};
  for (const Case& c : cases) {
    weekendRuns = c.weekendRuns;
    // Opened as the common base class so that one loop serves the different popups. The result is
    // not checked, since the popup closes itself during its own filling.
    Show<Harrowind::TQV::OfferPopupBase>(c.popup, c.args);
    Settle(2.0);
    EXPECT_FALSE(IsOpen(c.popup)) << c.popup;
  }
  // Both featured cases asked for tracking, so an empty record proves that the sale is looked up
  // before the view is recorded.
  EXPECT_TRUE(player().SalesTracking.Sales.empty()) << "a sale the calendar lacks records nothing";
}

TEST_F(SalePopups, TheWeekendSaleComparesWithTheRunningSaleOrCarriesTheListedDollarPrice) {
  // The weekend's 500-coin pack and the remove-ads product it is compared with get the same price
  // text but hold different coins, which separates the two comparisons. The 1200-coin pack has no
  // original item and takes the dollar route.
  Price("dwimbles.coins.500", "1,99 €", 1.99, "EUR");
  Price("dwimbles.removeads", "1,99 €", 1.99, "EUR");
  Price("dwimbles.coins.1200", "3,49 €", 3.49, "EUR", 2.99);
  auto* popup = Show<WeekendSalePopup>("WeekendSalePopup");
  ASSERT_NE(popup, nullptr);
  ASSERT_EQ(popup->bundleViews.size(), 3u) << "one view per offer of the weekend";
  EXPECT_FALSE(popup->bundleViews[2]->gameObject()->activeSelf()) << "a view without an offer stays hidden";
  const BundleRegularView& compared = *popup->bundleViews[0];
  EXPECT_EQ(compared.ItemId, "dwimbles.coins.500");
  EXPECT_EQ(compared.PriceText->text, "1,99 €");
  EXPECT_EQ(Struck(compared.priceStrikeThrough), std::nullopt) << "the same price text is no previous price";
  EXPECT_EQ(Struck(compared.coinStrikeThrough), "1 200") << "yet other coins are previous coins";
  const BundleRegularView& listed = *popup->bundleViews[1];
  // The local price times listed over store dollar price: 3.49 * 4.99 / 2.99 is about 5.82 euros.
  EXPECT_EQ(Struck(listed.priceStrikeThrough), CurrencyFormatter::FormatCurrency(3.49 * 4.99 / 2.99, "EUR"));
  EXPECT_EQ(Struck(listed.coinStrikeThrough), std::nullopt);
  EXPECT_TRUE(popup->timerPanel->gameObject()->activeSelf());
  popup->CloseAnimation();
  Settle(2.0);

  // A price of exactly 0.1, or no dollar price, gives no computed previous price.
  for (const double usd : {2.99, 0.0}) {
    Price("dwimbles.coins.1200", "0,10 €", usd > 0 ? 0.1 : 3.49, "EUR", usd);
    popup = Show<WeekendSalePopup>("WeekendSalePopup");
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(Struck(popup->bundleViews[1]->priceStrikeThrough), std::nullopt) << usd;
    popup->CloseAnimation();
    Settle(2.0);
  }
}

TEST_F(SalePopups, AWeekendPurchaseEndingAfterTheCountdownIsStillKeptSoItCannotBeBoughtTwice) {
  auto* popup = Show<WeekendSalePopup>("WeekendSalePopup");
  ASSERT_NE(popup, nullptr);
  storeAnswer.reset();
  popup->bundleViews[0]->buyButton->onClick.Invoke();
  // Called by hand while the purchase is still under way, instead of waiting out the event's 3600
  // seconds. A single frame then shows that the popup does not close under the purchase.
  popup->OnTimerComplete();
  runtime.RunFrames(1);
  EXPECT_TRUE(IsOpen("WeekendSalePopup")) << "the purchase runs on";
  Settle();
  // The follow-up ran after the countdown had ended and still reached the event.
  EXPECT_EQ(weekend.bought, std::set<std::string>{"dwimbles.coins.500"});
  CloseResult();
  Settle(2.0);
  EXPECT_FALSE(IsOpen("WeekendSalePopup"));

  // A new opening fills its views afresh, so the mark can only come from what the event kept.
  popup = Show<WeekendSalePopup>("WeekendSalePopup");
  ASSERT_NE(popup, nullptr);
  EXPECT_TRUE(Bought(*popup->bundleViews[0]));
  EXPECT_EQ(popup->bundleViews[0]->buyButton->onClick.Count(), 0u);
}

TEST_F(SalePopups, TheStartUpSchedulesTheThemesPopupOnlyWhileItMayShow) {
  FeatureSalePopup::ScheduleFeatureSalePopup();
  // The name comes from the theme: the spring sale says "Easter", and that theme's popup is the
  // one queued.
  EXPECT_TRUE(manager->ExistInSchedule("EasterSalePopup"));
  EXPECT_TRUE(FeatureSalePopup::CheckFeaturedSale());
  // Taken out so that the last check of this test speaks of the second scheduling attempt alone.
  manager->RemoveScheduledPopUp("EasterSalePopup");

  // Seen within its refresh time, or in kid-safe mode: not again.
  player().TrackFeatureSalePopupViewed("spring");
  EXPECT_FALSE(FeatureSalePopup::CheckFeaturedSale());
  // The sale's refresh time is 3600 seconds, so two hours after the start the earlier view no
  // longer holds the popup back.
  SetNow(Start.AddHours(2));
  EXPECT_TRUE(FeatureSalePopup::CheckFeaturedSale());
  // Set only after the check has just succeeded, so kid-safe mode is the one thing left that can
  // stop the scheduling.
  Engine::PlayerPrefs::SetInt("KidsSafeEnabled", 1);
  FeatureSalePopup::ScheduleFeatureSalePopup();
  EXPECT_FALSE(manager->ExistInSchedule("EasterSalePopup"));
}

// A new player's starter pack, for the hour after the first login.
class StarterPackSale : public SalePopups {
 protected:
  // "StarterPackId" names the entry "sp" in "ShopItems", and that entry leads to the 500-coin pack
  // which the popup is expected to show.
  StarterPackSale()
      : SalePopups({{"SegmentShopDetails", R"({"DefaultSegment": "nunsp", "NewUserPeriodMinutes": 60, "StarterPackId": "sp",
          "ShopItems": {"sp": {"ItemId": "dwimbles.coins.500", "Type": "starterpack"}}, "Segments": {}})"}}) {
    // Set in the body because the player exists only once the base fixture has been built.
    player().CurrentShopSegment = StoreManager::StoreSegment_NewUserNonSpender;
  }
};

TEST_F(StarterPackSale, TheSinglePackCountsDownToItsEndWhichWaitsForARunningPurchase) {
  for (const bool buying : {false, true}) {
    // Each pass leaves the clock beyond the end of the offer, so it is set back before the popup
    // opens again.
    SetNow(Start.AddMinutes(5));
    auto* popup = Show<StarterPackPopup>("StarterPackPopup");
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->bundleView->ItemId, "dwimbles.coins.500");
    ASSERT_TRUE(popup->bundleView->EndDate());
    // The end is the first login plus the table's 60 minutes, not 60 minutes from the opening at
    // minute 5.
    EXPECT_EQ(*popup->bundleView->EndDate(), Start.AddMinutes(60));
    EXPECT_TRUE(popup->bundleView->saleTimerContainer->activeSelf()) << "its own countdown";
    if (buying) {
      storeAnswer.reset();
      popup->bundleView->buyButton->onClick.Invoke();
    }
    // Jumps one minute past the end; the settling that follows gives the view's countdown time to
    // notice.
    SetNow(Start.AddMinutes(61));
    Settle(1.5);
    // Without a purchase the popup closes by itself. With one it must still be open here and goes
    // only after the result has been closed.
    if (buying) {
      EXPECT_TRUE(IsOpen("StarterPackPopup")) << "until the purchase is confirmed";
      CloseResult();
    }
    Settle(2.0);
    EXPECT_FALSE(IsOpen("StarterPackPopup")) << (buying ? "bought" : "ended");
  }
}


// The menu's and the store's starter pack: the segment's offer of the 500-coin pack, a new player's
// for the hour after the first login and a returning player's for two hours after the return.
class StarterPackMulti : public SalePopups {
 protected:
  StarterPackMulti()
      : SalePopups({{"SegmentShopDetails", R"({"DefaultSegment": "nunsp", "NewUserPeriodMinutes": 60,
          "ReactivatedUserPeriodMinutes": 120, "StarterPackPeriodMinutes": 0, "ShopItems": {}, "Segments": {},
          "StarterPackOffer": {"Items": [{"ItemId": "dwimbles.coins.500", "CatalogVersion": "1"}]}})"}}) {
    bool loaded = false;
    Harrowind::TQV::RegisterLocalization(Harrowind::TQV::TuningData::Instance());
    Harrowind::TQV::TuningData::Instance().LoadLocalizationTextAsset([&loaded](bool ok) { loaded = ok; });
    // The callback writes to the local flag by reference, so loading has to be waited for before
    // the constructor returns.
    runtime.RunUntil([&loaded] { return loaded; }, 60);
    // An EXPECT, because an ASSERT returns from its function and cannot be used in a constructor.
    EXPECT_TRUE(loaded) << "the built-in texts";
  }
  // A missing text comes back empty, so comparing two titles for inequality also fails when
  // neither has been loaded.
  std::string Text(const std::string& id) const { return app->GetlocalizeString(id, "").value_or(""); }
  static bool Counting(const StarterPackMultiPopup& popup) {
    return popup.timerPanel && popup.timerPanel->gameObject()->activeSelf();
  }
};

// The title by segment, and a countdown only where the segment's period has an end: without one
// the popup stays open however long it is left.
TEST_F(StarterPackMulti, TheTitleFollowsTheSegmentAndOnlyAPeriodWithAnEndCountsDown) {
  // Opened five seconds before the period ends, where it has an end.
  const struct {
    const char* segment;
    bool returned;  // the player's return is recorded
    const char* title;
    bool counts;
    System::DateTime shown;
  } cases[] = {
      {"nunsp", false, "id_dodididu_word_22", true, Start.AddMinutes(60).AddSeconds(-5)},
      {"rau", true, "id_iap_specialoffer", true, Start.AddMinutes(120).AddSeconds(-5)},
      {"rau", false, "id_iap_specialoffer", false, Start.AddMinutes(5)},
      {"acnsp", false, "id_dodididu_word_22", false, Start.AddMinutes(5)},
  };
  // If the two titles read alike, the title checks in the loop could not tell the segments apart.
  ASSERT_NE(Text("id_iap_specialoffer"), Text("id_dodididu_word_22"));
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.segment) + (c.returned ? " returned" : ""));
    SetNow(c.shown);
    player().CurrentShopSegment = c.segment;
    player().reactivatedDate = c.returned ? std::optional(Start) : std::nullopt;
    auto* popup = Show<StarterPackMultiPopup>("StarterPackMultiPopup");
    ASSERT_NE(popup, nullptr);
    Settle(1.0);
    ASSERT_EQ(popup->bundleViews.size(), 1u);
    EXPECT_EQ(popup->bundleViews[0]->ItemId, "dwimbles.coins.500");
    ASSERT_FALSE(popup->titleTextList.empty());
    EXPECT_EQ(popup->titleTextList[0]->text, Text(c.title));
    EXPECT_EQ(Counting(*popup), c.counts);
    // Eight steps of one second carry the counted cases past the five seconds they had left,
    // giving the countdown several chances to tick.
    for (int second = 0; second < 8; ++second) Settle(1.0);
    // Minute 300 lies beyond both periods, so a popup that is still open now is open because
    // nothing counts down.
    SetNow(Start.AddMinutes(300));
    Settle(2.0);
    EXPECT_EQ(IsOpen("StarterPackMultiPopup"), !c.counts) << "only a period's end closes it";
    // A popup without an end has to be closed by hand, or the next case would start with it still
    // showing.
    if (!c.counts) {
      popup->CloseAnimation();
      Settle(2.0);
    }
    ASSERT_FALSE(IsOpen("StarterPackMultiPopup"));
  }
}

// The period ends while the store's dialog is open: the popup waits for the purchase to end, then
// goes, the store told of the bought pack once.
TEST_F(StarterPackMulti, APeriodEndingDuringAPurchaseWaitsForItsEnd) {
  player().CurrentShopSegment = "nunsp";
  int published = 0;
  // The handler writes to a local counter, while the default broker outlives the test; the
  // subscription is therefore disposed of at the end.
  auto subscription = Rx::MessageBroker::Default().Receive<StarterPackMultiPopup::StarterPackOfferPurchasedEvent>().Subscribe(
      [&published](const auto&) { ++published; });
  SetNow(Start.AddMinutes(60).AddSeconds(-5));
  auto* popup = Show<StarterPackMultiPopup>("StarterPackMultiPopup");
  ASSERT_NE(popup, nullptr);
  ASSERT_TRUE(Counting(*popup));
  storeAnswer.reset();
  popup->bundleViews[0]->buyButton->onClick.Invoke();
  // Passes the last five seconds of the period while the purchase is still waiting for its
  // confirmation.
  for (int second = 0; second < 8; ++second) Settle(1.0);
  // The end of the period has been noted although the popup is still open, and that note is what
  // lets it go after the purchase.
  EXPECT_TRUE(popup->timerComplete);
  EXPECT_TRUE(IsOpen("StarterPackMultiPopup")) << "until the purchase ends";
  CloseResult();
  Settle(2.0);
  EXPECT_FALSE(IsOpen("StarterPackMultiPopup"));
  // Checked after the popup has gone, so a second message sent on closing would be counted too.
  EXPECT_EQ(published, 1);
  subscription.Dispose();
}

}  // namespace
