/*
 * Runs LevelInfo against a TuningData store holding a small level list, feeding it progress as the
 * backend's user data would carry it. The fixture registers and loads the list before a test body
 * runs and destroys the store afterwards, because LevelInfo turns indices into record names
 * through that list. Most tests build a payload from JSON text, load it and compare counts,
 * selection and state; the others call the setters directly. The last test leaves the fixture out
 * to see what happens with no list.
 */
#include "session/player/LevelInfo.h"

#include <gtest/gtest.h>

#include <vector>

#include "foundation/core/TestLogCapture.h"
#include "matchthree/gameevents/GameEventTrigger.h"
#include "platform/playfab/ClientModels.h"
#include "platform/system/RecordJson.h"
#include "tuning/titledata/TuningData.h"

namespace {

using Harrowind::TQV::eGameEvent;
using Harrowind::TQV::GameEventTrigger;
using Harrowind::TQV::LevelList;
using Harrowind::TQV::TuningData;
using State = LevelInfo::LevelState;

class LevelInfoTest : public ::testing::Test {
 protected:
  // Six levels "L0" to "L5", the third one hard.
  LevelInfoTest() {
    auto& store = TuningData::Instance();
    // The parser is registered under the same key as the title data below, and before Load, which
    // needs it to turn the JSON text into a LevelList.
    store.Register(Harrowind::TQV::TuningTable<LevelList>(
        "LevelList", [](std::string_view json) { return LevelList::Create(json, nullptr, nullptr, nullptr); }));
    System::Json list = System::Json::array();
    for (int i = 0; i < 6; ++i) list.push_back({{"lvName", "L" + std::to_string(i)}, {"lvDiff", i == 2 ? "Hard" : "Easy"}});
    const auto loaded = store.Load(Harrowind::TQV::TitleDataMap{{"LevelList", list.dump()}}, false);
    // ASSERT macros cannot be used in a constructor, so a failed load is reported here and the
    // test body still runs.
    EXPECT_TRUE(loaded) << loaded.error;
  }
  // The store is shared by the whole process. Left standing, its level list would reach later
  // tests, and the one without the fixture expects none.
  ~LevelInfoTest() override { TuningData::Destroy(); }

  static PlayFab::ClientModels::GetPlayerCombinedInfoResultPayload Progress(const std::string& text) {
    PlayFab::ClientModels::GetPlayerCombinedInfoResultPayload payload;
    payload.UserData["LevelProgress"].Value = text;
    return payload;
  }

  // Searching backwards from position 0 can match only at the start of a message, so whatever
  // follows the prefix, such as a parser's error text, does not matter.
  bool Logged(const std::string& prefix) const {
    for (const auto& line : log.lines) {
      if (line.message.rfind(prefix, 0) == 0) return true;
    }
    return false;
  }

  // As a member it is built before the constructor body, so lines logged while the list loads are
  // captured too.
  Harrowind::Utilities::Testing::TestLogCapture log;
};

TEST_F(LevelInfoTest, LoadFillsTheGapsBelowTheHighestCompletedLevel) {
  LevelInfo info;
  info.Load(Progress(R"({"L0": {"ltp": 3, "ltc": 1}, "L1": {"ltp": 1, "ltc": 2}, "L2": {"ltp": 4, "ltc": 0},
                         "L4": {"ltp": 1, "ltc": 1}})"));
  // L4 is the highest completed level, so every level below it counts as won at least once: L2
  // goes from 0 to 1 and the absent L3 gets 1, while L1 keeps its 2. L5 lies above and stays at 0.
  const std::vector<int32_t> completions = {1, 2, 1, 1, 1, 0};
  for (int32_t i = 0; i < 6; ++i) EXPECT_EQ(info.GetLevelNumOfTimesCompleted(i), completions[i]) << i;
  // Filling a gap raises only the completions; the four plays read for L2 stay.
  EXPECT_EQ(info.GetLevelNumOfTimesPlayed(2), 4);
  EXPECT_EQ(info.GetHighestLevelComplete(), 4);
  EXPECT_EQ(info.SelectedLevelIndex(), 5);
  EXPECT_EQ(info.LevelsCompleted(), 5);
  EXPECT_EQ(info.levels.size(), 6u);  // every level has a record now
  EXPECT_EQ(info.GetLevelState(5), State::NotAttempted);
}

TEST_F(LevelInfoTest, MissingOrUnreadableProgressGivesEmptyRecords) {
  // The texts fail at different depths: no JSON at all, an array at the top, a record that is a
  // number, and a count that is a string.
  for (const char* text : {"", "not json", "[1, 2]", R"({"L0": 5})", R"({"L0": {"ltc": "x"}})"}) {
    LevelInfo info;
    // A record from before the load shows that the map is replaced and not merged, even when the
    // new text cannot be read.
    info.levels["stale"] = {1, 1};
    if (*text) {
      info.Load(Progress(text));
      EXPECT_TRUE(Logged("Could not read LevelProgress")) << text;
    } else {
      info.Load(PlayFab::ClientModels::GetPlayerCombinedInfoResultPayload{});
    }
    EXPECT_FALSE(info.levels.contains("stale")) << text;
    EXPECT_EQ(info.levels.size(), 6u) << text;
    // With nothing completed the highest index is -1, and the selection, one further, lands on 0.
    EXPECT_EQ(info.GetHighestLevelComplete(), -1) << text;
    EXPECT_EQ(info.SelectedLevelIndex(), 0) << text;
  }
}

// Online the backend's counts beside an unreadable record still tell how far the player came: the
// higher of the two, no further than the list goes, in one line.
TEST_F(LevelInfoTest, AnUnreadableRecordIsRebuiltFromTheLevelCountsBesideIt) {
  struct Case {
    const char* levelsComplete;
    const char* lastCompleted;
    int32_t won;
  };
  // In turn: 4 beats 2; a single count is enough; 99 is cut to the six levels of the list; text
  // that is no number and a negative count both give 0.
  for (const Case& c : {Case{"4", "2", 4}, Case{nullptr, "3", 3}, Case{"99", nullptr, 6}, Case{"x", "-2", 0}}) {
    auto payload = Progress("[1, 2]");
    if (c.levelsComplete) payload.UserData[LevelInfo::DataKey_LevelsComplete].Value = c.levelsComplete;
    if (c.lastCompleted) payload.UserData[LevelInfo::DataKey_LevelNumberCompleted].Value = c.lastCompleted;
    // The capture lasts for the whole test, so it is emptied to let the count of exactly one error
    // apply to this case alone.
    log.lines.clear();
    LevelInfo info;
    info.Load(payload);
    EXPECT_EQ(info.LevelsCompleted(), c.won) << c.won;
    // Four won levels are indices 0 to 3, so the number won is also the index of the next level.
    // With all six won it is 6, one past the last.
    EXPECT_EQ(info.SelectedLevelIndex(), c.won) << c.won;
    EXPECT_EQ(log.Count(Engine::LogType::Error), 1u) << c.won;
  }
}

TEST_F(LevelInfoTest, FailedLevelOnlyRises) {
  LevelInfo info;
  info.SetCurrentFailedLevel(5);
  info.SetNumConsecutiveLevelFails(3);
  // A higher failed level starts a new streak, so the three fails counted at level 5 drop to 0.
  info.SetCurrentFailedLevel(7);
  EXPECT_EQ(info.CurrentFailedLevel(), 7);
  EXPECT_EQ(info.NumConsecutiveLevelFails(), 0);
  info.SetNumConsecutiveLevelFails(2);
  // An equal level and a lower one both leave the level and its streak alone.
  for (int32_t level : {7, 4}) {
    info.SetCurrentFailedLevel(level);
    EXPECT_EQ(info.CurrentFailedLevel(), 7);
    EXPECT_EQ(info.NumConsecutiveLevelFails(), 2);
  }
}

TEST_F(LevelInfoTest, LookupsByIndexFollowTheLevelListsNames) {
  LevelInfo info;
  info.SetSelectedLevelIndex(1);
  info.IncrementLevelNumOfTimesCompleted(-1);  // the selected level
  info.IncrementLevelNumOfTimesPlayed(3);
  EXPECT_EQ(info.GetLevelState(1), State::Complete);
  EXPECT_EQ(info.GetLevelState(3), State::Attempted);
  // The count itself and negative indices read the last level; above the count there is none.
  info.IncrementLevelNumOfTimesPlayed(6);
  EXPECT_EQ(info.GetLevelNumOfTimesPlayed(5), 1);
  EXPECT_EQ(info.GetLevelState(6), State::Attempted);
  EXPECT_EQ(info.GetLevelState(7), State::Inactive);
  info.IncrementLevelNumOfTimesPlayed(7);
  EXPECT_EQ(info.GetLevelNumOfTimesPlayed(7), 0);

  // By name nothing is made; by index the record is.
  EXPECT_FALSE(info.IsLevelComplete("L4"));
  EXPECT_FALSE(info.IsLevelComplete(""));
  EXPECT_FALSE(info.levels.contains("L4"));
  EXPECT_FALSE(info.IsLevelComplete(4));
  EXPECT_TRUE(info.levels.contains("L4"));
  // L1 was completed above through index -1, so the name and the index reach the same record.
  EXPECT_TRUE(info.IsLevelComplete("L1"));
}

// A holder of a record's address keeps it while the version stands: making records keeps both,
// every load with a payload rebuilds the map and counts it, one without leaves the map alone.
TEST_F(LevelInfoTest, OnlyALoadCountsARebuildOfTheRecords) {
  LevelInfo info;
  const uint64_t start = info.RecordsVersion();
  LevelInfo::UserLevelData* first = info.GetUserLevelDataByIndex(0);
  // Makes the other five records while the first one's address is held; the map must not move
  // existing records when it grows.
  for (int i = 1; i < 6; ++i) info.IncrementLevelNumOfTimesPlayed(i);
  info.PatchLevelData();
  EXPECT_EQ(info.RecordsVersion(), start);
  EXPECT_EQ(info.GetUserLevelDataByIndex(0), first);

  // The cast selects the overload that takes a payload pointer.
  info.Load(static_cast<const PlayFab::ClientModels::GetPlayerCombinedInfoResultPayload*>(nullptr));
  EXPECT_EQ(info.RecordsVersion(), start);
  info.Load(Progress(R"({"L1": {"ltp": 1, "ltc": 1}})"));
  const uint64_t loaded = info.RecordsVersion();
  EXPECT_NE(loaded, start);
  // Unreadable text still rebuilds the map, so addresses taken before it are stale and the version
  // has to change.
  info.Load(Progress("{x"));
  EXPECT_NE(info.RecordsVersion(), loaded);
}

TEST_F(LevelInfoTest, DifficultyAndCapOfTheSelectedLevel) {
  LevelInfo info;
  EXPECT_EQ(info.LevelDifficulty(), ELevelDifficulty::Medium);  // -1 is no level here
  EXPECT_EQ(info.CurrentLevelData(), nullptr);
  info.SetSelectedLevelIndex(2);
  EXPECT_EQ(info.LevelDifficulty(), ELevelDifficulty::Hard);
  EXPECT_FALSE(info.ReachedLevelCap());
  // Completing the last level, index 5, reaches the cap; the gaps below it need no records of
  // their own.
  info.Load(Progress(R"({"L5": {"ltp": 1, "ltc": 1}})"));
  EXPECT_TRUE(info.ReachedLevelCap());
}

// The trigger takes an object and a member function, so the listener is a small struct that keeps
// events in the order heard.
struct EventRecorder {
  std::vector<eGameEvent> heard;
  void OnEvent(eGameEvent e) { heard.push_back(e); }
};

TEST_F(LevelInfoTest, MoveNextLevelSelectsTheNextAndAnnouncesIt) {
  EventRecorder recorder;
  GameEventTrigger::AddListener(&recorder, &EventRecorder::OnEvent);
  LevelInfo info;
  info.SetSelectedLevelIndex(3);
  info.MoveNextLevel();
  // Removed with the same object and method pair, before the recorder goes out of scope and its
  // address stops being valid.
  GameEventTrigger::RemoveListener(&recorder, &EventRecorder::OnEvent);
  EXPECT_EQ(info.SelectedLevelIndex(), 4);
  EXPECT_EQ(recorder.heard, std::vector<eGameEvent>{eGameEvent::levelMoveNext});
}

// A plain TEST, so no fixture fills the store. Without names no record can be made, and lookups
// answer with null or Inactive.
TEST(LevelInfo, WithoutALevelListNothingIsRead) {
  LevelInfo info;
  info.Load(PlayFab::ClientModels::GetPlayerCombinedInfoResultPayload{});
  EXPECT_EQ(info.GetHighestLevelComplete(), -1);
  EXPECT_EQ(info.SelectedLevelIndex(), 0);
  EXPECT_EQ(info.GetUserLevelDataByIndex(0), nullptr);
  EXPECT_EQ(info.GetLevelState(0), State::Inactive);
}

}  // namespace
