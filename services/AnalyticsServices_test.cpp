/*
 * Drives AnalyticsService against the real components in a headless scene, then checks the session
 * holder's fields and the keys written to the crash reporter's file.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

#include "platform/engine/HeadlessRuntime.h"
#include "platform/vendors/CrashReporter.h"
#include "services/AnalyticsService.h"
#include "services/AnalyticsServices.h"
#include "services/analytics/SessionHolder.h"
#include "tuning/titledata/TuningData.h"
#include "session/ports/testing/ScopedNullPorts.h"

namespace {

// Gives the last value written for a crash key, or an empty string if there is none: the file
// holds one JSON entry per line, and a later match overwrites an earlier one.
std::string CrashKey(const std::string& key) {
  std::string value;
  std::ifstream in(Vendors::CrashReporter::FilePath());
  for (std::string line; std::getline(in, line);) {
    // Parsing with exceptions off turns a malformed line into a discarded value, which is skipped.
    const auto entry = nlohmann::json::parse(line, nullptr, false);
    if (!entry.is_discarded() && entry.value("kind", "") == "key" && entry.value("key", "") == key)
      value = entry.value("value", "");
  }
  return value;
}

class AnalyticsSeamsTest : public ::testing::Test {
 protected:
  // Members are built before this body runs, so the headless runtime already exists when the
  // components are placed.
  AnalyticsSeamsTest() { AnalyticsServices::PlaceInScene(); }
  Ports::Testing::ScopedNullPorts ports;
  // Runs before the members are destroyed, so the tuning goes while the runtime still stands.
  ~AnalyticsSeamsTest() override { Harrowind::TQV::TuningData::Destroy(); }

  Engine::HeadlessRuntime runtime;
  AnalyticsService service;
};

TEST_F(AnalyticsSeamsTest, TheLevelLoadStartsAFreshSessionAndNamesTheLevelForCrashReports) {
  SessionHolder* holder = SessionHolder::instance.get();
  ASSERT_NE(holder, nullptr);
  service.BoosterCreated(2);
  service.BoosterCreated(2);
  service.BoosterCreated(27);
  EXPECT_EQ(holder->boostersCount, (std::map<std::string, int32_t>{{"Heart_Bomb", 1}, {"Row_Rocket_Bomb", 2}}));
  service.LevelCompletePopupOpened();
  EXPECT_EQ(holder->origin_description, "Level_Complete");
  EXPECT_EQ(holder->sessionInt_ads_counter, 1);

  service.ResetAnalyticsSession("Main_Levels");
  service.LevelLoading("Level0002");
  EXPECT_TRUE(holder->boostersCount.empty());
  EXPECT_EQ(holder->origin_type, "Main_Levels");
  EXPECT_TRUE(holder->origin_description.empty());
  EXPECT_EQ(CrashKey("LevelName"), "Level0002");

  Harrowind::TQV::TuningManifest::Revision revision;
  revision.revision = "41";
  // The revision is set by hand, so PlayerLoaded has one to report without loading any tuning.
  Harrowind::TQV::TuningData::Instance().TuningRevision = revision;
  service.PlayerLoaded();
  EXPECT_EQ(CrashKey("TuningRevision"), "41");
}

}  // namespace
