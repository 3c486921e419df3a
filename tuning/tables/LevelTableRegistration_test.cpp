/*
 * Runs the level tables through a real TuningData store. The fixture pins the application version
 * and a level cap of 40, then registers the tables on a fresh store; the tests load title data and
 * inspect what Get returns. One test loads the built-in files and afterwards the level list alone,
 * the other checks that a failed load publishes nothing. The version, the session asset and the
 * event are shared by the whole process, so the fixture puts them back after each test.
 */
#include "tuning/tables/LevelTableRegistration.h"

#include <gtest/gtest.h>

#include "platform/engine/Application.h"
#include "tuning/build/SupportedContent.h"
#include "tuning/titledata/LocalTuningFiles.h"
#include "tuning/titledata/TuningData.h"
#include "tuning/tables/AutomationLevelList.h"
#include "tuning/tables/BonusLevels.h"
#include "tuning/tables/DynamicDifficulty.h"
#include "tuning/tables/EventLevels.h"
#include "tuning/tables/ExtraMoves.h"
#include "tuning/tables/LevelList.h"
#include "tuning/tables/LevelTypeData.h"
#include "tuning/tables/ScoreTuning.h"
#include "tuning/tables/TitleConstants.h"
#include "tuning/tables/TreasureHuntEvent.h"

namespace Harrowind::TQV {
namespace {

class LevelTableRegistration : public ::testing::Test {
 protected:
  void SetUp() override {
    previousVersion = Engine::Application::version();
    Engine::Application::SetVersion("1.2.0");
    SupportedContent::SetSessionAsset([] {
      auto content = std::make_shared<SupportedContent>();
      content->LevelCap = 40;
      return content;
    });
    // Content cached before this point would otherwise hide the asset set above.
    SupportedContent::ResetCache();
    RegisterLevelTables(store);
  }
  void TearDown() override {
    Engine::Application::SetVersion(previousVersion);
    SupportedContent::SetSessionAsset({});
    SupportedContent::ResetCache();
    // The first test's handler captures a local vector by reference, so it must be gone before
    // another load can raise the event.
    EGLVersionsUpdated().Clear();
  }
  TuningData store;
  std::string previousVersion;
};

// The built-in files build every level table; the level list generates the levels up to the cap
// with the constants and automation tables of the same load, and so does a later load of it alone.
TEST_F(LevelTableRegistration, BuiltInFilesBuildEveryTable) {
  std::vector<std::string> published;
  EGLVersionsUpdated().Add([&](const EGLVersions::EGLVersion* v) { published.push_back(v ? v->ClientVersion : "none"); });
  const TitleDataMap files = LocalTuningFiles::Read("prod");
  ASSERT_TRUE(store.Load(files, true));

  // One load raises the event once, and 1.0.0 is the version in use for application 1.2.0.
  EXPECT_EQ(published, (std::vector<std::string>{"1.0.0"}));
  const auto list = store.Get<LevelList>();
  ASSERT_NE(list, nullptr);
  EXPECT_EQ(list->GetLevel(0)->lvName, "Level0001");
  EXPECT_GE(list->dicItems.size(), 20u);
  EXPECT_EQ(list->episodes.size(), 40u);
  ASSERT_NE(store.Get<LevelTypeData>(), nullptr);
  EXPECT_EQ(store.Get<LevelTypeData>()->Items.size(), 8u);
  EXPECT_FALSE(store.Get<ExtraMoves>()->Moves.empty());
  EXPECT_TRUE(store.Get<DynamicDifficulty>()->Enabled);
  EXPECT_NE(store.Get<ScoreTuning>("scoretuning"), nullptr);
  EXPECT_NE(store.Get<AutomationLevelList>("automationLevelList"), nullptr);
  EXPECT_NE(store.Get<BonusLevels>(), nullptr);
  EXPECT_NE(store.Get<EventLevels>(), nullptr);
  EXPECT_NE(store.Get<TreasureHuntEvent>()->GetExtraMove(0), nullptr);

  ASSERT_EQ(store.Get<TitleConstants>()->LevelCap, 40);
  // Only the level list is in this load, so the cap and the other tables it builds on must come
  // from what the store already holds.
  ASSERT_TRUE(store.Load(TitleDataMap{{"LevelList", files.at("LevelList")}}, false));
  const auto extended = store.Get<LevelList>();
  ASSERT_EQ(extended->episodes.size(), 40u);
  // Index 39 is the last level under the cap of 40.
  EXPECT_EQ(extended->GetLevel(39)->lvName, "Level40");
  EXPECT_TRUE(extended->GetLevel(39)->lvFileName.has_value());
}

TEST_F(LevelTableRegistration, ABadLevelListKeepsThePreviousTables) {
  ASSERT_TRUE(store.Load(TitleDataMap{{"LevelList", R"([{"lvName":"Level0001"}])"}}, false));
  const auto before = store.Get<LevelList>();
  // The extra moves would read on their own, but they share a load with a refused level name, so
  // neither table may be published.
  const auto result = store.Load(TitleDataMap{{"LevelList", R"([{"lvName":"../x"}])"}, {"ExtraMoves", "[]"}}, false);
  EXPECT_FALSE(result);
  EXPECT_EQ(result.key, "LevelList");
  // Compares pointers: the very same table object stays in use.
  EXPECT_EQ(store.Get<LevelList>(), before);
  EXPECT_EQ(store.Get<ExtraMoves>(), nullptr);
}

}  // namespace
}  // namespace Harrowind::TQV
