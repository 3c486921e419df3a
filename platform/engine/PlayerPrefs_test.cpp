/*
 * Exercises the stored settings against real files in a temporary folder. Each test builds a
 * HeadlessRuntime, then points the persistent data path at its folder before touching a setting. A
 * restart is imitated by a new runtime in a later scope, or by setting the same path again, after
 * which values have to come from the file. The damaged-file tests plant their bytes before the
 * first access, because that access is what loads the file.
 */
#include "platform/engine/PlayerPrefs.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/engine/Application.h"
#include "platform/engine/Debug.h"
#include "platform/engine/HeadlessRuntime.h"
#include "platform/system/AtomicFile.h"

namespace Engine {
namespace {

// The folder carries the running test's name, so tests do not see each other's files. SetUp clears
// what an aborted run may have left but does not create the folder; tests that plant a damaged
// file create it first.
class Prefs : public ::testing::Test {
 protected:
  void SetUp() override {
    Debug::SetConsoleOutput(false);
    folder = (std::filesystem::temp_directory_path() /
              ("prefs-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name())))
                 .string();
    std::filesystem::remove_all(folder);
  }
  void TearDown() override { std::filesystem::remove_all(folder); }
  std::string folder;
};

TEST_F(Prefs, ValuesKindsDefaultsAndDeletes) {
  HeadlessRuntime runtime;
  Application::SetPersistentDataPath(folder);
  PlayerPrefs::SetInt("coins", 250);
  PlayerPrefs::SetFloat("volume", 0.75f);
  PlayerPrefs::SetString("language", "English");
  EXPECT_EQ(PlayerPrefs::GetInt("coins"), 250);
  EXPECT_FLOAT_EQ(PlayerPrefs::GetFloat("volume"), 0.75f);
  EXPECT_EQ(PlayerPrefs::GetString("language"), "English");
  EXPECT_EQ(PlayerPrefs::GetInt("missing", -1), -1);
  EXPECT_EQ(PlayerPrefs::GetString("coins", "none"), "none");  // another kind reads as the default
  // The stored whole number 250 is not turned into 250.0; the caller's default comes back.
  EXPECT_FLOAT_EQ(PlayerPrefs::GetFloat("coins", 2.5f), 2.5f);
  PlayerPrefs::SetString("coins", "many");  // a key holds one kind
  // The text replaced the number under the same key, so the whole-number read now finds another
  // kind.
  EXPECT_EQ(PlayerPrefs::GetInt("coins", 0), 0);
  EXPECT_TRUE(PlayerPrefs::HasKey("coins"));
  PlayerPrefs::DeleteKey("coins");
  EXPECT_FALSE(PlayerPrefs::HasKey("coins"));
  // "volume" and "language" are still stored here, so this clears a store that is not empty.
  PlayerPrefs::DeleteAll();
  EXPECT_FALSE(PlayerPrefs::HasKey("volume"));
}

TEST_F(Prefs, SurviveRestartOnlyOnceSaved) {
  {
    HeadlessRuntime runtime;
    Application::SetPersistentDataPath(folder);
    PlayerPrefs::SetInt("level", 12);
    PlayerPrefs::SetFloat("whole", 2.0f);
    PlayerPrefs::Save();
    // Set after Save, and this runtime ends without Quit, so the value never reaches the file and
    // the next runtime must not see it.
    PlayerPrefs::SetInt("unsaved", 1);
  }
  {
    HeadlessRuntime runtime;
    Application::SetPersistentDataPath(folder);
    EXPECT_EQ(PlayerPrefs::GetInt("level"), 12);
    EXPECT_FLOAT_EQ(PlayerPrefs::GetFloat("whole"), 2.0f);  // a whole decimal stays a decimal
    EXPECT_FALSE(PlayerPrefs::HasKey("unsaved"));
    PlayerPrefs::SetInt("atQuit", 5);
    // No Save call precedes this, so the third runtime can find "atQuit" only if quitting wrote
    // it.
    runtime.Quit();  // quitting saves
  }
  HeadlessRuntime runtime;
  Application::SetPersistentDataPath(folder);
  EXPECT_EQ(PlayerPrefs::GetInt("atQuit"), 5);
}

TEST_F(Prefs, InterruptedWriteLeavesPreviousSettings) {
  {
    HeadlessRuntime runtime;
    Application::SetPersistentDataPath(folder);
    PlayerPrefs::SetString("name", "Dwimble");
    PlayerPrefs::Save();
  }
  // A write that died before its rename leaves a partial new file beside the good one.
  std::ofstream(PlayerPrefs::FilePath() + ".new") << "{\"name\": \"Brok";
  HeadlessRuntime runtime;
  Application::SetPersistentDataPath(folder);
  // The whole file wins and the partial one beside it is ignored.
  EXPECT_EQ(PlayerPrefs::GetString("name"), "Dwimble");
  // Saving must also work while the leftover partial file is still there.
  PlayerPrefs::SetString("name", "Other");
  PlayerPrefs::Save();
  std::string bytes;
  ASSERT_TRUE(System::AtomicFile::Read(PlayerPrefs::FilePath(), bytes));
  EXPECT_NE(bytes.find("Other"), std::string::npos);
}

TEST_F(Prefs, CorruptFileReadsEmptyWithWarning) {
  HeadlessRuntime runtime;
  std::filesystem::create_directories(folder);
  std::ofstream((std::filesystem::path(folder) / "PlayerPrefs.json").string()) << "not json at all";
  int warnings = 0;
  // Subscribed before the first access, since the warning is raised by the load and not by setting
  // the path.
  Application::logMessageReceived += [&](const std::string&, const std::string&, LogType t) {
    if (t == LogType::Warning) ++warnings;
  };
  Application::SetPersistentDataPath(folder);
  EXPECT_FALSE(PlayerPrefs::HasKey("anything"));
  // HasKey triggered the one load; the path alone raises nothing, and later accesses do not repeat
  // the warning.
  EXPECT_EQ(warnings, 1);
  PlayerPrefs::SetInt("fresh", 1);
  PlayerPrefs::Save();
  // Setting the path again drops the values in memory, so the read below proves that "fresh" was
  // saved.
  Application::SetPersistentDataPath(folder);
  EXPECT_EQ(PlayerPrefs::GetInt("fresh"), 1);
}

// A cut-off file keeps its bytes under a timestamped name; the next save writes a fresh file.
TEST_F(Prefs, UnreadableFileIsMovedAsideBeforeTheNextSave) {
  namespace fs = std::filesystem;
  HeadlessRuntime runtime;
  fs::create_directories(folder);
  // The text ends inside a string, so the parse fails as a whole: even the complete "coins" entry
  // is not salvaged, and the read below gives -1.
  const std::string cut = "{\n\t\"coins\": 900,\n\t\"name\": \"Dwi";
  std::ofstream((fs::path(folder) / "PlayerPrefs.json").string()) << cut;
  std::string warning;
  const auto token = Application::logMessageReceived += [&](const std::string& m, const std::string&, LogType t) {
    if (t == LogType::Warning) warning = m;
  };
  Application::SetPersistentDataPath(folder);
  EXPECT_EQ(PlayerPrefs::GetInt("coins", -1), -1);
  // Unsubscribed so that a later warning cannot overwrite the text checked at the end.
  Application::logMessageReceived -= token;
  PlayerPrefs::SetInt("fresh", 1);
  PlayerPrefs::Save();

  std::vector<fs::path> aside;
  for (const auto& entry : fs::directory_iterator(folder)) {
    // A search from position 0 that returns 0 is a starts-with test; the final 2 is the first
    // digit of the year in the stamp.
    if (entry.path().filename().string().rfind("PlayerPrefs.json.unreadable-2", 0) == 0) aside.push_back(entry.path());
  }
  ASSERT_EQ(aside.size(), 1u);
  std::string kept;
  ASSERT_TRUE(System::AtomicFile::Read(aside[0].string(), kept));
  // The bytes must be identical, since the file is kept for recovery.
  EXPECT_EQ(kept, cut);
  EXPECT_NE(warning.find("moved aside to '" + aside[0].string() + "'"), std::string::npos) << warning;
  Application::SetPersistentDataPath(folder);
  EXPECT_EQ(PlayerPrefs::GetInt("fresh"), 1);
}

}  // namespace
}  // namespace Engine
