/*
 * Plays levels against the skill score and checks its points, range totals, mode changes, stored
 * record and analytics. The fixture loads three JSON tables, creates the singleton so that it
 * listens to game events, and records the analytics events and the user property that come out.
 * The tests raise game events through one helper that also sets the level, then read the
 * singleton's record; some call its methods directly. The order of events matters, because a start
 * scores differently while an earlier start is still open.
 */
#include "matchthree/mechanics/history/ScoreSystem.h"

#include <filesystem>
#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "matchthree/board/level/LevelData.h"
#include "matchthree/mechanics/history/HistoryTestSupport.h"
#include "platform/engine/Application.h"
#include "platform/engine/PlayerPrefs.h"
#include "session/hub/EncryptedPlayerPrefs.h"
#include "session/ports/testing/FakeAnalytics.h"

namespace Harrowind::TQV {
namespace {

using Mode = ScoreSystem::Mode;

// Ranges listed for 1-20 and 81-99, computed from there in steps of 20. Start 1, retry 10, extra moves 100.
constexpr const char* kScoreSystem = R"({"interval":20,"weights":{"levelStart":1,"levelRetry":10,"extraMoves1":100},
  "thresholds":{"20":{"begin":1,"checkPoint":11,"end":20},"100":{"begin":81,"checkPoint":90,"end":99}}})";
// Limits by mode: Medium goes to Hard at 100 or less and to Easy at 300 or more, Hard returns to
// Medium above 500, and Easy returns to Medium below 50. The only row has id 100, and larger ids
// such as 120 use it too.
constexpr const char* kScoreTuning = R"([{"LevelId":100,"Hard":500,"Easy":50,"Skilled":100,"UnSkilled":300}])";
// Medium has no row, which must give 0 extra moves.
constexpr const char* kModes = R"({"ScoreSystem":[{"Mode":"Easy","Extramoves":[1,2,3]},{"Mode":"Hard","Extramoves":[-1,-2,-3]}]})";

class ScoreSystemTest : public HistoryTestBase {
 protected:
  Ports::Testing::BoundFakeAnalytics analyticsPort;
  void SetUp() override {
    HistoryTestBase::SetUp();
    // Drops an instance that may already exist, so that the one created below starts with these
    // tables loaded.
    ScoreSystem::Destroy();
    ASSERT_TRUE(TuningData::Instance().Load(
        TitleDataMap{{"ScoreSystem", kScoreSystem}, {"ScoreTuning", kScoreTuning}, {"ScoreSystemTuning", kModes}}, false));
    // Events are kept in the order they are sent; the range test relies on it.
    analyticsPort->onEvent = [this](const std::string& name, const std::map<std::string, std::string>& p) {
      events.push_back({name, p});
    };
    history->setUserProperty = [this](const std::string& name, int32_t v) { userProperty = {name, v}; };
    ScoreSystem::Instance();  // as the tuning load creates it; it listens from then on
  }
  void TearDown() override {
    // The score goes first, while what the base class set up is still in place.
    ScoreSystem::Destroy();
    HistoryTestBase::TearDown();
  }
  ScoreSystem& Score() { return ScoreSystem::Instance(); }
  // Tests count levels from 1 and the history port counts from 0, so level 105 sets index 104. The
  // index is set before the trigger because the score reads it while handling the event.
  void At(int32_t levelNumber, eGameEvent e, System::Object arg = {}) {
    levelIndex = levelNumber - 1;
    GameEventTrigger::Trigger(e, arg);
  }
  // Both readers need a current record, and throw for an event that has no entry.
  int32_t Level(eGameEvent e) { return Score().current->currLevel.map.at(e); }
  int32_t Whole(eGameEvent e) { return Score().current->wholeRange.map.at(e); }

  std::vector<std::pair<std::string, std::map<std::string, std::string>>> events;
  std::pair<std::string, int32_t> userProperty;
};

TEST_F(ScoreSystemTest, AStartWithoutCompletionCountsAsARetry) {
  At(5, eGameEvent::levelStart);
  // The first start is still open, so this one scores the retry weight and not a second start: 1 +
  // 10 = 11 for the level.
  At(5, eGameEvent::levelStart);
  EXPECT_EQ(Score().ThreshoidId(), 20);
  EXPECT_EQ(Level(eGameEvent::levelStart), 1);
  EXPECT_EQ(Level(eGameEvent::levelRetry), 10);
  EXPECT_EQ(Score().current->tempScore(), 11);
  EXPECT_EQ(Score().TotalScore(), 0);  // before the check point
  At(5, eGameEvent::levelCompleteAhead);
  // Completing level 5 closed its start, so level 6 begins with a cleared level chunk and no
  // retry.
  At(6, eGameEvent::levelStart);
  EXPECT_EQ(Level(eGameEvent::levelStart), 1);
  EXPECT_EQ(Level(eGameEvent::levelRetry), 0);
  At(7, eGameEvent::levelStart);  // level 6 was not completed
  EXPECT_EQ(Level(eGameEvent::levelRetry), 10);
}

TEST_F(ScoreSystemTest, OnlyTheCheckPointHalfCountsTowardTheRange) {
  At(105, eGameEvent::levelStart);
  // Past the listed ranges the ids go on in steps of 20 from 100, so level 105 falls into 100-119
  // with id 120.
  EXPECT_EQ(Score().ThreshoidId(), 120);
  EXPECT_EQ(Score().current->thresholdData(), (ScoreSystemData::Threshold{100, 110, 119}));
  // Level 105 lies before check point 110: the 100 points reach the level's chunk but not the
  // range's.
  At(105, eGameEvent::extraMoves1);
  EXPECT_EQ(Level(eGameEvent::extraMoves1), 100);
  EXPECT_EQ(Whole(eGameEvent::extraMoves1), 0);
  At(105, eGameEvent::levelCompleteAhead);
  // The check point level itself already counts toward the range: 1 for the start and 100 for the
  // extra moves.
  At(110, eGameEvent::levelStart);
  At(110, eGameEvent::extraMoves1);
  EXPECT_EQ(Level(eGameEvent::extraMoves1), 100);
  EXPECT_EQ(Whole(eGameEvent::extraMoves1), 100);
  EXPECT_EQ(Score().TotalScore(), 101);  // start and extra moves on 110
  const auto stored = nlohmann::json::parse(EncryptedPlayerPrefs::LoadString("ScoreSystem"));
  EXPECT_EQ(stored["total"], 101);
  EXPECT_EQ(stored["threshold"], 120);
  EXPECT_EQ(stored["mode"], "Medium");
}

TEST_F(ScoreSystemTest, TheRangesLastLevelReRatesAndStartsTheNextRange) {
  At(110, eGameEvent::levelStart);  // 1 point: at most Skilled
  At(119, eGameEvent::levelStart);  // a retry: 10 more
  At(119, eGameEvent::levelCompleteAhead, std::make_shared<MatchThree::LevelData>());
  EXPECT_EQ(Score().GetCurrentMode(), Mode::Hard);
  EXPECT_EQ(Score().GetPreviousMode(), Mode::Medium);
  // The finished record is no longer based on a level; the next start bases it on the new range
  // and keeps the mode.
  EXPECT_FALSE(Score().current->IsValid());
  ASSERT_EQ(events.size(), 2u);
  EXPECT_EQ(events[0].first, "ScoreSystemDetail");
  EXPECT_EQ(events[0].second.at("level_id"), "119");
  EXPECT_EQ(events[0].second.at("level_difficulty"), "Medium");
  EXPECT_EQ(events[0].second.at("levelRetry"), "10");
  EXPECT_EQ(events[1].first, "ScoreSystemOverall");
  EXPECT_EQ(events[1].second.at("user_score"), "11");
  EXPECT_EQ(events[1].second.at("range_start"), "100");
  EXPECT_EQ(events[1].second.at("previous_mode"), "Medium");
  EXPECT_EQ(events[1].second.at("current_mode"), "Hard");
  EXPECT_EQ(userProperty, (std::pair<std::string, int32_t>{"user_score", 11}));

  At(120, eGameEvent::levelStart);
  EXPECT_EQ(Score().current->thresholdData(), (ScoreSystemData::Threshold{120, 130, 139}));
  EXPECT_EQ(Score().TotalScore(), 0);
  EXPECT_EQ(Score().GetCurrentMode(), Mode::Hard);
}

TEST_F(ScoreSystemTest, ReRatingMovesOneStepByTheLimits) {
  struct Case {
    Mode from;
    int32_t total;
    Mode to;
  };
  // The cases sit on the limits: 100 and 300 already move Medium, while 500 keeps Hard and 50
  // keeps Easy. One point further, 501 and 49, moves them back to Medium.
  const Case cases[] = {
      {Mode::Medium, 100, Mode::Hard},   {Mode::Medium, 300, Mode::Easy}, {Mode::Medium, 200, Mode::Medium},
      {Mode::Hard, 500, Mode::Hard},     {Mode::Hard, 501, Mode::Medium}, {Mode::Easy, 49, Mode::Medium},
      {Mode::Easy, 50, Mode::Easy},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.total);
    Score().current->mode = System::Enum::ToString(c.from);
    Score().CheckScoreSystemMode(c.total, 9999);  // capped at the largest id
    EXPECT_EQ(Score().GetCurrentMode(), c.to);
    EXPECT_EQ(Score().GetPreviousMode(), c.from);
  }
}

TEST_F(ScoreSystemTest, OtherLevelsAndTheLevelEditorScoreNothing) {
  levelIndex = 104;
  Score();
  const std::string before = Score().GetSaveDataJson();
  // One exclusion is switched on at a time, so each must stop the scoring by itself.
  bonus = true;
  At(105, eGameEvent::levelStart);
  bonus = false;
  eventType = TQVEventType::EndGameLoop;
  At(105, eGameEvent::levelStart);
  eventType = TQVEventType::None;
  designer = true;
  At(105, eGameEvent::levelStart);
  EXPECT_EQ(Score().GetSaveDataJson(), before);
}

TEST_F(ScoreSystemTest, ExtraMovesByModeAndLevelDifficulty) {
  Score();
  struct Case {
    Mode mode;
    ::ELevelDifficulty difficulty;
    int32_t moves;
  };
  // The level's difficulty picks the entry: Easy the first, Medium the second, Hard and VeryHard
  // both the third.
  const Case cases[] = {
      {Mode::Easy, ::ELevelDifficulty::VeryHard, 3}, {Mode::Easy, ::ELevelDifficulty::Easy, 1},
      {Mode::Easy, ::ELevelDifficulty::Medium, 2},   {Mode::Hard, ::ELevelDifficulty::Hard, -3},
      {Mode::Medium, ::ELevelDifficulty::Hard, 0},
  };
  for (const Case& c : cases) {
    Score().current->mode = System::Enum::ToString(c.mode);
    EXPECT_EQ(Score().GetScoreSystemExtraMoves(c.difficulty), c.moves);
  }
}

TEST_F(ScoreSystemTest, AnUnreadableRecordIsReplacedByANewMediumOne) {
  // The record is read when the instance is created, so the old one must go before the broken text
  // is stored.
  ScoreSystem::Destroy();
  EncryptedPlayerPrefs::SaveString("ScoreSystem", "{broken");
  levelIndex = 41;
  EXPECT_EQ(Score().GetCurrentMode(), Mode::Medium);
  EXPECT_EQ(Score().BeginLevel(), 42);
}

TEST_F(ScoreSystemTest, TheDumpIsOneJsonDocument) {
  At(105, eGameEvent::levelStart);
  const std::string path = Engine::Application::persistentDataPath() + "/scoreSystem_dump.json";
  Score().DebugDump(path);
  // Appending would leave two documents in the file, and the parse below would be discarded.
  Score().DebugDump(path);  // replaces the file
  std::ifstream in(path);
  std::stringstream text;
  text << in.rdbuf();
  const auto dumped = nlohmann::json::parse(text.str(), nullptr, false);
  ASSERT_FALSE(dumped.is_discarded());
  EXPECT_EQ(dumped["level"], 105);
}

// Interval 0 falls back to 20. This table lists no ranges, so level 7 gets the computed 0-19 and
// not the listed 1-20.
TEST_F(ScoreSystemTest, ANonPositiveIntervalFromTitleDataStillGivesRanges) {
  ASSERT_TRUE(TuningData::Instance().Load(TitleDataMap{{"ScoreSystem", R"({"interval":0})"}}, false));
  At(7, eGameEvent::levelStart);
  EXPECT_EQ(Score().ThreshoidId(), 20);
  EXPECT_EQ(Score().current->thresholdData(), (ScoreSystemData::Threshold{0, 10, 19}));
}

}  // namespace
}  // namespace Harrowind::TQV
