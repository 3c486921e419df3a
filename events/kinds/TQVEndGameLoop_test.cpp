/*
 * Drives the end-game loop through its public calls and broker messages in a headless engine, with
 * fake leaderboards and a set clock. The fixture writes a schedule row and reward tiers, puts
 * handler, manager, habitat receiver and loop on one object, then loads. A typical test announces
 * a board, activates the loop on it, reports wins and runs frames, then reads the save record, the
 * current objective and the recorded rewards. The board has to be announced before activation, and
 * rewards stay open until a test closes them. The stores and managers behind the fixture are
 * process-wide, so its destructor resets several of them.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "session/ports/testing/FakeLeaderboards.h"
#include "events/engine/testing/EventTestSupport.h"
#include "events/kinds/LiveEventsService.h"
#include "events/kinds/TQVEndGameLoop.h"
#include "events/kinds/TQVHabitatReceiver.h"
#include "events/screens/WidgetEndGameLoop.h"
#include "events/screens/WidgetManager.h"
#include "foundation/core/TestLogCapture.h"
#include "models/habitats/HabitatManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/HeadlessRuntime.h"
#include "platform/engine/Time.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/rx/MessageBroker.h"
#include "tuning/build/SupportedContent.h"
#include "tuning/tables/EGLVersions.h"
#include "tuning/tables/LevelTableRegistration.h"
#include "tuning/tables/RewardTableRegistration.h"
#include "ui/framework/popups/MessageBox.h"
#include "ui/framework/popups/PopupTemplates.h"
#include "models/habitats/HabitatsService.h"
#include "session/ports/testing/ScopedPort.h"

namespace Harrowind::TQV::EventSystem {
namespace {

using Testing::EventClock;
using Testing::RecordWrites;

constexpr int64_t kStart = 1709251200;  // 2024-03-01 00:00 UTC
// In seconds, like kStart, so the two can be added to form timestamps.
constexpr int64_t kDay = 86400;

// The loop with its reward presentation and inventory refresh recorded; each presentation stays
// open until the test closes it.
class RecordedLoop : public TQVEndGameLoop {
 public:
  // Bundle ids in the order shown; closing a reward does not remove its id from here.
  std::vector<std::string> presented;
  // Close callbacks of the rewards still on screen, oldest first.
  std::vector<std::function<void()>> open;
  std::vector<std::pair<double, bool>> refreshes;  // engine time, forced

  // Closes the oldest open reward and needs one to be open. The callback leaves the list before it
  // runs, because closing may bring up the next tier, which appends to the same vector.
  void CloseReward() {
    auto close = open.front();
    open.erase(open.begin());
    close();
  }

 protected:
  // Returning true tells the loop that the panel is showing, so it waits for onClose, which the
  // test now holds.
  bool PresentTierReward(const std::string& bundleId, int32_t, std::function<void()> onClose) override {
    presented.push_back(bundleId);
    open.push_back(std::move(onClose));
    return true;
  }
  // Stands in for the inventory request and notes when it came, so that a test can measure the
  // delay after time over.
  void RefreshInventory(bool force) override { refreshes.emplace_back(Engine::Time::time(), force); }
};

// A board that by default resets seven days after kStart, at 2024-03-08 00:00 UTC. Passing nullopt
// as reset leaves nextReset unset.
std::shared_ptr<LeaderboardInfo> Board(const std::string& id, int32_t version, const std::string& group = "Serum",
                                       std::optional<int64_t> reset = kStart + 7 * kDay) {
  auto info = std::make_shared<LeaderboardInfo>();
  info->id = id;
  info->version = version;
  info->groupId = group;
  if (reset) info->nextReset = TimestampHelper::GetDateTime(*reset);
  return info;
}

class EndGameLoop : public ::testing::Test {
 protected:
  // The habitat manager answers its port as in the game.
  Ports::Testing::ScopedPort<Ports::IHabitats> habitatsPort{std::make_shared<Harrowind::TQV::HabitatsService>()};
  Ports::Testing::BoundFakeLeaderboards leaderboards;
  // The first subtask is the leaderboard group, read by position; "limit" and "delay" are looked
  // up by key. A test fixture that passes its own text must keep the group first.
  explicit EndGameLoop(const std::string& subtasks = R"("Serum", "limit:3", "delay:3")") {
    SupportedContent::SetSessionAsset([] {
      auto content = std::make_shared<SupportedContent>();
      content->LevelCap = 500;
      return content;
    });
    Testing::PutSchedule(R"([{"Id": 5, "type": "EndGameLoop", "nick": "egl", "title": "id_event_endgameloop",
        "actived": true, "rev": 1, "maxValue": 20, "dateStart": "2024-03-01T00:00:00Z", "dateEnd": "",
        "loop": true, "period": "excluded", "t_limits": "days", "timeLimits": 7, "t_period": "days",
        "timePeriod": 7, "subtasks": [)" + subtasks + "]}]");
    RegisterRewardTables(TuningData::Instance());
    // The steps are running totals, not amounts per tier: 4 serums pass the thresholds 2 and 4 and
    // leave 6 as the goal, and 6 serums finish the list.
    TuningData::Instance().Load(TitleDataMap{{"EndGameLoopRewardList", R"([{"RewardId": "t1", "idx": 0, "step": 2},
        {"RewardId": "t2", "idx": 1, "step": 4}, {"RewardId": "t3", "idx": 2, "step": 6}])"}},
                                false);
    // This cap of 140, not the 500 of the supported content above, is the one the tests expect in
    // the board id "Serum_140" and in the saved "cap".
    TuningData::Instance().Load(TitleDataMap{{"TitleConstants", R"({"LevelCap": 140})"}}, true);
    root = Engine::GameObject::Create("TQVEventSystem");
    handler = root->AddComponent<TQVEventHandler>();
    manager = root->AddComponent<TQVEventManager>();
    manager->eventHandler = handler;
    root->AddComponent<TQVHabitatReceiver>();
    loop = root->AddComponent<RecordedLoop>();
    Habitat habitat;
    habitat.Id = "EGL_Garden";
    habitat.GroupId = "EGL";
    loop->eventHabitat = std::make_shared<const Habitat>(habitat);
    // The loop is handed to the handler before the manager initializes and the load data is
    // applied, so both steps already find it.
    handler->Loaders.push_back(loop);
    manager->Initialize();
    TQVEventManager::ApplyLoadData();
    Engine::RectTransform* rect = Engine::CreateUiObject("WidgetEndGameLoop", nullptr);
    widget = rect->gameObject()->AddComponent<UI::WidgetEndGameLoop>();
    // The widget carries the loop's event type and a progress bar, which is what the updates in
    // these tests are given as their frame.
    widget->Id = TQVEventType::EndGameLoop;
    widget->ProgressBar = Engine::CreateUiObject("Bar", rect)->gameObject()->AddComponent<FillBar>();
  }
  // The loaded flag, the habitat manager and the session asset outlive the fixture, so they are
  // put back here to keep one test's state out of the next.
  ~EndGameLoop() override {
    TQVEventManager::IsLoaded = false;
    HabitatManager::Instance().Clear();
    SupportedContent::SetSessionAsset({});
  }
  // A reference to the live record, so a test can write keys into it to stage a state as well as
  // read the result.
  EventVariantDataSet& Record() { return *loop->SaveData(); }
  // Goes through the broker rather than calling the loop, so the subscription and its id and group
  // filter are exercised too.
  void Announce(std::shared_ptr<LeaderboardInfo> info) {
    Rx::MessageBroker::Default().Publish(LeaderboardUpdateEvent{std::move(info)});
  }
  // Announced and activated on version 12 of the current board.
  void Activate() {
    Announce(Board("Serum_140", 12));
    loop->ActivateEvent(false);
    ASSERT_TRUE(loop->IsActivated());
  }
  // Reports one won level that brought the given number of serums; the loop reads the number from
  // the "Serums" argument.
  void Win(int serums = 1) {
    ArgBundle args;
    args.PutInt("Serums", serums);
    loop->OnLevelComplete(&args);
  }
  // The update starts routines that need engine frames to go on, so frames are run before the test
  // looks at the outcome.
  void Update() {
    loop->OnUpdate(widget, TQVBaseEvent::Option::None);
    runtime.RunFrames(200);
  }
  // Counts how often load data was applied, by its trace line. Calling rfind with position 0
  // matches at the start of the message alone, so it works as a prefix test.
  size_t ApplyLines() const {
    size_t n = 0;
    for (const auto& line : log.lines) n += line.message.rfind("[Trace] data value", 0) == 0;
    return n;
  }

  Engine::HeadlessRuntime runtime;
  // One hour into the period: an activation is marked kStart + 3600, and a seven-day board has
  // 604800 - 3600 = 601200 seconds left.
  EventClock clock{kStart + 3600};
  RecordWrites writes;
  Utilities::Testing::TestLogCapture log;
  Engine::GameObject* root = nullptr;
  TQVEventHandler* handler = nullptr;
  TQVEventManager* manager = nullptr;
  RecordedLoop* loop = nullptr;
  UI::WidgetEndGameLoop* widget = nullptr;
};

TEST_F(EndGameLoop, FollowsUpdatesOfItsIdOrGroupWhileItsKindIsOn) {
  ASSERT_TRUE(TQVEventManager::IsEnabled(TQVEventType::EndGameLoop));
  // Neither the id nor the group fits, so the filter drops the message and the loop still has no
  // board.
  Announce(Board("Weekly", 1, "DavudAzOvuvudu"));
  EXPECT_EQ(loop->leaderBoardInfo, nullptr) << "another id and group";
  const size_t before = ApplyLines();
  Announce(Board("Serum_99", 3));
  ASSERT_NE(loop->leaderBoardInfo, nullptr) << "another id, the row's group";
  EXPECT_EQ(loop->leaderBoardInfo->id, "Serum_99");
  EXPECT_EQ(ApplyLines(), before + 1);
  Announce(Board("Serum_99", 4));
  EXPECT_EQ(loop->leaderBoardInfo->version, 4) << "a second update replaces the first";
  EXPECT_EQ(ApplyLines(), before + 1) << "without applying the load data again";

  // With the kind off the message is dropped before the board is stored, so version 5 does not
  // replace 4.
  TQVEventManager::ToggleEvent(TQVEventType::EndGameLoop, false);
  Announce(Board("Serum_99", 5));
  EXPECT_EQ(loop->leaderBoardInfo->version, 4);
}

// The leaderboards see the loop through the events' port while its kind is on, and none once the
// loop is gone.
TEST_F(EndGameLoop, TheLeaderboardsSeeTheLoopWhileItsKindIsOn) {
  LiveEventsService events;
  Activate();
  const auto seen = events.RunningEndGameLoop();
  ASSERT_TRUE(seen);
  EXPECT_EQ(seen->LeaderBoardId, "Serum_140");
  EXPECT_EQ(seen->TimeSeconds, loop->TimeSeconds());
  EXPECT_EQ(seen->Title, "id_event_endgameloop");
  TQVEventManager::ToggleEvent(TQVEventType::EndGameLoop, false);
  EXPECT_FALSE(events.RunningEndGameLoop());
  // The kind is switched on again first, so that the last check can fail only through the
  // destroyed loop and not through the toggle.
  TQVEventManager::ToggleEvent(TQVEventType::EndGameLoop, true);
  ASSERT_TRUE(events.RunningEndGameLoop());
  Engine::Object::DestroyImmediate(loop);
  EXPECT_FALSE(events.RunningEndGameLoop());
}

TEST_F(EndGameLoop, ActivationBindsTheVersionAndEntersTheHabitat) {
  // Without a board activation returns before it touches the record.
  loop->ActivateEvent(false);
  EXPECT_FALSE(loop->IsActivated()) << "no leaderboard known";
  Activate();
  EXPECT_EQ(Record()["lId"].asInt(), 12);
  EXPECT_EQ(Record()["sid"].asString(), "Serum_140");
  EXPECT_EQ(Record()["markDate"].asLong(), kStart + 3600);
  EXPECT_EQ(Record()["endDate"].asLong(), kStart + 7 * kDay);
  EXPECT_EQ(Record()["cap"].asInt(), 140);
  EXPECT_TRUE(HabitatManager::IsCurrentHabitat(std::string("EGL")));
  EXPECT_EQ(loop->TimeSeconds(), 7 * kDay - 3600);
  EXPECT_TRUE(loop->IsValidLeaderboard());
  // A marker value: a second activation on version 12 would overwrite it with the current time, so
  // finding 1 again proves that nothing was written.
  Record()["markDate"].SetasLong(1);
  loop->ActivateEvent(false);
  EXPECT_EQ(Record()["markDate"].asLong(), 1) << "once per version";
  // "id" 5, "lId" 12, "loop" 3.
  Record()["loop"].SetasInt(3);
  EXPECT_EQ(loop->UniqueId(), 50203);

  // Ending the event sets the version back to -1, the value that means not activated, and drops
  // the loop counter.
  loop->DeactiveEvent();
  EXPECT_EQ(Record()["lId"].asInt(), -1);
  EXPECT_FALSE(Record().hasKey("loop"));
}

TEST_F(EndGameLoop, ABoardWithoutNextResetWritesNoEndDate) {
  // With no reset time activation skips the end date, and the time left is 0 rather than negative,
  // so an update would neither start a countdown nor end the event.
  Announce(Board("Serum_140", 2, "Serum", std::nullopt));
  loop->ActivateEvent(false);
  ASSERT_TRUE(loop->IsActivated());
  EXPECT_FALSE(Record().hasKey("endDate"));
  EXPECT_EQ(loop->TimeSeconds(), 0);
}

TEST_F(EndGameLoop, SerumsCountOnlyOnTheActivatedVersion) {
  Activate();
  Win();
  EXPECT_EQ(loop->CurrentCount(), 1);
  EXPECT_EQ(loop->CurrentStep()->committedCount, 1);
  Win(0);
  EXPECT_EQ(loop->CurrentCount(), 1) << "a win without serums";
  // The record still holds version 12 while the known board is 13, so the loop is not on a valid
  // leaderboard and the serum of the next win must not be counted.
  Announce(Board("Serum_140", 13));  // a new period the loop has not started yet
  Win();
  EXPECT_EQ(loop->CurrentCount(), 1);
  EXPECT_EQ(loop->CurrentStep()->accquiredCount, 0) << "dropped at the commit";
}

TEST_F(EndGameLoop, TimeOverRefreshesTheInventoryAfterTheDelay) {
  // The first row names its delay; the second has none and falls back to DefaultDelaySeconds,
  // which is 10.
  for (const auto& [subtasks, delay] : {std::pair<std::string, double>{R"("Serum", "delay:3")", 3.0}, {R"("Serum")", 10.0}}) {
    Testing::PutSchedule(R"([{"Id": 5, "type": "EndGameLoop", "nick": "egl", "actived": true, "rev": 1,
        "dateStart": "2024-03-01T00:00:00Z", "loop": true, "period": "excluded", "t_limits": "days", "timeLimits": 7,
        "t_period": "days", "timePeriod": 7, "subtasks": [)" + subtasks + "]}]");
    loop->CheckUpdatSchedule(true);
    loop->refreshes.clear();
    const double start = Engine::Time::time();
    // The qualified call bypasses the loop's own override and runs just the base class step, which
    // holds the delay.
    loop->TQVLeaderboardEvent::OnTimeOver(nullptr);
    // Stops half a second early and then passes the moment by half a second: for a delay of 3 the
    // checks fall at 2.5 and 3.5 seconds.
    runtime.AdvanceTime(delay - 0.5);
    EXPECT_TRUE(loop->refreshes.empty()) << subtasks;
    runtime.AdvanceTime(1.0);
    ASSERT_EQ(loop->refreshes.size(), 1u) << subtasks;
    EXPECT_NEAR(loop->refreshes[0].first - start, delay, 0.1) << subtasks;
    EXPECT_FALSE(loop->refreshes[0].second);
  }
}

TEST_F(EndGameLoop, TimerLoopCallsBackAfterItsSeconds) {
  int calls = 0;
  // Three waits of one second each: nothing has happened at 2.9 seconds, the call has come by 3.1,
  // and five more seconds bring no repeat.
  loop->RestartTimer(3, [&calls] { ++calls; });
  runtime.AdvanceTime(2.9);
  EXPECT_EQ(calls, 0);
  runtime.AdvanceTime(0.2);
  EXPECT_EQ(calls, 1);
  runtime.AdvanceTime(5.0);
  EXPECT_EQ(calls, 1);
  // With zero seconds the countdown has nothing to wait for, so the callback runs inside
  // RestartTimer, before a frame passes.
  loop->RestartTimer(0, [&calls] { ++calls; });
  EXPECT_EQ(calls, 2) << "none left: at the first step";
}

TEST_F(EndGameLoop, TwoTiersOfOneCommitArePresentedBackToBack) {
  Activate();
  // Four serums in one win pass the thresholds 2 and 4 together, so two tiers are due from a
  // single commit.
  Win(4);
  Update();
  ASSERT_EQ(loop->presented, std::vector<std::string>{"t1"});
  EXPECT_TRUE(loop->IsRunningAnimation);
  // Closing the first reward is what releases the second; no further Update is needed.
  loop->CloseReward();
  runtime.RunFrames(20);
  EXPECT_EQ(loop->presented, (std::vector<std::string>{"t1", "t2"})) << "the second without a wait";
  loop->CloseReward();
  runtime.RunFrames(20);
  EXPECT_EQ(loop->presented.size(), 2u);
  // Both tiers are confirmed, so the goal moves to the third threshold, 6, while the bar has
  // arrived at the 4 serums held.
  EXPECT_EQ(Record()["cfm"].asInt(), 2);
  EXPECT_EQ(loop->CurrentStep()->goal, 6);
  EXPECT_FALSE(loop->IsRunningAnimation);
  EXPECT_EQ(loop->CurrentStep()->arrived, 4);
  EXPECT_EQ(loop->CurrentStep()->habitatProgress.ActionsCompleted, (std::vector<std::string>{"serum T1", "serum T2"}));
}

TEST_F(EndGameLoop, AfterTheLastTierTheNextUpdateRestartsTheLoop) {
  Activate();
  // The seed is noted before the wins, with -1 when no list exists yet, to compare it with the one
  // after the restart.
  const int32_t firstSeed = loop->levelList ? loop->levelList->Seed : -1;
  // Six serums reach the last threshold and make three tiers due, hence the three closes below.
  Win(6);
  Update();
  for (int i = 0; i < 3; ++i) {
    ASSERT_FALSE(loop->open.empty()) << i;
    loop->CloseReward();
    runtime.RunFrames(20);
  }
  EXPECT_TRUE(Record()["done"].asBool());
  // Closing the last reward marks the record as done; the restart itself waits for this next
  // update.
  Update();
  EXPECT_EQ(Record()["loop"].asInt(), 1);
  EXPECT_FALSE(Record().hasKey("done"));
  EXPECT_FALSE(Record().hasKey("cfm"));
  EXPECT_EQ(Record()["lId"].asInt(), 12) << "the kept keys stay";
  EXPECT_EQ(loop->CurrentCount(), 0);
  ASSERT_NE(loop->levelList, nullptr);
  EXPECT_NE(loop->levelList->Seed, firstSeed) << "a new list";
  // The seed is the unique id, which takes in the loop number, so going from loop 0 to loop 1
  // gives a different list on the same leaderboard version.
  EXPECT_EQ(loop->levelList->Seed, loop->UniqueId());
}

TEST_F(EndGameLoop, ALoadPastAnUnconfirmedThresholdSelectsTheNextTier) {
  Activate();
  // Stages a save with 3 serums, past the first threshold of 2, but with no confirmed tier. The
  // load goes by the count and selects the tier with goal 4.
  Record()["currCounter"].SetasInt(3);
  Record()["prvCnt"].SetasInt(3);
  loop->ApplyLoadData(false);
  EXPECT_EQ(loop->CurrentStep()->goal, 4);
  Update();
  EXPECT_TRUE(loop->presented.empty()) << "the unconfirmed tier is not presented";
  EXPECT_FALSE(Record().hasKey("cfm"));
}

TEST_F(EndGameLoop, ARecordStepOutsideTheListStartsTheListAgain) {
  Activate();
  // Step 99 lies beyond the generated list; loading falls back to step 0 and logs it instead of
  // indexing past the end.
  Record()["currStep"].SetasInt(99);
  loop->ApplyLoadData(false);
  EXPECT_EQ(loop->currStep(), 0);
  bool logged = false;
  for (const auto& line : log.lines) logged |= line.message.find("is not in its list") != std::string::npos;
  EXPECT_TRUE(logged);
}

TEST_F(EndGameLoop, ASavedCapBelowTheLevelCapLeavesTheLoopOnPlayAgain) {
  Activate();
  // The saved cap of 120 is below the current 140, which marks the loop as one from earlier
  // content. PlayAgain then ends it and leaves the habitat instead of starting a new period.
  Record()["cap"].SetasInt(120);
  EXPECT_TRUE(loop->PlayingPreviousEGL());
  EXPECT_EQ(loop->ExitContentKey(), "EGLExit_120");
  loop->PlayAgain();
  EXPECT_FALSE(loop->IsActivated());
  EXPECT_FALSE(HabitatManager::IsCurrentHabitat(std::string("EGL")));
  Record().RemoveKey("cap");
  EXPECT_EQ(loop->ExitContentKey(), "EGLExit_Leg");
}

TEST_F(EndGameLoop, PlayAgainActivatesOnTheNewVersionEvenWhenTheRequestFails) {
  Activate();
  std::vector<std::string> requested;
  // The new board is published before the request is answered, so the loop already knows version
  // 13 when PlayAgain continues.
  leaderboards->request = [&](const std::string& id, Ports::ILeaderboards::Answered done) {
    requested.push_back(id);
    Announce(Board(id, 13));
    done(true);
  };
  loop->PlayAgain();
  EXPECT_EQ(requested, std::vector<std::string>{"Serum_140"});
  EXPECT_EQ(Record()["lId"].asInt(), 13);
  // A failed request publishes nothing; the loop has to go on with the board it already holds.
  leaderboards->request = [](const std::string&, Ports::ILeaderboards::Answered done) { done(false); };
  loop->PlayAgain();
  EXPECT_EQ(Record()["lId"].asInt(), 13) << "the known board of the same version activates again";
}

TEST_F(EndGameLoop, AtTheLoopLimitPlayShowsTheLimitMessageOnce) {
  // The limit message is a popup and needs the popup manager to exist.
  UISystem::PopupTemplates::CreatePopupManager();
  Activate();
  // The limit of 3 comes from the row's "limit:3". The counter starts at 0, so loops 0, 1 and 2
  // can be played and a counter of 3 is over.
  Record()["loop"].SetasInt(2);
  EXPECT_FALSE(loop->IsExceededLimit());
  Record()["loop"].SetasInt(3);
  ASSERT_TRUE(loop->IsExceededLimit());
  loop->ShowLevelStartPopup();
  runtime.RunFrames(2);
  // The second request comes while the first message is still open and must not stack another one.
  loop->ShowLevelStartPopup();
  runtime.RunFrames(2);
  EXPECT_EQ(Engine::Object::FindObjectsOfType<MessageBox>(false).size(), 1u);
}

// The debug paths: a forced version moves the loop onto that version's board and renews it with
// its cap (or none for the legacy loop); the menu's cheat adds forced serums and skips steps; the
// store's new versions table reaches the loop.
TEST_F(EndGameLoop, DebugForcesItsVersionTakesCheatsAndHearsNewVersions) {
  Activate();
  runtime.RunFrames(1);  // started: it listens to its messages
  std::vector<std::string> requested;
  leaderboards->request = [&](const std::string& id, Ports::ILeaderboards::Answered done) {
    requested.push_back(id);
    // Versions follow the number of requests: the first answer is version 21, the second 22, so
    // each forced move lands on a version not seen before.
    Announce(Board(id, 20 + static_cast<int32_t>(requested.size())));
    done(true);
  };
  Rx::MessageBroker::Default().Publish(EGLForceVersion{120, false});
  EXPECT_EQ(requested, std::vector<std::string>{"Serum_120"});
  ASSERT_TRUE(loop->IsActivated());
  EXPECT_EQ(Record()["lId"].asInt(), 21);
  EXPECT_EQ(Record()["cap"].asInt(), 120);
  EXPECT_EQ(Record()["sid"].asString(), "Serum_120");
  EXPECT_TRUE(loop->PlayingPreviousEGL());
  // The legacy request ignores the cap and asks for the plain group name as the board id.
  Rx::MessageBroker::Default().Publish(EGLForceVersion{0, true});
  EXPECT_EQ(requested.back(), "Serum");
  ASSERT_TRUE(loop->IsActivated());
  EXPECT_FALSE(Record().hasKey("cap")) << "the legacy loop has no cap";
  EXPECT_FALSE(Record().hasKey("sid"));

  root->AddComponent<UI::WidgetManager>();
  UI::WidgetManager* widgets = UI::WidgetManager::Instance();
  ASSERT_NE(widgets, nullptr);
  // The steps stop at the end of the loop's list.
  const auto stepAfter = [this](int32_t from, int32_t steps) { return std::min(from + steps, loop->maxStep()); };
  const int32_t step = loop->currStep();
  // Forced serums also move the loop on through its level list, one step for each serum.
  widgets->CheatEvent(TQVEventType::EndGameLoop, 3, 0, true, -1);
  EXPECT_EQ(loop->CurrentCount(), 3) << "added and committed";
  EXPECT_EQ(loop->currStep(), stepAfter(step, 3)) << "forced: as many steps";
  widgets->CheatEvent(TQVEventType::EndGameLoop, 0, 2, false, -1);
  EXPECT_EQ(loop->CurrentCount(), 3) << "a skip adds no serum";
  EXPECT_EQ(loop->currStep(), stepAfter(step, 5));
  widgets->CheatEvent(TQVEventType::EndGameLoop, 2, 0, false, -1);
  EXPECT_EQ(loop->CurrentCount(), 5);
  EXPECT_EQ(loop->currStep(), stepAfter(step, 5)) << "unforced: no steps";
  widgets->CheatEvent(TQVEventType::EndGameLoop, 0, 0, false, -1);
  EXPECT_EQ(loop->CurrentCount(), 5) << "the regular callers' zeros change nothing";

  EXPECT_FALSE(loop->eglVersion.has_value());
  // The versions table must be registered before the load, which then publishes the message the
  // loop listens for.
  RegisterLevelTables(TuningData::Instance());
  ASSERT_TRUE(TuningData::Instance().Load(
      TitleDataMap{{"EGLVersions", R"({"FileVersion": 2, "Versions": [{"ClientVersion": "0.1"}, {"ClientVersion": "999.0"}]})"}},
      false));
  ASSERT_TRUE(loop->eglVersion.has_value()) << "the store's message reached the loop";
  // Of the two rows the loop takes "0.1" and passes over "999.0".
  EXPECT_EQ(loop->eglVersion->ClientVersion, "0.1");
}

}  // namespace
}  // namespace Harrowind::TQV::EventSystem
