/*
 * Checks the level tables in two ways: most tests build a table in place or parse a short JSON
 * text, and the last loads the built-in "prod" files through the tuning store. The score tests pin
 * how a level maps to a range and to the id of that range. The others pin what each table does
 * with missing members, repeated rows and text that does not parse.
 */
#include <gtest/gtest.h>

#include "tuning/titledata/LocalTuningFiles.h"
#include "tuning/titledata/TuningData.h"
#include "tuning/tables/LevelTableRegistration.h"
#include "tuning/tables/ScoreSystemData.h"
#include "tuning/tables/ScoreSystemTuning.h"
#include "tuning/tables/SmartHintInfo.h"

namespace Harrowind::TQV {
namespace {

using Threshold = ScoreSystemData::Threshold;

TEST(ScoreSystemData, ComputedRangesFollowTheCapAndInterval) {
  ScoreSystemData data;
  // The key 100 is one past the range's last level, 99. It is also the cap from which further
  // ranges are computed in steps of 20, so level 119 falls in 100 to 119 with id 120, and level
  // 120 starts the next range with id 140.
  data.thresholds[100] = {81, 90, 99};
  struct Case {
    int32_t level, id;
    Threshold range;
  };
  const Case cases[] = {
      {100, 120, {100, 110, 119}}, {110, 120, {100, 110, 119}}, {119, 120, {100, 110, 119}},
      {120, 140, {120, 130, 139}}, {85, 100, {81, 90, 99}},     {0, 0, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.level);
    Threshold range;
    EXPECT_EQ(data.GetTresholdId(c.level, &range), c.id);
    EXPECT_EQ(range, c.range);
  }
  ScoreSystemData empty;  // no ranges: computed from 0; with a cap of 1 levels 1 to 20 have id 21
  EXPECT_EQ(empty.GetTresholdId(1), 20);
  // The key alone raises the cap to 1, although its range is empty. Level 20 is then the last of 1
  // to 20, with the checkpoint at 1 + 10.
  empty.thresholds[1] = {};
  Threshold range;
  EXPECT_EQ(empty.GetTresholdId(20, &range), 21);
  EXPECT_EQ(range, (Threshold{1, 11, 20}));
}

TEST(ScoreSystemData, ANonPositiveIntervalFallsBackToTheDefaultLength) {
  for (const char* json : {R"({"interval":0})", R"({"interval":-5})"}) {
    SCOPED_TRACE(json);
    const auto data = ScoreSystemData::Create(json);
    EXPECT_EQ(data->Interval(), 20);
    Threshold range;
    EXPECT_EQ(data->GetTresholdId(7, &range), 20);
    EXPECT_EQ(range, (Threshold{0, 10, 19}));
  }
}

TEST(ScoreSystemData, ReadsWeightsAndRangesAndFallsBackOnBadText) {
  const auto data = ScoreSystemData::Create(
      R"({"interval":10,"offet":3,"weights":{"levelRetry":7,"adMoves":2},"thresholds":{"11":{"begin":1,"checkPoint":6,"end":10}}})");
  EXPECT_EQ(data->interval, 10);
  EXPECT_EQ(data->weights.levelRetry, 7);
  EXPECT_EQ(data->weights.adMoves, 2);
  EXPECT_EQ(data->weights.levelStart, 0);
  EXPECT_EQ(data->ThresholdCap(), 11);
  // Level 4 lies in the listed range 1 to 10, so its key is the answer.
  EXPECT_EQ(data->GetTresholdId(4), 11);
  for (const char* bad : {"", "null", "{broken"}) {
    SCOPED_TRACE(bad);
    const auto fallback = ScoreSystemData::Create(bad);
    EXPECT_EQ(fallback->interval, 20);
    EXPECT_EQ(fallback->offet, 10);
    EXPECT_EQ(fallback->ThresholdCap(), 0);
  }
}

TEST(ScoreSystemTuning, FirstEntryOfAModeWinsAndNullGivesNothing) {
  const auto t = ScoreSystemTuning::Create(
      R"({"ScoreSystem":[{"Mode":"Easy","Extramoves":[1,2,3]},{"Mode":"easy","Extramoves":[9,9,9]},{"Mode":"Odd"}]})");
  ASSERT_NE(t, nullptr);
  ASSERT_NE(t->Find(ScoreSystemTuning::ScoreSystemType::Easy), nullptr);
  EXPECT_EQ(t->Find(ScoreSystemTuning::ScoreSystemType::Easy)->Extramoves, (std::vector<int32_t>{1, 2, 3}));
  // Three rows leave one entry: "easy" repeats "Easy" because case is ignored, and "Odd" names no
  // known mode.
  EXPECT_EQ(t->scoretuning.size(), 1u);
  // The text null gives no table at all, while broken text gives an empty one, so callers must
  // tell the two apart.
  EXPECT_EQ(ScoreSystemTuning::Create("null"), nullptr);
  const auto broken = ScoreSystemTuning::Create("{nope");
  ASSERT_NE(broken, nullptr);
  EXPECT_TRUE(broken->scoretuning.empty());
}

TEST(SmartHintInfo, MissingKeysKeepTheirDefaults) {
  const auto info = SmartHintInfo::Create(R"({"TriggerMoves":3,"rangeMin":0.5})");
  EXPECT_EQ(info->TriggerMoves, 3);
  EXPECT_FLOAT_EQ(info->rangeMin, 0.5f);
  EXPECT_FLOAT_EQ(info->rangeMax, 0.85f);
  EXPECT_EQ(info->TriggerAttempts, 4);
  EXPECT_EQ(SmartHintInfo::Create("{x")->TotalPreBoosters, 5);
}

TEST(SkillTables, BuiltInFilesLoadThroughTheStore) {
  TuningData store;
  RegisterLevelTables(store);
  int published = 0;
  // The listener holds a reference to the local counter, so it has to be removed before the test
  // returns.
  const auto token = ScoreSystemDataUpdated().Add([&](const ScoreSystemData* d) { published += d != nullptr; });
  ASSERT_TRUE(store.Load(LocalTuningFiles::Read("prod"), true));
  ScoreSystemDataUpdated().Remove(token);
  EXPECT_EQ(published, 1);
  const auto data = store.Get<ScoreSystemData>();
  ASSERT_NE(data, nullptr);
  EXPECT_EQ(data->interval, 20);
  EXPECT_GT(data->weights.levelRetry, 0);
  const auto tuning = store.Get<ScoreSystemTuning>();
  ASSERT_NE(tuning, nullptr);
  EXPECT_EQ(tuning->scoretuning.size(), 3u);
  ASSERT_NE(store.Get<SmartHintInfo>(), nullptr);
  EXPECT_EQ(store.Get<SmartHintInfo>()->TriggerMoves, 5);
}

}  // namespace
}  // namespace Harrowind::TQV
