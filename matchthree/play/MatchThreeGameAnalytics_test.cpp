/*
 * Checks which analytics events the level controller sends, by reading them back from the file
 * that the product-analytics client writes. The fixture starts the client on an emptied file, the
 * tests call the controller's logging methods, and the static helpers parse the whole file again
 * at each query. A test that wants to see its own events alone must call Restart after any setup
 * that could send others. The last test needs no level and checks the property map directly.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>

#include <nlohmann/json.hpp>

#include "matchthree/play/MatchThreeGame.h"
#include "matchthree/play/analytics/LevelAnalytics.h"
#include "matchthree/play/testing/LevelControllerTestSupport.h"
#include "platform/engine/PlayerPrefs.h"
#include "platform/system/ObjectJson.h"
#include "platform/vendors/ProductAnalytics.h"
#include "session/player/Preferences.h"
#include "session/ports/testing/FakeApplication.h"
#include "session/ports/testing/ScopedFake.h"

namespace Harrowind::TQV::MatchThree {
namespace {

// The client, its file and the kid-safe preference outlive a single test. The destructor therefore
// resets the client and deletes the key, or one test's kid-safe setting would silence the next
// test's events.
class LevelAnalyticsTest : public LevelControllerTest {
 protected:
  LevelAnalyticsTest() {
    Restart();
    // The tests write the fail counter through this pointer, so it must not be null.
    if (!data->preferences) data->preferences = std::make_shared<Preferences>();
  }
  ~LevelAnalyticsTest() override {
    Vendors::ProductAnalytics::Reset();
    Engine::PlayerPrefs::DeleteKey("KidsSafeEnabled");
  }

  // A started client with an empty file.
  static void Restart() {
    Vendors::ProductAnalytics::Reset();
    // Removed before Initialize, so that lines left by an earlier run cannot be counted as new
    // events.
    std::remove(Vendors::ProductAnalytics::FilePath().c_str());
    Vendors::ProductAnalytics::Initialize("key", std::nullopt, false);
  }
  // The events the product-analytics file holds, in order.
  static std::vector<nlohmann::json> Events() {
    std::vector<nlohmann::json> events;
    std::ifstream in(Vendors::ProductAnalytics::FilePath());
    for (std::string line; std::getline(in, line);) {
      // With exceptions turned off, a line that is not JSON gives a discarded value. That is no
      // object, so the line is skipped instead of ending the test.
      const auto parsed = nlohmann::json::parse(line, nullptr, false);
      if (parsed.is_object() && parsed.value("kind", "") == "event") events.push_back(parsed);
    }
    return events;
  }
  static std::vector<std::string> Names() {
    std::vector<std::string> names;
    for (const auto& event : Events()) names.push_back(event["name"]);
    return names;
  }
  // Gives the first event of that name, so of two level_complete events the earlier one is
  // checked. A missing name records a failure and the test goes on with a null value.
  static nlohmann::json PropertiesOf(const std::string& name) {
    for (const auto& event : Events())
      if (event["name"] == name) return event["properties"];
    ADD_FAILURE() << name << " was not sent";
    return {};
  }

  std::vector<std::string>& ua = analyticsPort->uaEvents;
};

TEST_F(LevelAnalyticsTest, AMainLevelStartsOrRetriesByItsFailCounterAndReportsTheKeys) {
  struct Case {
    int32_t failures;
    const char* expected;
  };
  // Two failures select the retry name and none the start name. The restart in the loop leaves
  // each round with its own two events.
  for (const Case& c : {Case{2, "level_retry"}, Case{0, "level_start"}}) {
    SCOPED_TRACE(c.expected);
    Restart();
    data->preferences->SetLevelFailCounter(c.failures);
    data->levelInfo->selectedLevelIndex = 4;
    rig.game->LogLevelStartAnalytics();
    EXPECT_EQ(Names(), (std::vector<std::string>{c.expected, "MiniGame_Status"}));
    const auto props = PropertiesOf(c.expected);
    EXPECT_TRUE(props["coins_balance"].is_number());
    // The id is the selected index plus one: index 4 goes out as 5.
    EXPECT_EQ(props["level_id"], 5);
    EXPECT_TRUE(PropertiesOf("MiniGame_Status")["TotalKeys"].is_number());
  }
}

TEST_F(LevelAnalyticsTest, LevelDesignerModeAndKidSafeModeSendNothing) {
  Ports::Testing::ScopedFake<Ports::Testing::FakeApplication, Ports::IApplication> application;
  application->levelEditor = true;
  rig.game->LogLevelStartAnalytics();
  EXPECT_TRUE(Names().empty());
  // Turned off before the kid-safe half, so that designer mode cannot be what keeps that half
  // silent.
  application->levelEditor = false;

  Engine::PlayerPrefs::SetInt("KidsSafeEnabled", 1);
  rig.game->LogLevelStartAnalytics();
  rig.game->BoosterUseAmplitudeEvent(BoosterType::Tinkerby);
  rig.game->LogLevelCompleteAmplitudeEvent(ArgBundle("Level", 12));
  EXPECT_TRUE(Names().empty());
}

TEST_F(LevelAnalyticsTest, AWonLevelSendsItsTilesAsTextAndItsBalanceAsANumber) {
  ASSERT_TRUE(LoadBoard());
  // Drops whatever the board load has sent, so that the names below are the two completions alone.
  Restart();
  rig.game->totalTileDestoryCount = 57;
  ArgBundle result;
  result.PutInt("Level", 12);
  result.PutInt("CoinsEarned", 30);
  result.PutInt("StartCoins", 100);
  result.PutInt("CoinsSpent", 10);
  rig.game->LogLevelCompleteAmplitudeEvent(result);
  result.PutInt("Level", 13, true);
  rig.game->LogLevelCompleteAmplitudeEvent(result);

  EXPECT_EQ(Names(), (std::vector<std::string>{"level_complete", "level_complete"}));
  const auto props = PropertiesOf("level_complete");
  EXPECT_EQ(props["total_tiles_destroyed"], "57");
  // 100 coins at the start plus 30 earned less 10 spent gives 120.
  EXPECT_EQ(props["coins_balance"], 120);
  EXPECT_EQ(props["total_moves"], 20);
  // Level 13 adds a second level_complete to the file but no entry here: level 12's is the one
  // expected.
  EXPECT_EQ(ua, std::vector<std::string>{"LEVEL_COMPLETE_12"});
}

TEST_F(LevelAnalyticsTest, BoosterUsesSendTheirRowThenBoosterUsed) {
  rig.game->BoosterUseAmplitudeEvent(BoosterType::Random3Booster);
  rig.game->BoosterUseAmplitudeEvent(BoosterType::Tinkerby);
  EXPECT_EQ(Names(), (std::vector<std::string>{"", "Booster_Used", "In_Level_Booster", "Booster_Used"}));
  // Both uses are counted, while one name is kept and one hammer event is raised.
  EXPECT_EQ(rig.game->BoosterUsedCount, 2);
  EXPECT_EQ(rig.game->usedBoosterName, std::vector<std::string>{"Hammer_Booster"});
  EXPECT_EQ(Raised(eGameEvent::hammer), 1);
  const auto props = PropertiesOf("In_Level_Booster");
  EXPECT_EQ(props["BoosterName"], "Hammer_Booster");
  EXPECT_TRUE(props["Level_Progress"].is_number());
  EXPECT_EQ(props["SmartHint"], "OFF");
}

TEST(LevelAnalyticsMap, AKeyAddedTwiceKeepsItsFirstValueAndIsLogged) {
  BoardLogCapture log;
  LevelAnalytics::Properties props;
  LevelAnalytics::Add(props, "level_id", 3);
  LevelAnalytics::Add(props, "level_id", 4);
  EXPECT_EQ(System::PropertiesToJson(props)["level_id"], 3);
  EXPECT_TRUE(log.Contains("level_id"));
}

}  // namespace
}  // namespace Harrowind::TQV::MatchThree
