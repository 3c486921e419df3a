/*
 * Tests the records, the choice of mode and the manager against one small tuning table. Three
 * fixtures build on each other: the first drives a LevelHistory directly, the second adds nothing
 * and groups the mode tests, and the third puts the manager on a game object and sends it events
 * over the bus. Setting up a second history of the same type reads what the first one saved, which
 * is how the round trip is checked.
 */
#include "matchthree/mechanics/history/LevelHistory.h"

#include <functional>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "matchthree/mechanics/history/HistoryTestSupport.h"
#include "matchthree/mechanics/history/LevelHistoryManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/PlayerPrefs.h"
#include "platform/rx/MessageBroker.h"
#include "session/hub/EncryptedPlayerPrefs.h"

namespace Harrowind::TQV {
namespace {

using Mode = DifficultyAssistant::Mode;

// Easing from 3 fails on levels 1-50 for non-buyers; hardening after 2 wins on levels 1-50.
constexpr const char* kTable = R"({
  "Enabled": true,
  "Conditions": [{"Min":1,"Max":50,"Type":"Non_Buyer","CurLevelFailsTotal":3,"CurLevelFailsWith":99,
                  "Past3LevelsFails":99,"StruggleFails":99,"StruggleDays":99}],
  "HardConditions": [{"Min":1,"Max":50,"WinLevels":2,"LastPurchaseInterval":-100}],
  "TrophyRoomClimb": {"EventCondition": [{"Min":1,"Max":10,"CurLevelFailsTotal":2}]}
})";

class LevelHistoryTest : public HistoryTestBase {
 protected:
  void SetUp() override {
    HistoryTestBase::SetUp();
    LoadTable("DynamicDifficulty", kTable);
  }
  // A history of the main map set up as the manager makes it.
  LevelHistory Fresh(TQVEventType type = TQVEventType::None) {
    LevelHistory h;
    // Setup already adds a record for the level then selected, so the map lists in these tests
    // begin with index 0.
    h.Setup(type, 20);
    return h;
  }
  void Play(LevelHistory& h, int32_t index) {
    levelIndex = index;
    h.VerifyLevel(false);
  }
  static std::vector<int32_t> Indexes(const LevelHistory& h) {
    std::vector<int32_t> out;
    for (const auto& r : h.list) out.push_back(r->index);
    return out;
  }
};

TEST_F(LevelHistoryTest, StoredUnderTheEventTypeName) {
  LevelHistory map = Fresh();
  map.AttemptLevel(1);
  map.Save();
  EXPECT_NE(EncryptedPlayerPrefs::LoadString("None history"), "");
  EXPECT_NE(EncryptedPlayerPrefs::LoadString("None summary"), "");

  eventType = TQVEventType::TrophyRoomClimb;
  LevelHistory event = Fresh(TQVEventType::TrophyRoomClimb);
  event.AttemptLevel(1);
  event.Save();
  const auto records = nlohmann::ordered_json::parse(EncryptedPlayerPrefs::LoadString("TrophyRoomClimb history"));
  ASSERT_EQ(records.size(), 1u);
  std::vector<std::string> keys;
  for (auto it = records[0].begin(); it != records[0].end(); ++it) keys.push_back(it.key());
  // Compared as a sequence, so the order of the keys in the stored text counts too.
  EXPECT_EQ(keys, (std::vector<std::string>{"uid", "index", "RegDate", "AttemptDate", "CompleteDate", "Purchased", "Attempts",
                                            "Fails", "Wins", "Days"}));
  EXPECT_EQ(records[0]["AttemptDate"], "2026-03-10T12:00:00Z");
  // MinValue has no kind, so no zone is written, unlike the UTC date above.
  EXPECT_EQ(records[0]["CompleteDate"], "0001-01-01T00:00:00");
  const auto summary = nlohmann::ordered_json::parse(EncryptedPlayerPrefs::LoadString("TrophyRoomClimb summary"));
  EXPECT_TRUE(summary["LastPurchaseDate"].is_null());
  EXPECT_EQ(summary["lastMode"], 0);
}

TEST_F(LevelHistoryTest, ARecordRoundTripsThroughTheStore) {
  LevelHistory h = Fresh();
  Play(h, 4);
  h.AttemptLevel(1);
  h.Purchased(1);
  h.Save();
  LevelHistory again = Fresh();
  ASSERT_EQ(again.list.size(), 2u);  // level 0 from the set-up, then level 4
  EXPECT_EQ(again.CurLevelIndex(), 4);
  EXPECT_EQ(again.CurLevelAttempts(), 1);
  EXPECT_EQ(again.CurLevelPurchases(), 1);
  EXPECT_EQ(again.Current->AttemptDate, Day(10));
  ASSERT_TRUE(again.summary.LastPurchaseDate.has_value());
  EXPECT_EQ(*again.summary.LastPurchaseDate, Day(10));
  EXPECT_EQ(again.summary.forceMode, Mode::Easy);
}

TEST_F(LevelHistoryTest, ReplayingALevelDropsTheLaterOnesAndAddsANewRecord) {
  LevelHistory h = Fresh();
  for (int32_t i : {5, 6, 7}) Play(h, i);
  EXPECT_EQ(Indexes(h), (std::vector<int32_t>{0, 5, 6, 7}));
  // The first 5 stays, since only indexes above the selected one are dropped.
  Play(h, 5);
  EXPECT_EQ(Indexes(h), (std::vector<int32_t>{0, 5, 5}));
  Play(h, 5);  // the current one stays
  EXPECT_EQ(h.list.size(), 3u);
}

TEST_F(LevelHistoryTest, TheTwentyFirstRecordDropsTheOldest) {
  LevelHistory h = Fresh();
  // With the record of level 0 from Fresh, 22 records are made; 0 and 1 fall out, and 2 is the
  // oldest left.
  for (int32_t i = 1; i <= 21; ++i) Play(h, i);
  ASSERT_EQ(h.list.size(), 20u);
  EXPECT_EQ(h.list.front()->index, 2);
  EXPECT_EQ(h.list.back()->index, 21);
}

// A history keeps the forms of its last save; each later save must still write what a history
// forming every record afresh (a copy) writes, whatever changed in between.
TEST_F(LevelHistoryTest, EachSaveWritesTheRecordsAsTheyAreNow) {
  LevelHistory h = Fresh();
  for (int32_t i = 1; i <= 5; ++i) Play(h, i);
  // The changes run in order on one history, so each is measured against the forms the step before
  // left. The first step, with no change, fills them.
  const std::vector<std::pair<const char*, std::function<void()>>> changes = {
      {"nothing", [] {}},
      {"the current record", [&] { h.AttemptLevel(1); }},
      {"a record in the middle", [&] { h.list[2]->Fails = 7; }},
      {"only a date's kind", [&] {
         // The ticks stay the same, so comparing them alone would keep the old zone in the text.
         h.list[1]->RegDate = System::DateTime::SpecifyKind(h.list[1]->RegDate, System::DateTimeKind::Local);
       }},
      {"records beyond the limit", [&] {
         // The six records and these 19 make 25, so the five oldest drop out and 5 to 24 remain.
         for (int32_t i = 6; i <= 24; ++i) Play(h, i);
       }},
      {"a replay dropping the later ones", [&] { Play(h, 10); }},
      {"two equal records swapped", [&] {
         *h.list[0] = *h.list[1];
         // The indexes are now 8, 6, 7, 6, 9, 10, 10. The search takes 8 from the old position 3
         // and goes on from there, so 6, 7 and 6 have to be formed again.
         std::swap(h.list[0], h.list[3]);
       }},
      {"an emptied list", [&] { h.list.clear(); }},
  };
  for (const auto& [what, change] : changes) {
    SCOPED_TRACE(what);
    change();
    // A copy shares the records but starts without kept forms, so it forms each one anew.
    const LevelHistory fresh = h;
    EXPECT_EQ(h.HistoryJson(), fresh.HistoryJson());
  }
}

TEST_F(LevelHistoryTest, ANewEventRunDropsTheOldRunsRecords) {
  eventType = TQVEventType::TrophyRoomClimb;
  eventUid = 11;
  LevelHistory h = Fresh(eventType);
  for (int32_t step : {1, 2}) {
    eventStep = step;
    h.VerifyLevel(false);
  }
  EXPECT_EQ(h.list.size(), 3u);
  eventUid = 12;
  eventStep = 0;
  // If the id were ignored, the old step 0 would stay in the list and the size would be 2.
  h.VerifyLevel(false);
  ASSERT_EQ(h.list.size(), 1u);
  EXPECT_EQ(h.uid(), 12);
}

TEST_F(LevelHistoryTest, ATrophyRoomResetHistoryReusesTheRecordOfAStep) {
  eventType = TQVEventType::TrophyRoomReset;
  LevelHistory h = Fresh(eventType);
  EXPECT_TRUE(h.IsReuseable);
  // Kept to show that returning to step 0 gives the same record object, not an equal new one.
  const auto first = h.Current;
  eventStep = 1;
  h.VerifyLevel(false);
  eventStep = 0;
  h.VerifyLevel(false);
  EXPECT_EQ(h.list.size(), 2u);
  EXPECT_EQ(h.Current, first);
}

TEST_F(LevelHistoryTest, DaysCountCalendarDaysFromTheFirstAttempt) {
  LevelHistory h = Fresh();
  h.AttemptLevel(1);
  EXPECT_EQ(h.CurLevelDays(), 1);
  now = Day(10, 20);
  h.AttemptLevel(1);
  EXPECT_EQ(h.CurLevelDays(), 1);  // same day
  // This is 53 hours after the last attempt, just two whole days, yet three midnights have passed.
  now = Day(13, 1);
  h.AttemptLevel(1);
  EXPECT_EQ(h.CurLevelDays(), 4);  // the 10th to the 13th raise it by 3
  EXPECT_EQ(h.CurLevelAttempts(), 3);
}

TEST_F(LevelHistoryTest, PastThreeLevelsFailsSumsTheRecordsBeforeTheNewest) {
  LevelHistory h = Fresh();
  // Fresh adds level 0, so there are six records; the sum leaves out the newest, 5, and takes 4, 3
  // and 2 before it.
  for (int32_t i = 1; i <= 5; ++i) {
    Play(h, i);
    h.FailLevel(i);  // level i fails i times
  }
  EXPECT_EQ(h.Past3LevelsFails, 2 + 3 + 4);
}

TEST_F(LevelHistoryTest, NothingChangesOnABonusLevel) {
  LevelHistory h = Fresh();
  // Set after Fresh, so a record exists that the calls could have changed.
  bonus = true;
  h.AttemptLevel(1);
  h.FailLevel(1);
  h.Purchased(1);
  EXPECT_EQ(h.CurLevelAttempts(), 0);
  EXPECT_EQ(h.CurLevelFails(), 0);
  EXPECT_EQ(h.CurLevelPurchases(), 0);
}

TEST_F(LevelHistoryTest, AWinIsRecordedEvenWithoutTheDifficultyTable) {
  TuningData::Destroy();  // a store without the table
  LevelHistory h = Fresh();
  // Leaves a forced mode and an assistance level of 1 behind, so the checks below show that the
  // win cleared them.
  h.Purchased(1);
  h.WinLevel(1, false);
  EXPECT_EQ(h.CurLevelWins(), 1);
  EXPECT_EQ(h.Current->CompleteDate, Day(10));
  EXPECT_EQ(h.summary.forceMode, Mode::None);
  EXPECT_EQ(h.summary.AssistantLevel, 0);
  EXPECT_EQ(h.summary.LevelWins, 0);  // the hardening streak needs the table
}

TEST_F(LevelHistoryTest, APurchaseIsPublished) {
  LevelHistory h = Fresh();
  int published = 0;
  auto subscription = Rx::MessageBroker::Default().Receive<EventPurchased>().Subscribe([&](const EventPurchased&) { ++published; });
  h.Purchased(1);
  EXPECT_EQ(published, 1);
  // The broker is shared and the handler refers to a local, so the subscription must not outlive
  // the test.
  subscription.Dispose();
}

TEST_F(LevelHistoryTest, NothingIsReadOrWrittenInTheLevelDesigner) {
  designer = true;
  LevelHistory h = Fresh();
  h.AttemptLevel(1);
  h.Save();
  EXPECT_FALSE(Engine::PlayerPrefs::HasKey("None history"));
}

// --- the mode of an attempt

class DifficultyModeTest : public LevelHistoryTest {};

TEST_F(DifficultyModeTest, DisabledGivesNoneWhateverTheHistory) {
  TuningData::Destroy();
  LoadTable("DynamicDifficulty", R"({"Enabled":false})");
  LevelHistory h = Fresh();
  // With the fixture's own table, either the fails or the purchase would give Easy.
  h.FailLevel(10);
  h.Purchased(1);
  EXPECT_EQ(DifficultyAssistant::CheckDynamicDifficulty(&h, TuningData::Instance().Get<DynamicDifficulty>().get()), Mode::None);
  EXPECT_EQ(DifficultyAssistant::CheckDynamicDifficulty(&h, nullptr), Mode::None);
  EXPECT_EQ(DifficultyAssistant::CheckDynamicDifficulty(nullptr, TuningData::Instance().Get<DynamicDifficulty>().get()),
            Mode::None);
}

TEST_F(DifficultyModeTest, APurchaseForcesEasyUntilTheNextWin) {
  const auto table = TuningData::Instance().Get<DynamicDifficulty>();
  LevelHistory h = Fresh();
  // Index 60 is level 61, so Easy can come from the forced mode alone.
  Play(h, 60);  // outside every condition
  EXPECT_EQ(DifficultyAssistant::CheckDynamicDifficulty(&h, table.get()), Mode::None);
  h.Purchased(1);
  EXPECT_EQ(h.AssistantLevel(), 1);
  EXPECT_EQ(DifficultyAssistant::CheckDynamicDifficulty(&h, table.get()), Mode::Easy);
  h.FailLevel(1);
  EXPECT_EQ(DifficultyAssistant::CheckDynamicDifficulty(&h, table.get()), Mode::Easy);
  h.WinLevel(1, false);
  EXPECT_EQ(DifficultyAssistant::CheckDynamicDifficulty(&h, table.get()), Mode::None);
}

TEST_F(DifficultyModeTest, EasingWinsOverHardeningAndWinsHarden) {
  const auto table = TuningData::Instance().Get<DynamicDifficulty>();
  LevelHistory h = Fresh();
  Play(h, 3);
  // Both wins go to the same record, as the selected level does not change; the streak of 2 meets
  // WinLevels, and the negative interval lets the distance 3 - 0 pass.
  h.WinLevel(1, false);
  h.WinLevel(1, false);
  EXPECT_EQ(h.summary.LevelWins, 2);
  EXPECT_EQ(DifficultyAssistant::CheckDynamicDifficulty(&h, table.get()), Mode::Hard);
  // Written directly, because FailLevel would also reset the streak and the two conditions would
  // not hold together.
  h.Current->Fails = 3;  // meets the easing condition too
  EXPECT_EQ(DifficultyAssistant::CheckDynamicDifficulty(&h, table.get()), Mode::Easy);
  h.FailLevel(1);
  EXPECT_EQ(h.summary.LevelWins, 0);
}

TEST_F(DifficultyModeTest, EventHistoriesUseTheirEventConditionsOnly) {
  const auto table = TuningData::Instance().Get<DynamicDifficulty>();
  eventType = TQVEventType::TrophyRoomClimb;
  eventStep = 2;  // step 3
  LevelHistory h = Fresh(eventType);
  // The event needs 2 fails and the map condition 3, so Easy at the second fail comes from the
  // event's condition.
  h.FailLevel(1);
  EXPECT_EQ(DifficultyAssistant::CheckDynamicDifficulty(&h, table.get()), Mode::None);
  h.FailLevel(1);
  EXPECT_EQ(DifficultyAssistant::CheckDynamicDifficulty(&h, table.get()), Mode::Easy);
}

TEST_F(DifficultyModeTest, AssistantLevelClimbsEveryTwoFailsAndModesSetTheLevels) {
  LevelHistory h = Fresh();
  // Starts the level at 1 with a baseline of 0 fails; from level 0 the fails would not raise it.
  h.SetAssistantMode(Mode::Easy);
  EXPECT_EQ(h.AssistantLevel(), 1);
  EXPECT_EQ(h.ModeLevel(), 1);
  std::vector<int32_t> levels;
  for (int i = 0; i < 8; ++i) {
    h.FailLevel(1);
    levels.push_back(h.AssistantLevel());
  }
  // The baseline moves to 2, 4 and 6 fails as the level rises, and at level 4 the climb ends.
  EXPECT_EQ(levels, (std::vector<int32_t>{1, 2, 2, 3, 3, 4, 4, 4}));
  h.SetAssistantMode(Mode::Hard);
  EXPECT_EQ(h.AssistantLevel(), 0);
  EXPECT_EQ(h.BullyingLevel(), 1);
  h.SetAssistantMode(Mode::None);
  EXPECT_EQ(h.BullyingLevel(), 0);
  EXPECT_EQ(h.LastMode(), Mode::None);
}

TEST_F(DifficultyModeTest, UserTypeFollowsTheLastPurchase) {
  using UT = DynamicDifficulty::UserType;
  LevelHistory h = Fresh();
  EXPECT_EQ(h.GetUserType(), UT::Non_Buyer);
  Play(h, 2);
  h.Purchased(1);
  EXPECT_EQ(h.GetUserType(), UT::Buyer_recent);
  // Five newer records put the purchase at position 5, beyond the four that count as recent.
  for (int32_t i = 3; i <= 7; ++i) Play(h, i);
  EXPECT_EQ(h.GetUserType(), UT::Buyer_someday);
  now = Day(10).AddDays(30);
  EXPECT_EQ(h.GetUserType(), UT::Non_Buyer);
}

// --- the manager on the bus

class LevelHistoryManagerTest : public LevelHistoryTest {
 protected:
  void SetUp() override {
    // Runs first, since it destroys the event bus; a manager added earlier would lose its
    // listener.
    LevelHistoryTest::SetUp();
    object = Engine::GameObject::Create("LevelHistoryManager");
    manager = object->AddComponent<LevelHistoryManager>();
  }
  Engine::GameObject* object = nullptr;
  LevelHistoryManager* manager = nullptr;
};

TEST_F(LevelHistoryManagerTest, AFailCountsOnlyWhenLeavingAfterEnoughMoves) {
  GameEventTrigger::Trigger(eGameEvent::levelPlay);
  ASSERT_NE(manager->CurrHistoryHandler, nullptr);
  EXPECT_EQ(manager->CurrHistoryHandler->CurLevelAttempts(), 1);
  struct Case {
    bool quitting;
    int32_t moves;
    int32_t fails;
  };
  // One history runs through all cases, so fails is the running total: 9 moves are too few, 10
  // without quitting do not count, and 10 with quitting add the one.
  for (const Case c : {Case{true, 9, 0}, Case{false, 10, 0}, Case{true, 10, 1}}) {
    quitting = c.quitting;
    spentMoves = c.moves;
    GameEventTrigger::Trigger(eGameEvent::levelFailed);
    EXPECT_EQ(manager->CurrHistoryHandler->CurLevelFails(), c.fails);
  }
  EXPECT_NE(EncryptedPlayerPrefs::LoadString("None history"), "");  // saved after the routed event
}

TEST_F(LevelHistoryManagerTest, EventsRouteToTheHistoryOfTheLevelsKind) {
  GameEventTrigger::Trigger(eGameEvent::purchase);
  eventType = TQVEventType::TrophyRoomClimb;
  GameEventTrigger::Trigger(eGameEvent::levelPlay);
  EXPECT_EQ(manager->CurrHistoryHandler->Catalog, TQVEventType::TrophyRoomClimb);
  EXPECT_EQ(manager->GetLevelHistory(TQVEventType::None).CurLevelPurchases(), 1);
  EXPECT_EQ(manager->GetLevelHistory(TQVEventType::TrophyRoomClimb).CurLevelAttempts(), 1);
  bonus = true;
  // A bonus level has no history, so the event changes neither the pointer nor the counts.
  LevelHistory* const before = manager->CurrHistoryHandler;
  GameEventTrigger::Trigger(eGameEvent::levelPlay);
  EXPECT_EQ(manager->CurrHistoryHandler, before);
  EXPECT_EQ(before->CurLevelAttempts(), 1);

  // Read from the event's history, so the purchase on the map does not make the user a buyer here.
  const auto logs = DifficultyAssistant::GetAmpEventLogs();
  EXPECT_EQ(logs.at("dynamic_difficulty_mode_type"), "None");
  EXPECT_EQ(logs.at("dynamic_difficulty_mode_level"), "0");
  std::map<std::string, std::string> props{{"dynamic_difficulty_mode_type", "kept"}};
  DifficultyAssistant::AppendAmpLog(props);
  EXPECT_EQ(props.at("dynamic_difficulty_mode_type"), "kept");
  EXPECT_EQ(props.at("dynamic_difficulty_user_type"), "Non_Buyer");
}

TEST_F(LevelHistoryManagerTest, ResetEmptiesEveryHistoryInTheStoreToo) {
  GameEventTrigger::Trigger(eGameEvent::purchase);
  eventType = TQVEventType::EndGameLoop;
  GameEventTrigger::Trigger(eGameEvent::levelPlay);
  manager->Reset();
  for (TQVEventType type : {TQVEventType::None, TQVEventType::EndGameLoop}) {
    SCOPED_TRACE(System::Enum::ToString(type));
    EXPECT_TRUE(manager->GetLevelHistory(type).list.empty());
    // The store is read as well, since an emptied list that is not saved would come back at the
    // next load.
    EXPECT_EQ(EncryptedPlayerPrefs::LoadString(LevelHistory::HistoryKey(type)), "[]");
  }
  EXPECT_EQ(manager->GetLevelHistory(TQVEventType::None).summary.forceMode, Mode::None);
}

TEST_F(LevelHistoryManagerTest, DisabledItHearsNothing) {
  // Deactivating the object runs OnDisable, which takes the listener off the bus.
  object->SetActive(false);
  GameEventTrigger::Trigger(eGameEvent::levelPlay);
  EXPECT_EQ(manager->CurrHistoryHandler, nullptr);
}

}  // namespace
}  // namespace Harrowind::TQV
