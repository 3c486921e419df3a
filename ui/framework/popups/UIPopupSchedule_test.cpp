/*
 * Runs the popup schedule frame by frame on a fake idle world map and checks its order, pauses,
 * skips and cancellation. Tests fill the queue, start the loop with ShowScheduledPopups and pump
 * the runtime until a client callback has added to shows. The loop pauses before it shows a popup,
 * so a check on a scheduled show has to follow RunUntil or AdvanceTime. Closing the popup in front
 * is what lets the loop take the next entry.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "foundation/core/TestLogCapture.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Time.h"
#include "session/hub/GameManager.h"
#include "ui/framework/popups/InvisibleTask.h"
#include "ui/framework/popups/InvisibleTaskPopup.h"
#include "ui/framework/popups/testing/PopupTestSupport.h"
#include "session/ports/testing/FakeMainMenu.h"

namespace UISystem::Testing {
namespace {

// An idle world map: the scene, the menu's home tab, the start-up popups queued.
class Schedule : public PopupTest {
 protected:
  Ports::Testing::ScopedFakeMainMenu mainMenuPort;
  Schedule() {
    Engine::SceneManager::Register("WorldMap", [](Engine::Scene&) {});
    Engine::SceneManager::LoadScene("WorldMap");
    app = Engine::GameObject::Create("GameManager")->AddComponent<GameManager>();
    runtime.RunFrames(2);
    // Reads the flag at the time of the call, so a test can flip menuHome while the loop waits and
    // the next CanShowPopup poll sees it.
    mainMenuPort->onIsHome = [this] { return menuHome; };
  }

  // Queues a counting popup whose bundle names it; its client callback records the show.
  void Queue(const std::string& id, int32_t priority, std::function<bool()> canShow = nullptr) {
    // Entries queued here share the class CountingPopup, so the id is the only thing that tells
    // one show from another.
    auto args = std::make_shared<ArgBundle>();
    args->PutString("id", id);
    manager->SchedulePopUp(
        Harrowind::Utilities::FullTypeName<CountingPopup>(), priority, std::move(canShow),
        [this, id](UIBasePopup* popup) {
          // The loop calls this while it shows the popup, so the recorded time marks the end of
          // the pause before it.
          if (popup != nullptr) shows.push_back({id, Engine::Time::time()});
        },
        args);
  }
  // Lets the popup in front go and waits for the next one; false when none came.
  bool CloseFrontAndWait(float& closedAt) {
    UIBasePopup* top = manager->getTopMostPopup(false);
    if (top == nullptr) return false;
    // Counted before the close, so that a show is noticed however soon it follows.
    const size_t before = shows.size();
    top->ClosePopup();
    closedAt = Engine::Time::time();
    return runtime.RunUntil([&] { return shows.size() > before; }, 120);
  }

  struct Shown {
    std::string id;
    float at = 0.0f;
  };
  std::vector<Shown> shows;
  bool menuHome = true;
  GameManager* app = nullptr;
  Harrowind::Utilities::Testing::TestLogCapture log;
};

TEST_F(Schedule, ShowsByPriorityOneAfterAnotherAfterAPause) {
  struct Case {
    const char* name;
    std::vector<std::pair<std::string, int32_t>> queued;
    std::vector<std::string> shown;
  };
  // The second case needs a stable sort: c with priority 1 moves to the front, while a, b and d,
  // all 5, stay in the order they were queued.
  const std::vector<Case> cases = {
      {"lowest first", {{"151", 151}, {"50", 50}, {"101", 101}}, {"50", "101", "151"}},
      {"equal keep their order", {{"a", 5}, {"b", 5}, {"c", 1}, {"d", 5}}, {"c", "a", "b", "d"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    shows.clear();
    for (const auto& [id, priority] : c.queued) Queue(id, priority);
    const float started = Engine::Time::time();
    ASSERT_TRUE(manager->ShowScheduledPopups(nullptr));
    ASSERT_TRUE(runtime.RunUntil([&] { return !shows.empty(); }, 120));
    // The loop rests about 0.2 seconds after it has picked an entry and before it shows it.
    EXPECT_NEAR(shows[0].at - started, 0.2f, 0.02f);
    for (size_t i = 1; i < c.shown.size(); ++i) {
      float closedAt = 0.0f;
      ASSERT_TRUE(CloseFrontAndWait(closedAt));
      EXPECT_EQ(manager->getOpenPopupCount(), 1) << "one at a time";
      // This span also holds the polls in which the loop notices the close and finds the map idle
      // again, so the tolerance is wider than for the first show.
      EXPECT_NEAR(shows[i].at - closedAt, 0.2f, 0.04f);
    }
    std::vector<std::string> order;
    for (const Shown& s : shows) order.push_back(s.id);
    EXPECT_EQ(order, c.shown);
    manager->getTopMostPopup(false)->ClosePopup();
    runtime.AdvanceTime(0.5);
    // The next case relies on this: while a loop is running, ShowScheduledPopups returns early and
    // does not sort the new entries.
    EXPECT_FALSE(manager->IsScheduleRunning());
  }
}

// GetNextPopup walks from the front and stops at the first entry that may show. "first" has no
// condition, so the walk ends there and "second" is not asked. Once "first" is gone, "second"
// answers false and is dropped, and "third" shows in the same turn.
TEST_F(Schedule, AConditionIsAskedWhenItsEntryReachesTheFront) {
  bool secondAsked = false;
  bool thirdReady = false;
  Queue("first", 1);
  Queue("second", 2, [&] {
    secondAsked = true;
    return false;
  });
  Queue("third", 3, [&] { return thirdReady; });
  bool completed = false;
  manager->ShowScheduledPopups([&](bool) { completed = true; });
  ASSERT_TRUE(runtime.RunUntil([&] { return !shows.empty(); }, 120));
  EXPECT_FALSE(secondAsked) << "not tested while entries before it wait";
  thirdReady = true;  // false when queued, true when its turn comes
  float closedAt = 0.0f;
  ASSERT_TRUE(CloseFrontAndWait(closedAt));
  EXPECT_TRUE(secondAsked);
  ASSERT_EQ(shows.size(), 2u);
  EXPECT_EQ(shows[1].id, "third");
  manager->getTopMostPopup(false)->ClosePopup();
  // Completion comes only after the last popup has gone: the loop then finds no next entry, clears
  // its running flag and calls the callback on its following pass.
  ASSERT_TRUE(runtime.RunUntil([&] { return completed; }, 60));
  EXPECT_EQ(manager->ScheduledPopupCount(), 0);
}

// Two things hold the queue back here, an open popup and the menu being off its home tab. Closing
// the popup lifts only the first, so the entry must go on waiting.
TEST_F(Schedule, WaitsForAnIdleWorldMap) {
  CountingPopup* blocking = Open<OtherPopup>();
  ASSERT_NE(blocking, nullptr);
  menuHome = false;
  Queue("queued", 1);
  manager->ShowScheduledPopups(nullptr);
  runtime.AdvanceTime(1.0);
  blocking->ClosePopup();
  runtime.AdvanceTime(1.0);
  EXPECT_TRUE(shows.empty()) << "the menu is not on its home tab";
  menuHome = true;
  ASSERT_TRUE(runtime.RunUntil([&] { return !shows.empty(); }, 60));
}

TEST_F(Schedule, ShowPopUpAutoAtOnceOnAnIdleMapOtherwiseQueued) {
  manager->ShowPopUpAuto<CountingPopup>(nullptr, -1);
  EXPECT_EQ(manager->getOpenPopupCount(), 0) << "before the start-up popups it only queues";
  EXPECT_EQ(manager->ScheduledPopupCount(), 1);
  // Empties the queue, so that the zero count further down proves the next call opened its popup
  // without queueing it.
  manager->CancelSchedulePopup();

  app->initialPopupsShown = true;
  // Opening at once takes all of these together: no open popup, no scene loading, priority -1, the
  // start-up popups shown and no schedule running.
  EXPECT_EQ(manager->ShowPopUpAuto<CountingPopup>(nullptr, -1), -1);
  EXPECT_TRUE(manager->isShowingPopupOfType<CountingPopup>()) << "opened in the same call";
  EXPECT_EQ(manager->ScheduledPopupCount(), 0);

  auto args = std::make_shared<ArgBundle>();
  args->PutString("id", "second");
  // This call also starts the loop, which then waits for the open popup to close; no separate
  // ShowScheduledPopups is needed.
  EXPECT_EQ(manager->ShowPopUpAuto<OtherPopup>(args, -1), -1);
  EXPECT_EQ(manager->getOpenPopupCount(), 1) << "a popup is open: queued";
  EXPECT_EQ(manager->ScheduledPopupCount(), 1);
  // The priority comes back even though the entry is refused, so the return value does not tell
  // whether anything was queued.
  EXPECT_EQ(manager->ShowPopUpAuto<OtherPopup>(nullptr, 7), 7);
  EXPECT_EQ(manager->ScheduledPopupCount(), 1) << "already queued, no duplicates";
  manager->getTopMostPopup(false)->ClosePopup();
  ASSERT_TRUE(runtime.RunUntil([&] { return manager->isShowingPopupOfType<OtherPopup>(); }, 60));
  // The id shows that the first entry survived with its own bundle; the refused call replaced
  // nothing.
  EXPECT_EQ(manager->getTopMostPopup(false)->argBundle->GetString("id", ""), "second");
}

TEST_F(Schedule, EmptyScheduleDoesNotStartButKeepsTheCallback) {
  bool completed = false;
  // The callback is stored before the check for an empty queue, so it outlives the false result.
  EXPECT_FALSE(manager->ShowScheduledPopups([&](bool) { completed = true; }));
  EXPECT_FALSE(manager->IsScheduleRunning());
  Queue("one", 1);
  // A null callback leaves the stored one in place, so the end of this run sets completed.
  manager->ShowScheduledPopups(nullptr);
  ASSERT_TRUE(runtime.RunUntil([&] { return !shows.empty(); }, 60));
  manager->getTopMostPopup(false)->ClosePopup();
  EXPECT_TRUE(runtime.RunUntil([&] { return completed; }, 60));
}

TEST_F(Schedule, AnInvisibleTaskHoldsTheScheduleUntilDone) {
  int executes = 0;
  std::shared_ptr<InvisibleTask> held;
  int opens = 0;
  auto task = std::make_shared<InvisibleTask>(
      "fly", 10, [&] { ++opens; }, nullptr);
  task->PutListner("Execute", [&](const ArgBundle&) { ++executes; });
  held = task;
  InvisibleTask::ShowTaskPopup(task);
  Queue("after", 20);
  manager->ShowScheduledPopups(nullptr);
  ASSERT_TRUE(runtime.RunUntil([&] { return opens == 1; }, 60));
  runtime.RunFrames(30);
  // The bounds leave one call either side of the 30 frames just run.
  EXPECT_GE(executes, 29) << "each end of frame";
  EXPECT_LE(executes, 31);
  EXPECT_TRUE(shows.empty());
  EXPECT_TRUE(manager->isShowingPopupOfType<InvisibleTaskPopup>());
  held->Done();
  ASSERT_TRUE(runtime.RunUntil([&] { return !shows.empty(); }, 60));
  // The task was opened once and not again after Done, so its entry has left the queue.
  EXPECT_EQ(opens, 1);
  EXPECT_TRUE(log.Has("[Trace] Close Invisible Task Popup", Engine::LogType::Log));
}

// The shown entry goes, not the first of its class: a task of the same class sorted in front
// while the first one shows keeps its place and shows next.
TEST_F(Schedule, RemovesTheShownEntryItself) {
  std::vector<std::string> opened;
  std::vector<std::shared_ptr<InvisibleTask>> tasks;
  auto add = [&](const std::string& id, int32_t priority) {
    auto task = std::make_shared<InvisibleTask>(
        id, priority, [&opened, id] { opened.push_back(id); }, nullptr);
    tasks.push_back(task);
    InvisibleTask::ShowTaskPopup(task);
  };
  add("late", 10);
  manager->ShowScheduledPopups(nullptr);
  ASSERT_TRUE(runtime.RunUntil([&] { return opened.size() == 1; }, 60));
  add("urgent", -5);  // sorted in at once, in front of the one showing
  // The queue now holds "urgent" (-5) before "late" (10), both of one class. Removing the first
  // entry of that class would drop "urgent" and show "late" a second time.
  tasks[0]->Done();
  ASSERT_TRUE(runtime.RunUntil([&] { return opened.size() == 2; }, 60));
  tasks[1]->Done();
  // Gives an entry left behind by mistake the time to open, which would add a third id to opened.
  runtime.AdvanceTime(1.0);
  EXPECT_EQ(opened, (std::vector<std::string>{"late", "urgent"}));
  EXPECT_EQ(manager->ScheduledPopupCount(), 0);
}

TEST_F(Schedule, ABundleWithADismissListenerChainsIt) {
  int callerHeard = 0;
  auto args = std::make_shared<ArgBundle>();
  // The loop adds its own listener under this same key before the show, so a plain replacement
  // would leave callerHeard at 0.
  args->PutListner(UIBasePopup::ONDISMISS_LISTNER_KEY, [&](const ArgBundle&) { ++callerHeard; });
  manager->SchedulePopUp(Harrowind::Utilities::FullTypeName<CountingPopup>(), 1, nullptr, nullptr, args);
  Queue("next", 2);
  manager->ShowScheduledPopups(nullptr);
  ASSERT_TRUE(runtime.RunUntil([&] { return manager->getOpenPopupCount() == 1; }, 60));
  manager->getTopMostPopup(false)->ClosePopup();
  // No frame runs between the close and this check: the listener fires inside ClosePopup.
  EXPECT_EQ(callerHeard, 1);
  EXPECT_TRUE(runtime.RunUntil([&] { return !shows.empty(); }, 60)) << "the schedule went on";
}

TEST_F(Schedule, APopupThatIsNeverMadeIsSkipped) {
  // ShowPopup hands back no popup for this class, so the loop warns, removes the entry and moves
  // on to "next".
  manager->SchedulePopUp("Harrowind.TQV.NoSuchPopup", 1, nullptr, nullptr, nullptr);
  Queue("next", 2);
  manager->ShowScheduledPopups(nullptr);
  ASSERT_TRUE(runtime.RunUntil([&] { return !shows.empty(); }, 60));
  EXPECT_TRUE(log.Has("[UIPopupManager] scheduled Harrowind.TQV.NoSuchPopup could not be shown; skipped",
                      Engine::LogType::Warning));
}

TEST_F(Schedule, ACopyOpenedMeanwhileIsSkipped) {
  Queue("first", 1);
  Queue("second", 2);
  manager->ShowScheduledPopups(nullptr);
  runtime.RunFrames(1);  // in the pause
  // Opened directly and not through the queue, so it adds nothing to shows. When the pause of
  // "first" ends, its class is already open and the entry is skipped.
  ASSERT_NE(Open<CountingPopup>(), nullptr);
  runtime.AdvanceTime(0.5);
  EXPECT_TRUE(log.Has("[UIPopupManager] scheduled " + Harrowind::Utilities::FullTypeName<CountingPopup>() +
                          " could not be shown; skipped",
                      Engine::LogType::Warning));
  // Once the copy goes, the schedule is not stuck.
  manager->getTopMostPopup(false)->ClosePopup();
  ASSERT_TRUE(runtime.RunUntil([&] { return !shows.empty(); }, 120));
  // The skipped entry is not tried again; "second" waited only for the copy to close.
  EXPECT_EQ(shows[0].id, "second");
}

TEST_F(Schedule, ACancelInThePauseEndsTheLoop) {
  Queue("first", 1);
  int completions = 0;
  // Starts as true, so that the false checked below can only come from the callback.
  bool flag = true;
  manager->ShowScheduledPopups([&](bool f) {
    ++completions;
    flag = f;
  });
  runtime.RunFrames(2);  // in the pause before the popup
  // The cancel itself does not call the callback. The loop wakes when its pause ends, sees that
  // its entry is no longer the running one, and then completes with false.
  manager->CancelSchedulePopup();
  runtime.AdvanceTime(1.0);
  EXPECT_TRUE(shows.empty());
  EXPECT_EQ(manager->getOpenPopupCount(), 0);
  EXPECT_EQ(completions, 1);
  EXPECT_FALSE(flag);
  EXPECT_FALSE(manager->IsScheduleRunning());
  // A new start after the cancel runs normally.
  Queue("again", 1);
  manager->ShowScheduledPopups(nullptr);
  EXPECT_TRUE(runtime.RunUntil([&] { return !shows.empty(); }, 60));
}

}  // namespace
}  // namespace UISystem::Testing
