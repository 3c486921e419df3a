/*
 * Checks how the advert tuning tables turn JSON rows into caps, failure counts and reward ranges.
 * Tables are mostly built straight from short JSON text, so the expected numbers can be read off
 * the rows. Some tests also load the shared TuningData store, and these destroy it before and
 * after so that no constants leak between tests. The WatchVideoLimit tests share a fixture that
 * supplies the country and login time through static hooks and clears them afterwards.
 */
#include <gtest/gtest.h>

#include "foundation/core/TestLogCapture.h"
#include "tuning/titledata/TuningData.h"
#include "tuning/tables/AdsLimit.h"
#include "tuning/tables/DwimbleWheelAppear.h"
#include "tuning/tables/InterstitialLimit.h"
#include "tuning/tables/TitleVariable.h"
#include "tuning/tables/WatchVideoLimit.h"

namespace Harrowind::TQV {
namespace {

using ::ELevelDifficulty;

// The row's Days is an exclusive bound. Day 0 falls under the row for 3, day 3 has already moved
// on to the row for 30, and day 30 has no row left and gets the default 100. The cap itself is
// exclusive too: with a cap of 2, one advert shown still passes and two do not.
TEST(AdsLimit, FirstRowAboveTheDaysGivesTheCap) {
  const auto table = AdsLimit::Create(R"([{"Days": 3, "AdLimit": 2}, {"Days": 30, "AdLimit": 5}])");
  EXPECT_EQ(table->GetLimit(0), 2);
  EXPECT_EQ(table->GetLimit(3), 5);
  EXPECT_EQ(table->GetLimit(30), 100);
  EXPECT_TRUE(table->CheckAdLimit(1, 0));
  EXPECT_FALSE(table->CheckAdLimit(2, 0));
}

// Level 50 lies in both rows and takes 4 from the later one, level 55 lies only in the first and
// takes 2, and level 70 lies in neither and gets 3. With 1001 coins and 6 boosters, above the
// loaded limits of 1000 and 5, the 4 drops to 3.
TEST(InterstitialLimit, LastRowWinsAndARichPlayerSeesOneFewer) {
  // The coin and booster limits come from the shared store, so it must start empty for the
  // constants loaded here to be the ones in force.
  TuningData::Destroy();
  ASSERT_TRUE(TuningData::Instance().Load(
      TitleDataMap{{"TitleConstants", R"({"intAdsCoinsLimit": 1000, "intAdsBoosterLimit": 5})"}}, true));
  const auto table = InterstitialLimit::Create(R"([{"MinLevel": 1, "MaxLevel": 60, "Limit": 2},
                                                  {"MinLevel": 40, "MaxLevel": 50, "Limit": 4}])");
  EXPECT_EQ(table->GetLimit(50, 0, 0), 4);
  EXPECT_EQ(table->GetLimit(55, 0, 0), 2);
  EXPECT_EQ(table->GetLimit(70, 0, 0), 3);
  EXPECT_EQ(table->GetLimit(50, 1001, 6), 3);
  EXPECT_EQ(table->GetLimit(50, 1000, 6), 4);  // coins must be above the limit
  TuningData::Destroy();
}

TEST(DwimbleWheelAppear, HardColumnsServeVeryHardAndAnUnknownDifficultyKeepsTheDefaults) {
  const auto table = DwimbleWheelAppear::Create(
      R"([{"MinLevel": 1, "MaxLevel": 10, "EasyMin": 1, "EasyMax": 2, "MediumMin": 3, "MediumMax": 4, "HardMin": 5, "HardMax": 6}])");
  // The outputs start at -1, a value no column holds, so an untouched output can be told from one
  // that was written.
  int32_t min = -1, max = -1;
  table->GetFailureCount(5, ELevelDifficulty::VeryHard, min, max);
  EXPECT_EQ(std::pair(min, max), std::pair(5, 6));
  min = max = -1;
  // The cast makes a difficulty outside the handled ones. The level does match the row, so the
  // untouched -1 values come from the difficulty alone.
  table->GetFailureCount(5, static_cast<ELevelDifficulty>(7), min, max);
  EXPECT_EQ(std::pair(min, max), std::pair(-1, -1));
  // Level 11 is just past MaxLevel 10, so no row matches and the output again stays as the caller
  // set it.
  table->GetFailureCount(11, ELevelDifficulty::Easy, min);
  EXPECT_EQ(min, -1);
}

// The failure arrays are indexed by difficulty: Easy reads entry 0, Medium entry 1, and Hard and
// VeryHard share entry 2. A non-spender on Medium therefore gets 2 from [1, 2, 4], and on VeryHard
// gets 4.
TEST(DwimbleWheelAppearEGL, FailureCountsByDifficultyAndAShortArrayGivesZero) {
  Utilities::Testing::TestLogCapture log;
  const auto table = DwimbleWheelAppearEGL::Create(R"([
      {"MinStep": 1, "MaxStep": 5, "Spender_failures": [7, 8, 9], "NonSpender_failures": [1, 2, 4]},
      {"MinStep": 3, "MaxStep": 9, "Spender_failures": [3], "NonSpender_failures": []}])");
  // Step 3 lies in both rows (1 to 5 and 3 to 9). Here the first match wins, unlike
  // InterstitialLimit, where the last one does, so the row order matters in both tables but in
  // opposite ways.
  const auto* first = table->Find(3);
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->MinStep, 1);  // the first row holding the step
  EXPECT_EQ(first->GetFailureCount(false, ELevelDifficulty::Medium), 2);
  EXPECT_EQ(first->GetFailureCount(false, ELevelDifficulty::VeryHard), 4);
  EXPECT_EQ(first->GetFailureCount(true, ELevelDifficulty::Easy), 7);
  EXPECT_EQ(first->GetFailureCount(true, static_cast<ELevelDifficulty>(9)), 0);
  const auto* second = table->Find(9);
  ASSERT_NE(second, nullptr);
  // The array [3] has no third entry, so Hard yields 0 instead of reading past the end. The log is
  // expected to hold a single warning for the whole test, although two look-ups fell back to 0.
  EXPECT_EQ(second->GetFailureCount(true, ELevelDifficulty::Hard), 0);
  EXPECT_EQ(log.Count(Engine::LogType::Warning), 1u);
  EXPECT_EQ(table->Find(10), nullptr);
}

// The step range alone is not enough for a match: step 5 lies within 1 to 10, yet the row is found
// only when the event type agrees as well.
TEST(DwimbleWheelAppearTrophy, ARowOfAnotherEventKindIsNeverFound) {
  const auto table = DwimbleWheelAppearTrophy::Create(R"([
      {"evType": "TrophyRoomClimb", "MinStep": 1, "MaxStep": 10, "Spender_failures": 4, "NonSpender_failures": 3}])");
  EXPECT_EQ(table->Find(EventSystem::TQVEventType::TrophyRoomReset, 5), nullptr);
  ASSERT_NE(table->Find(EventSystem::TQVEventType::TrophyRoomClimb, 5), nullptr);
  EXPECT_EQ(table->Find(EventSystem::TQVEventType::TrophyRoomClimb, 5)->NonSpender_failures, 3);
}

// The hooks are static and their lambdas read the fixture's members through this, so a test can
// change country or login at any time and the next call sees the new value.
class WatchVideoLimitTest : public ::testing::Test {
 protected:
  WatchVideoLimitTest() {
    TuningData::Destroy();
    WatchVideoLimit::SetHooks({nullptr, [this] { return country; }, [this] { return login; }, nullptr, nullptr, nullptr});
  }
  ~WatchVideoLimitTest() override {
    // The hooks go first, while the members they point at still exist. Left in place, they would
    // hold a dangling pointer once the fixture is gone.
    WatchVideoLimit::SetHooks({});
    TuningData::Destroy();
  }
  // Builds one JSON row. The default ignoreDay of -1 leaves the row in force on the fixture's
  // Monday, whereas 1 makes it step aside that day.
  static std::string Row(const std::string& code, int session, int level, int past, int session100, int level100,
                         int ignoreDay = -1) {
    return R"({"Country_Code": ")" + code + R"(", "Android_DwimbleWheelSessionLimit": )" + std::to_string(session) +
           R"(, "Android_DwimbleWheelLevelLimit": )" + std::to_string(level) + R"(, "PastLevel": )" + std::to_string(past) +
           R"(, "Android_100_level_DwimbleWheelSessionLimit": )" + std::to_string(session100) +
           R"(, "Android_100_level_DwimbleWheelLevelLimit": )" + std::to_string(level100) + R"(, "IgnoreDay": )" +
           std::to_string(ignoreDay) + "}";
  }
  std::string country = "GB";
  std::optional<System::DateTime> login = System::DateTime(2027, 1, 4, 12, 0, 0);  // a Monday
};

TEST_F(WatchVideoLimitTest, TheCountryRowGivesWayToDefaultOnItsIgnoreDay) {
  // The two rows differ in each limit, so the result shows which was picked: a session limit of 3
  // means Default, and 4 means GB. On Monday the GB row is ignored because its IgnoreDay is 1; on
  // Tuesday it applies.
  const std::string rows = "[" + Row("Default", 3, 1, 100, 5, 2) + "," + Row("GB", 4, 2, 100, 6, 3, 1) + "]";
  EXPECT_EQ(WatchVideoLimit::Create(rows)->DwimbleWheelSessionLimit, 3);
  login = System::DateTime(2027, 1, 5, 12, 0, 0);
  const auto table = WatchVideoLimit::Create(rows);
  EXPECT_EQ(table->DwimbleWheelSessionLimit, 4);
  EXPECT_EQ(table->DwimbleWheelLevelLimit, 2);
  country = "FR";
  EXPECT_EQ(table->GetCountryLimit(country).Country_Code, "Default");
}

// PastLevel is an exclusive threshold: level 100 still uses the ordinary pair (3, 1), and level
// 101 switches to the second pair (5, 2).
TEST_F(WatchVideoLimitTest, PastTheThresholdLevelTheHundredLevelPairApplies) {
  const auto table = WatchVideoLimit::Create("[" + Row("Default", 3, 1, 100, 5, 2) + "]");
  table->AssaignDwimbleWheelLevelLimit(100);
  EXPECT_EQ(std::pair(table->DwimbleWheelSessionLimit, table->DwimbleWheelLevelLimit), std::pair(3, 1));
  table->AssaignDwimbleWheelLevelLimit(101);
  EXPECT_EQ(std::pair(table->DwimbleWheelSessionLimit, table->DwimbleWheelLevelLimit), std::pair(5, 2));
}

// With the country GB, neither list can be used: the first has no GB or Default row, and the
// second has two Default rows. A lone US row is enough once the country is US.
TEST_F(WatchVideoLimitTest, WithoutADefaultRowCreationFailsAndALaterLookUpKeepsTheLimits) {
  Utilities::Testing::TestLogCapture log;
  EXPECT_ANY_THROW(WatchVideoLimit::Create("[" + Row("US", 3, 1, 100, 5, 2) + "]"));
  EXPECT_ANY_THROW(WatchVideoLimit::Create("[" + Row("Default", 3, 1, 100, 5, 2) + "," + Row("Default", 1, 1, 1, 1, 1) + "]"));
  country = "US";
  const auto table = WatchVideoLimit::Create("[" + Row("US", 3, 1, 100, 5, 2) + "]");
  // The country changes after creation, so the next call finds neither an FR nor a Default row. It
  // logs one error and leaves the limits at (3, 1), even though level 150 is past the threshold.
  country = "FR";
  table->AssaignDwimbleWheelLevelLimit(150);
  EXPECT_EQ(std::pair(table->DwimbleWheelSessionLimit, table->DwimbleWheelLevelLimit), std::pair(3, 1));
  EXPECT_EQ(log.Count(Engine::LogType::Error), 1u);
}

TEST_F(WatchVideoLimitTest, TheRemoveAdCapSegmentGetsTheCapacity) {
  ASSERT_TRUE(TuningData::Instance().Load(
      TitleDataMap{{"TitleVariable", R"({"RemoveAdCap": true, "RemoveAdCapSegmentId": "seg1", "AdCapacity": 9})"},
                   {"WatchVideoLimit", "[" + Row("Default", 3, 1, 100, 5, 2) + "]"}},
      true));
  std::vector<std::string> events;
  // Holds the segment callback so that the test decides when the answer arrives.
  std::function<void(const std::map<std::string, std::string>&)> pending;
  WatchVideoLimit::SetHooks({nullptr, [this] { return country; }, [this] { return login; },
                             [] { return std::optional<std::map<std::string, std::string>>(); },
                             [&](auto answer) { pending = std::move(answer); },
                             [&](const std::string& name, std::map<std::string, std::string>& p) {
                               events.push_back(name + " " + p.at("SegmentId") + " " + p.at("Status"));
                             }});
  const auto table = TuningData::Instance().Get<WatchVideoLimit>();
  ASSERT_TRUE(table);
  // No segment answer is at hand yet, so the ordinary level limit of 1 applies for now and the
  // request is left pending.
  table->AssaignDwimbleWheelLevelLimit(10);
  EXPECT_EQ(table->DwimbleWheelLevelLimit, 1);
  ASSERT_TRUE(pending);
  // The late answer contains the configured segment id, so both limits of the same table object
  // become the AdCapacity of 9 and one event is sent.
  pending({{"seg1", "Removers"}});
  EXPECT_EQ(std::pair(table->DwimbleWheelSessionLimit, table->DwimbleWheelLevelLimit), std::pair(9, 9));
  EXPECT_EQ(events, (std::vector<std::string>{"RemoveAd_Cap seg1 True"}));
}

// Each column keeps its own running total, and a reward's range starts where the previous one
// ended. In column 1 the weights 50, 30 and 20 give 0 to 50, 50 to 80 and 80 to 100; in column 2
// the third reward starts at 10 + 60 = 70.
TEST(WatchRewards, WeightsBecomeRangesPerColumn) {
  const auto table = WatchRewards::Create(R"({"Rewards": [{"Id": "a", "Priority1": 50, "Priority2": 10},
      {"Id": "b", "Priority1": 30, "Priority2": 60}, {"Id": "c", "Priority1": 20, "Priority2": 30}]})");
  ASSERT_EQ(table->Rewards.size(), 3u);
  EXPECT_EQ(std::pair(table->Rewards[0].PriorityMin1, table->Rewards[0].PriorityMax1), std::pair(0, 50));
  EXPECT_EQ(std::pair(table->Rewards[1].PriorityMin1, table->Rewards[1].PriorityMax1), std::pair(50, 80));
  EXPECT_EQ(std::pair(table->Rewards[2].PriorityMin1, table->Rewards[2].PriorityMax1), std::pair(80, 100));
  EXPECT_EQ(std::pair(table->Rewards[2].PriorityMin2, table->Rewards[2].PriorityMax2), std::pair(70, 100));
}

}  // namespace
}  // namespace Harrowind::TQV
