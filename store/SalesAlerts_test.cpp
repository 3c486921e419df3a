// The menu's sale alerts: the starter pack's countdown until its period ends, nothing at all in
// kid-safe mode, a featured sale's themed countdown in place of the sale alert, and no sale alert
// beside the weekend sale's widget.
#include "store/SalesAlerts.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <string>

#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/engine/PlayerPrefs.h"
#include "platform/engine/Templates.h"
#include "events/kinds/LiveEventsService.h"
#include "events/screens/WidgetManager.h"
#include "session/ports/testing/ScopedPort.h"
#include "store/ThemeData.h"
#include "store/testing/StoreTestFixture.h"
#include "tuning/tables/TitleConstants.h"
#include "foundation/data/DateUtils.h"

namespace {

using Harrowind::TQV::FeatureSaleTimer;
using Harrowind::TQV::SalesAlertController;
using Harrowind::TQV::ThemeData;

class SalesAlerts : public StoreTesting::StoreTest {
 protected:
  // Builds a store for the "nunsp" segment with a 90-minute new-user period, and a sales calendar
  // only when one is given. Load must come first, since the starter pack's level is read from the
  // loaded tables.
  explicit SalesAlerts(std::string calendar = "") {
    Harrowind::TQV::TitleDataMap tables{{"SegmentShopDetails", R"({"NewUserPeriodMinutes": 90, "ShopItems": {"coins": {"ItemId": "c1"}},
                                     "Segments": {"nunsp": {}}})"}};
    if (!calendar.empty()) tables.emplace("SalesCalendar", calendar);
    Load(tables);
    const auto constants = Harrowind::TQV::TuningData::Instance().Get<Harrowind::TQV::TitleConstants>();
    CompleteUpTo(std::max(0, constants->StarterPackLevel));
    hub->StoreManager = std::make_shared<StoreManager>();
    // Matches the only key under Segments in the table above.
    player().CurrentShopSegment = "nunsp";
  }
  // Both settings outlive the fixture object, so they are undone here; otherwise kid-safe mode or
  // the theme would carry over into the next test.
  ~SalesAlerts() override {
    Engine::PlayerPrefs::DeleteKey("KidsSafeEnabled");
    ThemeData::Instance() = nullptr;
  }
  // The "Easter" theme with a countdown template of that name.
  static void ThemeWithCountdown() {
    // Registered only when missing, as an earlier test may have left the template in place.
    if (!Engine::Templates::Has("EasterSaleTimer"))
      Engine::Templates::Register("EasterSaleTimer", [] {
        Engine::GameObject* made = Engine::GameObject::Create("EasterSaleTimer");
        made->AddComponent<FeatureSaleTimer>();
        return made;
      });
    auto themes = std::make_shared<ThemeData>();
    // The last value is the name of the template registered above, which the sale refresh
    // instantiates.
    themes->Themes = {{"Easter", "FeatureSalePopup", "", "EasterSaleTimer"}};
    ThemeData::Instance() = themes;
  }

  // One sale a day long from `startOffsetMinutes` after the start, featured (themed "Easter") or
  // ordinary.
  static std::string Calendar(double startOffsetMinutes, bool featured) {
    // With an offset of -60 the sale began an hour before Start and ends a day after it began, so
    // 23 hours are left at Start.
    const System::DateTime start = Start.AddMinutes(startOffsetMinutes);
    const auto text = [](const System::DateTime& at) {
      char buffer[96];
      std::snprintf(buffer, sizeof buffer, "%04d-%02d-%02dT%02d:%02d:%02dZ", at.Year(), at.Month(), at.Day(), at.Hour(), at.Minute(),
                    at.Second());
      return std::string(buffer);
    };
    // Featured and ordinary sales differ only in FeaturedItems; both carry the "Easter" theme and
    // an empty Items list.
    return std::string(R"({"FeaturedSaleLevel": 0, "Sales": [{"Id": "spring", "Theme": "Easter", "Items": [], "StartDate": ")") +
           text(start) + R"(", "EndDate": ")" + text(start.AddDays(1)) + R"(", "FeaturedItems": )" +
           (featured ? R"([{"ItemId": "dwimbles.coins.500", "CatalogVersion": "1"}])" : "[]") + "}]}";
  }
  // Builds a controller with its containers and texts but no buttons, which Start skips when
  // unset. The parts are assigned before the caller runs a frame, so Start finds them in place.
  SalesAlertController* Make() {
    Engine::GameObject* root = Engine::GameObject::Create("Alerts");
    auto* alerts = root->AddComponent<SalesAlertController>();
    const auto part = [](const char* name) { return Engine::GameObject::Create(name); };
    alerts->StarterPackContainer = part("StarterPack");
    alerts->StarterPackTimerText = part("StarterPackTime")->AddComponent<Engine::Text>();
    alerts->SalesContainer = part("Sale");
    alerts->SalesTimerText = part("SaleTime")->AddComponent<Engine::Text>();
    alerts->FeaturedSalesTimerContainer = part("Featured");
    return alerts;
  }
};

// The first pass shows the full period, 90 * 60 = 5400 seconds.
TEST_F(SalesAlerts, TheStarterPackCountsDownAndHidesWithinASecondOfItsEnd) {
  auto* alerts = Make();
  runtime.RunFrames(1);
  ASSERT_TRUE(alerts->StarterPackContainer->activeSelf());
  EXPECT_EQ(alerts->StarterPackTimerText->text, DateUtils::GetCompactReadableTimeDuration(90 * 60, 2));
  EXPECT_FALSE(alerts->SalesContainer->activeSelf());  // no sale runs
  // Now equals the end exactly. The refresh asks for now < end, so the pack already counts as
  // over.
  SetNowMinutes(90);
  // Lets the routine's one-second wait run out, so that a second pass sees the new time.
  runtime.AdvanceTime(1.0f);
  runtime.RunFrames(2);
  EXPECT_FALSE(alerts->StarterPackContainer->activeSelf());
}

TEST_F(SalesAlerts, KidSafeModeShowsNoAlert) {
  Engine::PlayerPrefs::SetInt("KidsSafeEnabled", 1);
  auto* alerts = Make();
  // Switched on beforehand, so the check below proves that Start hides it.
  alerts->StarterPackContainer->SetActive(true);
  runtime.RunFrames(3);
  EXPECT_FALSE(alerts->StarterPackContainer->activeSelf());
  EXPECT_FALSE(alerts->SalesContainer->activeSelf());
  EXPECT_FALSE(alerts->FeaturedSalesTimerContainer->activeSelf());
}

// A featured sale shows only its themed countdown; one not yet started gets none that lasts; an
// ordinary sale shows the sale alert while it runs.
struct SaleCase {
  // Minutes from the fixture's Start to the sale's start; negative means it is already running.
  double startMinutes;
  bool featured;
  // Whether a themed countdown is expected to remain after the refresh.
  bool countdown;
  // Whether the ordinary sale container is expected to be visible.
  bool saleAlert;
};

class SalesAlertsSale : public SalesAlerts, public ::testing::WithParamInterface<SaleCase> {
 protected:
  // The theme is set up for ordinary sales too, so their lack of a countdown comes from not being
  // featured and not from a missing theme.
  SalesAlertsSale() : SalesAlerts(Calendar(GetParam().startMinutes, GetParam().featured)) { ThemeWithCountdown(); }
};

// For a featured sale an hour ahead, the refresh builds a countdown and removes it in the same
// pass, so the map must not hold "spring" afterwards.
TEST_P(SalesAlertsSale, AFeaturedSaleShowsOnlyItsThemedCountdownWhileItRuns) {
  const SaleCase& c = GetParam();
  auto* alerts = Make();
  runtime.RunFrames(2);
  EXPECT_EQ(alerts->FeatureSaleTimers.contains("spring"), c.countdown);
  // One more frame passes before live objects are counted, giving destroyed ones time to go.
  runtime.RunFrames(1);
  EXPECT_EQ(Engine::Object::FindObjectsOfType<FeatureSaleTimer>().size(), c.countdown ? 1u : 0u)
      << "a countdown made and removed in one refresh leaves nothing behind";
  EXPECT_EQ(alerts->SalesContainer->activeSelf(), c.saleAlert);
  if (c.countdown) {
    EXPECT_EQ(alerts->FeatureSaleTimers.at("spring")->transform()->parent(), alerts->FeaturedSalesTimerContainer->transform());
  }
  if (c.saleAlert) {
    // A 24-hour sale that began 60 minutes ago has 23 * 3600 = 82800 seconds left.
    EXPECT_EQ(alerts->SalesTimerText->text, DateUtils::GetCompactReadableTimeDuration(23 * 3600, 2));
  }
}

// Covers both kinds of sale, each once running for an hour and once an hour before its start.
INSTANTIATE_TEST_SUITE_P(Sales, SalesAlertsSale,
                         ::testing::Values(SaleCase{-60, true, true, false}, SaleCase{60, true, false, false},
                                           SaleCase{-60, false, false, true}, SaleCase{60, false, false, false}));

class SalesAlertsBesideTheWeekend : public SalesAlerts {
 protected:
  // The alert asks the live events whether their weekend widget shows.
  Ports::Testing::ScopedPort<ILiveEvents> eventsPort{std::make_shared<Harrowind::TQV::EventSystem::LiveEventsService>()};
  // An ordinary sale already running, which would show the alert if no weekend widget were in the
  // way.
  SalesAlertsBesideTheWeekend() : SalesAlerts(Calendar(-60, false)) {}
};

// The sale runs throughout; only the widget's visibility changes, so it alone accounts for the
// alert's absence and return.
TEST_F(SalesAlertsBesideTheWeekend, NoSaleAlertWhileTheWeekendWidgetShows) {
  using Harrowind::TQV::UI::WidgetManager;
  Engine::GameObject* widgets = Engine::GameObject::Create("Widgets");
  auto* manager = widgets->AddComponent<WidgetManager>();
  manager->SetEnabled(false);  // only its frames matter here
  auto* weekend = Engine::GameObject::Create("WeekendSale")->AddComponent<Harrowind::TQV::UI::IEventUIFrame>();
  weekend->Id = Harrowind::TQV::EventSystem::TQVEventType::WeekendSale;
  // The frame is added to the manager's list by hand, which is how the live events come to find
  // it.
  manager->eventFrames.emplace_back(weekend);
  auto* alerts = Make();
  runtime.RunFrames(2);
  EXPECT_FALSE(alerts->SalesContainer->activeSelf());
  weekend->gameObject()->SetActive(false);
  // The alert is decided again only on the next pass, a second later.
  runtime.AdvanceTime(1.0f);
  runtime.RunFrames(2);
  EXPECT_TRUE(alerts->SalesContainer->activeSelf()) << "with the weekend widget gone the sale alert returns";
}

}  // namespace
