/*
 * Drives smart hints through game events and checks when they open, what they save and which
 * counts start again. The fixture answers the history object's questions from plain fields, so a
 * test changes a field and then raises an event. Screen makes the hint, Fail builds up failures,
 * and levelCheck or boardSettle makes the hint decide. An in-level hint then also waits for the
 * remaining moves sent through Remaining. Flags and save entries are static and outlive a single
 * hint, so ClearAll runs before and after each test.
 */
#include "matchthree/mechanics/history/SmartHint.h"

#include "matchthree/mechanics/history/HistoryTestSupport.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/PlayerPrefs.h"
#include "session/ports/testing/FakeAnalytics.h"

namespace Harrowind::TQV {
namespace {

using Type = SmartHint::Type;

// Keeps the labels in the order they were executed, and stores listeners so a test can fire one
// itself. A second listener under the same label replaces the first.
class FakeHintObject : public ISmartHintObject {
 public:
  std::vector<std::string> executed;
  std::map<std::string, std::function<void()>> listeners;
  void ExecuteNode(const std::string& label) override { executed.push_back(label); }
  void AddNodeListener(const std::string& label, std::function<void()> action) override { listeners[label] = std::move(action); }
};

class SmartHintTest : public HistoryTestBase {
 protected:
  void SetUp() override {
    HistoryTestBase::SetUp();
    SmartHint::ClearAll();
    // Set by hand so that no test starts with the value an earlier one left behind.
    SmartHint::IsPendingReset = false;
    // The lambdas read the fields when they are called, so a change made after the hint exists
    // still counts. The same number is given for every booster type: at 2 each, the three
    // pre-level boosters make 6, enough for the 5 needed.
    history->remainingUses = [this](BoosterType) { return usesEach; };
    history->hasRunningTimedItem = [this](BoosterType t) { return t == timedType; };
    history->levelProgress = [this] { return progress; };
    history->isBoardSpawningSpellbook = [this] { return spawningSpellbook; };
    // Holds one subscriber at a time. A later one replaces it, and disposing of any subscription
    // empties the slot, whoever filled it.
    history->subscribeRemainingLimit = [this](std::function<void(int32_t)> f) {
      onRemaining = std::move(f);
      return Rx::Disposable::Create([this] { onRemaining = nullptr; });
    };
  }
  void TearDown() override {
    SmartHint::ClearAll();
    HistoryTestBase::TearDown();
  }

  // A screen's hint on a new object, as the screens build it.
  SmartHint* Screen(Type type) {
    Engine::GameObject* object = Engine::GameObject::Create("Hint");
    // The object stays inactive until the type and the view are set, so whatever the hint does on
    // becoming active finds both in place.
    object->SetActive(false);
    auto* hint = object->AddComponent<SmartHint>();
    hint->hintType = type;
    hint->hintObject = &view;
    object->SetActive(true);
    return hint;
  }
  // Failures are raised as events rather than written to the save entry, so the tests make their
  // hint before calling this.
  void Fail(int32_t times) {
    for (int32_t i = 0; i < times; ++i) GameEventTrigger::Trigger(eGameEvent::levelFailed);
  }
  // Does nothing while nobody is subscribed, so a case may go on counting down after the hint has
  // let go.
  void Remaining(int32_t moves) {
    if (onRemaining) onRemaining(moves);
  }

  FakeHintObject view;
  int32_t usesEach = 2;
  // _Count stands for no running timed booster.
  BoosterType timedType = BoosterType::_Count;
  // Inside the window for in-level hints; 0.5 and 0.9 fall outside it.
  float progress = 0.7f;
  bool spawningSpellbook = false;
  std::function<void(int32_t)> onRemaining;
};

// Screens search their branch for a hint only while one exists: the count holds every hint from
// its making to its end, whether the end comes now or after the frame.
TEST_F(SmartHintTest, LiveCountFollowsEveryHintToItsEnd) {
  // Compared as a difference, so hints alive before this test don't matter.
  const int32_t before = SmartHint::LiveCount();
  SmartHint* first = Screen(Type::PreLevelBooster);
  SmartHint* second = Screen(Type::InLevelBooster);
  EXPECT_EQ(SmartHint::LiveCount(), before + 2);
  Engine::Object::DestroyImmediate(first->gameObject());
  EXPECT_EQ(SmartHint::LiveCount(), before + 1);
  // Destroys only the component, where the line for the first hint destroyed its whole object; the
  // count has to drop by one either way.
  Engine::Object::DestroyImmediate(second);
  EXPECT_EQ(SmartHint::LiveCount(), before);
}

TEST_F(SmartHintTest, PreLevelHintOnTheFourthAttemptAndNotAgainForFourLevels) {
  levelIndex = 9;  // level 10
  SmartHint* popup = Screen(Type::PreLevelBooster);
  // Attempts are failures plus one: two failures make the third attempt, and one more makes the
  // fourth.
  Fail(2);
  GameEventTrigger::Trigger(eGameEvent::levelCheck);
  EXPECT_FALSE(popup->IsTriggered);  // third attempt
  Fail(1);
  GameEventTrigger::Trigger(eGameEvent::levelCheck);
  EXPECT_TRUE(popup->IsTriggered);
  EXPECT_TRUE(SmartHint::IsLastHintPrelevelbooster);
  EXPECT_EQ(view.executed, (std::vector<std::string>{"Open"}));
  // The level is saved counting from 1, so index 9 is stored as 10.
  EXPECT_EQ(Engine::PlayerPrefs::GetInt("st_levels_lastShowHintPBLevel"), 10);

  // The hint was last shown at level 10. Index 13 is level 14, four levels on and still held back;
  // index 14 is level 15, five on, and allowed. No level is completed in between, so the failures
  // still suffice and only the gap decides.
  for (const auto& [index, shown] : {std::pair{13, false}, std::pair{14, true}}) {
    levelIndex = index;
    SmartHint* next = Screen(Type::PreLevelBooster);
    GameEventTrigger::Trigger(eGameEvent::levelCheck);
    EXPECT_EQ(next->IsTriggered, shown) << "level " << index + 1;
  }
}

TEST_F(SmartHintTest, AScreenShowsOneHintAndNeedsEnoughBoosters) {
  SmartHint* popup = Screen(Type::PreLevelBooster);
  Fail(3);
  usesEach = 1;  // 3 pre-level boosters owned, 5 needed
  GameEventTrigger::Trigger(eGameEvent::levelCheck);
  EXPECT_FALSE(popup->IsTriggered);
  timedType = BoosterType::Delvick;  // a running timed booster of the group holds it back too
  // The booster count is enough again here, which leaves the timed booster as the one reason to
  // stay closed.
  usesEach = 2;
  GameEventTrigger::Trigger(eGameEvent::levelCheck);
  EXPECT_FALSE(popup->IsTriggered);
  timedType = BoosterType::_Count;
  GameEventTrigger::Trigger(eGameEvent::levelCheck);
  // The second check finds the hint already shown, so "Open" is still executed once.
  GameEventTrigger::Trigger(eGameEvent::levelCheck);
  EXPECT_EQ(view.executed.size(), 1u);
  // The listener is registered under "Close" but the node it executes is "close"; the two labels
  // differ in case and are not interchangeable.
  view.listeners.at("Close")();
  EXPECT_FALSE(popup->IsAnimation);
  EXPECT_EQ(view.executed.back(), "close");
}

TEST_F(SmartHintTest, ACompletedLevelResetsTheWholeKindsAttempts) {
  levelIndex = 4;
  SmartHint* first = Screen(Type::PreLevelBooster);
  Fail(2);
  // Switched off so that the third failure is counted once, by the second hint alone.
  first->gameObject()->SetActive(false);
  levelIndex = 5;
  SmartHint* other = Screen(Type::PreLevelBooster);
  Fail(1);
  SmartHint::SaveData* entry = SmartHint::GetData(TQVEventType::None);
  // Two failures at level 5 and one at level 6 add up over both hints, giving attempt 3 + 1 = 4.
  EXPECT_EQ(entry->AttemptCount(), 4);
  EXPECT_EQ(entry->GetFailureCountByLevel(5), 2);
  EXPECT_EQ(entry->GetFailureCountByLevel(6), 1);
  GameEventTrigger::Trigger(eGameEvent::levelCompleteAhead);
  EXPECT_EQ(entry->AttemptCount(), 1);
  EXPECT_EQ(entry->GetFailureCountByLevel(5), 2);  // the per-level map keeps counting
  entry->ReloadFailureLevelArray();
  EXPECT_EQ(entry->GetFailureCountByLevel(6), 1);
  EXPECT_EQ(other->currentLevel, 6);
}

TEST_F(SmartHintTest, InLevelHintOpensOnlyAtExactlyTheTriggerMoves) {
  struct Case {
    std::vector<int32_t> remaining;
    bool opened;
  };
  // The trigger is 5 moves. The second run jumps from 6 to 4 and must stay closed, so a test for
  // "5 or fewer" would fail here.
  const Case cases[] = {{{8, 7, 6, 5}, true}, {{8, 6, 4, 3}, false}};
  for (const Case& c : cases) {
    SmartHint::ClearAll();
    view.executed.clear();
    SmartHint* hud = Screen(Type::InLevelBooster);
    Fail(3);
    // Settling only matches the conditions; opening waits for the move count.
    GameEventTrigger::Trigger(eGameEvent::boardSettle);
    EXPECT_TRUE(hud->isConditionMatched);
    for (int32_t r : c.remaining) Remaining(r);
    EXPECT_EQ(hud->IsTriggered, c.opened);
    EXPECT_EQ(SmartHint::IsLastHintInLevelbooster, c.opened);
    hud->gameObject()->SetActive(false);
  }
}

TEST_F(SmartHintTest, InLevelHintWaitsForTheSpellBookToLand) {
  SmartHint* hud = Screen(Type::InLevelBooster);
  Fail(3);
  GameEventTrigger::Trigger(eGameEvent::boardSettle);
  spawningSpellbook = true;
  // The hint counts as triggered at once, but its animation is held until the spell book is no
  // longer being spawned.
  Remaining(5);
  EXPECT_TRUE(hud->IsTriggered);
  EXPECT_FALSE(hud->IsAnimation);
  runtime.RunFrames(5);
  EXPECT_FALSE(hud->IsAnimation);
  spawningSpellbook = false;
  runtime.AdvanceTime(0.1f);
  EXPECT_TRUE(hud->IsAnimation);
  EXPECT_EQ(Engine::PlayerPrefs::GetInt("st_levels_lastShowHintIBLevel"), 1);
}

TEST_F(SmartHintTest, InLevelConditionsHoldTheHintBack) {
  struct Case {
    const char* name;
    std::function<void()> arrange;
  };
  // Each case spoils one condition and leaves the rest passing, so a failure points at its name.
  // At level 10, the saved 10 means this same level and the saved 7 means three levels ago.
  const Case cases[] = {
      {"progress below the window", [this] { progress = 0.5f; }},
      {"progress above the window", [this] { progress = 0.9f; }},
      {"pre-level hint shown at this level", [] { Engine::PlayerPrefs::SetInt("st_levels_lastShowHintPBLevel", 10); }},
      {"a timed in-level booster runs", [this] { timedType = BoosterType::Loggart; }},
      {"too few boosters owned", [this] { usesEach = 1; }},
      {"in-level booster used recently", [] { Engine::PlayerPrefs::SetInt("st_levels_lastUseIBLevel", 7); }},
  };
  levelIndex = 9;  // level 10
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SmartHint::ClearAll();
    progress = 0.7f;
    usesEach = 2;
    timedType = BoosterType::_Count;
    SmartHint* hud = Screen(Type::InLevelBooster);
    Fail(3);
    // Runs after the failures but before boardSettle, the moment at which the conditions are read.
    c.arrange();
    GameEventTrigger::Trigger(eGameEvent::boardSettle);
    EXPECT_FALSE(hud->isConditionMatched);
    hud->gameObject()->SetActive(false);
  }
}

TEST_F(SmartHintTest, BothTrophyRoomVariantsShareOneEntryResetByANewInstance) {
  eventType = TQVEventType::TrophyRoomClimb;
  eventUid = 7;
  SmartHint::SaveData* climb = SmartHint::GetData(TQVEventType::TrophyRoomClimb);
  climb->SetFailureCount(3);
  eventType = TQVEventType::TrophyRoomClimb2nd;
  SmartHint::SaveData* second = SmartHint::GetData(TQVEventType::TrophyRoomClimb2nd);
  // The same address, not just equal contents: failures noted under one variant are seen under the
  // other.
  EXPECT_EQ(second, climb);
  EXPECT_EQ(second->Header, "trophy_");
  EXPECT_EQ(second->FailureCount(), 3);
  eventUid = 8;
  // Called for its effect: asking with a new uid is what resets the entry. The old pointer stays
  // valid and shows the cleared values.
  SmartHint::GetData(TQVEventType::TrophyRoomClimb2nd);
  EXPECT_EQ(climb->FailureCount(), 0);
  EXPECT_EQ(climb->UniqueId(), 8);
  // Null is a normal answer, so callers have to check for it.
  EXPECT_EQ(SmartHint::GetData(TQVEventType::TreasureHunt), nullptr);
}

TEST_F(SmartHintTest, ATravelLevelsFailsAreKeptByStepBesideATrophyRoomsOwn) {
  eventType = TQVEventType::TrophyRoomClimb;
  eventUid = 7;
  SmartHint::GetData(TQVEventType::TrophyRoomClimb)->IncreaseFailureLevel(3);
  eventType = TQVEventType::TravelEvent;
  eventUid = 9;
  // Steps count from 0, so step 2 is filed under level 3, the same key the trophy room used above.
  // Only the separate entries keep 2 and 1 apart.
  eventStep = 2;  // the third level
  SmartHint* hud = Screen(Type::InLevelBooster);
  Fail(2);
  SmartHint::SaveData* travel = SmartHint::GetData(TQVEventType::TravelEvent);
  ASSERT_NE(travel, nullptr);
  EXPECT_EQ(hud->currentData, travel);
  EXPECT_EQ(travel->Header, "travel_");
  EXPECT_EQ(travel->GetFailureCountByLevel(3), 2);
  eventType = TQVEventType::TrophyRoomClimb;
  // Has to be 7 again, since a different uid would reset the entry.
  eventUid = 7;
  EXPECT_EQ(SmartHint::GetData(TQVEventType::TrophyRoomClimb)->GetFailureCountByLevel(3), 1) << "the trophy room's fails stay";
}

TEST_F(SmartHintTest, FlagsAndClearing) {
  SmartHint::IsLastHintPrelevelbooster = SmartHint::IsLastHintInLevelbooster = SmartHint::IsPendingReset = true;
  SmartHint::ResetFlag(Type::InLevelBooster);
  EXPECT_TRUE(SmartHint::IsLastHintPrelevelbooster);
  EXPECT_FALSE(SmartHint::IsLastHintInLevelbooster);
  EXPECT_FALSE(SmartHint::IsPendingReset);
  SmartHint::GetData(TQVEventType::None)->IncreaseFailureLevel(3);
  SmartHint::ClearAll();
  EXPECT_FALSE(SmartHint::IsLastHintPrelevelbooster);
  EXPECT_FALSE(Engine::PlayerPrefs::HasKey("st_levels_FailureArray"));
  // at() throws on a missing key, so an entry for None must still exist after clearing.
  EXPECT_EQ(SmartHint::saveDatas().at(TQVEventType::None).GetFailureCountByLevel(3), 0);
}

TEST_F(SmartHintTest, ADestroyedTriggeredHintReportsAndDropsItsFlag) {
  std::vector<std::pair<std::string, std::map<std::string, std::string>>> events;
  // Declared after events, which its callback captures by reference, so it is destroyed first.
  Ports::Testing::BoundFakeAnalytics analyticsPort;
  analyticsPort->onEvent = [&](const std::string& name, const std::map<std::string, std::string>& p) {
    events.push_back({name, p});
  };
  levelIndex = 6;
  SmartHint* popup = Screen(Type::PreLevelBooster);
  Fail(3);
  GameEventTrigger::Trigger(eGameEvent::levelCheck);
  ASSERT_TRUE(popup->IsTriggered);
  Engine::Object::Destroy(popup->gameObject());
  // Destroy takes effect only at the end of the frame, so one frame has to pass before the report
  // can be checked.
  runtime.RunFrames(1);
  ASSERT_EQ(events.size(), 1u);
  EXPECT_EQ(events[0].first, "SmartHint");
  EXPECT_EQ(events[0].second.at("hintType"), "PreLevelBooster");
  EXPECT_EQ(events[0].second.at("LevelType"), "Levels");
  EXPECT_EQ(events[0].second.at("level_id"), "7");
  EXPECT_FALSE(SmartHint::IsLastHintPrelevelbooster);  // no screen kept it
}

}  // namespace
}  // namespace Harrowind::TQV
