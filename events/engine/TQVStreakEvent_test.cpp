/*
 * Runs a streak event inside a handler and manager on a headless runtime, with a schedule row that
 * starts at level 20 and nineteen levels already completed, so the event is open when a test
 * begins. Wins go through the same level hooks the game calls, and saved states are written into
 * the live record and then applied. What the event reports lands in `sent`, and what it saves
 * lands in `writes`. The tests compare these with the event's public counters.
 */
#include "events/engine/TQVStreakEvent.h"

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "events/engine/TQVEventManager.h"
#include "events/engine/testing/EventTestSupport.h"
#include "records/events/EventKeys.h"
#include "foundation/core/TestLogCapture.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/HeadlessRuntime.h"
#include "platform/engine/Random.h"
#include "platform/system/Format.h"
#include "session/hub/GameData.h"
#include "session/player/LevelInfo.h"
#include "session/ports/testing/FakeAnalytics.h"
#include "tuning/tables/BonusLevels.h"

namespace Harrowind::TQV::EventSystem {
namespace {

using E = EBlockType;

// Builds the level sheet as a JSON array. Levels(2) gives rows named Level0001 and Level0002.
std::string Levels(int count) {
  std::string json = "[";
  // The comma goes before every row but the first. Doubled braces are the format's way to print
  // one brace, and the number is padded to four digits.
  for (int i = 1; i <= count; ++i)
    json += (i > 1 ? "," : "") + System::Format(R"({{"lvName": "Level{0:0000}", "lvType": "Collect"}})", i);
  return json + "]";
}

// The event system is put together by hand in the constructor, because the hub, the record writer
// and the analytics hook have to be attached in a fixed order.
class StreakEvent : public ::testing::Test {
 protected:
  Ports::Testing::BoundFakeAnalytics analyticsPort;
  StreakEvent() {
    RegisterLevelTables(TuningData::Instance());
    // The level sheet is loaded together with the schedule, since the event opens by level
    // progress.
    TuningData::Instance().Load(
        TitleDataMap{{"EventList", R"([{"Id": 101, "type": "Streak", "nick": "streak", "actived": true, "startLevel": 20}])"},
                     {"LevelList", Levels(30)}},
        false);
    hub = Engine::GameObject::Create("GameData")->AddComponent<GameData>();
    writes.emplace();  // after the hub, which sets a writer of its own
    root = Engine::GameObject::Create("TQVEventSystem");
    handler = root->AddComponent<TQVEventHandler>();
    manager = root->AddComponent<TQVEventManager>();
    manager->eventHandler = handler;
    streak = root->AddComponent<TQVStreakEvent>();
    // The event joins the loaders before the manager is initialized and before the records are
    // applied on the next lines.
    handler->Loaders.push_back(streak);
    manager->Initialize();
    TQVEventManager::ApplyLoadData();
    // Attached after start-up, so nothing sent while loading is recorded. An event without a
    // Streak_Count is kept with an empty string.
    analyticsPort->onEvent = [this](const std::string& name, const std::map<std::string, std::string>& properties) {
      const auto count = properties.find("Streak_Count");
      sent.push_back({name, count != properties.end() ? count->second : std::string()});
    };
    // Indices 0 to 18 stand for levels 1 to 19, which leaves level 20 as the next one to play.
    for (int i = 0; i < 19; ++i) hub->levelInfo->IncrementLevelNumOfTimesCompleted(i);
  }
  ~StreakEvent() override {
    // The flag is static and outlives the fixture; left true, it would carry over into the next
    // test.
    TQVEventManager::IsLoaded = false;
  }

  // A won level is a start followed by a complete. Both calls are made because the start is what
  // puts the streak at stake and the complete settles it.
  void Win(int times) {
    for (int i = 0; i < times; ++i) {
      streak->OnLevelStart();
      streak->OnLevelComplete();
    }
  }
  // The record as the backend would hand it back at the next start.
  void Reload(const std::map<std::string, std::string>& values) {
    // Keys that are not in `values` keep what the record already held, so a test names every key
    // its case depends on.
    EventVariantDataSet& record = *streak->SaveData();
    for (const auto& [key, value] : values) record[key].SetasString(value);
    streak->ApplyLoadData(false);
  }

  Engine::HeadlessRuntime runtime;
  Testing::EventClock clock{1709251200};
  // Optional so that it can be built in the constructor body. As a plain member it would install
  // its writer before the hub exists, and the hub would then replace it.
  std::optional<Testing::RecordWrites> writes;
  Utilities::Testing::TestLogCapture log;
  GameData* hub = nullptr;
  Engine::GameObject* root = nullptr;
  TQVEventHandler* handler = nullptr;
  TQVEventManager* manager = nullptr;
  TQVStreakEvent* streak = nullptr;
  std::vector<std::pair<std::string, std::string>> sent;
};

// The count stops at MAX_STREAK while totalStreak goes on, so six wins read 5 and 6. The sixth win
// leaves the count unchanged and is not reported.
TEST_F(StreakEvent, SixWinsCapTheCountButNotTheTotal) {
  Win(6);
  EXPECT_EQ(streak->StreakCount(), 5);
  EXPECT_EQ(streak->totalStreak, 6);
  EXPECT_FALSE(streak->hasDebt);
  ASSERT_EQ(sent.size(), 5u);  // no gift event for the sixth win
  for (size_t i = 0; i < sent.size(); ++i) EXPECT_EQ(sent[i], (std::pair<std::string, std::string>{"Eldermoss's_Gift", std::to_string(i + 1)}));
  EXPECT_EQ(streak->ToString(), "5 / 5");

  // The counters reach the record here, and the save then goes out through the writer under the
  // event's own key.
  streak->SaveCurrentState();
  const EventVariantDataSet& record = *streak->SaveData();
  EXPECT_EQ(record.TryGet("StreakCount")->asInt(), 5);
  EXPECT_EQ(record.TryGet("TotalStreakCount")->asInt(), 6);
  EXPECT_EQ(record.TryGet("dbt")->asString(), "0");
  ASSERT_FALSE(writes->written.empty());
  EXPECT_EQ(writes->written.back().first, "TQV-Streak");
}

// The lost values are copied to the animation fields before the counters go to zero, so the panel
// can still show 3.
TEST_F(StreakEvent, ALossKeepsWhatWasLostForTheLosePanel) {
  Win(3);
  streak->OnLevelStart();
  streak->OnLevelFail();
  EXPECT_EQ(streak->StreakCount(), 0);
  EXPECT_EQ(streak->totalStreak, 0);
  EXPECT_EQ(streak->animationStreak, 3);
  EXPECT_EQ(streak->animationTotalStreak, 3);
  EXPECT_TRUE(streak->showloseAnimation);
  EXPECT_FALSE(streak->hasDebt);
  // The reported count is 0 and not 3, because it is the count after the reset.
  EXPECT_EQ(sent.back(), (std::pair<std::string, std::string>{"Eldermoss's_Gift_Lose", "0"}));

  // A loss with nothing to lose sends nothing and keeps the last loss for the panel.
  streak->showloseAnimation = false;
  // Emptied, and the flag lowered above, so that the second loss has to leave both untouched.
  sent.clear();
  streak->OnLevelFail();
  EXPECT_TRUE(sent.empty());
  EXPECT_FALSE(streak->showloseAnimation);
  EXPECT_EQ(streak->animationStreak, 3);
}

// Both outcomes are tried in turn. A counted win would make the streak 3 and a counted loss would
// make it 0, so 2 shows that neither was counted.
TEST_F(StreakEvent, ABonusLevelLeavesTheStreakAndTheDebt) {
  Win(2);
  auto bonus = std::make_shared<BonusLevels::Data>();
  hub->UpdateActiveLevelData(bonus);
  streak->OnLevelStart();
  EXPECT_FALSE(streak->hasDebt);
  streak->OnLevelComplete();
  streak->OnLevelFail();
  EXPECT_EQ(streak->StreakCount(), 2);
  EXPECT_EQ(streak->totalStreak, 2);
}

TEST_F(StreakEvent, LoadingTheRecord) {
  Reload({{"StreakCount", "4"}, {"TotalStreakCount", "9"}, {"dbt", "0"}});
  EXPECT_EQ(streak->StreakCount(), 4);
  EXPECT_EQ(streak->totalStreak, 9);
  // PreviousCount follows the loaded count, so loading does not look like a gain from 0 to 4.
  EXPECT_EQ(streak->PreviousCount, 4);

  // Closed during a level: the streak is gone at load, silently and without a lose animation.
  streak->IsDirty = false;
  sent.clear();
  Reload({{"StreakCount", "4"}, {"TotalStreakCount", "9"}, {"dbt", "1"}});
  EXPECT_EQ(streak->StreakCount(), 0);
  EXPECT_EQ(streak->totalStreak, 0);
  EXPECT_FALSE(streak->showloseAnimation);
  EXPECT_FALSE(streak->IsDirty);
  EXPECT_TRUE(sent.empty());
  // The debt is cleared in the record at once, although the event is not marked dirty.
  EXPECT_EQ(streak->SaveData()->TryGet("dbt")->asString(), "0");
  EXPECT_EQ(streak->SaveData()->TryGet("StreakCount")->asString(), "4");  // kept until the next save

  // Switched off by the handler: reset as the record is applied.
  handler->ToggleEvent(TQVEventType::Streak, false);
  Reload({{"StreakCount", "2"}, {"TotalStreakCount", "2"}, {"dbt", "0"}});
  EXPECT_EQ(streak->StreakCount(), 0);
  // Unlike the unpaid debt above, this reset does raise the lose animation.
  EXPECT_TRUE(streak->showloseAnimation);
}

TEST_F(StreakEvent, OpensWithTheLevelBeforeStartLevel) {
  // Levels 1 to 19 completed: level 20, the start level, is next to play.
  EXPECT_TRUE(TQVEventManager::IsValid(TQVEventType::Streak));
  EXPECT_FALSE(streak->IsLevelValid());  // the other events' gate waits for level 20 itself
  // With eighteen levels completed, level 19 is next, one short of the start level, and the event
  // is closed.
  hub->levelInfo->levels.clear();
  for (int i = 0; i < 18; ++i) hub->levelInfo->IncrementLevelNumOfTimesCompleted(i);
  EXPECT_FALSE(streak->IsValid());
  EXPECT_FALSE(TQVEventManager::IsOnPeriod(TQVEventType::Streak));
}

// Three wins select row 3 of the table in use. The option row holds a single set, so ten draws
// have to agree.
TEST_F(StreakEvent, PowerUpsByCount) {
  Win(3);
  // The fixed seed makes the draws the same on every run.
  Engine::Random::InitState(7);
  for (int i = 0; i < 10; ++i)
    EXPECT_EQ(streak->GetPowerUps(), (std::vector<E>{E::PowerTileHomingBomb, E::PowerTileHorizontal, E::PowerTileVertical}));

  streak->useOptionReward = false;
  const std::vector<E> horizontal{E::PowerTileHorizontal, E::PowerTileHomingBomb, E::PowerTileBigBomb, E::PowerTileRainbowBomb};
  const std::vector<E> vertical{E::PowerTileVertical, E::PowerTileHomingBomb, E::PowerTileBigBomb, E::PowerTileRainbowBomb};
  std::set<std::vector<E>> drawn;
  // This row holds two sets. Forty draws collected in a set show that both turn up and that
  // nothing else does.
  for (int i = 0; i < 40; ++i) drawn.insert(streak->GetPowerUps());
  EXPECT_EQ(drawn, (std::set<std::vector<E>>{horizontal, vertical}));

  // The loss brings the count to 0, and that row has no tiles to give.
  streak->OnLevelFail();
  EXPECT_TRUE(streak->GetPowerUps().empty());
}

// Of the six pieces one reads and replaces row 2. The others fail on a count that is no number, a
// tile that is no power-up, a number in place of a name, a count above five, and a missing colon.
TEST_F(StreakEvent, OptionRowsFromTheSheet) {
  const auto before = streak->option;
  // Start-up messages are dropped so that they cannot add to the tally below.
  log.lines.clear();
  streak->ReadOptionRows({"2:PowerTileBigBomb+PowerTileVertical", "x:PowerTileBigBomb", "3:PowerTileHomingBomb+Grass",
                          "4:25", "9:PowerTileBigBomb", "1"});
  EXPECT_EQ(streak->option[2], (std::vector<std::vector<E>>{{E::PowerTileBigBomb, E::PowerTileVertical}}));
  for (size_t row : {1u, 3u, 4u, 5u}) EXPECT_EQ(streak->option[row], before[row]) << row;
  int skipped = 0;
  // The comparison adds 1 for a matching line and 0 otherwise.
  for (const auto& line : log.lines) skipped += line.message.find("Streak option row does not read") != std::string::npos;
  EXPECT_EQ(skipped, 5);
}

// The limit is a constant, so setting it to 9 is silently ignored, while writing the count or
// reading a fail count throws.
TEST_F(StreakEvent, UnsupportedCountersThrow) {
  EXPECT_EQ(streak->maxStep(), 5);
  streak->SetmaxStep(9);
  EXPECT_EQ(streak->maxStep(), 5);
  EXPECT_THROW(streak->SetcurrStep(1), std::logic_error);
  EXPECT_THROW((void)streak->failCount(), std::logic_error);
}

TEST_F(StreakEvent, AnswersTheGiveUpWarningAndTheBoardWhileItRuns) {
  Win(2);
  ASSERT_EQ(IStreakLoseAnswers::Current(), streak);
  ASSERT_EQ(MatchThree::IStreakPowerUps::Current(), streak);
  EXPECT_TRUE(IStreakLoseAnswers::Current()->StreakValid());
  IStreakLoseAnswers::Current()->ResetStreak();
  EXPECT_EQ(streak->StreakCount(), 0);
  // Destroying the event has to withdraw it from both interfaces, or the level screens would go on
  // calling a dead object. `streak` must not be used after this.
  Engine::Object::DestroyImmediate(streak);
  EXPECT_EQ(IStreakLoseAnswers::Current(), nullptr);
  EXPECT_EQ(MatchThree::IStreakPowerUps::Current(), nullptr);
}

}  // namespace
}  // namespace Harrowind::TQV::EventSystem
