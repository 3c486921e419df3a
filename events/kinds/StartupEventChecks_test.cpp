/*
 * Runs the event steps of the menu's start-up schedule against registered events and faked
 * leaderboards, then reads the scheduled popups that result. The fixture installs the step hooks
 * before each case and empties them afterwards. A typical case registers events with live rows,
 * sets the schedule's priority counter, runs one check and compares panels, order and priorities.
 * Tasks found in the queue are driven by hand through their open, Execute and done callbacks, so a
 * case can see exactly when the schedule is let go.
 */
#include "events/kinds/StartupEventChecks.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "session/ports/testing/FakeLeaderboards.h"
#include "events/kinds/TQVSeasonalEvent.h"
#include "events/kinds/testing/EventKindsTestSupport.h"
#include "foundation/core/TestLogCapture.h"
#include "events/screens/WidgetManager.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/rx/MessageBroker.h"
#include "session/player/PlayerData.h"
#include "tuning/tables/TitleConstants.h"
#include "ui/framework/popups/InvisibleTask.h"
#include "ui/framework/popups/ScheduledPopUp.h"
#include "ui/framework/popups/UILockHandler.h"
#include "ui/mainmenu/schedule/StartupPopupController.h"

namespace Harrowind::TQV::EventSystem {
namespace {

// A time-based event whose rewards and animation the test sets; it counts its plain widget updates.
class RewardEvent : public Testing::TestTimeEvent {
 public:
  // Stays false until a case sets it, so an event gives no reward task by default; a case drops it
  // again to play a claimed reward.
  bool rewards = false;
  int panelUpdates = 0;
  bool HasRewardsEvent() const override { return rewards; }
  void OnUpdate(UI::IEventUIFrame*, Option option) override {
    if (option == Option::None) ++panelUpdates;
  }
};

// A seasonal event that always asks for its info popup.
class ShowingSeasonal : public TQVSeasonalEvent {
 public:
  bool CheckShowInfoPopup() const override { return true; }
};

// A snapshot of one scheduled popup. Panel and priority are copies that outlast a cleared queue,
// while the arguments are shared with the real entry, so callbacks reached through them are the
// real ones.
struct Entry {
  std::string panel;
  int32_t priority;
  std::shared_ptr<ArgBundle> args;
};

// The leaderboards member is built before the constructor body runs, so the fake is in place when
// Install sets the hooks.
class StartupChecks : public Testing::EventKindsTest {
 protected:
  Ports::Testing::BoundFakeLeaderboards leaderboards;
  StartupChecks() { StartupEventChecks::Install(); }
  ~StartupChecks() override {
    // The hooks are reached through a static call and outlive the fixture. Left set, they would
    // still run the event checks in a later test that expects a bare schedule.
    auto& hooks = StartupPopupController::Hooks();
    hooks.checkEndGameLoopWins = hooks.checkEventRewardAnimations = hooks.checkFirstArrivalEventInfo = hooks.newLevelUnlocked = nullptr;
    hooks.openLinkedEvent = nullptr;
  }

  // Registers one event of the class per type, each with a live row, then starts the events.
  template <typename Event = RewardEvent>
  std::vector<Event*> Register(const std::vector<TQVEventType>& types) {
    std::string rows = "[";
    // Keeps the order of the types passed in, so made[i] is the event of types[i] even where a
    // check queues them in another order.
    std::vector<Event*> made;
    int32_t id = 100;
    for (const TQVEventType type : types) {
      auto* event = root->AddComponent<Event>();
      event->eventType = type;
      handler->Loaders.push_back(event);
      made.push_back(event);
      // The text starts as "[", so its size is above 1 only once a row stands in it, and only then
      // is a comma due. With no types the schedule becomes the empty list "[]".
      rows += (rows.size() > 1 ? "," : "") + Testing::ScheduleRow(id++, TQVBaseEvent::TypeName(type), true);
    }
    // The rows are stored before Start so that the starting events find them.
    Testing::PutSchedule(rows + "]");
    Start();
    return made;
  }
  std::vector<Entry> Queued() const {
    std::vector<Entry> entries;
    for (const auto& entry : manager->scheduledPopUps) entries.push_back({entry->panel, entry->priority, entry->argBundle});
    return entries;
  }
  std::vector<std::string> Panels() const {
    std::vector<std::string> names;
    // Names are compared as popup addresses: a case expects "SpellBookEventPopup" where the class
    // constant reads "Harrowind.TQV.SpellBookEventPopup".
    for (const Entry& entry : Queued()) names.push_back(UISystem::UIPopupManager::GetPopupAddress(entry.panel));
    return names;
  }
  // Gives null for an entry without arguments. Otherwise the check must have stored the event as a
  // Ref to the base type, since the typed read asks for exactly that.
  static TQVBaseEvent* EventOf(const Entry& entry) {
    return entry.args ? entry.args->GetObject("TQVEventObject").Get<Engine::Ref<TQVBaseEvent>>().get() : nullptr;
  }
  // Selects a level relative to the leaderboard unlock level: -1 is the last one before it, 0 the
  // level itself. Without a constants table the struct's default value is used, so the cases need
  // not load one.
  void AtUnlockLevel(int32_t offset = 0) {
    const auto constants = TuningData::Instance().Get<TitleConstants>();
    SelectLevel((constants ? constants->LeaderboardUnlockLevel : TitleConstants().LeaderboardUnlockLevel) + offset);
  }
};

ArgBundle Request(const char* group) {
  ArgBundle request;
  // A null group leaves the key out altogether, which is not the same as an empty group; the win
  // check has to cope with both kinds of request.
  if (group != nullptr) request.PutString("group", std::string(group));
  request.PutInt("order", 0);
  return request;
}

// Of the five requests, the Serum ones at places 0 and 3 become tasks "EGL Win 0" and "EGL Win 1":
// the number counts the tasks made, not the place in the queue. The counter starts at 50, so they
// take 50 and 51. The other three stay, including the one without a group.
TEST_F(StartupChecks, SerumRequestsBecomeNumberedWinTasksFromFiftyAndTheOthersStayQueuedInOrder) {
  Register({});
  const char* groups[] = {"Serum", "DavudAzOvuvudu", nullptr, "Serum", "Other"};
  for (const char* group : groups) events->queueEvent.push_back(Request(group));
  StartupPopupController::SetPopupPriority(StartupPopupController::EGLPriority);
  StartupEventChecks::CheckEndGameLoopWins();

  const std::vector<Entry> queued = Queued();
  ASSERT_EQ(queued.size(), 2u);
  EXPECT_EQ(queued[0].args->GetString("uid", ""), "EGL Win 0");
  EXPECT_EQ(queued[0].priority, 50);
  EXPECT_EQ(queued[1].args->GetString("uid", ""), "EGL Win 1");
  EXPECT_EQ(queued[1].priority, 51);
  std::vector<std::string> left;
  for (const ArgBundle& request : events->queueEvent)
    left.push_back(request.GetObject("group").Is<std::string>() ? request.GetString("group", "") : "(none)");
  EXPECT_EQ(left, (std::vector<std::string>{"DavudAzOvuvudu", "(none)", "Other"}));

  // The win popup's close lets the schedule go on.
  UISystem::Testing::CountingPopup* shown = nullptr;
  // The template must be known before the task opens, because opening shows the win popup at once
  // and the case then looks for it on top.
  UISystem::PopupTemplates::Add(*manager->popupPrefabGroup, "LeaderboardsWinPopup",
                                [] { return UISystem::Testing::BuildCountingPopup<UISystem::Testing::CountingPopup>("LeaderboardsWinPopup"); });
  auto task = std::static_pointer_cast<InvisibleTask>(queued[0].args);  // the entry holds its task
  ASSERT_TRUE(task);
  bool done = false;
  task->done.push_back([&done] { done = true; });
  for (const auto& open : task->open)
    if (open) open();
  shown = dynamic_cast<UISystem::Testing::CountingPopup*>(manager->getTopMostPopup(false));
  ASSERT_NE(shown, nullptr);
  EXPECT_EQ(shown->argBundle->GetString("group", ""), "Serum");
  EXPECT_FALSE(done);
  // Calling the listener stands for the popup being closed. The check just before shows that
  // opening alone does not finish the task.
  shown->argBundle->GetListner("OnClose")(ArgBundle{});
  EXPECT_TRUE(done);
}

// Follows one reward task through its whole life. Execute is called repeatedly, as a poll: it
// waits under the UI lock, asks for the panel update once the lock is gone, waits again while the
// animation runs, and reports done at the end.
TEST_F(StartupChecks, ARewardAnimationTaskHoldsTheScheduleUntilItsAnimationHasRun) {
  auto* loop = Register({TQVEventType::EndGameLoop, TQVEventType::TrophyRoomClimb})[0];
  Engine::RectTransform* rowRoot = Engine::CreateUiObject("EventWidgets");
  auto* frame = Engine::CreateUiObject("Loop", rowRoot)->gameObject()->AddComponent<UI::IEventUIFrame>();
  frame->Id = TQVEventType::EndGameLoop;
  auto* widgets = rowRoot->gameObject()->AddComponent<UI::WidgetManager>();
  widgets->eventFrames.emplace_back(frame);
  runtime.RunFrames(1);
  loop->rewards = true;
  StartupPopupController::SetPopupPriority(StartupPopupController::RewardsPriority + 1);
  StartupEventChecks::CheckTQVEventRewardAnimation();
  const std::vector<Entry> queued = Queued();
  ASSERT_EQ(queued.size(), 1u) << "the trophy room has no rewards";
  EXPECT_EQ(queued[0].args->GetString("uid", ""), "EndGameLoop");
  EXPECT_EQ(queued[0].priority, 101);

  auto task = std::static_pointer_cast<InvisibleTask>(queued[0].args);  // the entry holds its task
  ASSERT_TRUE(task);
  bool done = false;
  task->done.push_back([&done] { done = true; });
  // The task is itself the argument bundle of its entry, so it is passed to its own listener.
  const auto execute = [&] { task->GetListner("Execute")(*task); };

  // Under the UI lock: no panel update on opening nor while waiting, and the task holds.
  Engine::GameObject* lock = Engine::GameObject::Create("Lock");
  lock->AddComponent<UILockHandler>();
  ASSERT_TRUE(UILockHandler::IsLocked());
  for (const auto& open : task->open)
    if (open) open();
  execute();
  execute();
  EXPECT_EQ(loop->panelUpdates, 0);
  EXPECT_FALSE(done);
  // Deactivating the object is enough to lift the lock; it need not be destroyed.
  lock->SetActive(false);
  execute();
  EXPECT_EQ(loop->panelUpdates, 1) << "asked again once the lock is gone";
  // RewardEvent only counts the update and starts no animation, so the flag is raised by hand.
  loop->IsRunningAnimation = true;
  execute();
  execute();
  EXPECT_FALSE(done) << "the animation runs";
  loop->IsRunningAnimation = false;
  // Both flags are down before the last Execute: the animation is over and no reward is left to
  // wait for.
  loop->rewards = false;
  execute();
  EXPECT_TRUE(done);
}

TEST_F(StartupChecks, TwoLiveTrophyRoomsGiveTwoInfoPopupsInListOrderInsteadOfTheSpellBookAndTheRail) {
  // Registered in another order than the list's.
  const auto made = Register({TQVEventType::TrophyRoomReset, TQVEventType::CollectObjective, TQVEventType::TrophyRoomClimb});
  // Standing at the unlock level rules out the level as the reason why no spell-book popup is
  // queued.
  AtUnlockLevel();
  ASSERT_TRUE(StartupEventChecks::IsTrophyRoomEventLive());
  StartupPopupController::SetPopupPriority(151);
  StartupEventChecks::CheckFirstArrivalEventInfo();
  const std::vector<Entry> queued = Queued();
  ASSERT_EQ(Panels(), (std::vector<std::string>{"TrophyRoomEventInfoPopup", "TrophyRoomEventInfoPopup"}));
  // The climb was registered last and the reset first, yet the climb comes first with 151 and the
  // reset second with 152. The rail, made[1], adds no entry although it is live.
  EXPECT_EQ(EventOf(queued[0]), made[2]);
  EXPECT_EQ(EventOf(queued[1]), made[0]);
  EXPECT_EQ(queued[0].priority, 151);
  EXPECT_EQ(queued[1].priority, 152);
}

TEST_F(StartupChecks, ASeasonalEventOfAnotherTypeTakesNoPriority) {
  // Both events are added by hand, and Register then starts them with an empty schedule, so their
  // popups rest on CheckShowInfoPopup alone. The counter goes from 160 to 161, one step for the
  // lagoon; a second step would leave a gap in the priorities.
  auto* lagoon = root->AddComponent<ShowingSeasonal>();
  lagoon->eventType = TQVEventType::DwimbleLagoon;
  handler->Loaders.push_back(lagoon);
  auto* other = root->AddComponent<ShowingSeasonal>();
  other->eventType = TQVEventType::TravelEvent;
  handler->Loaders.push_back(other);
  Register({});
  StartupPopupController::SetPopupPriority(160);
  StartupEventChecks::CheckSeasonalEvents();
  EXPECT_EQ(Panels(), std::vector<std::string>{"DwimbleLagoonInfoPopup"});
  EXPECT_EQ(StartupPopupController::popupPriority(), 161);
}

TEST_F(StartupChecks, TheRailsPopupWaitsForANewRailOrALinkAndIsNeverQueuedTwice) {
  auto* rail = Register({TQVEventType::CollectObjective})[0];
  // Marking the rail as seen takes away the reason to show its popup unasked, so the call with
  // false queues nothing and only the forced one does.
  rail->ToggleMark(true);  // seen
  StartupEventChecks::CheckRailToTheMoonsEvent(false);
  EXPECT_TRUE(Queued().empty());
  StartupEventChecks::CheckRailToTheMoonsEvent(true);
  // The first forced call left its entry waiting, so this one must find it and add nothing.
  StartupEventChecks::CheckRailToTheMoonsEvent(true);
  ASSERT_EQ(Panels(), std::vector<std::string>{"CollectObjectiveInfoPopup"});
  EXPECT_EQ(EventOf(Queued()[0]), rail);
  EXPECT_TRUE(Queued()[0].args->GetListner("OnClose"));
  // The link acts the same and claims no screen.
  manager->scheduledPopUps.clear();
  // The queue was emptied first; with the earlier entry still waiting, the link would add nothing
  // and the case could not tell whether it works.
  EXPECT_FALSE(StartupEventChecks::OpenLinkedEvent("rails"));
  EXPECT_EQ(Panels(), std::vector<std::string>{"CollectObjectiveInfoPopup"});
}

TEST_F(StartupChecks, ANewLevelSendsTheSpellBookRequestOnlyAtTheUnlockLevel) {
  Register({});
  // A reference into the fake, so the count runs on through the loop: 0 one level below, 1 at the
  // unlock level and still 1 one level above, where no second request goes out.
  const int& requests = leaderboards->spellbookRequests;  // each fails: nothing shows
  for (const auto& [offset, expected] : std::vector<std::pair<int32_t, int>>{{-1, 0}, {0, 1}, {1, 1}}) {
    AtUnlockLevel(offset);
    // Called through the schedule's controller rather than the check itself, so the installed hook
    // is tested too.
    StartupPopupController::NewLevelUnlocked();
    EXPECT_EQ(requests, expected) << offset;
  }
  EXPECT_EQ(manager->getTopMostPopup(false), nullptr);
}

TEST_F(StartupChecks, ASpellBookLinkQueuesThePopupEvenWhenTheStatusMatchesTheNewestBoard) {
  Register({});
  AtUnlockLevel(3);
  // An unseen intro would be a reason of its own to queue the popup, so it is marked as viewed.
  hub->playerData->SetContentViewed("SpellbookIntro");
  LeaderboardStatus status;
  status.LeaderboardId = "DavudAzOvuvudu";
  status.GroupId = "DavudAzOvuvudu";
  status.LeaderboardVersion = 4;
  hub->playerData->SpellbookStatus = status;
  auto board = std::make_shared<LeaderboardInfo>();
  board->id = "DavudAzOvuvudu";
  board->groupId = "DavudAzOvuvudu";
  // Equal to the player's LeaderboardVersion of 4, so there is no newer board to report. The plain
  // check therefore stays silent, and only the link brings the popup up.
  board->version = 4;
  board->nextReset = System::DateTime(2027, 1, 4, 0, 0, 0);
  leaderboards->newest["DavudAzOvuvudu"] = board;

  StartupEventChecks::CheckSpellBookEvent(nullptr);
  EXPECT_TRUE(Queued().empty()) << "the status matches and the intro was seen";
  EXPECT_FALSE(StartupEventChecks::OpenLinkedEvent("spellbook"));
  const std::vector<Entry> queued = Queued();
  ASSERT_EQ(Panels(), std::vector<std::string>{"SpellBookEventPopup"});
  EXPECT_TRUE(queued[0].args->GetBool("DeepLink", false));
  EXPECT_EQ(queued[0].args->GetInt("CurrentVersion", 0), 4);
  EXPECT_TRUE(queued[0].args->GetObject("NextReset").Is<System::DateTime>());
  EXPECT_TRUE(queued[0].args->GetListner("PlayLevel")) << "without a profile name it asks for one";
}

TEST_F(StartupChecks, WithNoEventTheScheduleRunsAsBeforeAndCompletesOnce) {
  Utilities::Testing::TestLogCapture log;
  Register({});
  // Counted apart from the published message, because the caller's callback and the broadcast must
  // each come exactly once.
  int completions = 0;
  int published = 0;
  auto subscription = Rx::MessageBroker::Default().Receive<StartupPopupController::ScheduleCompleted>().Subscribe(
      [&published](const StartupPopupController::ScheduleCompleted&) { ++published; });
  auto* controller = Engine::GameObject::Create("Startup")->AddComponent<StartupPopupController>();
  controller->TriggerPopups([&completions] { ++completions; });
  runtime.RunFrames(5);
  EXPECT_EQ(completions, 1);
  EXPECT_EQ(published, 1);
  EXPECT_TRUE(Queued().empty());
  // Each event the schedule asks for is passed over with a line of its own.
  EXPECT_TRUE(std::any_of(log.lines.begin(), log.lines.end(), [](const Utilities::Testing::TestLogCapture::Line& line) {
    // Searching backwards from position 0 can match only at the start of the line, so this is a
    // prefix test.
    return line.message.rfind("[Trace] Startup - no event registered for ", 0) == 0;
  }));
}

}  // namespace
}  // namespace Harrowind::TQV::EventSystem
