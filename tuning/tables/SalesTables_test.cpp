/*
 * Feeds small JSON texts to the tables' Create functions and checks what the queries then answer.
 * The calendar tests share a fixture that replaces the clock and the player's level through static
 * hooks and restores the client version afterwards. They change the fixture's fields between
 * queries, so one parsed calendar is seen at several times and levels.
 */
#include <gtest/gtest.h>

#include "foundation/core/TestLogCapture.h"
#include "platform/engine/Application.h"
#include "tuning/tables/StoreProductLists.h"
#include "tuning/tables/SalesCalendar.h"
#include "tuning/tables/SegmentShopDetails.h"

namespace Harrowind::TQV {
namespace {

// The hooks hold lambdas that capture this fixture, so the destructor has to clear them; otherwise
// a later test could call into a destroyed object.
class SalesCalendarTest : public ::testing::Test {
 protected:
  SalesCalendarTest() : version_(Engine::Application::version()) {
    SalesCalendar::SetHooks({[this] { return now; }, [this] { return level; }, nullptr});
  }
  ~SalesCalendarTest() override {
    SalesCalendar::SetHooks({});
    Engine::Application::SetVersion(version_);
  }
  // Builds one sale as JSON. The extra text goes in just before the closing brace, so it must
  // start with a comma.
  static std::string Sale(const std::string& id, const std::string& start, const std::string& end, const std::string& extra = "") {
    return R"({"Id": ")" + id + R"(", "StartDate": ")" + start + R"(", "EndDate": ")" + end + R"(", "Items": [])" + extra + "}";
  }

  // Read through the hooks at each call, so a new value takes effect on the next query without
  // setting the hooks again.
  System::DateTime now{2027, 3, 1, 0, 0, 0};
  int32_t level = 100;

 private:
  std::string version_;
};

TEST_F(SalesCalendarTest, AMinimumVersionDropsTheSaleForOlderClientsOnly) {
  // Sale b has a minimum version that does not parse; it is kept with no minimum, so 2.4.9 sees
  // only b and 2.5.0 sees both.
  const std::string json = R"({"Sales": [)" + Sale("a", "2027-01-01T00:00:00", "2027-12-01T00:00:00", R"(, "MinVersion": "2.5")") +
                           "," + Sale("b", "2027-01-01T00:00:00", "2027-12-01T00:00:00", R"(, "MinVersion": "soon")") + "]}";
  // The filter runs inside Create, so the version has to be set before the text is parsed.
  Engine::Application::SetVersion("2.4.9");
  const auto old = SalesCalendar::Create(json);
  ASSERT_EQ(old->Sales.size(), 1u);
  EXPECT_EQ(old->Sales[0].Id, "b");
  EXPECT_FALSE(old->Sales[0].MinClientVersion);
  Engine::Application::SetVersion("2.5.0");
  EXPECT_EQ(SalesCalendar::Create(json)->Sales.size(), 2u);
  EXPECT_EQ(SalesCalendar::Create("null"), nullptr);
}

TEST_F(SalesCalendarTest, OfTwoSalesWithOneStartTheEarlierInTheListStaysNextUntilItEnds) {
  // The sale named empty starts and ends at the same moment, so it is passed over although its
  // start on 5 March is the earliest.
  const auto calendar = SalesCalendar::Create(
      R"({"Sales": [)" + Sale("empty", "2027-03-05T00:00:00", "2027-03-05T00:00:00") + "," +
      Sale("first", "2027-03-10T00:00:00", "2027-03-12T00:00:00") + "," + Sale("second", "2027-03-10T00:00:00", "2027-03-20T00:00:00") +
      "]}");
  ASSERT_NE(calendar->NextOrActiveSale(), nullptr);
  EXPECT_EQ(calendar->NextOrActiveSale()->Id, "first");
  EXPECT_FALSE(calendar->IsSaleActive(calendar->NextOrActiveSale()));
  // A start is inclusive: at midnight on 10 March both first and second are running, and list
  // position decides for first.
  now = System::DateTime(2027, 3, 10, 0, 0, 0);
  EXPECT_TRUE(calendar->IsSaleActive("first"));
  EXPECT_EQ(calendar->NextOrActiveSale()->Id, "first");
  // The end is exclusive, so first is over on 12 March, while second runs until 20 March and takes
  // its place.
  now = System::DateTime(2027, 3, 12, 0, 0, 0);
  EXPECT_FALSE(calendar->IsSaleActive("first"));  // not at its end
  EXPECT_EQ(calendar->NextOrActiveSale()->Id, "second");
  now = System::DateTime(2027, 3, 21, 0, 0, 0);
  EXPECT_EQ(calendar->NextOrActiveSale(), nullptr);
  // Lookup by id ignores dates: second is still found the day after it ended.
  EXPECT_EQ(calendar->GetSaleById("second")->Id, "second");
  EXPECT_EQ(calendar->GetSaleById("third"), nullptr);
}

TEST_F(SalesCalendarTest, AFeaturedSaleWaitsForTheCalendarsLevel) {
  // UserLevel -1 gives the sale no level of its own, so the calendar's FeaturedSaleLevel, 25 when
  // the text omits it, decides.
  const auto calendar = SalesCalendar::Create(
      R"({"Sales": [)" +
      Sale("f", "2027-02-01T00:00:00", "2027-04-01T00:00:00", R"(, "UserLevel": -1, "FeaturedItems": [{"ItemId": "pack"}])") + "]}");
  EXPECT_EQ(calendar->FeaturedSaleLevel, 25);
  level = 24;  // highest completed index 23
  EXPECT_FALSE(calendar->IsFeaturedSaleActive());
  level = 25;
  EXPECT_TRUE(calendar->IsFeaturedSaleActive());
  // Bought out, it is neither active nor next.
  SalesCalendar::SetHooks({[this] { return now; }, [this] { return level; }, [](const SaleDetails&) { return true; }});
  // The third hook, null in the fixture, now answers true for every sale, which hides this one
  // although its dates and the level still fit.
  EXPECT_FALSE(calendar->IsFeaturedSaleActive());
  EXPECT_EQ(calendar->NextOrActiveSale(), nullptr);
}

TEST(SaleDetails, ReplacementsAndTheShopSegmentFallBack) {
  // The payer segment maps to a segment the shop has, lapsed maps to one it lacks, and other
  // players get the default.
  const auto sale = SaleDetails::Create(R"({"StartDate": "2027-01-01T00:00:00", "EndDate": "2027-02-01T00:00:00",
      "Items": [{"ItemId": "coins.sale", "OriginalItemId": "coins"}],
      "Segments": {"Default": "sale", "Ids": {"payer": "sale_payer", "lapsed": "nowhere"}}})");
  EXPECT_EQ(sale->GetSaleItemReplacementId("coins"), "coins.sale");
  EXPECT_EQ(sale->GetSaleItemReplacementId("gems"), std::nullopt);
  EXPECT_DOUBLE_EQ(sale->Items->at(0).OriginalPriceUSD, -1.0);
  const auto shop = SegmentShopDetails::Create(R"({"Segments": {"sale": {}, "sale_payer": {}}})");
  EXPECT_EQ(SaleDetails::GetShopSaleSegment(shop.get(), sale.get(), "payer"), "sale_payer");
  EXPECT_EQ(SaleDetails::GetShopSaleSegment(shop.get(), sale.get(), "new"), "sale");
  EXPECT_EQ(SaleDetails::GetShopSaleSegment(shop.get(), sale.get(), std::nullopt), "sale");
  // A mapped segment that the shop lacks gives nothing; it does not fall back to the default sale
  // segment.
  EXPECT_EQ(SaleDetails::GetShopSaleSegment(shop.get(), sale.get(), "lapsed"), std::nullopt);
  EXPECT_EQ(SaleDetails::GetShopSaleSegment(SegmentShopDetails::Create("{}").get(), sale.get(), "new"), std::nullopt);
  EXPECT_EQ(SaleDetails::GetShopSaleSegment(shop.get(), nullptr, "new"), std::nullopt);
}

TEST(SegmentShopDetails, OffersSequencesAndSwitchedItems) {
  const auto shop = SegmentShopDetails::Create(R"({
      "GoldCartItemId": "anything", "ShopItems": {"goldcart": {"ItemId": "gold"}, "magicpot": {"ItemId": "pot"}},
      "Segments": {"new": {"OfferSequence": "seq"}},
      "Offers": {"Sequences": {"seq": {"Items": [{"ItemId": "o1"}, {"ItemId": "o2"}, {"ItemId": "o3"}]}, "none": {}}}})");
  EXPECT_EQ(shop->StarterPackPeriodMinutes, 4320);
  ASSERT_NE(shop->GetGoldCartItem(), nullptr);
  EXPECT_EQ(shop->GetGoldCartItem()->ItemId, "gold");
  EXPECT_EQ(shop->GetMagicPotItem()->ItemId, "pot");
  EXPECT_EQ(shop->GetStarterPackItem(), nullptr);
  EXPECT_EQ(shop->GetSegmentOfferSequenceId("new"), "seq");
  EXPECT_EQ(shop->GetSegmentLayout(""), nullptr);
  EXPECT_EQ(shop->GetOfferSequenceItem("seq", 2)->ItemId, "o3");
  EXPECT_EQ(shop->GetOfferSequenceItem("seq", 3), nullptr);
  EXPECT_TRUE(shop->GetOfferSequenceReachedEnd("seq", 3));
  EXPECT_FALSE(shop->GetOfferSequenceReachedEnd("seq", 2));
  EXPECT_FALSE(shop->GetOfferSequenceReachedEnd("none", 5));
  // Present offers without the numbers keep theirs; absent ones answer the fallbacks.
  EXPECT_EQ(shop->GetOfferIntervalSessions(), -1);
  EXPECT_EQ(shop->GetReofferIntervalMins(), -1);
  // An explicit null removes the default offers, so the accessors answer with their own fallbacks.
  const auto noOffers = SegmentShopDetails::Create(R"({"Offers": null, "ShopItems": {"goldcart": {"ItemId": "gold"}}})");
  EXPECT_EQ(noOffers->GetOfferIntervalSessions(), -1);
  EXPECT_EQ(noOffers->GetReofferIntervalMins(), 0);
  EXPECT_EQ(noOffers->GetOfferIntervalSeconds(), 0);
  EXPECT_EQ(noOffers->GetGoldCartItem(), nullptr);  // not switched on
}

// One row that does not read is logged and left out; the rest of the shop, calendar and product
// list stands. A text that does not read at all still fails the whole table.
TEST(StoreTables, ARowThatDoesNotReadIsLeftOut) {
  Utilities::Testing::TestLogCapture log;
  const auto shop = SegmentShopDetails::Create(R"({"DefaultSegment": "basic",
      "ShopItems": {"good": {"ItemId": "c1"}, "bad": {"RequiredLevel": "high"}},
      "Segments": {"basic": {"FullLayout": {"Items": ["good"]}}, "broken": {"FullLayout": 7}}})");
  EXPECT_EQ(shop->ShopItems.size(), 1u);
  EXPECT_TRUE(shop->ShopItems.count("good"));
  EXPECT_EQ(shop->Segments.size(), 1u);
  EXPECT_EQ(shop->DefaultSegment, "basic");
  const auto calendar = SalesCalendar::Create(R"({"FeaturedSaleLevel": 30, "Sales": [
      {"Id": "ok", "StartDate": "2027-01-01T00:00:00", "EndDate": "2027-02-01T00:00:00"},
      {"Id": "bad", "StartDate": "soon"}]})");
  // An unreadable StartDate drops the sale, whereas an unreadable MinVersion drops only the
  // minimum.
  ASSERT_EQ(calendar->Sales.size(), 1u);
  EXPECT_EQ(calendar->Sales[0].Id, "ok");
  EXPECT_EQ(calendar->FeaturedSaleLevel, 30);
  const auto products = IAPList::Create(R"([{"StoreProductId": "a"}, 7, {"StoreProductId": "b"}])");
  ASSERT_EQ(products->Items.size(), 2u);
  EXPECT_EQ(products->Items[1].StoreProductId, "b");
  // Four dropped rows with one error each: a shop item, a segment, a sale and the bare 7 in the
  // product list.
  EXPECT_EQ(log.Count(Engine::LogType::Error), 4u);
  EXPECT_ANY_THROW(SegmentShopDetails::Create("{\"ShopItems\": "));
}

}  // namespace
}  // namespace Harrowind::TQV
