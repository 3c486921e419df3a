// The level-type, extra-moves, end-game-loop version and score tables.
#include <gtest/gtest.h>

#include "platform/engine/Application.h"
#include "platform/system/Exceptions.h"
#include "tuning/tables/EGLVersions.h"
#include "tuning/tables/ExtraMoves.h"
#include "tuning/tables/LevelTypeData.h"
#include "tuning/tables/ScoreTuning.h"

namespace Harrowind::TQV {
namespace {

// Builds a table text with FileVersion 3 and one entry per version, in the order given; the comma
// goes before each entry except the first.
std::string VersionsJson(std::initializer_list<const char*> versions) {
  std::string json = R"({"FileVersion":3,"Versions":[)";
  bool first = true;
  for (const char* v : versions) {
    json += std::string(first ? "" : ",") + R"({"ClientVersion":")" + v + R"("})";
    first = false;
  }
  return json + "]}";
}

// Parts compare as numbers, so 1.10.0 ranks above 1.4.0 although it sorts lower as text. The
// versions are listed out of order to show that position does not decide: application 1.4.0 gets
// 1.3.5, and 1.1.9 lies below all three and gets nothing.
TEST(EGLVersions, TakesTheHighestVersionNotAboveTheApplication) {
  const auto table = EGLVersions::Create(VersionsJson({"1.2.0", "1.10.0", "1.3.5"}));
  EXPECT_EQ(table->FileVersion, 3);
  const std::pair<const char*, const char*> cases[] = {{"1.4.0", "1.3.5"}, {"1.10.0", "1.10.0"}, {"1.1.9", nullptr}};
  for (const auto& [app, expected] : cases) {
    const auto* answer = table->GetCurrentEGLVersion(std::string(app));
    if (!expected) {
      EXPECT_EQ(answer, nullptr) << app;
    } else {
      ASSERT_NE(answer, nullptr) << app;
      EXPECT_EQ(answer->ClientVersion, expected) << app;
    }
  }
  // A missing part ranks below a present one.
  const auto revisions = EGLVersions::Create(VersionsJson({"1.0", "1.5", "2.0"}));
  EXPECT_EQ(revisions->GetCurrentEGLVersion("1.7")->ClientVersion, "1.5");
  EXPECT_EQ(revisions->GetCurrentEGLVersion("2.0")->ClientVersion, "2.0");
  EXPECT_EQ(revisions->GetCurrentEGLVersion("0.9"), nullptr);
  // An application version that does not parse gives no answer instead of raising.
  EXPECT_EQ(revisions->GetCurrentEGLVersion("not a version"), nullptr);
}

// Entries 0 and 2 carry the same version and the later one wins. The unreadable "abc" is passed
// over by the lookup but keeps its place in the list, which is why the answer sits at index 2.
TEST(EGLVersions, LaterOfEqualVersionsAndBadEntriesSkipped) {
  const auto table = EGLVersions::Create(
      R"({"Versions":[{"ClientVersion":"2.0","EndDate":"2026-03-01T00:00:00Z"},{"ClientVersion":"abc"},{"ClientVersion":"2.0"}]})");
  // A text without FileVersion reads as -1.
  EXPECT_EQ(table->FileVersion, -1);
  const auto* answer = table->GetCurrentEGLVersion("2.1");
  ASSERT_NE(answer, nullptr);
  EXPECT_EQ(answer, &table->Versions[2]);
  ASSERT_TRUE(table->Versions[0].EndDate);
  EXPECT_EQ(table->Versions[0].EndDate->ToUniversalTime().Year(), 2026);
}

// Application 1.4.0 lies between the two entries, so the lower one is current. The version is
// process-wide and is put back for the tests that follow.
TEST(EGLVersions, WithoutAVersionUsesTheApplications) {
  const std::string previous = Engine::Application::version();
  Engine::Application::SetVersion("1.4.0");
  const auto table = EGLVersions::Create(VersionsJson({"1.2.0", "1.5.0"}));
  EXPECT_EQ(table->GetCurrentEGLVersion()->ClientVersion, "1.2.0");
  Engine::Application::SetVersion(previous);
}

// Level 10 has two rows and keeps the first, with Hard 1. The maximum id is the highest LevelId,
// 50, not that of the last row, and the lookup is exact: 20 lies between two rows and finds
// nothing.
TEST(ScoreTuning, FirstRowOfALevelWins) {
  const auto table = ScoreTuning::Create(
      R"([{"LevelId":10,"Hard":1},{"LevelId":50,"Hard":2},{"LevelId":10,"Hard":3},{"LevelId":30,"Hard":4}])");
  EXPECT_EQ(table->maxThresholdId, 50);
  ASSERT_NE(table->GetScorePoint(10), nullptr);
  EXPECT_EQ(table->GetScorePoint(10)->Hard, 1);
  EXPECT_EQ(table->GetScorePoint(30)->Hard, 4);
  EXPECT_EQ(table->GetScorePoint(20), nullptr);
}

// Enum values may be written as names or numbers: booster 5 is Brawnick, and level type 6 is
// Collect, counting from ScoreAttack at 0.
TEST(LevelTypeData, RowsByNameOrNumber) {
  const auto table = LevelTypeData::Create(
      R"([{"levelType":"ScoreAttack","gameBoosterTypes":["Tinkerby",5],"background":2},{"levelType":6,"gameBoosterTypes":[]}])");
  ASSERT_EQ(table->Items.size(), 2u);
  EXPECT_EQ(table->Items[0].gameBoosterTypes, (std::vector<BoosterType>{BoosterType::Tinkerby, BoosterType::Brawnick}));
  EXPECT_EQ(table->Items[0].background, 2);
  EXPECT_EQ(table->Items[1].levelType, LevelTypeData::ELevelType::Collect);
  // In JSON an unknown booster fails the whole table, whereas the sheet constructor drops it.
  EXPECT_ANY_THROW(LevelTypeData::Create(R"([{"gameBoosterTypes":["NoSuchBooster"]}])"));
}

// "Sandwich" names no booster and the piece between the double bars is empty, so both drop out.
// The number 6 is Loggart again: duplicates are kept, in sheet order.
TEST(LevelTypeData, SheetRowKeepsTheBoosterNames) {
  LevelTypeData::CSVData row;
  row.levelType = LevelTypeData::ELevelType::Feed;
  row.gameBoosterTypes = "Tinkerby|Sandwich|Loggart||6";
  row.background = 1;
  const LevelTypeData::Data data(row);
  EXPECT_EQ(data.levelType, LevelTypeData::ELevelType::Feed);
  EXPECT_EQ(data.background, 1);
  EXPECT_EQ(data.gameBoosterTypes, (std::vector<BoosterType>{BoosterType::Tinkerby, BoosterType::Loggart, BoosterType::Loggart}));
}

// Rows keep their order, and the second may omit RewardItem. Truncated JSON raises
// FormatException.
TEST(ExtraMoves, PriceLadder) {
  const auto table = ExtraMoves::Create(R"([{"Cost":900,"RewardItem":"x"},{"Cost":1500}])");
  ASSERT_EQ(table->Moves.size(), 2u);
  EXPECT_EQ(table->Moves[1].Cost, 1500);
  EXPECT_EQ(table->Moves[0].RewardItem, "x");
  EXPECT_THROW(ExtraMoves::Create("{"), System::FormatException);
}

}  // namespace
}  // namespace Harrowind::TQV
