/*
 * Runs the weekend sale event against a menu with one widget and a three-offer sale, and reads the
 * outcome from the event, the widget and the last record written. The fixture loads tables and
 * schedule, starts the event system and builds the menu, so a test begins one hour into an open
 * period with nothing bought. Tests then buy offers, swap tables or move the clock. The last test
 * stands apart: it checks the opening hours of the built-in schedule without the fixture.
 */
#include "events/kinds/TQVWeekendSaleEvent.h"

#include <gtest/gtest.h>

#include <string>

#include <nlohmann/json.hpp>

#include "events/kinds/testing/EventKindsTestSupport.h"
#include "events/screens/WidgetManager.h"
#include "events/screens/WidgetWeekendSale.h"
#include "platform/engine/PlayerPrefs.h"
#include "platform/engine/ui/RectTransform.h"
#include "tuning/titledata/TuningResources.h"
#include "tuning/tables/SalesCalendar.h"
#include "tuning/tables/StoreTableRegistration.h"
#include "ui/mainmenu/MainMenuPopup.h"
#include "ui/mainmenu/schedule/StartupPopupController.h"

namespace Harrowind::TQV::EventSystem {
namespace {

using Testing::kPeriodStart;

// Three offers in the sale; the row opens the first three days of every week from kPeriodStart.
const char* kWeekendRow = R"([{"Id": 109, "type": "WeekendSale", "nick": "weekendsale", "actived": true, "rev": 1,
    "startLevel": 0, "dateStart": "2027-01-01T00:00:00Z", "dateEnd": "", "loop": true, "t_group": "days",
    "time_group": 3, "t_limits": "days", "timeLimits": 3, "period": "excluded", "t_period": "days", "timePeriod": 7}])";
const char* kThreeOffers = R"({"Sales": {"WeekendSale": {"Items": [{"ItemId": "a"}, {"ItemId": "b"}, {"ItemId": "c"}]}}})";

class WeekendSale : public Testing::EventKindsTest {
 protected:
  // Order matters: the tables and the schedule go in before the event exists, and the event joins
  // Loaders before Start(), which initializes the event system and applies the loaded data.
  WeekendSale() {
    RegisterStoreTables(TuningData::Instance());
    Testing::PutSchedule(kWeekendRow);
    PutTables({{"SaleEvents", kThreeOffers}});
    sale = root->AddComponent<TQVWeekendSaleEvent>();
    handler->Loaders.push_back(sale);
    Start();

    menu = Engine::GameObject::Create("Menu")->AddComponent<MainMenuPopup>();
    Engine::RectTransform* widgetsRoot = Engine::CreateUiObject("EventWidgets");
    // The root stays inactive while the tree is put together, so the widget and its manager become
    // active only once the id and both lists are filled.
    widgetsRoot->gameObject()->SetActive(false);
    Engine::GameObject* row = Engine::CreateUiObject("Row", widgetsRoot)->gameObject();
    widget = Engine::CreateUiObject("WidgetWeekendSale", row->transform())->gameObject()->AddComponent<UI::WidgetWeekendSale>();
    widget->Id = TQVEventType::WeekendSale;
    widgets = widgetsRoot->gameObject()->AddComponent<UI::WidgetManager>();
    widgets->eventFrames.emplace_back(widget);
    widgets->updateList.emplace_back(row);
    widgetsRoot->gameObject()->SetActive(true);
    runtime.RunFrames(1);
    menu->isEntered = true;
    menu->isHomeClicked = true;
  }
  // The hooks and the preference are static state that outlives the fixture; left in place, they
  // would reach the next test.
  ~WeekendSale() override {
    SalesCalendar::SetHooks({});
    Engine::PlayerPrefs::DeleteKey("KidsSafeEnabled");
  }

  // "iap" as last written to the backend.
  std::string WrittenIap() const {
    // With exceptions off, text that does not parse gives a discarded value, which is no object,
    // so a record never written reads as "(none)" instead of throwing.
    const nlohmann::json record = nlohmann::json::parse(LastWrite("TQV-WeekendSale"), nullptr, false);
    return record.is_object() && record.contains("iap") ? record["iap"].value("val", "") : "(none)";
  }

  TQVWeekendSaleEvent* sale = nullptr;
  MainMenuPopup* menu = nullptr;
  UI::WidgetWeekendSale* widget = nullptr;
  UI::WidgetManager* widgets = nullptr;
};

TEST_F(WeekendSale, TwoOffersOfThreeLeaveTheSaleOpenAndTheThirdCompletesItAndHidesTheWidget) {
  ASSERT_TRUE(sale->IsValid());
  ASSERT_TRUE(sale->IsRunning());
  EXPECT_TRUE(widget->gameObject()->activeSelf()) << "the widget counts down while the sale runs";
  sale->PurchaseItem("a");
  sale->PurchaseItem("b");
  EXPECT_FALSE(sale->IsCompleted());
  EXPECT_FALSE(widgets->IsReserved(TQVEventType::WeekendSale));

  // Three of three offers are now bought. IsRunning() turns false through completion alone, since
  // IsValid() still holds.
  sale->PurchaseItem("c");
  EXPECT_TRUE(sale->IsCompleted());
  EXPECT_TRUE(sale->IsValid()) << "completion does not end the period";
  EXPECT_FALSE(sale->IsRunning());
  EXPECT_TRUE(widgets->IsReserved(TQVEventType::WeekendSale));
  // The last purchase only reserves the widget's update; the frames let the manager work it off,
  // after which the reservation is gone and the widget hidden.
  runtime.RunFrames(2);
  EXPECT_FALSE(widgets->IsReserved(TQVEventType::WeekendSale));
  EXPECT_FALSE(widget->gameObject()->activeSelf());
  // The test never saves by itself, so this record was written in the course of the purchases and
  // the widget's update. It lists the ids in buying order.
  EXPECT_EQ(WrittenIap(), R"(["a","b","c"])");
}

TEST_F(WeekendSale, AnOfferBoughtTwiceIsRecordedOnceAndAReloadKeepsIt) {
  sale->PurchaseItem("b");
  sale->PurchaseItem("b");
  EXPECT_EQ(sale->ItemsPurchased, std::vector<std::string>{"b"});
  sale->SaveCurrentState();
  EXPECT_EQ((*sale->SaveData())["iap"].asString(), R"(["b"])");
  // An unreadable record keeps the list it had.
  (*sale->SaveData())["iap"].SetasString("{not json");
  sale->ApplyLoadData(false);
  EXPECT_EQ(sale->ItemsPurchased, std::vector<std::string>{"b"});
  (*sale->SaveData())["iap"].SetasString(R"(["a","c"])");
  // A readable record replaces the list and is not merged into it: "b" is gone afterwards.
  sale->ApplyLoadData(false);
  EXPECT_EQ(sale->ItemsPurchased, (std::vector<std::string>{"a", "c"}));
}

TEST_F(WeekendSale, ARunningFeaturedSaleHidesTheWidgetAndLeavesTheRecord) {
  sale->PurchaseItem("a");
  sale->SaveCurrentState();
  const std::string before = (*sale->SaveData())["iap"].asString();
  // The first hook sets the calendar's date to noon on 2027-01-01, inside the featured sale's
  // dates from 2026-12-01 to 2027-02-01.
  SalesCalendar::SetHooks({[] { return System::DateTime(2027, 1, 1, 12, 0, 0); }, [] { return 100; }, nullptr});
  PutTables({{"SalesCalendar", R"({"FeaturedSaleLevel": 0, "Sales": [{"Id": "f", "StartDate": "2026-12-01T00:00:00",
      "EndDate": "2027-02-01T00:00:00", "Items": [], "FeaturedItems": [{"ItemId": "pack"}]}]})"}});
  // Stops here if the featured sale is not active, because the checks below would then say nothing
  // about it.
  ASSERT_TRUE(TuningData::Instance().Get<SalesCalendar>()->IsFeaturedSaleActive());
  sale->OnUpdate(widget, TQVBaseEvent::Option::None);
  EXPECT_FALSE(widget->gameObject()->activeSelf());
  EXPECT_EQ((*sale->SaveData())["iap"].asString(), before);
  EXPECT_EQ(sale->ItemsPurchased, std::vector<std::string>{"a"});
}

TEST_F(WeekendSale, ANewPeriodEmptiesThePurchasesAndWritesAnEmptyList) {
  sale->PurchaseItem("a");
  sale->SaveCurrentState();
  // The row repeats every 7 days, so this is one hour into the second period, the same hour at
  // which the fixture's clock stood in the first.
  clock.now = kPeriodStart + 7 * 86400 + 3600;  // the next weekend
  sale->OnUpdate(widget, TQVBaseEvent::Option::None);
  EXPECT_TRUE(sale->ItemsPurchased.empty());
  EXPECT_EQ((*sale->SaveData())["iap"].asString(), "[]");
  sale->SaveCurrentState(true);
  EXPECT_EQ(WrittenIap(), "[]");
}

TEST_F(WeekendSale, KidSafeModeMakesTheSaleInvalidAndTheMenusBadgeFollowsTheSale) {
  const auto& badge = StartupPopupController::Hooks().isWeekendSaleRunning;
  ASSERT_TRUE(badge);
  EXPECT_TRUE(badge());
  Engine::PlayerPrefs::SetInt("KidsSafeEnabled", 1);
  ASSERT_TRUE(AccountService::KidSafeActive());
  EXPECT_FALSE(sale->IsValid());
  EXPECT_FALSE(badge());
  // Kid-safe mode is switched off again so that the last check can fail the badge only through the
  // purchases.
  Engine::PlayerPrefs::SetInt("KidsSafeEnabled", 0);
  sale->PurchaseItem("a");
  sale->PurchaseItem("b");
  sale->PurchaseItem("c");
  EXPECT_FALSE(badge()) << "a bought-out sale shows no badge";
}

TEST_F(WeekendSale, WithoutTheSaleTheEventCountsAsCompleted) {
  // Nothing is bought here, so with the fixture's three offers the answer would be false; it has
  // to follow the table loaded now.
  PutTables({{"SaleEvents", R"({"Sales": {}})"}});
  EXPECT_TRUE(sale->HasPurchasedAllItems());
  PutTables({{"SaleEvents", R"({"Sales": {"WeekendSale": {"Items": []}}})"}});
  EXPECT_TRUE(sale->IsCompleted());
}

// The built-in row opens every Friday for three days; the auto-player's weekend run starts on one.
TEST(WeekendSaleSchedule, TheBuiltInRowOpensOnFridaysForThreeDays) {
  const auto schedule = EventList::Create(*TuningResources::LoadText("Tuning/json/EventList_Prod"));
  constexpr int64_t kFriday = kPeriodStart + 7 * 86400;  // 2027-01-08 00:00 UTC
  struct Case {
    int64_t hours;  // after Friday 00:00
    bool live;
  };
  // The open span is 72 hours: 71 is its last hour, 82 is Monday 10:00 and 154 is Thursday 10:00.
  // 168 is exactly the next Friday 00:00, so the opening moment itself counts as live.
  for (const Case c : {Case{10, true}, Case{71, true}, Case{82, false}, Case{154, false}, Case{168, true}}) {
    Testing::EventClock clock{kFriday + c.hours * 3600};
    EXPECT_EQ(schedule->FindLiveEvent(TQVEventType::WeekendSale) != nullptr, c.live) << c.hours;
  }
}

}  // namespace
}  // namespace Harrowind::TQV::EventSystem
