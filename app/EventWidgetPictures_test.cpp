// The live events' part of the main menu drawn through the offscreen renderer and checked by
// pixel: an event widget counting down beside the gold-cart icon, and the seasonal progress bar
// with its milestones; and the click blocker holding the menu's buttons until the start-up popups
// are done, by mouse and by touch.
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <memory>
#include <vector>

#include "app/WorldMapScene.h"
#include "app/testing/LevelWindowRig.h"
#include "app/testing/WindowPixels.h"
#include "app/testing/WindowTaps.h"
#include "events/engine/testing/EventTestSupport.h"
#include "events/kinds/StartupEventChecks.h"
#include "events/screens/EventProgressBar.h"
#include "events/screens/FxCanvasHolder.h"
#include "events/screens/SpellBookEventPopup.h"
#include "events/screens/SpellBookTemplates.h"
#include "events/screens/WidgetCollectObjective.h"
#include "platform/engine/ui/SpriteCatalog.h"
#include "session/hub/GameManager.h"
#include "events/screens/WidgetManager.h"
#include "store/StoreManager.h"
#include "ui/level/start/LevelStartPopup.h"
#include "ui/framework/popups/testing/PopupTestSupport.h"
#include "ui/mainmenu/MainMenuPopup.h"
#include "ui/mainmenu/schedule/StartupPopupController.h"

namespace Dwimbles {
namespace {

using Harrowind::TQV::MainMenuPopup;
using Harrowind::TQV::EventSystem::TQVEventType;
using Harrowind::TQV::UI::WidgetManager;

// Colours are tested by loose channel limits and by differences between channels, not by exact
// values, so small shading changes in the art pass while a missing or wrongly coloured picture
// fails.
class EventWidgetPictures : public ::testing::Test, public LevelWindowRig {
 protected:
  // The constructor runs before each test body, so the scene name is already registered when a
  // test loads it.
  EventWidgetPictures() {
    RegisterWorldMapScene();
    hub->playerData->SetLives(5);
  }
  // Callers check the result for null before touching the menu or its widgets. Tests that must act
  // before the menu is ready load the scene themselves.
  MainMenuPopup* EnteredMenu() {
    Engine::SceneManager::LoadScene(WorldMapSceneName);
    return AwaitMenu();
  }
  // Red must be high, green fairly high, and blue more than 60 below red. A pixel of 230,180,60
  // passes because 60 + 60 is below 230; white fails because 255 + 60 is not below 255. Returning
  // an AssertionResult lets a failed check print the colour it found.
  static ::testing::AssertionResult Golden(Engine::Color32 c) {
    if (c.r > 180 && c.g > 120 && c.b + 60 < c.r) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << int(c.r) << "," << int(c.g) << "," << int(c.b) << " is not golden";
  }
  // Only red and blue are compared. The limit of 180 on red keeps this apart from Golden, which
  // needs red above 180, so no pixel can pass both.
  static bool Grey(Engine::Color32 c) { return std::abs(c.r - c.b) < 40 && c.r < 180; }
};

TEST_F(EventWidgetPictures, AWidgetCountsDownBesideTheGoldCartIcon) {
  ASSERT_TRUE(canvas.ok());
  ASSERT_NE(EnteredMenu(), nullptr);
  WidgetManager* widgets = WidgetManager::Instance();
  ASSERT_NE(widgets, nullptr);
  Harrowind::TQV::UI::IEventUIFrame* trophy = widgets->Get(TQVEventType::TrophyRoomClimb);
  ASSERT_NE(trophy, nullptr);
  trophy->ToggleFrame(true);
  // 2 * 86400 + 5 * 3600 is 190800 seconds, exactly on an hour boundary. One elapsed second is
  // therefore enough to turn the label from 5h to 4h.
  trophy->StartTimer(2 * 86400 + 5 * 3600, false);
  // The expiry is set relative to the store's own clock, so 6.5 days remain whatever the date of
  // the run.
  app->GoldCartExpireDate = StoreManager::GetSalesNow().AddDays(6.5);
  widgets->goldCartWidgetIocn->SetActive(true);
  widgets->UpdateGoldCartIocnTimer();
  runtime.RunFrames(3);
  auto* time = trophy->transform()->Find("Timer")->Find("Banner")->Find("Time")->GetComponent<Engine::Text>();
  EXPECT_EQ(time->text, "2d 5h");
  // The same Text component is read before and after this step, so the second check proves the
  // running timer rewrites the label by itself.
  runtime.AdvanceTime(1.0);
  EXPECT_EQ(time->text, "2d 4h") << "counting down";
  KeepShot("menu_event_widgets.png");

  Engine::Transform* cart = widgets->goldCartWidgetIocn->transform();
  EXPECT_TRUE(Golden(At(CentreOf(cart->Find("Badge")))));
  // The trophy badge's purple face, its golden cup, and the countdown banner under it.
  const Engine::Rect badge = ScreenRectOf(trophy->transform()->Find("Badge"));
  // A fifth of the way in from the left edge is clear of the cup, which is sampled at the centre
  // further down.
  const Engine::Color32 face = At({badge.x + badge.width * 0.2f, badge.center().y});
  EXPECT_GT(face.b, face.g + 40);
  EXPECT_TRUE(Golden(At(badge.center())));
  const Engine::Rect banner = ScreenRectOf(time);
  // The rectangle is that of the text itself. Its middle row is sampled at every second pixel, and
  // samples with red above 200 count as letter strokes. An undrawn label would leave the count
  // near zero.
  int ink = 0;
  for (float x = banner.x; x < banner.x + banner.width; x += 2.0f) ink += At({x, banner.center().y}).r > 200 ? 1 : 0;
  EXPECT_GT(ink, 5) << "the time is written on the banner";
  // The icon heads its column, the frame follows below it.
  EXPECT_GT(ScreenRectOf(cart).center().y, badge.center().y);
}

TEST_F(EventWidgetPictures, TheSeasonalBarShowsItsThreeMilestones) {
  ASSERT_TRUE(canvas.ok());
  MainMenuPopup* menu = EnteredMenu();
  ASSERT_NE(menu, nullptr);
  auto* bar = menu->seasonalProgressBar->GetComponent<Harrowind::TQV::UI::EventProgressBar>();
  ASSERT_NE(bar, nullptr);
  const std::vector<int32_t> smallWins{5, 10, 15};
  // Seven of twenty passes the threshold of 5 but not 10 or 15, so just the first ring may be
  // gold. The call receives the vector's address, and the vector lives until the test ends.
  bar->InIt(7, 20, &smallWins);
  bar->gameObject()->SetActive(true);
  runtime.AdvanceTime(0.5);
  KeepShot("menu_seasonal_bar.png");
  Engine::Transform* markers = bar->milestoneContainer->transform();
  // There is one marker for each threshold in the vector. The final goal of 20 is not among them;
  // it has its own lastMilestone object, checked at the end. This must hold before the ring
  // lookups below index the children.
  ASSERT_EQ(markers->childCount(), 3);
  // Each marker's ring, left of its mark: gold once reached, grey before.
  const auto ring = [&](int i) {
    const Engine::Rect icon = ScreenRectOf(markers->GetChild(i)->GetChild(0));
    return At({icon.x + icon.width * 0.18f, icon.center().y});
  };
  EXPECT_TRUE(Golden(ring(0)));
  for (int i = 1; i < 3; ++i) EXPECT_TRUE(Grey(ring(i))) << i;
  const Engine::Rect track = ScreenRectOf(bar->transform());
  // The fill should end at about 7 / 20, or 35 percent of the track. The samples at 15 and 60
  // percent lie well to either side of that edge.
  const Engine::Color32 filled = At({track.x + track.width * 0.15f, track.center().y});
  EXPECT_GT(filled.g, filled.r + 40);
  const Engine::Color32 empty = At({track.x + track.width * 0.6f, track.center().y});
  EXPECT_LT(empty.g, 120);
  EXPECT_EQ(bar->lastMilestone->transform()->GetChild(1)->GetComponent<Engine::Text>()->text, "20");
}

TEST_F(EventWidgetPictures, TheRailsWidgetShowsItsStepIconBarAndNextReward) {
  ASSERT_TRUE(canvas.ok());
  ASSERT_NE(EnteredMenu(), nullptr);
  WidgetManager* widgets = WidgetManager::Instance();
  ASSERT_NE(widgets, nullptr);
  Harrowind::TQV::UI::IEventUIFrame* frame = widgets->Get(TQVEventType::CollectObjective);
  ASSERT_NE(frame, nullptr);
  // The manager returns the common frame interface, so the concrete widget is fetched from the
  // same object to reach its progress bar and reward slot.
  auto* rail = frame->gameObject()->GetComponent<Harrowind::TQV::UI::WidgetCollectObjective>();
  ASSERT_NE(rail, nullptr);
  ASSERT_TRUE(rail->ProgressBar && rail->ProgressBar->imgStart && rail->rewardSlot);
  // As the rail's event fills it: a step of blue leaves, twelve of thirty along.
  rail->ToggleFrame(true);
  rail->StartTimer(4 * 86400, false);
  rail->ProgressBar->imgStart->sprite = app->objectiveSprites->GetSpriteByLabel("icon_BlueTile");
  // The label's two places become 12 and 30, giving "12 / 30". The fill is 12 / 30 = 0.4 of the
  // bar, which is why the pixels are later taken at 0.3 and 0.8 of its width.
  rail->ProgressBar->SetResizeBar(12, 12, 30, 0.0f, "{0} / {1}");
  rail->rewardSlot->imgBundle->sprite = Engine::SpriteCatalog::Find("Icon_Star");
  widgets->Refresh();
  runtime.RunFrames(3);
  KeepShot("menu_rail_widget.png");

  EXPECT_EQ(rail->ProgressBar->textNumber->text, "12 / 30");
  const Engine::Color32 icon = At(CentreOf(rail->ProgressBar->imgStart.get()));
  EXPECT_GT(icon.b, icon.r + 60) << "the blue leaf's icon at the bar's start";
  EXPECT_TRUE(Golden(At(CentreOf(rail->rewardSlot->imgBundle.get())))) << "the next reward";
  // The fill covers the first two fifths of the bar only.
  const Engine::Rect bar = ScreenRectOf(rail->ProgressBar->frameArea.get());
  const Engine::Color32 filled = At({bar.x + bar.width * 0.3f, bar.y + bar.height * 0.75f});
  const Engine::Color32 empty = At({bar.x + bar.width * 0.8f, bar.y + bar.height * 0.75f});
  // The two samples share one height and are compared with each other, so the check needs no exact
  // colour for the fill or the empty track.
  EXPECT_GT(filled.g, empty.g + 40);
}

TEST_F(EventWidgetPictures, TheWeekendSaleCountsDownOnItsWidgetAndTheShopCarriesTheSaleBadge) {
  ASSERT_TRUE(canvas.ok());
  MainMenuPopup* menu = EnteredMenu();
  ASSERT_NE(menu, nullptr);
  WidgetManager* widgets = WidgetManager::Instance();
  ASSERT_NE(widgets, nullptr);
  Harrowind::TQV::UI::IEventUIFrame* sale = widgets->Get(TQVEventType::WeekendSale);
  ASSERT_NE(sale, nullptr);
  // As the weekend event fills it, with the menu's badge of a running sale.
  sale->ToggleFrame(true);
  // 86400 + 7 * 3600 is 111600 seconds, again exactly on the hour, so one second later the label
  // must read 6h.
  sale->StartTimer(86400 + 7 * 3600, false);
  // The badge is switched on by hand, so this test covers how and where it is drawn, not what
  // turns it on.
  menu->saleTag->SetActive(true);
  widgets->Refresh();
  runtime.RunFrames(3);
  auto* time = sale->transform()->Find("Timer")->Find("Banner")->Find("Time")->GetComponent<Engine::Text>();
  EXPECT_EQ(time->text, "1d 7h");
  runtime.AdvanceTime(1.0);
  EXPECT_EQ(time->text, "1d 6h") << "counting down";
  KeepShot("menu_weekend_sale_widget.png");

  // The lower limit on blue separates pink from orange: 220,60,120 passes, while 230,160,50 fails
  // on its blue.
  const auto pink = [](Engine::Color32 c) { return c.r > 150 && c.g + 60 < c.r && c.b > 60; };
  const Engine::Rect badge = ScreenRectOf(sale->transform()->Find("Badge"));
  EXPECT_TRUE(pink(At({badge.x + badge.width * 0.2f, badge.center().y}))) << "the sale badge's face";
  const Engine::Rect tag = ScreenRectOf(menu->saleTag->transform());
  EXPECT_TRUE(pink(At({tag.x + tag.width * 0.2f, tag.center().y}))) << "the shop's sale badge";
  // The shop's badge sits in the shop button's corner.
  const Engine::Rect shop = ScreenRectOf(menu->shopButton.get());
  EXPECT_GT(tag.center().x, shop.center().x);
  // Screen y grows upwards here, so a larger x and a larger y together mean the upper right
  // corner.
  EXPECT_GT(tag.center().y, shop.center().y);
}

TEST_F(EventWidgetPictures, TheSpellBookPopupShowsItsTimerAndGrandPrize) {
  ASSERT_TRUE(canvas.ok());
  ASSERT_NE(EnteredMenu(), nullptr);
  // The template has to be in the popup group before ShowPopup asks for this popup type.
  Harrowind::TQV::UI::SpellBookTemplates::Register(*popups->popupPrefabGroup);
  auto args = std::make_shared<ArgBundle>();
  // The extra half hour keeps the remaining time away from an hour boundary. The second that
  // passes below therefore leaves the label at "3d 4h".
  args->PutObject("NextReset", System::DateTime::UtcNow().AddDays(3.0).AddHours(4.5));
  args->PutInt("CurrentVersion", 2);
  SpellBookEventPopup* popup = nullptr;
  // The popup arrives through the callback, which writes to the local variable by reference. The
  // pointer may stay null until the frames below have run, hence the assertion after them.
  popups->ShowPopup<SpellBookEventPopup>([&popup](SpellBookEventPopup* shown) { popup = shown; }, args, false);
  runtime.RunFrames(2);
  runtime.AdvanceTime(1.0);
  ASSERT_NE(popup, nullptr);
  KeepShot("spellbook_event_popup.png");
  EXPECT_EQ(popup->timerText->text, "3d 4h");
  EXPECT_EQ(popup->buttonText->text, "OK") << "no play listener, no profile name";
  // The spell book's purple cover left of its pages, white time on the timer's banner, and the
  // prize's picture in its card.
  const Engine::Rect splash = ScreenRectOf(popup->transform()->Find("Content")->Find("Panel")->Find("Splash"));
  const Engine::Color32 cover = At({splash.x + splash.width * 0.1f, splash.center().y});
  EXPECT_GT(cover.b, cover.g + 40) << int(cover.r) << "," << int(cover.g) << "," << int(cover.b);
  const Engine::Rect timer = ScreenRectOf(popup->timerText.get());
  int ink = 0;
  for (float x = timer.x; x < timer.x + timer.width; x += 2.0f) ink += At({x, timer.center().y}).r > 200 ? 1 : 0;
  EXPECT_GT(ink, 5) << "the time is written";
  const Engine::Color32 prize = At(CentreOf(popup->grandPrize->imgBundle.get()));
  const Engine::Color32 card = At({ScreenRectOf(popup->grandPrize.get()).x + 12.0f, CentreOf(popup->grandPrize.get()).y});
  // The differences of the three channels are added up. Without a prize picture both samples would
  // show the plain card and the sum would be near zero.
  EXPECT_GT(std::abs(prize.r - card.r) + std::abs(prize.g - card.g) + std::abs(prize.b - card.b), 60)
      << "the prize is drawn on its card";
}

// The parameter is true for touch and false for mouse. The fixture inherits everything else and
// only adds the parameter that TEST_P needs.
class BlockedUntilTheStartUpPopups : public EventWidgetPictures, public ::testing::WithParamInterface<bool> {};

TEST_P(BlockedUntilTheStartUpPopups, PlayOpensNothingBeforeTheScheduleCompletesThenTheLevelStart) {
  ASSERT_TRUE(canvas.ok());
  const bool byTouch = GetParam();
  const auto press = [&](Engine::Vector2 p) { byTouch ? Touch(p) : Click(p); };
  // Spell books won in a level hold the schedule while they arrive.
  app->showSpellBookCollectAnimation = true;
  app->inLevelSpellBookCount = 4;
  // The scene is loaded directly instead of through EnteredMenu, because the first press has to
  // land while the menu is still uninitialised.
  Engine::SceneManager::LoadScene(WorldMapSceneName);
  ASSERT_TRUE(runtime.RunUntil([] { return Engine::Object::FindObjectOfType<Harrowind::TQV::UI::FxCanvasHolder>() != nullptr; },
                               1800));
  MainMenuPopup* menu = MainMenuPopup::Instance();
  ASSERT_NE(menu, nullptr);
  // This guards the premise: on a menu that is already initialised, the blocked press below would
  // prove nothing.
  ASSERT_FALSE(menu->IsInitialized);
  EXPECT_TRUE(WidgetManager::Instance()->clickBlocker->enabled());
  press(CentreOf(menu->playButton.get()));
  runtime.AdvanceTime(0.5);
  // The cast gives null both when no popup is open and when the top one is of another type, so the
  // check only rules out the level start.
  EXPECT_EQ(dynamic_cast<Harrowind::TQV::LevelStartPopup*>(popups->getTopMostPopup(false)), nullptr);

  ASSERT_TRUE(runtime.RunUntil([menu] { return menu->IsInitialized; }, 1800));
  EXPECT_FALSE(WidgetManager::Instance()->clickBlocker->enabled());
  runtime.AdvanceTime(0.5);
  // The same press on the same button now has to work. This shows that the first one was held back
  // and did not simply miss its target.
  press(CentreOf(menu->playButton.get()));
  ASSERT_TRUE(runtime.RunUntil(
      [this] { return dynamic_cast<Harrowind::TQV::LevelStartPopup*>(popups->getTopMostPopup(false)) != nullptr; }, 600));
}

// A first arrival with a new collect-objective rail: the schedule shows the rail's info popup (a
// stand-in of its template), and closing it by mouse or touch lets the schedule reach the menu.
class ArrivalWithAnInfoPopup : public EventWidgetPictures, public ::testing::WithParamInterface<bool> {
 protected:
  // The order matters: the popup template and the schedule are in place first, then the handler
  // and its loader are wired up, and only then are the events initialised and the loaded data
  // applied.
  ArrivalWithAnInfoPopup() {
    using namespace Harrowind::TQV::EventSystem;
    UISystem::PopupTemplates::Add(*popups->popupPrefabGroup, "CollectObjectiveInfoPopup", [] {
      return UISystem::Testing::BuildCountingPopup<UISystem::Testing::CountingPopup>("CollectObjectiveInfoPopup");
    });
    Testing::PutSchedule(R"([{"Id": 5, "type": "CollectObjective", "actived": true, "rev": 1,
        "dateStart": "2024-06-01T00:00:00Z", "dateEnd": "2030-01-01T00:00:00Z", "loop": true, "period": "excluded",
        "t_limits": "days", "timeLimits": 1400, "t_period": "days", "timePeriod": 1500}])");
    system = Engine::GameObject::Create("TQVEventSystem");
    // The test body loads the world map afterwards, and the event system must survive that scene
    // change. For the same reason the destructor has to remove it by hand.
    Engine::Object::DontDestroyOnLoad(system);
    auto* handler = system->AddComponent<TQVEventHandler>();
    auto* events = system->AddComponent<TQVEventManager>();
    events->eventHandler = handler;
    auto* rail = system->AddComponent<Testing::TestTimeEvent>();
    // The type is set before the loader is handed over, so the handler already finds it as the
    // collect-objective event when initialisation runs.
    rail->eventType = TQVEventType::CollectObjective;
    handler->Loaders.push_back(rail);
    events->Initialize();
    TQVEventManager::ApplyLoadData();
    StartupEventChecks::Install();
  }
  // The hooks and IsLoaded are static and outlive the fixture, so leaving them set would carry
  // this event setup into later tests in the same process. The hooks are cleared before the system
  // object is destroyed, so none of them can be called once it is gone.
  ~ArrivalWithAnInfoPopup() override {
    auto& hooks = Harrowind::TQV::StartupPopupController::Hooks();
    hooks.checkEndGameLoopWins = hooks.checkEventRewardAnimations = hooks.checkFirstArrivalEventInfo = hooks.newLevelUnlocked = nullptr;
    hooks.openLinkedEvent = nullptr;
    Engine::Object::DestroyImmediate(system);
    Harrowind::TQV::EventSystem::TQVEventManager::IsLoaded = false;
  }
  Engine::GameObject* system = nullptr;
};

TEST_P(ArrivalWithAnInfoPopup, TheRunningEventsInfoPopupShowsAndItsCloseLetsTheScheduleReachTheMenu) {
  ASSERT_TRUE(canvas.ok());
  // Checked first so that a schedule which does not count as running fails here, and not later as
  // a popup that never came.
  ASSERT_TRUE(Harrowind::TQV::EventSystem::TQVEventManager::IsValid(TQVEventType::CollectObjective));
  const bool byTouch = GetParam();
  Engine::SceneManager::LoadScene(WorldMapSceneName);
  UISystem::Testing::CountingPopup* info = nullptr;
  ASSERT_TRUE(runtime.RunUntil([&] {
    info = dynamic_cast<UISystem::Testing::CountingPopup*>(popups->getTopMostPopup(false));
    return info != nullptr;
  }, 1800));
  runtime.AdvanceTime(1.0);
  KeepShot(byTouch ? "arrival_info_popup_touch.png" : "arrival_info_popup.png");
  MainMenuPopup* menu = MainMenuPopup::Instance();
  ASSERT_NE(menu, nullptr);
  EXPECT_FALSE(menu->IsInitialized) << "the schedule waits on the popup";
  // The popup must carry its event in the arguments. This checks that the entry is present and of
  // the right type, not which event it is.
  EXPECT_TRUE(info->argBundle && info->argBundle->GetObject("TQVEventObject").Is<Engine::Ref<Harrowind::TQV::EventSystem::TQVBaseEvent>>());
  // The popup's panel is drawn over the menu, its close button on it.
  const Engine::Color32 panel = At(CentreOf(info->content->transform()));
  // The three channels add up to at most 765, so the limit of 450 asks for an average above 150.
  EXPECT_GT(int(panel.r) + panel.g + panel.b, 450) << "the light panel";
  const Engine::Vector2 close = CentreOf(info->closeButton.get());
  byTouch ? Touch(close) : Click(close);
  ASSERT_TRUE(runtime.RunUntil([menu] { return menu->IsInitialized; }, 1800));
  // Once the menu is initialised nothing may be left on top, so the closed popup is gone and no
  // other has followed it.
  EXPECT_EQ(popups->getTopMostPopup(false), nullptr);
}

// The name generator turns the flag into a readable suffix, so a failing run shows which kind of
// input it used. Suffixes must be unique within a suite.
INSTANTIATE_TEST_SUITE_P(MouseAndTouch, ArrivalWithAnInfoPopup, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "Touch" : "Mouse"; });

INSTANTIATE_TEST_SUITE_P(MouseAndTouch, BlockedUntilTheStartUpPopups, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "Touch" : "Mouse"; });

}  // namespace
}  // namespace Dwimbles
