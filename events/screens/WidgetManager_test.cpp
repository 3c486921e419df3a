/*
 * Drives a WidgetManager through simulated frames and checks which events it updates, commits or
 * holds back. Fake events write what they are asked to do into a shared journal, so a test
 * reserves a type, runs frames and compares the text in order. The fixture builds the event
 * system, the menu and the frame list, and runs the start frame before a test body begins. A
 * second fixture adds the gold-cart icon, whose rules read replaceable static sources. The menu
 * has to be idle for reservations to be served, so tests hold them back by breaking one idle
 * condition.
 */
#include "events/screens/WidgetManager.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "events/engine/testing/EventTestSupport.h"
#include "ui/framework/widgets/TimerPanel.h"
#include "events/screens/WidgetGoldCart.h"
#include "foundation/core/TestLogCapture.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/rx/MessageBroker.h"
#include "session/hub/GameManager.h"
#include "session/hub/ITutorialManager.h"
#include "session/hub/testing/StubTutorial.h"
#include "tuning/titledata/TuningData.h"
#include "tuning/tables/TitleConstants.h"
#include "ui/framework/popups/testing/PopupTestSupport.h"
#include "ui/framework/popups/UILockHandler.h"
#include "ui/mainmenu/MainMenuPopup.h"
#include "ui/mainmenu/schedule/StartupPopupController.h"
#include "session/ports/testing/ScopedPort.h"
#include "ui/mainmenu/MainMenuService.h"

namespace Harrowind::TQV::UI {
namespace {

using EventSystem::TQVEventManager;
using EventSystem::TQVEventType;
using Option = WidgetManager::Option;

// An event that writes its widget updates and commits into the test's journal.
class JournalEvent : public EventSystem::Testing::TestTimeEvent {
 public:
  // Not owned, and read without a check: it must be set before the first update or commit.
  std::vector<std::string>* journal = nullptr;
  // The throw comes after the journal entry, so a broken update still appears in the journal, but
  // without a commit behind it.
  bool throws = false;
  // Runs inside the update, after the entry is written, so a test can reserve again in the middle
  // of a pass.
  std::function<void()> duringUpdate;

  void OnUpdate(IEventUIFrame*, Option option) override {
    journal->push_back(TypeName(eventType) + (option == Option::None ? " update" : " hold"));
    if (duringUpdate) duringUpdate();
    if (throws) throw std::runtime_error("broken widget");
  }
  void Commit() override { journal->push_back(TypeName(eventType) + " commit"); }
};

using Tutorial = TQV::Testing::StubTutorial;

// Builds a started menu with five listed frames over three live events. The frame runner and the
// popup manager come from the base fixture.
class MenuWidgets : public UISystem::Testing::PopupTest {
 protected:
  // The main menu answers its port as in the game.
  Ports::Testing::ScopedPort<Ports::IMainMenu> mainMenuPort{std::make_shared<Harrowind::TQV::MainMenuService>()};
  MenuWidgets() {
    // Written before Initialize and ApplyLoadData read the events. DailyQuest stands before
    // TrophyRoomClimb here while the frames list them the other way round, so the journals show
    // that this order does not decide the updates.
    EventSystem::Testing::PutSchedule(R"([{"Id": 7, "type": "Streak", "actived": true, "rev": 1},
        {"Id": 8, "type": "DailyQuest", "actived": true, "rev": 1},
        {"Id": 9, "type": "TrophyRoomClimb", "actived": true, "rev": 1}])");
    Engine::GameObject* system = Engine::GameObject::Create("TQVEventSystem");
    auto* handler = system->AddComponent<EventSystem::TQVEventHandler>();
    events = system->AddComponent<TQVEventManager>();
    events->eventHandler = handler;
    for (const TQVEventType type : {TQVEventType::Streak, TQVEventType::TrophyRoomClimb, TQVEventType::DailyQuest}) {
      auto* event = system->AddComponent<JournalEvent>();
      event->eventType = type;
      event->journal = &journal;
      handler->Loaders.push_back(event);
    }
    events->Initialize();
    TQVEventManager::ApplyLoadData();

    Engine::GameObject* tutorialOwner = Engine::GameObject::Create("Tutorial");
    ITutorialManager::Register(tutorialOwner->transform(), &tutorial);
    menu = Engine::GameObject::Create("Menu")->AddComponent<MainMenuPopup>();

    Engine::RectTransform* root = Engine::CreateUiObject("EventWidgets");
    // Kept inactive while it is put together: the manager must not wake before its frame list, row
    // list and click blocker are filled in. Activating it below, followed by one frame, performs
    // the start.
    root->gameObject()->SetActive(false);
    row = Engine::CreateUiObject("Row", root)->gameObject();
    // Listed with a type twice (the first wins) and a type that no event serves.
    for (const TQVEventType type : {TQVEventType::Streak, TQVEventType::TrophyRoomClimb, TQVEventType::DailyQuest,
                                    TQVEventType::DailyQuest, TQVEventType::Halloween})
      frames.push_back(Frame(type, row->transform()));
    blocker = Engine::CreateUiObject("ClickBlocker", root)->gameObject()->AddComponent<Engine::Image>();
    widgets = root->gameObject()->AddComponent<WidgetManager>();
    for (IEventUIFrame* frame : frames) widgets->eventFrames.emplace_back(frame);
    // An empty reference in the list, which the start and the later passes have to step over.
    widgets->eventFrames.emplace_back();
    widgets->updateList.emplace_back(row);
    widgets->clickBlocker = blocker;
    root->gameObject()->SetActive(true);
    runtime.RunFrames(1);
    // Set after the start frame. Tests clear isHomeClicked again when they want reservations to
    // stay pending.
    menu->isEntered = true;
    menu->isHomeClicked = true;
  }
  ~MenuWidgets() override {
    // Both are static and would leak into the next test. The gold-cart sources also capture the
    // derived fixture, so they must not outlive it.
    TQVEventManager::IsLoaded = false;
    WidgetManager::goldCart = {};
  }

  static IEventUIFrame* Frame(TQVEventType type, Engine::Transform* parent) {
    auto* frame = Engine::CreateUiObject(EventSystem::TQVBaseEvent::TypeName(type), parent)->gameObject()->AddComponent<IEventUIFrame>();
    // The Id is set while the parent is still inactive, so it is in place by the time the manager
    // builds its lookup by type.
    frame->Id = type;
    return frame;
  }
  // The journal of the next frames.
  std::vector<std::string> Run(int frameCount = 1) {
    // Clearing first drops the entries of the start and of earlier calls, so the result holds just
    // these frames. It is returned as a copy, which a later call leaves alone.
    journal.clear();
    runtime.RunFrames(frameCount);
    return journal;
  }

  EventSystem::Testing::EventClock clock{1709251200};
  EventSystem::Testing::RecordWrites writes;
  Utilities::Testing::TestLogCapture log;
  Tutorial tutorial;
  std::vector<std::string> journal;
  TQVEventManager* events = nullptr;
  MainMenuPopup* menu = nullptr;
  Engine::GameObject* row = nullptr;
  // In listing order: 0 Streak, 1 TrophyRoomClimb, 2 and 3 DailyQuest, 4 Halloween without an
  // event.
  std::vector<IEventUIFrame*> frames;
  Engine::Image* blocker = nullptr;
  WidgetManager* widgets = nullptr;
};

// The first check reads what the constructor's start frame wrote. DailyQuest is held twice because
// the start walks the five listings and not the one-per-type lookup; Streak has no entry because
// its widget update does not reach OnUpdate here.
TEST_F(MenuWidgets, TheStartHoldsBackTheEventsAndOnlyAPlainUpdateCommitsATrophyRoom) {
  // The start: every listed frame held back, in order, without commits.
  EXPECT_EQ(journal, (std::vector<std::string>{"TrophyRoomClimb hold", "DailyQuest hold", "DailyQuest hold"}));
  EXPECT_EQ(Run(), std::vector<std::string>{}) << "nothing reserved, nothing updated";
  widgets->ReserveTriggerEvent(TQVEventType::TrophyRoomClimb);
  EXPECT_EQ(Run(), (std::vector<std::string>{"TrophyRoomClimb update", "TrophyRoomClimb commit"}));
  EXPECT_FALSE(widgets->IsReserved(TQVEventType::TrophyRoomClimb));
  EXPECT_EQ(widgets->Get(TQVEventType::DailyQuest), frames[2]) << "the first frame of a type wins";
  EXPECT_EQ(widgets->Get(TQVEventType::Christmas), nullptr);
  // Christmas has no frame, so there is nothing to switch, yet the answer is true.
  EXPECT_TRUE(widgets->ToggleFrame(TQVEventType::Christmas, true));
}

// Breaks one idle condition at a time. Each round ends with the condition restored and the
// reservation served, so the next round starts with nothing pending.
TEST_F(MenuWidgets, AReservationWaitsForTheIdleHomeScreenAndIsServedOnce) {
  struct Blocker {
    const char* name;
    std::function<void(bool)> set;
  };
  Engine::GameObject* lockObject = Engine::GameObject::Create("Lock");
  // Inactive before the handler is added, so that the lock does not count until its own round
  // switches it on.
  lockObject->SetActive(false);
  lockObject->AddComponent<UILockHandler>();
  const Blocker blockers[] = {
      {"tutorial", [this](bool on) { tutorial.running = on; }},
      {"scheduled popup",
       [this](bool on) {
         // The popup only has to sit in the schedule; clearing the list ends the round without
         // showing it.
         if (on) manager->SchedulePopUp("Harrowind.TQV.NoSuchPopup", 1, nullptr, nullptr, nullptr);
         else manager->scheduledPopUps.clear();
       }},
      {"UI lock", [lockObject](bool on) { lockObject->SetActive(on); }},
      {"another tab", [this](bool on) { menu->isHomeClicked = !on; }},
  };
  for (const Blocker& blocker : blockers) {
    blocker.set(true);
    widgets->ReserveTriggerEvent(TQVEventType::DailyQuest);
    // A reservation is a flag and not a count: two calls here lead to a single update in the three
    // free frames below.
    widgets->ReserveTriggerEvent(TQVEventType::DailyQuest);
    EXPECT_EQ(Run(3), std::vector<std::string>{}) << blocker.name;
    EXPECT_TRUE(widgets->IsReserved(TQVEventType::DailyQuest));
    blocker.set(false);
    EXPECT_EQ(Run(3), std::vector<std::string>{"DailyQuest update"}) << blocker.name;
  }
}

TEST_F(MenuWidgets, ReservingEveryTypeUpdatesEachFrameOnceInOrder) {
  // None stands for all types. DailyQuest then updates once, although it is listed twice, because
  // reservations live in the lookup with one entry per type. The second frame adds nothing, as the
  // first has used up the flags.
  widgets->ReserveTriggerEvent(TQVEventType::None);
  EXPECT_EQ(Run(2), (std::vector<std::string>{"Streak commit", "TrophyRoomClimb update", "TrophyRoomClimb commit",
                                              "DailyQuest update"}));
  EXPECT_TRUE(frames[0]->gameObject()->activeSelf()) << "a valid streak shows its frame";

  // Switched off, the streak's frame stays hidden and its event is not committed.
  TQVEventManager::ToggleEvent(TQVEventType::Streak, false);
  widgets->ReserveTriggerEvent(TQVEventType::Streak);
  EXPECT_EQ(Run(), std::vector<std::string>{});
  EXPECT_FALSE(frames[0]->gameObject()->activeSelf());
}

TEST_F(MenuWidgets, AFailingUpdateIsLoggedAndThePassGoesOn) {
  auto* trophy = TQVEventManager::Get<JournalEvent>(TQVEventType::TrophyRoomClimb);
  trophy->throws = true;
  // An event that reserves itself again during the pass is retried at the next idle frame.
  auto* quests = TQVEventManager::Get<JournalEvent>(TQVEventType::DailyQuest);
  // Allows exactly one renewed reservation: the first update sees 1 and reserves, the second sees
  // 0 and does not.
  int retries = 1;
  quests->duringUpdate = [&] {
    if (retries-- > 0) widgets->ReserveTriggerEvent(TQVEventType::DailyQuest);
  };
  widgets->ReserveTriggerEvent(TQVEventType::TrophyRoomClimb);
  widgets->ReserveTriggerEvent(TQVEventType::DailyQuest);
  // Halloween has a frame but no event, so it adds neither a journal entry nor a second logged
  // exception.
  widgets->ReserveTriggerEvent(TQVEventType::Halloween);
  EXPECT_EQ(Run(), (std::vector<std::string>{"TrophyRoomClimb update", "DailyQuest update"}));
  EXPECT_EQ(log.Count(Engine::LogType::Exception), 1u);
  // The flag has to be cleared before the update runs. Cleared afterwards, it would wipe out the
  // reservation that DailyQuest made during its own update, and this retry would be lost.
  EXPECT_EQ(Run(2), (std::vector<std::string>{"DailyQuest update"})) << "the broken one is not retried";
}

// An idle pass looks at the rows first and updates the frames second, so a row follows its widgets
// one pass late.
TEST_F(MenuWidgets, ARowWithNothingShownHidesAtTheNextPass) {
  EXPECT_FALSE(row->activeSelf()) << "looked at before the start showed the streak";
  TQVEventManager::ToggleEvent(TQVEventType::Streak, false);
  widgets->ReserveTriggerEvent(TQVEventType::Streak);
  runtime.RunFrames(1);
  EXPECT_FALSE(frames[0]->gameObject()->activeSelf());
  EXPECT_TRUE(row->activeSelf()) << "the row is looked at before the updates";
  runtime.RunFrames(1);
  EXPECT_FALSE(row->activeSelf());
  // The frame sits inside the hidden row and is not visible itself, so the row must go by the
  // frame's own active flag; otherwise a hidden row could not come back.
  frames[2]->ToggleFrame(true);
  menu->isHomeClicked = false;
  runtime.RunFrames(1);
  EXPECT_FALSE(row->activeSelf()) << "rows change only in an idle pass";
  menu->isHomeClicked = true;
  runtime.RunFrames(1);
  EXPECT_TRUE(row->activeSelf());
}

TEST_F(MenuWidgets, TouchesWaitForTheStartUpPopups) {
  EXPECT_TRUE(blocker->enabled());
  // Delivered within the call, so no frame has to run before the check.
  Rx::MessageBroker::Default().Publish(StartupPopupController::ScheduleCompleted{});
  EXPECT_FALSE(blocker->enabled());
}

TEST_F(MenuWidgets, TheMenuReservesEveryFrameOnItsReturnFromTheBackground) {
  menu->isHomeClicked = false;  // held, to look at the reservations
  runtime.SetPaused(true);
  runtime.SetPaused(false);
  for (const TQVEventType type : {TQVEventType::Streak, TQVEventType::TrophyRoomClimb, TQVEventType::DailyQuest,
                                  TQVEventType::Halloween})
    EXPECT_TRUE(widgets->IsReserved(type)) << EventSystem::TQVBaseEvent::TypeName(type);
  EXPECT_TRUE(widgets->IsNeedUpdateEventTrigger);
  journal.clear();
  // The message updates at once even though the home tab is not shown. It walks the listings,
  // hence DailyQuest twice, unlike a pass over reservations.
  Rx::MessageBroker::Default().Publish(MainMenuPopup::UpdateEventPanels{});
  EXPECT_EQ(journal, (std::vector<std::string>{"Streak commit", "TrophyRoomClimb update", "TrophyRoomClimb commit",
                                               "DailyQuest update", "DailyQuest update"}))
      << "every listed frame, once per listing";
}

class GoldCartIcon : public MenuWidgets {
 protected:
  GoldCartIcon() {
    // The last purchase lies 2 days back, set below, against a cool-down of 7, so the tests start
    // inside the cool-down.
    TuningData::Instance().Load(
        TitleDataMap{{"TitleConstants", R"({"EnableGoldCart": true, "EnableGoldCartForAllUsers": false,
            "GoldCartCoolDownDays": 7, "GoldCartUnlockLevel": 0})"}},
        true);
    Engine::RectTransform* icon = Engine::CreateUiObject("GoldCart");
    Engine::RectTransform* timer = Engine::CreateUiObject("Timer", icon);
    panel = timer->gameObject()->AddComponent<TimerPanel>();
    cart = icon->gameObject()->AddComponent<WidgetGoldCart>();
    cart->timerPanel = panel;
    widgets->goldCartWidgetIocn = icon->gameObject();
    icon->gameObject()->SetActive(false);
    WidgetManager::goldCart.lastIAPdays = [] { return 2; };
    // Reads the member at call time, so a test changes the answer by assigning purchaseActive.
    WidgetManager::goldCart.isGoldCartPurchaseActive = [this] { return purchaseActive; };
    WidgetManager::goldCart.now = [this] { return System::DateTime::FromUnixSeconds(clock.now); };
  }
  bool Shown() const { return widgets->goldCartWidgetIocn->activeSelf(); }

  TimerPanel* panel = nullptr;
  WidgetGoldCart* cart = nullptr;
  bool purchaseActive = false;
};

TEST_F(GoldCartIcon, InTheCoolDownItShowsOnlyWhileAPurchaseIsActive) {
  widgets->CheckAndShowGoldCartWidget();
  EXPECT_FALSE(Shown());
  purchaseActive = true;
  widgets->CheckAndShowGoldCartWidget();
  EXPECT_TRUE(Shown());
  purchaseActive = false;
  widgets->CheckAndShowGoldCartWidget();
  EXPECT_FALSE(Shown());
  // Past the cool-down the offer is open while it has not expired.
  Engine::GameObject::Create("GameManager")->AddComponent<GameManager>();
  // The boundary: 7 days against a cool-down of 7 already counts as past it. The GameManager is
  // created just before because the offer's expiry is kept there.
  WidgetManager::goldCart.lastIAPdays = [] { return 7; };
  widgets->CheckAndShowGoldCartWidget();
  EXPECT_TRUE(Shown());
  widgets->HideGoldCartWidgetIcon();
  EXPECT_FALSE(Shown());
}

TEST_F(GoldCartIcon, TheTimerRunsToThePurchaseEndOrElseTheOffersEnd) {
  auto* app = Engine::GameObject::Create("GameManager")->AddComponent<GameManager>();
  // Switched on by hand, since the rules would keep it hidden: in the cool-down and without a
  // purchase.
  widgets->goldCartWidgetIocn->SetActive(true);
  runtime.RunFrames(1);
  const System::DateTime now = System::DateTime::FromUnixSeconds(clock.now);
  // Both ends lie in the past, 10 and 5 seconds ago, so the timer hides instead of starting at a
  // negative value.
  app->GoldCartExpireDate = now.AddSeconds(-10);
  WidgetManager::goldCart.goldCartPurchaseEndDate = [now] { return now.AddSeconds(-5); };
  widgets->UpdateGoldCartIocnTimer();
  EXPECT_FALSE(panel->gameObject()->activeSelf());
  EXPECT_FALSE(panel->callback) << "no end to count to";

  // The purchase end is still 5 seconds ago and is passed over, which leaves the offer's 90
  // seconds.
  app->GoldCartExpireDate = now.AddSeconds(90);
  widgets->UpdateGoldCartIocnTimer();
  EXPECT_TRUE(panel->gameObject()->activeSelf());
  EXPECT_EQ(panel->TimerValue, 90);
  // A purchase end that lies ahead is taken before the offer's: 30 and not 90.
  WidgetManager::goldCart.goldCartPurchaseEndDate = [now] { return now.AddSeconds(30); };
  widgets->UpdateGoldCartIocnTimer();
  EXPECT_EQ(panel->TimerValue, 30);
  // At its end the rules run again: the offer is closed in the cool-down without a purchase.
  runtime.AdvanceTime(30.5);
  EXPECT_FALSE(Shown());
}

}  // namespace
}  // namespace Harrowind::TQV::UI
