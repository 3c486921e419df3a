/*
 * Runs Preferences against a headless runtime and checks both sides of each setting: what the
 * object returns and what lies under its stored key. Values are read at construction, so a test
 * that plants stored values does so before it makes the object. The setters need no explicit save
 * for their value to show in the stored settings. The last test builds two runtimes over one
 * folder to show that the values outlive the first.
 */
#include "session/player/Preferences.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include <unistd.h>

#include "platform/engine/Application.h"
#include "platform/engine/HeadlessRuntime.h"
#include "platform/engine/PlayerPrefs.h"

namespace {

// The runtime is a fixture member, so it exists before a test body makes its Preferences and
// outlives that object.
class PreferencesTest : public ::testing::Test {
 protected:
  Engine::HeadlessRuntime runtime;
};

TEST_F(PreferencesTest, AFreshDeviceHasTheDefaultsAndStoresTheFirstPeriodTime) {
  Preferences prefs;
  EXPECT_TRUE(prefs.IsSFXEnabled());
  EXPECT_TRUE(prefs.IsMusicEnabled());
  EXPECT_TRUE(prefs.HintEnabled());
  EXPECT_TRUE(prefs.NotificationsEnabled());
  EXPECT_FALSE(prefs.ShowRateUs());
  EXPECT_EQ(prefs.LevelFailCounter(), 0);
  EXPECT_EQ(prefs.EventStepFailCounter(), 0);
  EXPECT_EQ(prefs.FreeLiveCounter(), 0);
  EXPECT_EQ(prefs.version, 1);

  // This check has to come before the getter is called, because the first read of an absent time
  // writes the key itself.
  EXPECT_FALSE(Engine::PlayerPrefs::HasKey("Prefs_FreeLivePeriod_v2"));
  const System::DateTime period = prefs.FreeLivePeriodLocalTime();
  const std::string stored = Engine::PlayerPrefs::GetString("Prefs_FreeLivePeriod_v2");
  EXPECT_EQ(stored, period.ToString("MM/dd/yyyy HH:mm:ss"));
  EXPECT_LT(std::abs((System::DateTime::Now() - period).TotalSeconds()), 2.0);
  // A second read gives back the stored start, not a newer now; otherwise the period would never
  // run out.
  EXPECT_EQ(prefs.FreeLivePeriodLocalTime(), period);
}

TEST_F(PreferencesTest, ToggleMarksOnlyARealChangeAndWritesAtOnce) {
  Preferences prefs;
  // Sound is on by default, so setting it to true changes nothing and must not raise the flag.
  prefs.SetIsSFXEnabled(true);
  EXPECT_FALSE(prefs.sfxToggled);
  bool seen = true;
  auto subscription = prefs.IsSFXEnabledProperty.Subscribe([&](bool v) { seen = v; });
  prefs.SetIsSFXEnabled(false);
  EXPECT_TRUE(prefs.sfxToggled);
  EXPECT_FALSE(seen);
  // The fallback of -1 tells a written 0 from a key that was not written.
  EXPECT_EQ(Engine::PlayerPrefs::GetInt("Prefs_SFX", -1), 0);
  prefs.SetIsMusicEnabled(false);
  EXPECT_TRUE(prefs.musicToggled);
  EXPECT_EQ(Engine::PlayerPrefs::GetInt("Prefs_Music", -1), 0);
}

TEST_F(PreferencesTest, StoredValuesAreReadLeniently) {
  // A stored 5 counts as on, as it is not zero; SaveData later writes it back as 1.
  Engine::PlayerPrefs::SetInt("Prefs_Music", 5);
  Engine::PlayerPrefs::SetString("Prefs_LevelStart_v2", "31/31/2024 99:00");
  Engine::PlayerPrefs::SetString("Prefs_LiveRefill_v2", "03/01/2024 14:05:09");
  Preferences prefs;
  EXPECT_TRUE(prefs.IsMusicEnabled());
  const System::DateTime refill = prefs.LifeRefillLocalTime();
  EXPECT_EQ(refill, System::DateTime(2024, 3, 1, 14, 5, 9));
  // A garbled date counts as absent and is replaced by now on its first read.
  const System::DateTime start = prefs.LevelStartLocalTime();
  EXPECT_EQ(start.Year(), System::DateTime::Now().Year());
  prefs.SaveData();
  EXPECT_EQ(Engine::PlayerPrefs::GetInt("Prefs_Music", -1), 1);
}

TEST_F(PreferencesTest, ResetKeepsTheEventStepFailCounter) {
  Preferences prefs;
  prefs.SetEventStepFailCounter(3);
  prefs.SetLevelFailCounter(4);
  prefs.SetHintEnabled(false);
  prefs.SetShowRateUs(true);
  prefs.SetFreeLivePeriodLocalTime(System::DateTime(2024, 1, 2, 3, 4, 5));
  prefs.ResetSaveData();
  EXPECT_EQ(prefs.EventStepFailCounter(), 3);
  EXPECT_EQ(prefs.LevelFailCounter(), 0);
  EXPECT_TRUE(prefs.HintEnabled());
  EXPECT_FALSE(prefs.ShowRateUs());
  EXPECT_EQ(Engine::PlayerPrefs::GetString("Prefs_FreeLivePeriod_v2", "x"), "");
}

TEST(PreferencesRestart, SettingsSurviveARestart) {
  // The process id keeps test runs that overlap out of each other's folder, and the removal below
  // clears leftovers under the same name.
  const auto folder = std::filesystem::temp_directory_path() / ("dw_prefs_restart_" + std::to_string(::getpid()));
  std::filesystem::remove_all(folder);
  std::filesystem::create_directories(folder);
  const System::DateTime period(2024, 3, 1, 14, 5, 9);
  {
    Engine::HeadlessRuntime runtime;
    // The path must be set before Preferences is made, since its constructor reads the stored
    // values.
    Engine::Application::SetPersistentDataPath(folder.string());
    Preferences prefs;
    prefs.SetIsSFXEnabled(false);
    prefs.SetHintEnabled(false);
    prefs.SetLevelFailCounter(2);
    prefs.SetFreeLiveCounter(3);
    prefs.SetShowRateUs(true);
    prefs.SetFreeLivePeriodLocalTime(period);
    Engine::PlayerPrefs::Save();
  }
  {
    Engine::HeadlessRuntime runtime;
    Engine::Application::SetPersistentDataPath(folder.string());
    Preferences prefs;
    EXPECT_FALSE(prefs.IsSFXEnabled());
    // Loading a stored false is no change made during this run, so the flag stays down although
    // the value differs from the default.
    EXPECT_FALSE(prefs.sfxToggled);
    EXPECT_TRUE(prefs.IsMusicEnabled());
    EXPECT_FALSE(prefs.HintEnabled());
    EXPECT_EQ(prefs.LevelFailCounter(), 2);
    EXPECT_EQ(prefs.FreeLiveCounter(), 3);
    EXPECT_TRUE(prefs.ShowRateUs());
    EXPECT_EQ(prefs.FreeLivePeriodLocalTime(), period);
  }
  std::filesystem::remove_all(folder);
}

}  // namespace
