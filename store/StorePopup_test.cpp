/*
 * Opens the store popup through the popup manager on a scripted shop and checks which tiles its
 * page holds, before and after "more". A base fixture installs the sales hooks and the themes,
 * then derived ones swap the title data for a running sale, an early-level layout or a weekend
 * event. A test sets the clock or the player's timers first, opens the store, lets frames run and
 * compares tile names in page order. The layout tests measure rectangles on the canvas instead.
 * Time moves by hand, so timers and sale starts fall on exact moments.
 */
#include "store/StorePopup.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <utility>
#include <vector>

#include "platform/engine/ui/LayoutRebuilder.h"
#include "platform/engine/ui/ScrollRect.h"
#include "events/engine/testing/EventTestSupport.h"
#include "store/StoreTiles.h"
#include "store/ThemeData.h"
#include "store/testing/StorePopupFixture.h"
#include "tuning/tables/SalesCalendar.h"

namespace {

using Harrowind::TQV::SalesCalendar;
using Harrowind::TQV::StorePopup;
using Harrowind::TQV::ThemeData;

// The default layout's first page is two entries long; the sale's layout starts with its banner.
const char* kShop = R"({"DefaultSegment": "ansp",
  "ShopItems": {"c1": {"ItemId": "c1", "Type": "coin"}, "c2": {"ItemId": "c2", "Type": "coin"},
                "c3": {"ItemId": "c3", "Type": "coin"}, "b1": {"ItemId": "b1", "Type": "bundle"},
                "b2": {"ItemId": "b2", "Type": "limited", "TimerKey": "t2"},
                "b3": {"ItemId": "b3", "Type": "special", "InactiveTimerKey": "rest3"},
                "b4": {"ItemId": "b4"}, "ads": {"ItemId": "ads", "Type": "coin"},
                "ghost": {"ItemId": "nowhere", "Type": "bundle"}, "odd": {"ItemId": "c1", "Type": "sparkle"},
                "weekend": {"ItemId": "", "Type": "weekend"}, "offerwall": {"ItemId": "", "Type": "offerwall"},
                "magicpot": {"ItemId": "", "Type": "magicpot"}, "advert": {"ItemId": "", "Type": "ad"}},
  "Segments": {"ansp": {"FullLayout": {"FirstPageCount": 2,
                                       "Items": ["c1", "b1", "b2", "b3", "offerwall", "magicpot", "ads", "ghost", "odd", "advert", "c3"]},
                        "MinLayout": {"Items": []}},
               "sale": {"FullLayout": {"Items": ["weekend", "c2", "b4", "c3"]}, "MinLayout": {"Items": ["weekend", "c2", "b4"]}}}})";

// Builds a calendar with one sale whose Default segment is "sale", so a running sale swaps in that
// layout from kShop. The raw strings close and reopen around each argument, which goes in
// unescaped: pass plain dates and theme ids without quotes.
std::string Calendar(const std::string& start, const std::string& end, const std::string& theme) {
  return R"({"FeaturedSaleLevel": 0, "Sales": [{"Id": "spring", "StartDate": ")" + start + R"(", "EndDate": ")" + end +
         R"(", "Theme": ")" + theme + R"(", "Items": [], "FeaturedItems": [{"ItemId": "b4"}], "Segments": {"Default": "sale"}}]})";
}

// Base for the popup tests: the shop of kShop, the built-in themes and no sale or weekend event
// unless a derived fixture brings one.
class Shop : public StoreTesting::StorePopupTest {
 protected:
  // The argument replaces the default map as a whole, so a derived fixture that passes its own
  // must include SegmentShopDetails again.
  explicit Shop(Harrowind::TQV::TitleDataMap extra = {{"SegmentShopDetails", kShop}})
      : StorePopupTest(std::move(extra)) {
    // The calendar takes its time from the store's sales clock, so the sale and the popup agree on
    // when it starts and ends.
    SalesCalendar::SetHooks({[] { return StoreManager::GetSalesNow(); }, [] { return 10; }, nullptr});
    ThemeData::Instance() = ThemeData::LoadBuiltIn();
  }
  // Hooks and themes are static state that outlives the fixture; left in place, they would leak
  // into the next test.
  ~Shop() override {
    SalesCalendar::SetHooks({});
    ThemeData::Instance() = nullptr;
  }

  // Returns null when the popup is not shown or has another class. The callback writes to a local
  // by reference, so the result has to arrive within the three frames run here.
  StorePopup* OpenStore() {
    StorePopup* popup = nullptr;
    manager->ShowPopup("StorePopup", [&](UISystem::UIBasePopup* shown) { popup = dynamic_cast<StorePopup*>(shown); }, nullptr, false);
    runtime.RunFrames(3);
    return popup;
  }
  // Per tile of the page: the item id of an item view, else the tile's class.
  std::vector<std::string> Tiles(StorePopup* popup) {
    runtime.RunFrames(1);  // destroyed tiles leave at the end of the frame
    std::vector<std::string> tiles;
    for (Engine::Transform* child : popup->ItemContainer->children()) {
      // The item view is asked for first, so a tile that carries one is named by its item id. A
      // tile of no known class falls through to its object name, which makes an unexpected tile
      // visible in the failure output.
      if (auto* view = child->gameObject()->GetComponent<IAPCommonView>()) tiles.push_back(view->ItemId);
      else if (child->gameObject()->GetComponent<StorePackFeatureSale>()) tiles.push_back("featured");
      else if (child->gameObject()->GetComponent<StorePackWeekendSale>()) tiles.push_back("weekend");
      else if (child->gameObject()->GetComponent<StorePackAdWatch>()) tiles.push_back("advert");
      else tiles.push_back(child->gameObject()->name);
    }
    return tiles;
  }
  static bool MoreShown(StorePopup* popup) { return popup->moreButton->gameObject()->activeSelf(); }
};

using Names = std::vector<std::string>;

// FirstPageCount is 2, so the page opens with c1 and b1 alone; "more" then walks all eleven
// entries, of which six make a tile.
TEST_F(Shop, TheFirstPageThenEveryEntryWithATileAfterMore) {
  // The advert entry makes a tile only while an advert is ready; the timer test below leaves this
  // unset and gets none.
  advertReady = true;
  StorePopup* popup = OpenStore();
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(Tiles(popup), (Names{"c1", "b1"}));
  EXPECT_TRUE(MoreShown(popup));
  ASSERT_NE(LastEvent("View_shop"), nullptr);

  popup->moreButton->onClick.Invoke();
  // b2 has no timer yet and shows; the offer wall, the coin pot, a coin pack without coins, a
  // bundle the store lacks and an unknown type make no tile.
  EXPECT_EQ(Tiles(popup), (Names{"c1", "b1", "b2", "b3", "advert", "c3"}));
  EXPECT_FALSE(MoreShown(popup));
  // b1, b2 and b3 are the bundle views: the limited and special types count as well as the plain
  // bundle.
  EXPECT_EQ(popup->bundlePackViews.size(), 3u);
}

// Bottom and top of a rectangle on the canvas.
std::pair<float, float> Span(Engine::RectTransform* rect) {
  // Corner 0 is read as the bottom and corner 1 as the top, which holds for rectangles that are
  // not rotated.
  std::array<Engine::Vector3, 4> corners;
  rect->GetWorldCorners(corners);
  return {corners[0].y, corners[1].y};
}

TEST_F(Shop, TheListCutsNoTileAtRest) {
  StorePopup* popup = OpenStore();
  ASSERT_NE(popup, nullptr);
  auto* viewport = popup->ItemContainer->parent()->gameObject()->GetComponent<Engine::RectTransform>();
  auto* owner = viewport->parent()->gameObject()->GetComponent<Engine::RectTransform>();
  // Runs a frame so destroyed tiles are gone, then forces the layout so the corners are current. A
  // tile must lie wholly inside the viewport or wholly below its floor; one that straddles an edge
  // fails. Half a unit of slack absorbs float rounding.
  const auto check = [&](size_t expectedWhole) {
    runtime.RunFrames(1);
    Engine::LayoutRebuilder::ForceRebuildLayoutImmediate(owner);
    const auto [floor, ceiling] = Span(viewport);
    size_t whole = 0;
    for (Engine::Transform* child : popup->ItemContainer->children()) {
      const auto [bottom, top] = Span(child->gameObject()->GetComponent<Engine::RectTransform>());
      const bool inside = bottom >= floor - 0.5f && top <= ceiling + 0.5f;
      EXPECT_TRUE(inside || top <= floor + 0.5f) << child->gameObject()->name << " is cut by the list's edge";
      if (inside) ++whole;
    }
    EXPECT_EQ(whole, expectedWhole);
  };
  check(2);  // the first page fits: the list keeps its whole height
  EXPECT_FLOAT_EQ(viewport->rect().height, owner->rect().height);
  popup->moreButton->onClick.Invoke();
  check(2);  // a coin pack and a bundle whole; the next bundle waits below
  // With more rows than fit, the viewport becomes shorter than its owner, so its lower edge falls
  // between two tiles rather than across one.
  EXPECT_LT(viewport->rect().height, owner->rect().height);
}

// Opening builds one bundle view, "more" builds three and the loop three more each time. A list
// that merely grew would hold 1 + 3 + 9 = 13 views, so a size of 3 shows that old ones are
// dropped.
TEST_F(Shop, RebuildsKeepOnlyTheLiveBundleViews) {
  StorePopup* popup = OpenStore();
  popup->moreButton->onClick.Invoke();
  for (int i = 0; i < 3; ++i) popup->UpdateVisibleItems();
  // Destruction takes effect at the end of the frame, so a stale reference would show up only
  // after this.
  runtime.RunFrames(1);
  ASSERT_EQ(popup->bundlePackViews.size(), 3u);
  for (const auto& view : popup->bundlePackViews) EXPECT_TRUE(view);
}

// The two timer keys work in opposite ways: a running TimerKey keeps its offer on the page until
// it ends, while a running InactiveTimerKey keeps its offer off.
TEST_F(Shop, OfferTimersOnTheSalesClock) {
  const System::DateTime now = StoreManager::GetSalesNow();
  // A timer is given as its end first, then its start.
  player().SetIAPTimer("rest3", {now.AddMinutes(30), now});  // b3 is resting
  player().SetIAPTimer("t2", {now.AddSeconds(2), now});       // b2 runs out in two seconds
  StorePopup* popup = OpenStore();
  popup->moreButton->onClick.Invoke();
  EXPECT_EQ(Tiles(popup), (Names{"c1", "b1", "b2", "c3"}));
  ASSERT_TRUE(popup->bundlePackViews.size() >= 2u);
  // Views are stored in page order, so index 1 is b2, behind b1.
  EXPECT_EQ(popup->bundlePackViews[1]->TimerId, "t2");

  // The countdown's end rebuilds the page without it.
  runtime.AdvanceTime(3.0);
  runtime.RunFrames(2);
  EXPECT_EQ(Tiles(popup), (Names{"c1", "b1", "c3"}));
  // A further rebuild must not bring b2 back: an expired timer hides the offer, unlike a timer
  // that was never set.
  popup->UpdateVisibleItems();
  EXPECT_EQ(Tiles(popup), (Names{"c1", "b1", "c3"}));
}

// The sale begins ten minutes after the fixture's Start, so a test picks the side of that moment
// with SetNow.
class SaleShop : public Shop {
 protected:
  explicit SaleShop(const std::string& theme = "Spring")
      : Shop({{"SegmentShopDetails", kShop}, {"SalesCalendar", Calendar("2027-03-01T12:10:00", "2027-03-02T12:00:00", theme)}}) {}
};

TEST_F(SaleShop, TheSaleTimerAndTheSaleLayoutArriveWithinASecondOfItsStart) {
  // Half a second before the sale. Advancing one second lands half a second inside it, which
  // leaves the popup's once-a-second routine one tick to notice.
  SetNow(Start.AddMinutes(10).AddSeconds(-0.5));
  StorePopup* popup = OpenStore();
  EXPECT_FALSE(popup->saleTimerContainer->activeSelf());
  EXPECT_EQ(Tiles(popup), (Names{"c1", "b1"}));

  runtime.AdvanceTime(1.0);
  runtime.RunFrames(2);
  EXPECT_TRUE(popup->saleTimerContainer->activeSelf());
  EXPECT_FALSE(popup->saleTimerText->text.empty());
  // The featured tile, never the weekend one, and the entry after it waits for "more".
  EXPECT_EQ(Tiles(popup), (Names{"featured", "b4"}));
  popup->moreButton->onClick.Invoke();
  // The sale's MinLayout fed the first page and lost c2 to the wide banner; "more" switches to
  // FullLayout, where c2 is back and c3 joins.
  EXPECT_EQ(Tiles(popup), (Names{"featured", "c2", "b4", "c3"}));
}

// The sale names a theme id that the built-in themes lack, so the lookup finds nothing.
class UnknownThemeShop : public SaleShop {
 protected:
  UnknownThemeShop() : SaleShop("Nowhere") {}
};

TEST_F(UnknownThemeShop, ShowsTheSaleWithoutATheme) {
  SetNow(Start.AddMinutes(11));
  StorePopup* popup = OpenStore();
  EXPECT_TRUE(popup->saleTimerContainer->activeSelf());
  // No theme and no weekend event: the banner entry shows nothing and drops nothing.
  EXPECT_EQ(Tiles(popup), (Names{"c2", "b4"}));
}

// The list grows with the rows "more" brings at once: scrolled to its end in the same frame, the
// last tile comes into view.
TEST_F(Shop, AfterMoreTheListScrollsDownToItsLastTile) {
  advertReady = true;
  StorePopup* popup = OpenStore();
  ASSERT_NE(popup, nullptr);
  popup->moreButton->onClick.Invoke();
  auto* scroll = popup->gameObject()->GetComponentInChildren<Engine::ScrollRect>();
  ASSERT_NE(scroll, nullptr);
  // Zero is the bottom of the scroll range and one the top. No frame runs between the click and
  // this call, so the content height must already include the new rows.
  scroll->SetVerticalNormalizedPosition(0.0f);
  auto* viewport = popup->ItemContainer->parent()->gameObject()->GetComponent<Engine::RectTransform>();
  const auto [floor, ceiling] = Span(viewport);
  Engine::Transform* last = popup->ItemContainer->GetChild(popup->ItemContainer->childCount() - 1);
  const auto [bottom, top] = Span(last->gameObject()->GetComponent<Engine::RectTransform>());
  EXPECT_TRUE(bottom >= floor - 0.5f && top <= ceiling + 0.5f) << "the last tile stays below the list's end";
}

// FTUELayoutItems takes the place of the segment's layout here; the segment alone would give just
// c2.
class EarlyShop : public Shop {
 protected:
  EarlyShop()
      : Shop({{"SegmentShopDetails",
               R"({"DefaultSegment": "ansp", "FTUEStoreLevelMax": 10, "FTUELayoutItems": ["c1", "weekend", "b1", "c2"],
                   "ShopItems": {"c1": {"ItemId": "c1", "Type": "coin"}, "c2": {"ItemId": "c2", "Type": "coin"},
                                 "b1": {"ItemId": "b1"}, "weekend": {"ItemId": "", "Type": "weekend"}},
                   "Segments": {"ansp": {"FullLayout": {"Items": ["c2"]}}}})"}}) {}
};

// The weekend entry makes no tile without its event. With nothing held back, showAll is set
// without a press.
TEST_F(EarlyShop, AShortOnlyLayoutShowsEveryEntryAndNoMore) {
  StorePopup* popup = OpenStore();
  EXPECT_EQ(Tiles(popup), (Names{"c1", "b1", "c2"}));
  EXPECT_FALSE(MoreShown(popup));
  EXPECT_TRUE(popup->showAll);
}

// A weekend sale in its period and a first page of three entries.
class WeekendShop : public Shop {
 protected:
  // The event recurs every seven days and lasts two, counted from 4 January 2030 at midnight UTC.
  WeekendShop()
      : Shop({{"SegmentShopDetails",
               R"({"DefaultSegment": "ansp",
                   "ShopItems": {"c1": {"ItemId": "c1", "Type": "coin"}, "c2": {"ItemId": "c2", "Type": "coin"},
                                 "b1": {"ItemId": "b1"}, "weekend": {"ItemId": "", "Type": "weekend"}},
                   "Segments": {"ansp": {"FullLayout": {"FirstPageCount": 3, "Items": ["c1", "weekend", "b1", "c2"]},
                                         "MinLayout": {"Items": []}}}})"},
              {"EventList", R"([{"Id": 21, "type": "WeekendSale", "actived": true, "rev": 1,
                  "dateStart": "2030-01-04T00:00:00Z", "dateEnd": "2031-01-01T00:00:00Z", "loop": true,
                  "period": "excluded", "t_limits": "days", "timeLimits": 2, "t_period": "days", "timePeriod": 7}])"}}) {
    // Members are constructed before this body runs, so the fixed clock below already applies when
    // the events load. The handler and its loader must be in place before Initialize.
    Engine::GameObject* system = Engine::GameObject::Create("TQVEventSystem");
    auto* handler = system->AddComponent<Harrowind::TQV::EventSystem::TQVEventHandler>();
    eventManager = system->AddComponent<Harrowind::TQV::EventSystem::TQVEventManager>();
    eventManager->eventHandler = handler;
    auto* weekend = system->AddComponent<Harrowind::TQV::EventSystem::Testing::TestTimeEvent>();
    weekend->eventType = Harrowind::TQV::EventSystem::TQVEventType::WeekendSale;
    handler->Loaders.push_back(weekend);
    eventManager->Initialize();
    Harrowind::TQV::EventSystem::TQVEventManager::ApplyLoadData();
  }
  // IsLoaded is static, so it is cleared for the tests that follow.
  ~WeekendShop() override { Harrowind::TQV::EventSystem::TQVEventManager::IsLoaded = false; }

  // 2030-01-04 12:00 UTC: half a day into the sale's first two days.
  Harrowind::TQV::EventSystem::Testing::EventClock clock{1893758400};
  Harrowind::TQV::EventSystem::Testing::RecordWrites writes;
  Harrowind::TQV::EventSystem::TQVEventManager* eventManager = nullptr;
};

TEST_F(WeekendShop, TheWeekendTileDropsTheNextEntryFromTheFirstPageOnly) {
  // Checked first, because without a running event the banner entry makes no tile and the counts
  // below would mean nothing.
  ASSERT_TRUE(Harrowind::TQV::EventSystem::TQVEventManager::IsOnPeriod(Harrowind::TQV::EventSystem::TQVEventType::WeekendSale));
  StorePopup* popup = OpenStore();
  ASSERT_NE(popup, nullptr);
  // The three first-page entries are c1, weekend and b1; the weekend tile takes the room of two,
  // so b1 waits.
  EXPECT_EQ(Tiles(popup), (Names{"c1", "weekend"}));
  EXPECT_TRUE(MoreShown(popup));
  popup->moreButton->onClick.Invoke();
  EXPECT_EQ(Tiles(popup), (Names{"c1", "weekend", "b1", "c2"}));
}

TEST_F(Shop, KidSafeModeClosesAtOnceAndStillLogsTheView) {
  // Set before the store opens, since the popup has to close by itself without any press.
  Engine::PlayerPrefs::SetInt("KidsSafeEnabled", 1);
  OpenStore();
  runtime.AdvanceTime(1.0);
  runtime.RunFrames(3);
  EXPECT_FALSE(IsOpen("StorePopup"));
  EXPECT_EQ(Count("View_shop"), 1);
}

// Works on a local table, so neither the fixture nor the shared instance is needed. With the id
// "a" listed twice, the earlier entry wins.
TEST(ThemeData, TheFirstThemeOfAnIdAndNothingForAnUnknownOne) {
  ThemeData themes;
  themes.Themes = {{"a", "First", "", ""}, {"b", "Other", "", ""}, {"a", "Second", "", ""}};
  ASSERT_NE(themes.GetTheme("a"), nullptr);
  EXPECT_EQ(themes.GetTheme("a")->popup, "First");
  EXPECT_EQ(themes.GetTheme("missing"), nullptr);
}

}  // namespace
