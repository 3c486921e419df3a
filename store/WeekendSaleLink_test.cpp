/*
 * Checks that the installed finder follows the event manager: null before an event is registered,
 * and a working link even once the sale period has ended.
 */
#include "store/WeekendSaleLink.h"

#include <gtest/gtest.h>

#include "events/kinds/TQVWeekendSaleEvent.h"
#include "events/kinds/testing/EventKindsTestSupport.h"
#include "store/SalePopups.h"
#include "tuning/tables/StoreTableRegistration.h"

namespace Harrowind::TQV {
namespace {

class WeekendSaleLinkTest : public EventSystem::Testing::EventKindsTest {
 protected:
  WeekendSaleLinkTest() {
    // The store tables are registered before PutTables supplies the SaleEvents text.
    RegisterStoreTables(TuningData::Instance());
    EventSystem::Testing::PutSchedule("[" + EventSystem::Testing::ScheduleRow(109, "WeekendSale", true) + "]");
    PutTables({{"SaleEvents", R"({"Sales": {"WeekendSale": {"Items": [{"ItemId": "a"}, {"ItemId": "b"}]}}})"}});
    WeekendSaleLink::Install();
  }
  // The finder is global, so it is cleared to keep it from reaching other tests.
  ~WeekendSaleLinkTest() override { WeekendSalePopup::EventFinder() = nullptr; }
};

TEST_F(WeekendSaleLinkTest, APurchaseEndingAfterThePeriodIsStillRecordedOnTheEvent) {
  EXPECT_EQ(WeekendSalePopup::EventFinder()(), nullptr) << "no event, no sale";
  auto* sale = root->AddComponent<EventSystem::TQVWeekendSaleEvent>();
  handler->Loaders.push_back(sale);
  Start();
  IWeekendSaleEvent* link = WeekendSalePopup::EventFinder()();
  ASSERT_NE(link, nullptr);
  EXPECT_GT(link->TimeSeconds(), 0);
  // Thirty days of 86400 seconds put the clock 2592000 seconds past the start of the period.
  clock.now = EventSystem::Testing::kPeriodStart + 30 * 86400;  // the period is over
  ASSERT_FALSE(sale->IsOpenEvent());
  link = WeekendSalePopup::EventFinder()();
  ASSERT_NE(link, nullptr) << "the paid offer still reaches the event";
  link->PurchaseItem("a");
  EXPECT_TRUE(link->HasPurchasedItem("a"));
  // Reads the event itself, which proves that the link passed the purchase on and kept no list of
  // its own.
  EXPECT_EQ(sale->ItemsPurchased, std::vector<std::string>{"a"});
}

}  // namespace
}  // namespace Harrowind::TQV
