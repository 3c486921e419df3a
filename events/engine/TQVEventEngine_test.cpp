/*
 * Drives the event engine headless, with a schedule given as JSON, a clock the tests set and a
 * list that captures the writes. The fixture puts the handler and the manager on one object; a
 * test adds its events, calls Initialize to create and register them, then moves the clock and
 * runs frames to make the handler tick. Events must be added before Initialize. The tests follow a
 * record from its identity and renewal through writing, retrying and loading, and also cover row
 * binding, registration, queued requests, waiting and log properties.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>

#include "events/engine/EventHandler.h"
#include "events/engine/TQVEventManager.h"
#include "events/engine/testing/EventTestSupport.h"
#include "records/events/EventKeys.h"
#include "foundation/core/TestLogCapture.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/HeadlessRuntime.h"
#include "platform/playfab/PlayerRecords.h"
#include "session/hub/TQVEventInterfaces.h"
#include "tuning/helpers/LevelHelper.h"
#include "ui/framework/popups/UILockHandler.h"

namespace Harrowind::TQV::EventSystem {
namespace {

using Testing::EventClock;
using Testing::OtherTestEvent;
using Testing::RecordWrites;
using Testing::TestTimeEvent;

constexpr int64_t kDay = EventList::DAY_SECONDS;
constexpr int64_t kStart = 1709251200;  // 2024-03-01 00:00 UTC, the rows' start
const char* const kStartText = "2024-03-01T00:00:00Z";

// A travel row that opens for 3 days of every 7, from kStart on, far into the future.
std::string TravelRow(const std::string& extra = "") {
  // The extra text goes in right behind the last value, so it must begin with a comma. Cases that
  // repeat a key such as "dateEnd" or "loop" count on the later one winning.
  return std::string(R"({"Id": 12, "type": "TravelEvent", "nick": "travel", "actived": true, "rev": 3,
      "dateStart": ")") + kStartText + R"(", "dateEnd": "2030-01-01T00:00:00Z", "loop": true, "period": "excluded",
      "t_limits": "days", "timeLimits": 3, "t_period": "days", "timePeriod": 7)" + extra + "}";
}

class EventEngine : public ::testing::Test {
 protected:
  EventEngine() {
    // Three kinds with a row that is switched on. Only the travel row has dates and periods.
    Testing::PutSchedule("[" + TravelRow() + R"(,
        {"Id": 40, "type": "MordquillTower", "actived": true, "rev": 1},
        {"Id": 7, "type": "Streak", "actived": true, "rev": 1}])");
    root = Engine::GameObject::Create("TQVEventSystem");
    handler = root->AddComponent<TQVEventHandler>();
    manager = root->AddComponent<TQVEventManager>();
    manager->eventHandler = handler;
  }
  // IsLoaded is static and outlasts the fixture; left true, it would let the next test start as if
  // its data had been loaded.
  ~EventEngine() override { TQVEventManager::IsLoaded = false; }

  // Puts an event where Initialize looks for it. The order of the calls is the order in Loaders,
  // which decides between two events of one type.
  template <typename T = TestTimeEvent>
  T* AddEvent(TQVEventType type) {
    T* event = root->AddComponent<T>();
    event->eventType = type;
    handler->Loaders.push_back(event);
    return event;
  }
  // Counts from kStart and takes fractions of a day; the clock jumps there without running a
  // frame.
  void DaysAfterStart(double days) { clock.now = kStart + static_cast<int64_t>(days * static_cast<double>(kDay)); }

  // These helpers are members, so they are in place before the constructor body puts the schedule
  // and creates the object, and they go away only after the destructor body has run.
  Engine::HeadlessRuntime runtime;
  EventClock clock{kStart};
  RecordWrites writes;
  Utilities::Testing::TestLogCapture log;
  Engine::GameObject* root = nullptr;
  TQVEventHandler* handler = nullptr;
  TQVEventManager* manager = nullptr;
};

TEST_F(EventEngine, RecordIdentityAndPeriods) {
  TestTimeEvent* travel = AddEvent(TQVEventType::TravelEvent);
  manager->Initialize();
  EventVariantDataSet& record = *travel->SaveData();
  EXPECT_EQ(record.header, "TQV-TravelEvent");
  EXPECT_EQ(record.UniqueId(), 0);
  record["id"].SetasInt(12);
  record["No"].SetasInt(1005);
  // The result reads as 12 followed by the four digits 0005: the thousands of 1005 do not reach
  // the id.
  EXPECT_EQ(record.UniqueId(), 120005);

  // Period 5 of the row: "No" 3 is past; "No" 6 is current only on a row with "no-interval".
  DaysAfterStart(5 * 7 + 1);
  record["No"].SetasInt(3);
  // Day 36 lies in period 5, since 36 / 7 is 5 when periods count from 0, and 5 - 3 leaves the
  // record 2 periods behind.
  EXPECT_EQ(record.DiffPeriod(), 2);
  EXPECT_TRUE(record.IsPastPeriod());
  record["No"].SetasInt(6);
  EXPECT_FALSE(record.IsPastPeriod());
  EXPECT_FALSE(record.IsCurrentPeriod());
  // This replaces the rows in the store only. The event keeps its old row until CheckUpdatSchedule
  // binds the new one.
  Testing::PutSchedule("[" + TravelRow(R"(, "subtasks": ["no-interval"])") + "]");
  travel->CheckUpdatSchedule(true);
  EXPECT_TRUE(record.IsCurrentPeriod());
  // A row that numbers no periods leaves the record in none.
  Testing::PutSchedule(R"([{"Id": 12, "type": "TravelEvent", "actived": true}])");
  travel->CheckUpdatSchedule(true);
  EXPECT_FALSE(record.DiffPeriod().has_value());
  EXPECT_FALSE(record.IsCurrentPeriod());

  record["done"].SetasBool(true);
  record["endDate"].SetasLong(5);
  record.ClearValues();
  // "done" is gone, while the keys that tell which row and period the record belongs to, and when
  // it ends, survive the clearing.
  EXPECT_EQ(record.contents(), (std::vector<std::string>{"No", "endDate", "id"}));
}

TEST_F(EventEngine, RenewalPicksThePeriodAndItsEnd) {
  // Period 0 is open from day 0 to day 3 and period 1 starts on day 7. On day 1 the end is
  // therefore day 3, or day 2 when the row itself ends on March 3, two days after its start. On
  // day 5 the open days are over, so the record gets number 1 and day 7 as its end.
  const struct {
    std::string row;
    double day;
    std::optional<int32_t> no;  // nothing: not renewed
    int64_t endDay;
  } cases[] = {
      // The current period's expiry (day 3) has passed: the next period, ending as it starts.
      {TravelRow(), 5, 1, 7},
      {TravelRow(), 1, 0, 3},
      // The row ends before the period does.
      {TravelRow(R"(, "dateEnd": "2024-03-03T00:00:00Z")"), 1, 0, 2},
      // A row without an end date is limited by its period alone.
      {TravelRow(R"(, "dateEnd": "")"), 1, 0, 3},
      // A row that does not loop and whose period is over is not renewed.
      {TravelRow(R"(, "loop": false)"), 5, std::nullopt, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.row + " at day " + std::to_string(c.day));
    Testing::PutSchedule("[" + c.row + "]");
    DaysAfterStart(c.day);
    TestTimeEvent event;
    event.eventType = TQVEventType::TravelEvent;
    // The event runs alone here, without a handler, so VerifyValid is called directly instead of
    // being reached through a tick.
    event.Create(nullptr);
    // Progress left from an earlier period. It has to vanish in each case, including the one where
    // the row is not renewed.
    event.SaveData()->Deserialize(R"({"prg": {"val": "4"}})");
    event.VerifyValid();
    EventVariantDataSet& record = *event.SaveData();
    EXPECT_FALSE(record.hasKey("prg"));
    // Clearing alone is a change to be written, so the flag is expected without a renewal too;
    // IsNeedStartup is raised only with one.
    EXPECT_TRUE(event.IsDirty);
    EXPECT_EQ(event.IsNeedStartup, c.no.has_value());
    if (!c.no) {
      EXPECT_FALSE(record.hasKey("endDate"));
      continue;
    }
    EXPECT_EQ(record["No"].asInt(), *c.no);
    EXPECT_EQ(record["endDate"].asLong(), kStart + c.endDay * kDay);
    // Only cases renewed into period 0 are really held to this. For number 1 the second half is
    // false, and the expectation passes whatever IsInvalidPeriod says.
    EXPECT_FALSE(event.IsInvalidPeriod() && c.no == 0);
  }
}

TEST_F(EventEngine, TheTickWritesOnlyWhatChangedAndRetriesAFailedWrite) {
  TestTimeEvent* travel = AddEvent(TQVEventType::TravelEvent);
  manager->Initialize();
  TQVEventManager::ApplyLoadData();
  // The renewal left the record dirty, and the tick of this one frame sends it. That write is the
  // base for the counts below.
  runtime.RunFrames(1);
  ASSERT_EQ(writes.written.size(), 1u);  // the renewal
  EXPECT_EQ(writes.written[0].first, "TQV-TravelEvent");

  // Dirty but equal to what was written: nothing goes out.
  travel->IsDirty = true;
  runtime.RunFrames(1);
  // SaveCurrentState lowers the flag before it compares, so the flag is down although nothing was
  // sent.
  EXPECT_FALSE(travel->IsDirty);
  EXPECT_EQ(writes.written.size(), 1u);

  // Two changes between ticks make one write.
  travel->ToggleMark();
  travel->NextStep();
  // The first frame sends both changes together; the second shows that nothing is left to send.
  runtime.RunFrames(2);
  ASSERT_EQ(writes.written.size(), 2u);
  // Values are stored as text under "val", so a true flag goes out as "1".
  EXPECT_NE(writes.written[1].second.find(R"("mark":{"val":"1"})"), std::string::npos);
  EXPECT_NE(writes.written[1].second.find(R"("currStep":{"val":"1"})"), std::string::npos);
  travel->ToggleMark();  // already marked
  EXPECT_FALSE(travel->IsDirty);

  // A write that fails is sent again at the next tick, and not after it arrived.
  writes.accept = false;
  travel->NextStep();
  runtime.RunFrames(1);
  // A refused write is still listed, so this counts attempts and not arrivals.
  EXPECT_EQ(writes.written.size(), 3u);
  writes.accept = true;
  runtime.RunFrames(1);
  EXPECT_EQ(writes.written.size(), 4u);
  // The retry carries the same text because backupData_ is refreshed only on success. Refreshed at
  // sending time, it would equal the record, and the step would never be sent again.
  EXPECT_EQ(writes.written[3].second, writes.written[2].second);
  runtime.RunFrames(2);
  EXPECT_EQ(writes.written.size(), 4u);
}

TEST_F(EventEngine, AnEndedRowStaysBoundByTheRecordsId) {
  TestTimeEvent* travel = AddEvent(TQVEventType::TravelEvent);
  manager->Initialize();
  const EventList::Data* bound = travel->Info();
  ASSERT_NE(bound, nullptr);
  (*travel->SaveData())["id"].SetasInt(12);
  // Binding a row writes a log line, so an empty log after the call proves that CheckUpdatSchedule
  // returned early.
  log.lines.clear();
  travel->CheckUpdatSchedule();
  EXPECT_TRUE(log.lines.empty());  // the same live row: nothing to do
  // Switched off, the row is no longer found as live, and only the id 12 in the record still leads
  // to it.
  Testing::PutSchedule("[" + TravelRow(R"(, "actived": false)") + "]");
  travel->CheckUpdatSchedule();
  ASSERT_NE(travel->Info(), nullptr);
  EXPECT_EQ(travel->Info()->Id, 12);
  EXPECT_FALSE(travel->Info()->actived);
  // A record of another row finds none.
  (*travel->SaveData())["id"].SetasInt(99);
  travel->CheckUpdatSchedule();
  // The row bound before is let go, not kept as a last resort.
  EXPECT_EQ(travel->Info(), nullptr);
}

TEST_F(EventEngine, RegistrationAndSwitchedOffKinds) {
  TestTimeEvent* travel = AddEvent(TQVEventType::TravelEvent);
  // Same type as the event before it. The first in Loaders takes the type, and this one is not
  // created, which its null SaveData shows below.
  TestTimeEvent* second = AddEvent(TQVEventType::TravelEvent);
  TestTimeEvent* broken = AddEvent(TQVEventType::MordquillTower);
  // An event that throws while it is created must be left out without stopping the streak event
  // behind it.
  broken->throwOnCreate = true;
  OtherTestEvent* streak = AddEvent<OtherTestEvent>(TQVEventType::Streak);
  manager->Initialize();
  manager->Initialize();  // registers nothing more

  EXPECT_EQ(handler->eventList(), (std::vector<TQVBaseEvent*>{travel, streak}));
  EXPECT_EQ(TQVEventManager::Get(TQVEventType::TravelEvent), travel);
  EXPECT_EQ(second->SaveData(), nullptr);
  EXPECT_EQ(TQVEventManager::Get(TQVEventType::MordquillTower), nullptr);
  // One exception after two calls of Initialize: the second call does not try the broken event
  // again.
  EXPECT_EQ(log.Count(Engine::LogType::Exception), 1u);
  // Exact classes by class, any subclass by type.
  EXPECT_EQ(TQVEventManager::Get<TestTimeEvent>(), travel);
  EXPECT_EQ(TQVEventManager::Get<TQVTimeBaseEvent>(), nullptr);
  EXPECT_EQ(TQVEventManager::Get<TQVTimeBaseEvent>(TQVEventType::Streak), streak);

  TQVEventManager::ApplyLoadData();
  EXPECT_TRUE(TQVEventManager::IsValid(TQVEventType::TravelEvent));
  EXPECT_TRUE(TQVEventManager::IsOnPeriod(TQVEventType::TravelEvent));
  EXPECT_TRUE(LevelHelper::IsValidEventInLevel(TQVEventType::TravelEvent));
  EXPECT_EQ(TQVEventLookup::Get(TQVEventType::TravelEvent).timeBased, travel);

  // Switched off: still there, not ticked, saved when dirty, not valid.
  TQVEventManager::ToggleEvent(TQVEventType::TravelEvent, false);
  // Emptied together with the list of writes, so that the counts below concern only the frame
  // after the switch.
  travel->calls.clear();
  writes.written.clear();
  travel->NextStep();
  runtime.RunFrames(1);
  EXPECT_EQ(TQVEventManager::Get(TQVEventType::TravelEvent), travel);
  EXPECT_EQ(std::count(travel->calls.begin(), travel->calls.end(), "Tick"), 0);
  // The streak event was ticked in the same frame, so the zero above comes from the switch and not
  // from a frame without ticks.
  EXPECT_EQ(std::count(streak->calls.begin(), streak->calls.end(), "Tick"), 1);
  EXPECT_EQ(writes.written.size(), 1u);
  EXPECT_FALSE(TQVEventManager::IsValid(TQVEventType::TravelEvent));
  EXPECT_FALSE(TQVEventManager::IsOnPeriod(TQVEventType::TravelEvent));
  EXPECT_FALSE(LevelHelper::IsValidEventInLevel(TQVEventType::TravelEvent));
}

TEST_F(EventEngine, SavedRecordsLoadIntoTheirEvents) {
  TestTimeEvent* travel = AddEvent(TQVEventType::TravelEvent);
  TestTimeEvent* tower = AddEvent(TQVEventType::MordquillTower);
  manager->Initialize();
  std::map<std::string, PlayFab::ClientModels::UserDataRecord> records;
  // Records are matched to events by header, which is "TQV-" and the name of the type.
  records["TQV-TravelEvent"].Value = R"({"id": {"val": "12"}, "rev": {"val": "3"}, "No": {"val": "0"}})";
  // Text that does not parse must leave its event with an empty record, and neither it nor the
  // unknown key may keep the travel record from loading.
  records["TQV-MordquillTower"].Value = "{not json";
  records["TQV-Unknown"].Value = R"({"a": {"val": "1"}})";
  handler->DeserializeSaveData(records);
  // Compared as text, so that a loaded "0" is not mistaken for a number that is zero because
  // nothing was stored.
  EXPECT_EQ((*travel->SaveData())["No"].asString(), "0");
  EXPECT_TRUE(tower->SaveData()->saveData.empty());
  // Loading is no change of the event's own, so it must not mark the records for writing.
  EXPECT_FALSE(travel->IsDirty || tower->IsDirty);
}

TEST_F(EventEngine, QueuedRequestsRunAtTheNextUnlockedUpdate) {
  manager->Initialize();
  std::vector<std::string> ran;
  auto request = [&ran](const std::string& name, const std::string& uid) {
    ArgBundle args;
    if (!uid.empty()) args.PutString("uid", uid);
    // The name is copied into the listener because it runs from a later OnUpdate, when the
    // arguments of this call are gone. The list is captured by reference and has to outlive the
    // queue's run.
    args.PutListner("Execute", [&ran, name](const ArgBundle&) {
      ran.push_back(name);
      // The name is noted before the throw, so "bad" shows up in the list, and the requests behind
      // it must still run.
      if (name == "bad") throw std::runtime_error("reward table missing");
    });
    return args;
  };
  manager->AddQueueExecute(request("weekly", "lb-1"));
  // This carries the "uid" of a request that is already waiting, so it is dropped. The two "plain"
  // requests have no "uid" and both run.
  manager->AddQueueExecute(request("weekly again", "lb-1"));
  manager->AddQueueExecute(request("bad", ""));
  manager->AddQueueExecute(request("plain", ""));
  manager->AddQueueExecute(request("plain", ""));
  int checks = 0;
  const auto check = [&checks](const std::string& scene) { checks += scene == "MainMenu"; };
  EXPECT_TRUE(manager->onPreEventCheck.AddListener(this, "check", check));
  // The same owner and name are refused a second time; otherwise one update would raise the count
  // by 2.
  EXPECT_FALSE(manager->onPreEventCheck.AddListener(this, "check", check));

  // While this component is enabled, both the queue and the scene check are held back. The
  // requests are kept, not lost, and run once it is disabled.
  auto* lock = root->AddComponent<UILockHandler>();
  manager->OnUpdate("MainMenu");
  EXPECT_TRUE(ran.empty());
  EXPECT_EQ(checks, 0);
  lock->SetEnabled(false);
  manager->OnUpdate("MainMenu");
  EXPECT_EQ(ran, (std::vector<std::string>{"weekly", "bad", "plain", "plain"}));
  EXPECT_EQ(checks, 1);
  EXPECT_EQ(log.Count(Engine::LogType::Exception), 1u);
  // The queue was emptied by the update before, and the check is not called again for the same
  // scene.
  manager->OnUpdate("MainMenu");
  EXPECT_EQ(ran.size(), 4u);
  EXPECT_EQ(checks, 1);
}

TEST_F(EventEngine, TimeLeftIsHeldTo32BitsPast2038) {
  TestTimeEvent* travel = AddEvent(TQVEventType::TravelEvent);
  manager->Initialize();
  // Without a stored end date the time left is a large negative number, so it cannot pass for an
  // event that is still running.
  EXPECT_LT(travel->TimeSeconds(), -1'000'000'000);  // no end date
  clock.now = 4'300'000'000;  // in 2106
  (*travel->SaveData())["endDate"].SetasLong(kStart);
  // The difference is 1709251200 - 4300000000 = -2590748800, below the 32-bit minimum of
  // -2147483648. Cut to 32 bits it would wrap round to a positive 1704218496 and make a long
  // finished event look open, so it is held at the minimum.
  EXPECT_EQ(travel->TimeSeconds(), std::numeric_limits<int32_t>::min());
  EXPECT_FALSE(travel->EndDate().has_value());
  (*travel->SaveData())["endDate"].SetasLong(clock.now + 60);
  // Both times are too large for 32 bits; only their difference has to fit.
  EXPECT_EQ(travel->TimeSeconds(), 60);
}

TEST_F(EventEngine, WaitUntilFailsWhenItsConditionThrows) {
  // Turns the outcome of a wait into text: empty while it is pending, "done" when the condition
  // held, or the message of the exception that came out of co_await.
  struct Waiter : Engine::MonoBehaviour {
    Engine::Routine Wait(std::function<bool()> condition) {
      try {
        co_await TQVBaseEvent::WaitUntil(std::move(condition));
        result = "done";
      } catch (const std::exception& e) {
        result = e.what();
      }
    }
    std::string result;
  };
  auto* waiter = root->AddComponent<Waiter>();
  bool ready = false;
  waiter->StartRoutine(waiter->Wait([&ready] { return ready; }));
  runtime.RunFrames(3);
  EXPECT_EQ(waiter->result, "");
  // The condition reads this variable by reference, so the wait already running sees the change
  // the next time it asks.
  ready = true;
  runtime.RunFrames(3);
  EXPECT_EQ(waiter->result, "done");
  waiter->StartRoutine(waiter->Wait([]() -> bool { throw std::runtime_error("gone"); }));
  // One frame is enough, because the condition is asked, and throws, before the first pause.
  runtime.RunFrames(1);
  EXPECT_EQ(waiter->result, "gone");
}

TEST_F(EventEngine, LogPropertiesKeepTheEventsOwnNames) {
  TestTimeEvent* travel = AddEvent(TQVEventType::TravelEvent);
  manager->Initialize();
  // One key collides with a name the event sets itself and the other does not. The row's nick
  // "travel" has to win over "other", while "level_id" is passed on.
  const EventLogProperties appended{{"event_name", std::string("other")}, {"level_id", 4}};
  const EventLogProperties properties = travel->GetEventLogProperties(&appended);
  EXPECT_EQ(properties.at("event_name").Get<std::string>(), "travel");
  EXPECT_EQ(properties.at("event_steps").Get<int32_t>(), 1);
  EXPECT_EQ(properties.at("level_id").Get<int32_t>(), 4);
}

}  // namespace
}  // namespace Harrowind::TQV::EventSystem
