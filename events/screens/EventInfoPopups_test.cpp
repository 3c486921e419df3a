// The climbs' widgets and info popups: a tap opens the event's popup (or logs a missing event),
// the step markers and step text, the chest prize row, refused input, the expired box, one play
// per popup and the treasure hunt's way to more digs.
#include "events/screens/EventInfoPopups.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "events/engine/RewardHelper.h"
#include "events/engine/TQVTimeBaseRandomLevelEvent.h"
#include "events/engine/testing/EventTestSupport.h"
#include "events/screens/EventObjectArg.h"
#include "events/screens/EventScreenParts.h"
#include "events/screens/TravelEventPopup.h"
#include "events/screens/WidgetClimbEvents.h"
#include "events/screens/WidgetKeyCollect.h"
#include "events/screens/WidgetSeasonalSale.h"
#include "records/collectibles/KeyCollectionData.h"
#include "foundation/core/TestLogCapture.h"
#include "platform/engine/HeadlessRuntime.h"
#include "platform/engine/Object.h"
#include "platform/engine/ui/RectTransform.h"
#include "session/account/AccountService.h"
#include "session/hub/GameData.h"
#include "session/hub/GameManager.h"
#include "session/player/PlayerData.h"
#include "session/player/testing/RecordingAccountService.h"
#include "tuning/titledata/TuningData.h"
#include "tuning/tables/MiniGameTuning.h"
#include "tuning/tables/RewardTableRegistration.h"
#include "ui/framework/popups/MessageBox.h"
#include "ui/framework/popups/PopupFrame.h"
#include "ui/framework/popups/PopupTemplates.h"
#include "session/account/testing/OfflineTestAccount.h"

namespace Harrowind::TQV {
namespace {

using EventSystem::TQVEventType;

constexpr int64_t kPeriodStart = 1798761600;  // 2027-01-01 00:00 UTC

// Puts recording overrides over a real event class: level starts, quits and widget updates are
// noted instead of carried out, while the period, step and mark rules of the base stay in force.
// The template lets plain timed events and random-level events share it.
template <typename Base>
class ScreenEvent : public Base {
 public:
  int levelStarts = 0;
  int levelQuits = 0;
  std::vector<std::string> updates;
  bool StartActivateEventLevel() override {
    ++levelStarts;
    return true;
  }
  void OnLevelQuit(const ArgBundle* = nullptr) override { ++levelQuits; }
  void OnUpdate(UI::IEventUIFrame* frame, EventSystem::TQVBaseEvent::Option) override {
    // Keeps the name of the widget's object, so a test can tell which widget was updated and how
    // often.
    updates.push_back(frame ? frame->gameObject()->name : std::string("none"));
  }
  void OnPreUpdate(UI::IEventUIFrame*, EventSystem::TQVBaseEvent::Option) override {}
  void OnPostUpdate(UI::IEventUIFrame*, EventSystem::TQVBaseEvent::Option) override {}
  bool NextStep() override { return true; }
  void ApplyLoadData(bool force = false) override {
    // The base loads first, and VerifyValid then runs on what was loaded, with the same force.
    Base::ApplyLoadData(force);
    this->VerifyValid(force);
  }
  void Steps(int32_t curr, int32_t max) {
    // The setters come from a base that depends on the template parameter, so they need "this->"
    // to be found.
    this->SetcurrStep(curr);
    this->SetmaxStep(max);
  }
};
using TimeEvent = ScreenEvent<EventSystem::TQVTimeBaseEvent>;
using ClimbEvent = ScreenEvent<EventSystem::TQVTimeBaseRandomLevelEvent>;

// A popup standing in for the ones an info popup opens, keeping its bundle.
class Opened : public UISystem::UIBasePopup {
 public:
  void OnShow() override {}
};

// Builds one schedule row whose type also serves as nick and as the end of the title id, so
// "TravelEvent" gets "id_title_TravelEvent". The dates run from 1 to 29 January, which agrees with
// the limit of 28 days.
std::string Row(int32_t id, const std::string& type) {
  return R"({"Id": )" + std::to_string(id) + R"(, "type": ")" + type + R"(", "nick": ")" + type +
         R"(", "title": "id_title_)" + type + R"(", "actived": true, "rev": 1, "startLevel": 0,
      "dateStart": "2027-01-01T00:00:00Z", "dateEnd": "2027-01-29T00:00:00Z", "loop": false, "period": "excluded",
      "t_limits": "days", "timeLimits": 28, "t_period": "days", "timePeriod": 365})";
}

class ClimbScreens : public ::testing::Test {
 protected:
  // The clock starts one day into the period, on 2 January, so the scheduled events are running
  // unless a test moves it.
  ClimbScreens() : runtime(0.02), clock(kPeriodStart + 86'400) {
    // The recording service is registered for the Offline type before that type is selected, so
    // the selection can find it.
    AccountService::SetFactory(AccountService::AccountServiceType::Offline, [] { return std::make_unique<RecordingAccountService>(); });
    AccountService::Instance().SetAccountServiceType(AccountService::AccountServiceType::Offline);
    hub = Engine::GameObject::Create("GameData")->AddComponent<GameData>();
    app = Engine::GameObject::Create("GameManager")->AddComponent<GameManager>();
    manager = UISystem::PopupTemplates::CreatePopupManager();
    EventInfoTemplates::Register(*manager->popupPrefabGroup);
    TravelEventPopup::Register(*manager->popupPrefabGroup);
    for (const char* stand : {"MordquillTowerLevelStartPopup", "TravelEventLevelStartPopup", "OutofDigsPopup", "TreasureHuntLevelStartPopup",
                              "WeekendSalePopup"})
      UISystem::PopupTemplates::Add(*manager->popupPrefabGroup, stand, [stand] {
        UISystem::PopupFrame frame = UISystem::BuildPopupFrame(stand, {400.0f, 400.0f});
        frame.root->AddComponent<Opened>()->content = frame.content;
        return frame.root;
      });
    // The reward tables and the schedule are put in place before the events are added and the
    // system is started.
    RegisterRewardTables(TuningData::Instance());
    EventSystem::Testing::PutSchedule("[" + Row(1, "TrophyRoomClimb") + "," + Row(2, "MordquillTower") + "," +
                                      Row(3, "TravelEvent") + "," + Row(4, "TreasureHunt") + "]");
    EventSystem::Testing::EventSystemObject system;
    // The tests go on using these pointers after the local helper has gone out of scope at the end
    // of the constructor.
    trophy = system.Add<TimeEvent>(TQVEventType::TrophyRoomClimb);
    tower = system.Add<ClimbEvent>(TQVEventType::MordquillTower);
    travel = system.Add<ClimbEvent>(TQVEventType::TravelEvent);
    hunt = system.Add<TimeEvent>(TQVEventType::TreasureHunt);
    system.Start();
  }
  ~ClimbScreens() override {
    // This flag is static and outlives the fixture; left set, it would carry over into the next
    // test of the process.
    EventSystem::TQVEventManager::IsLoaded = false;
    ReleaseOfflineTestAccount();
  }
  static std::shared_ptr<ArgBundle> With(EventSystem::TQVBaseEvent* event) {
    auto args = std::make_shared<ArgBundle>();
    // The same key and reference type that the info popups read, so a bundle from here passes for
    // one made by a widget.
    args->PutObject("TQVEventObject", Engine::Ref<EventSystem::TQVBaseEvent>(event));
    return args;
  }
  template <typename T>
  T* Open(const std::string& name, std::shared_ptr<ArgBundle> args) {
    return EventSystem::Testing::ShowPopup<T>(*manager, runtime, name, std::move(args));
  }
  // Moves simulated time on by three seconds, which the tests use to let close clips and delayed
  // steps finish.
  void Settle() { runtime.AdvanceTime(3.0); }
  bool IsOpen(const std::string& name) { return manager->PopupAddressOpen(name); }
  // The stand-in opened for that popup class; null when none is.
  Opened* OpenedAs(const std::string& name) {
    // rfind with position 0 is a prefix test: an object's name may go on after the class name and
    // still match.
    for (Opened* popup : Engine::Object::FindObjectsOfType<Opened>())
      if (popup->gameObject()->name.rfind(name, 0) == 0) return popup;
    return nullptr;
  }

  // Declared first, so it is built before the other members and destroyed after them.
  Engine::HeadlessRuntime runtime;
  EventSystem::Testing::EventClock clock;
  EventSystem::Testing::RecordWrites writes;
  Utilities::Testing::TestLogCapture log;
  GameData* hub = nullptr;
  GameManager* app = nullptr;
  UISystem::UIPopupManager* manager = nullptr;
  TimeEvent* trophy = nullptr;
  ClimbEvent* tower = nullptr;
  ClimbEvent* travel = nullptr;
  TimeEvent* hunt = nullptr;
};

TEST_F(ClimbScreens, AWidgetTapOpensItsPopupWithTheEventOrLogsTheMissingOne) {
  Engine::GameObject* column = Engine::CreateUiObject("Column", nullptr)->gameObject();
  // Gives a bare frame its type and its button; the frames run afterwards let the widget start
  // with both in place.
  auto widget = [&](auto* frame, TQVEventType type) {
    frame->Id = type;
    frame->button = UISystem::BuildButton(frame->transform(), "Badge", "event_badge_tower", {0, 0}, {100, 100}, "");
    return frame;
  };
  auto* towerWidget = widget(Engine::CreateUiObject("TowerWidget", column->transform())->gameObject()->AddComponent<UI::WidgetMordquillTower>(),
                             TQVEventType::MordquillTower);
  // No event of type TrophyRoomReset was added to the system, so this tap must log an error and
  // open nothing.
  auto* seasonWidget = widget(Engine::CreateUiObject("Lost", column->transform())->gameObject()->AddComponent<UI::WidgetTrophyRoom>(),
                              TQVEventType::TrophyRoomReset);
  runtime.RunFrames(1);

  seasonWidget->button->onClick.Invoke();
  runtime.RunFrames(3);
  EXPECT_TRUE(log.Has("TrophyRoomReset event id null", Engine::LogType::Error));
  EXPECT_EQ(manager->getOpenPopupCount(), 0);

  EXPECT_TRUE(tower->IsNewMark());
  towerWidget->button->onClick.Invoke();
  runtime.RunFrames(3);
  EXPECT_FALSE(tower->IsNewMark()) << "the tower's tap marks it seen";
  ASSERT_TRUE(IsOpen("MordquillTowerEventInfoPopup"));
  auto* info = Engine::Object::FindObjectOfType<MordquillTowerEventInfoPopup>();
  EXPECT_EQ(EventObjectOf(info->argBundle.get()), tower);
  // One tap has been made so far, so exactly one update is expected.
  EXPECT_EQ(tower->updates, std::vector<std::string>{"TowerWidget"}) << "OnOpen updates the tapped widget";
  towerWidget->button->onClick.Invoke();
  runtime.RunFrames(3);
  EXPECT_EQ(manager->getOpenPopupCount(), 1) << "a second copy is refused";
  manager->dismissAllOpenPopups();
  // The dismissed popups get time to go before the sale's popup is looked for.
  Settle();

  // A sale's frame opens the weekend sale with no event.
  auto* sale = widget(Engine::CreateUiObject("Sale", column->transform())->gameObject()->AddComponent<UI::WidgetSeasonalSale>(),
                      TQVEventType::WeekendSale);
  runtime.RunFrames(1);
  sale->button->onClick.Invoke();
  runtime.RunFrames(3);
  Opened* shown = OpenedAs("WeekendSalePopup");
  ASSERT_NE(shown, nullptr);
  EXPECT_EQ(shown->argBundle, nullptr);
}

TEST_F(ClimbScreens, TrophyMarkersTickThePassedStepsAndMarkTheNext) {
  struct Case {
    int32_t currStep;
    int32_t nextMarker;  // -1: none
  };
  // With 3 steps passed, markers 0 to 2 are ticked and marker 3 is next. With 9 passed, all nine
  // are ticked and none is next. With 0 passed, marker 0 is next and nothing is ticked.
  for (const Case c : {Case{3, 3}, Case{9, -1}, Case{0, 0}}) {
    trophy->Steps(c.currStep, 10);
    auto* popup = Open<TrophyRoomEventInfoPopup>("TrophyRoomEventInfoPopup", With(trophy));
    ASSERT_NE(popup, nullptr);
    ASSERT_TRUE(popup->trophyBanner10->gameObject()->activeSelf());
    EXPECT_FALSE(popup->trophyBanner5->gameObject()->activeSelf());
    const auto& items = popup->trophyBanner10->stepItems;
    // Ten steps have nine markers; the last step gets none of its own.
    ASSERT_EQ(items.size(), 9u);
    for (int32_t i = 0; i < 9; ++i) {
      const bool ticked = i < c.currStep && i != c.nextMarker;
      EXPECT_EQ(items[i]->checkedImg->activeSelf(), ticked) << c.currStep << " marker " << i;
      EXPECT_EQ(items[i]->NextImage->activeSelf(), i == c.nextMarker) << c.currStep << " marker " << i;
    }
    // The popup is closed before the next case, since a second copy of an open popup is refused
    // and the fill happens once per popup.
    popup->closeButton->onClick.Invoke();
    Settle();
  }
}

TEST_F(ClimbScreens, WithoutABannerTheStepTextCountsTheSteps) {
  // Seven matches none of the 5, 10 and 15 banners. The text shows the step being played, one past
  // the 3 passed, which gives "Step 4/7".
  travel->Steps(3, 7);
  auto* popup = Open<WobbertsFortuneSpringInfo>("WobbertsFortuneSpringInfo", With(travel));
  ASSERT_NE(popup, nullptr);
  EXPECT_TRUE(popup->eventStepText->gameObject()->activeSelf());
  EXPECT_EQ(popup->eventStepText->text, "Step 4/7");
  for (auto* banner : {popup->trophyBanner5.get(), popup->trophyBanner10.get(), popup->trophyBanner15.get()})
    EXPECT_FALSE(banner->gameObject()->activeSelf());
}

TEST_F(ClimbScreens, APopupWithoutItsKindOfEventClosesAtOnce) {
  int closes = 0;
  // The first case has no event in its bundle, the second has a real event of another kind. The
  // casts give the list one element type, which it could not deduce from nullptr and a ClimbEvent
  // pointer.
  for (EventSystem::TQVBaseEvent* wrong : {static_cast<EventSystem::TQVBaseEvent*>(nullptr), static_cast<EventSystem::TQVBaseEvent*>(travel)}) {
    auto args = wrong ? With(wrong) : std::make_shared<ArgBundle>();
    args->AddListner("OnClose", [&closes](const ArgBundle&) { ++closes; });
    Open<MordquillTowerEventInfoPopup>("MordquillTowerEventInfoPopup", args);
    Settle();
    EXPECT_FALSE(IsOpen("MordquillTowerEventInfoPopup"));
  }
  // Each refused popup still reports its close, once: two openings, two calls.
  EXPECT_EQ(closes, 2);
  EXPECT_EQ(manager->getOpenPopupCount(), 0) << "nothing was opened in its place";
}

TEST_F(ClimbScreens, PlayLeadsIntoTheEventOnceAndAnEndedPeriodShowsTheExpiredBox) {
  auto* popup = Open<TrophyRoomEventInfoPopup>("TrophyRoomEventInfoPopup", With(trophy));
  popup->playButton->onClick.Invoke();
  // The first press has removed the listener, so this one must not start a second level.
  popup->playButton->onClick.Invoke();
  Settle();
  EXPECT_EQ(trophy->levelStarts, 1);
  EXPECT_FALSE(IsOpen("TrophyRoomEventInfoPopup"));

  Open<MordquillTowerEventInfoPopup>("MordquillTowerEventInfoPopup", With(tower))->playButton->onClick.Invoke();
  Settle();
  ASSERT_NE(OpenedAs("MordquillTowerLevelStartPopup"), nullptr);
  // The level start popup gets a new bundle, and the event in it must be the same object.
  EXPECT_EQ(EventObjectOf(OpenedAs("MordquillTowerLevelStartPopup")->argBundle.get()), tower);
  manager->dismissAllOpenPopups();
  Settle();

  // The period ends while the popup is open.
  auto* expired = Open<WobbertsFortuneSpringInfo>("WobbertsFortuneSpringInfo", With(travel));
  // Day 1 plus 40 days is 11 February, well past the end on 29 January, so the press below finds
  // the period over.
  clock.now += 40 * 86'400;
  expired->playButton->onClick.Invoke();
  runtime.RunFrames(3);
  auto* box = Engine::Object::FindObjectOfType<MessageBox>();
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(OpenedAs("TravelEventPopup"), nullptr);
  // Closing the box is what quits the event and then closes the info popup; until then neither has
  // happened.
  box->YesButton->onClick.Invoke();
  Settle();
  EXPECT_EQ(travel->levelQuits, 1);
  EXPECT_FALSE(IsOpen("WobbertsFortuneSpringInfo"));
}

TEST_F(ClimbScreens, WithoutDigsPlayOpensTheOutOfDigsPopupWhoseRefreshUpdatesTheCount) {
  hunt->Steps(2, 10);
  (*hunt->SaveData())["currCounter"].SetasInt(0);
  auto* popup = Open<TreasureHuntInfoPopup>("TreasureHuntInfoPopup", With(hunt));
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(popup->attemptRemainsText->text, "0");
  EXPECT_TRUE(popup->treasureBanner->gameObject()->activeSelf());
  // With no digs the press must leave the button's listener in place, because the same button is
  // pressed again below.
  popup->playButton->onClick.Invoke();
  runtime.RunFrames(3);
  auto* digs = OpenedAs("OutofDigsPopup");
  ASSERT_NE(digs, nullptr);
  EXPECT_EQ(hunt->levelStarts, 0);
  (*hunt->SaveData())["currCounter"].SetasInt(3);
  digs->argBundle->GetListner("Refresh")(*digs->argBundle);
  EXPECT_EQ(popup->attemptRemainsText->text, "3");
  popup->playButton->onClick.Invoke();
  Settle();
  EXPECT_EQ(hunt->levelStarts, 1) << "with digs now the same button plays";
}

TEST_F(ClimbScreens, TheTravelMapStandsTheCharacterOnTheCurrentPlace) {
  travel->Steps(4, 10);
  auto* map = Open<TravelEventPopup>("TravelEventPopup", With(travel));
  ASSERT_NE(map, nullptr);
  ASSERT_EQ(map->steps.size(), 10u);
  Engine::Transform* holder = map->dwimbleCharacter->transform()->parent();
  // currStep counts from 0: with 4 passed, the character stands at index 4, the fifth place, and
  // the label reads "Level 5".
  EXPECT_EQ(holder->localPosition(), map->steps[4]->localPosition());
  EXPECT_EQ(map->levelText->text, "Level 5");
  EXPECT_TRUE(map->effects.front()->activeSelf());
  EXPECT_FALSE(map->effects.back()->activeSelf()) << "the effects come one by one";
  // Ten seconds are enough for the last of the effects to have appeared.
  runtime.AdvanceTime(10.0);
  EXPECT_TRUE(map->effects.back()->activeSelf());

  map->playButton->onClick.Invoke();
  runtime.RunFrames(3);
  Opened* start = OpenedAs("TravelEventLevelStartPopup");
  ASSERT_NE(start, nullptr);
  // Compares the pointers: the very same bundle is passed on, not a copy with equal entries.
  EXPECT_EQ(start->argBundle, map->argBundle) << "the map hands on its own bundle";
  EXPECT_TRUE(IsOpen("TravelEventPopup")) << "the map stays under the level start";
  manager->dismissAllOpenPopups();
  Settle();

  // Beyond the places the character stays where it stood.
  travel->Steps(12, 14);
  map = Open<TravelEventPopup>("TravelEventPopup", With(travel));
  // Step 12 lies past the ten places of the map, so there is no place to move to and the character
  // is found on the first one.
  EXPECT_EQ(map->dwimbleCharacter->transform()->parent()->localPosition(), map->steps[0]->localPosition());
}

TEST_F(ClimbScreens, TheChestRowShowsStickerCoinsThenTheChest) {
  Bundle bundle;
  bundle.VirtualCurrencies = std::map<std::string, uint32_t>{{"CO", 500}};
  bundle.Items = std::vector<BundleItem>{BundleItem{}};
  // The lookup answers every id with the same local bundle, so the id "chest" needs no table
  // entry.
  RewardHelper::SetBundleLookup(this, [&bundle](const std::string&) -> const Bundle* { return &bundle; });
  PrizeBanner* banner = EventScreenParts::BuildPrizeBanner(Engine::CreateUiObject("Panel", nullptr), {0, 0}, 4);
  struct Case {
    std::optional<std::vector<int32_t>> weights;
    std::vector<std::string> amounts;  // of the shown slots; the rest hidden
  };
  // With weights, a slot reading "1" comes before the 500 coins; without them the coins lead. The
  // last shown slot has no amount.
  for (const Case& c : {Case{std::vector<int32_t>{1, 2}, {"1", "500", ""}}, Case{std::nullopt, {"500", ""}}}) {
    banner->ShowPrizeBadge("chest", c.weights);
    for (size_t i = 0; i < banner->prizeItems.size(); ++i) {
      PrizeItem* slot = banner->prizeItems[i].get();
      // The same banner is filled twice, three slots and then two, so this also checks that the
      // third slot is hidden again by the second fill.
      EXPECT_EQ(slot->gameObject()->activeSelf(), i < c.amounts.size()) << i;
      if (i < c.amounts.size()) {
        EXPECT_EQ(slot->itemCount->text, c.amounts[i]) << i;
      }
    }
  }
  // The lookup holds a reference to the local bundle and must be removed before that goes out of
  // scope.
  RewardHelper::ClearBundleLookup(this);
}

TEST_F(ClimbScreens, TheKeyWidgetCountsKeysOfTheLimitAndHidesAtIt) {
  TuningData::Instance().Load(TitleDataMap{{"MiniGameTuning", R"({"UnlockLevel": 5, "KeyLimit": 5, "Boards": []})"}}, false);
  ASSERT_TRUE(hub->playerData);
  // The pause field is 0 and the window ends an hour from now, so in the first cases the key count
  // alone decides.
  hub->playerData->GetKeyCollectionData() = KeyCollectionData{0, clock.now + 3'600};
  Engine::GameObject* place = Engine::CreateUiObject("Place", nullptr)->gameObject();
  Engine::GameObject* keys = Engine::CreateUiObject("Keys", place->transform())->gameObject();
  keys->SetActive(false);
  auto* widget = keys->AddComponent<UI::WidgetKeyCollect>();
  widget->keyCountText = UISystem::BuildLabel(keys->transform(), "Count", {0, 0}, {100, 40}, 20);
  struct Case {
    int32_t keys;
    bool shown;
    const char* text;
  };
  // Three of five keys show the widget; at the limit of five it hides, yet its text is still
  // brought up to "5/5".
  for (const Case c : {Case{3, true, "3/5"}, Case{5, false, "5/5"}}) {
    app->miniGameKeys = c.keys;
    widget->Initialize();
    // The widget shows and hides its parent object, so the test looks at the place and not at the
    // keys object.
    EXPECT_EQ(place->activeSelf(), c.shown) << c.keys;
    EXPECT_EQ(widget->keyCountText->text, c.text);
  }
  hub->playerData->GetKeyCollectionData() = KeyCollectionData{clock.now + 600, clock.now + 3'600};
  // One key is well below the limit, so only the pause, which runs for ten more minutes, can hide
  // the widget here.
  app->miniGameKeys = 1;
  widget->Initialize();
  EXPECT_FALSE(place->activeSelf()) << "a pause runs: the window is closed";
}

}  // namespace
}  // namespace Harrowind::TQV
