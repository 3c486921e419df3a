// The live events in a level: the event that owns the level is told that the level was entered,
// started and won, once each and in that order, and an event level plays beside its own stage.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "matchthree/play/ActStageManager.h"
#include "matchthree/play/testing/LevelControllerTestSupport.h"
#include "matchthree/play/states/MatchThreeGameStateEnd.h"
#include "session/ports/testing/FakeLiveEvents.h"
#include "session/ports/testing/ScopedPort.h"
#include "session/hub/TQVEventInterfaces.h"
#include "session/player/Preferences.h"
#include "tuning/helpers/LevelHelper.h"
#include "tuning/titledata/TuningData.h"
#include "tuning/tables/EventLevels.h"

namespace Harrowind::TQV::MatchThree {
namespace {
using EventSystem::TQVEventType;

// The level's event as level play sees it, writing down each hook.
class RecordingEvent : public EventSystem::ITQVEventInterface, public EventSystem::ITQVLevelHooks {
 public:
  // Hooks are appended in call order and the tests compare the whole vector, so a repeated or
  // early hook fails them as surely as a missing one.
  std::vector<std::string> calls;
  std::optional<System::DateTime> StartDate() const override { return std::nullopt; }
  std::optional<System::DateTime> EndDate() const override { return std::nullopt; }
  const EventSystem::EventList::Data* Info() const override { return nullptr; }
  // The event has no save record until a test puts a "loop" key into the record field. One object
  // can therefore play both an event without saved data and one with a loop count.
  VariantDataSet* SaveData() override { return record.hasKey("loop") ? &record : nullptr; }
  VariantDataSet record;
  int32_t UniqueId() const override { return 0; }
  int32_t StepDisplayNum() const override {
    // The counter is mutable because this method is const. The 3 differs from the 2 that currStep
    // gives, so a test can tell which of the two steps a caller used.
    ++stepReads;
    return 3;
  }
  mutable int stepReads = 0;
  int32_t TimeSeconds() const override { return 100; }
  bool IsWinRewardStep() const override { return false; }
  int32_t currStep() const override { return step; }
  // Step 2 lies below the 5 of "5:small" and is the last index of the three-entry move tables used
  // further down.
  int32_t step = 2;
  int32_t maxStep() const override { return 10; }
  void Commit() override {}
  void OnLevelAttempt(const ArgBundle* = nullptr) override {}
  void OnLevelEnter(const ArgBundle* = nullptr) override { calls.push_back("Enter"); }
  void OnLevelStart(const ArgBundle* = nullptr) override { calls.push_back("Start"); }
  void OnLevelComplete(const ArgBundle* = nullptr) override { calls.push_back("Complete"); }
  void OnLevelFail(const ArgBundle* = nullptr) override { calls.push_back("Fail"); }
  void OnLevelQuit(const ArgBundle* = nullptr) override {}
  EventSystem::EventLogProperties GetEventLogProperties(const EventSystem::EventLogProperties* = nullptr) const override {
    return {};
  }
};

class MatchThreeGameEvents : public LevelControllerTest {
 protected:
  // The hooks and the finder capture this and read the fixture's members on each call. A test may
  // therefore replace current in its body, as long as it does so before LoadBoard.
  explicit MatchThreeGameEvents(TQVEventType type = TQVEventType::TrophyRoomClimb) {
    auto level = std::make_shared<EventLevels::Data>();
    level->SetEventType(type);
    current = level;
    LevelHelper::SetHooks({[this] { return current; }, [](TQVEventType) { return false; }, nullptr});
    // The finder answers for the one type given to the constructor and returns an empty result for
    // other types. The same RecordingEvent serves as both the event interface and the level hooks.
    EventSystem::TQVEventLookup::SetFinder([this, type](TQVEventType asked) -> EventSystem::TQVEventLookup::Found {
      if (asked != type) return {};
      return {nullptr, &event, &event};
    });
  }
  // Both callbacks are global and point into this fixture, so they must be removed before it is
  // destroyed. Otherwise a later test would call into a dead object.
  ~MatchThreeGameEvents() override {
    LevelHelper::SetHooks({});
    EventSystem::TQVEventLookup::SetFinder(nullptr);
  }

  std::shared_ptr<const LevelList::Data> current;
  RecordingEvent event;
};

TEST_F(MatchThreeGameEvents, AWonEventLevelCallsEnterStartAndCompleteOnce) {
  ASSERT_TRUE(LoadBoard());
  EXPECT_EQ(rig.game->currentEventObj(), &event);
  EXPECT_EQ(MatchThreeGame::CurrentTQVEvent(), &event);
  // Loading the board is enough for "Enter". "Start" has to wait for OnLevelStarted, which the
  // test calls itself.
  EXPECT_EQ(event.calls, std::vector<std::string>{"Enter"});
  rig.game->OnLevelStarted();
  rig.board->ChangeState(MatchThreeState::Victory, true);
  // The frames give the forced Victory state time to run. The full comparison afterwards also
  // shows that those extra frames do not report "Complete" twice.
  rig.runtime.RunFrames(3);
  EXPECT_EQ(event.calls, (std::vector<std::string>{"Enter", "Start", "Complete"}));
}

TEST_F(MatchThreeGameEvents, GivingUpAClimbLevelReportsItToTheEventAndCountsTheStepFail) {
  ASSERT_TRUE(LoadBoard());
  // Starting from 1 makes the expected 2 prove an increment; from 0, a counter that was simply set
  // to 1 would look the same.
  data->Prefs()->SetEventStepFailCounter(1);
  rig.game->SetShouldQuit(true);
  auto* fail = dynamic_cast<MatchThreeGameStateFail*>(rig.board->GetState(MatchThreeState::Fail));
  ASSERT_NE(fail, nullptr);
  // The state's OnEnter is called directly, so the test sees the effects of entering Fail without
  // running the board to it.
  fail->OnEnter();
  EXPECT_EQ(event.calls.back(), "Fail");
  EXPECT_EQ(data->Prefs()->EventStepFailCounter(), 2);
  const auto sent = std::find_if(analytics.begin(), analytics.end(), [](const auto& e) { return e.first == "_LevelFail"; });
  ASSERT_NE(sent, analytics.end());
  // The expected text is StepDisplayNum's 3, not currStep's 2.
  EXPECT_EQ(sent->second.at("event_steps"), "3");
  // No try-again popup: the event's own screens follow.
  EXPECT_EQ(Opened("LevelTryagainPopup"), 0);
}

TEST_F(MatchThreeGameEvents, OnlyAnEventThatTakesTheWarningStopsTheQuit) {
  ASSERT_TRUE(LoadBoard());
  // Before the fake below is bound nothing takes the warning, so the call answers false and the
  // quit may go on.
  EXPECT_FALSE(rig.game->CheckAndOpenWarningMessageBox([] {}, ArgBundle(), false));
  EventSystem::ITQVEventInterface* asked = nullptr;
  auto events = std::make_shared<Ports::Testing::FakeLiveEvents>();
  // The fake records the event it was asked about and runs the yes callback at once, so quit is
  // already true when the call returns.
  events->resetWarning = [&](EventSystem::ITQVEventInterface* level, std::function<void()> yes, const ArgBundle&, bool) {
    asked = level;
    yes();
    return true;
  };
  // The binding lasts as long as this object, so the fake is gone again when the test ends.
  Ports::Testing::ScopedPort<ILiveEvents> bound(events);
  bool quit = false;
  EXPECT_TRUE(rig.game->CheckAndOpenWarningMessageBox([&] { quit = true; }, ArgBundle(), false));
  EXPECT_EQ(asked, &event);
  EXPECT_TRUE(quit);
}

TEST_F(MatchThreeGameEvents, AMainLevelHasNoEvent) {
  // The level hook returns this pointer, so clearing it before the load leaves the session without
  // an event level.
  current = nullptr;
  ASSERT_TRUE(LoadBoard());
  EXPECT_EQ(rig.game->currentEventObj(), nullptr);
  rig.game->OnLevelStarted();
  EXPECT_TRUE(event.calls.empty());
}

TEST_F(MatchThreeGameEvents, AnEventLevelAsksForItsEventStageByName) {
  ActStageManager* stages = ActStageManager::SafeInstance();
  ASSERT_NE(stages, nullptr);
  // "Stage_Other" comes first so that a lookup falling back to index 0 would fail the test. The
  // plain climb stage is there as well, so the suffix must really be applied.
  stages->eventContainer = std::make_shared<ActStageContainer>(std::vector<ActStageContainer::Chucnk>{
      {"Stage_Other", "", {}}, {"Stage_TrophyRoomClimbsmall", "", {}}, {"Stage_TrophyRoomClimb", "", {}}});
  ASSERT_TRUE(LoadBoard());
  // The shipped row's first parameter is "5:small": at step 2 the stage is the small one, told
  // the event's step.
  EXPECT_EQ(stages->RequestedLabel(), "Stage_TrophyRoomClimbsmall");
  EXPECT_GE(event.stepReads, 1);
}

// The level set's moves at the event's step (the table for a new player), none past the "exMoves"
// table; an end-game-loop level adds its loop's term, the last one for a high loop.
void ExpectEventMoves(RecordingEvent& event, LevelPlayRig& rig, const std::function<bool()>& load) {
  // The first load, made before the table below is put in, measures the limit that the added moves
  // are compared with.
  ASSERT_TRUE(load());
  const int32_t plain = rig.game->activeLevel->setting.limit;
  // The tables hold different numbers, so the result shows which one was read: at step 2, exMoves
  // would add 0, exMoves1 adds 5, and the other two would add 9.
  ASSERT_TRUE(TuningData::Instance().Load(
      TitleDataMap{{"TrophyRoomLevelListSets", R"([{"eventType": "TrophyRoomClimb", "levelTypes": [],
          "exMoves": [0, 0, 0], "exMoves1": [1, 2, 5], "exMoves2": [9, 9, 9], "exMoves3": [9, 9, 9]},
          {"eventType": "EndGameLoop", "exMoves": [1], "exMoves1": [4]}])"}},
      false));
  // The loop cases add exMoves1's 4 at step 0 to the loop's term: -2 for loop 1, and -5 for loop
  // 12, which is held at the last term. Step 1 is past the one-entry table, so neither the table
  // nor the loop adds anything.
  const struct {
    TQVEventType type;
    int32_t step;
    int32_t loop;  // -1: no record
    int32_t added;
  } cases[] = {{TQVEventType::TrophyRoomClimb, 2, -1, 5}, {TQVEventType::TrophyRoomClimb, 0, -1, 1},
               {TQVEventType::TrophyRoomClimb, 3, -1, 0}, {TQVEventType::EndGameLoop, 0, 12, 4 - 5},
               {TQVEventType::EndGameLoop, 0, 1, 4 - 2},  {TQVEventType::EndGameLoop, 1, 1, 0}};
  for (const auto& c : cases) {
    // Both fixtures run this one list, and each plays just the cases of its own event type.
    if (c.type != LevelHelper::CurrentLevelDataType()) continue;
    event.step = c.step;
    // A fresh record keeps the loop of one case out of the next; without the key, SaveData returns
    // null again.
    event.record = VariantDataSet();
    if (c.loop >= 0) event.record["loop"].SetasInt(c.loop);
    SCOPED_TRACE(System::Enum::ToString(c.type) + " step " + std::to_string(c.step));
    // Each case loads the level anew, so the moves of earlier cases do not pile up on the limit.
    ASSERT_TRUE(load());
    EXPECT_EQ(rig.game->activeLevel->setting.limit, plain + c.added);
  }
}

TEST_F(MatchThreeGameEvents, AnEventLevelGetsItsLevelSetsMovesAtTheStep) {
  ExpectEventMoves(event, rig, [this] { return LoadBoard(); });
}

class EndGameLoopLevel : public MatchThreeGameEvents {
 protected:
  // The type goes to the base constructor because the level row and the event finder must agree on
  // it, and both are set up there.
  EndGameLoopLevel() : MatchThreeGameEvents(TQVEventType::EndGameLoop) {}
};

TEST_F(EndGameLoopLevel, AddsTheLoopsMoves) {
  ExpectEventMoves(event, rig, [this] { return LoadBoard(); });
}

}  // namespace
}  // namespace Harrowind::TQV::MatchThree
