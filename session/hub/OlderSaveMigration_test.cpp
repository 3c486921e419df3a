// A player of an earlier version starts with only the older save files in the data folder: the
// first start takes everything over into the stored settings in one write, later starts read that
// save, and the older files are never changed, so a start killed at any moment migrates again.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <random>
#include <thread>

#include "platform/engine/Application.h"
#include "platform/engine/PlayerPrefs.h"
#include "platform/system/AtomicFile.h"
#include "session/hub/EncryptedPlayerPrefs.h"
#include "session/hub/QuenlowSaveManager.h"
#include "session/hub/SessionTestSupport.h"
#include "testing/saves/OlderSaveFiles.h"
#include "session/ports/testing/ScopedNullPorts.h"

namespace {

namespace fs = std::filesystem;
namespace Older = Testing::OlderSaves;
using Json = nlohmann::ordered_json;
using Prefs = EncryptedPlayerPrefs;

// The older save files of a folder with their bytes.
std::map<std::string, Older::Bytes> OlderFiles() {
  // Files that do not exist are left out of the map, so comparing two maps also reveals a file
  // that was added or deleted.
  std::map<std::string, Older::Bytes> files;
  for (const char* name : QuenlowSaveManager::saveFileNames)
    if (fs::exists(QuenlowSaveManager::FilePath(name))) files[name] = Older::ReadFile(name);
  return files;
}

// Whether a settings file holds the whole migrated save: every value beside a passing check and
// the older player's values. Empty `why` with false: no save at all.
bool HoldsTheMigratedSave(const Json& file, std::string& why) {
  // Cleared first, as callers tell "no save" from "bad save" by whether the text is empty.
  why.clear();
  if (!file.is_object() || !file.contains("GameDataVer")) return false;
  // Each stored key with the type name that goes into its check; a wrong name here makes the check
  // fail even when the value is right.
  const std::pair<const char*, const char*> keys[] = {
      {"GameDataVer", "int"}, {"pd", "string"}, {"sd", "string"}, {"b", "string"}, {"soc", "string"}, {"md", "string"},
      {"lty", "int"},         {"ltM", "int"},   {"dt", "int"},    {"vn", "int"},   {"sn", "int"},     {"rp", "bool"},
      {"lls", "int"},         {"cty", "int"},   {"cts", "int"},   {"lpu", "int"},  {"tr", "string"},  {"ttn", "int"},
      {"tri", "string"}};
  for (const auto& [key, kind] : keys) {
    const auto value = file.find(key);
    const auto check = file.find(std::string(key) + "_encryption_check");
    const auto used = file.find(std::string(key) + "_used_key");
    // The comma operator sets the reason and then returns false.
    if (value == file.end() || check == file.end() || used == file.end()) return why = std::string("missing ") + key, false;
    // Rebuilds the text the check was made from. A bool is stored as a number but checked as
    // "True" or "False", so a stored 1 is compared as "True"; an int is checked as its decimal
    // digits.
    const std::string text = std::string(kind) == "string" ? value->get<std::string>()
                             : std::string(kind) == "bool" ? (value->get<int32_t>() > 0 ? "True" : "False")
                                                           : std::to_string(value->get<int32_t>());
    // The check depends on which key was used, and that number is stored beside the value, so it
    // is read from the file and not assumed.
    if (*check != Prefs::Md5Check(kind, used->get<int32_t>(), text)) return why = std::string("check of ") + key, false;
  }
  // Passing checks prove only that values and checks agree. These comparisons prove that the
  // values are the older player's, including those inside the JSON texts held as strings.
  const bool older = file["dt"] == 42 && file["sn"] == 5 && file["lls"] == 7 && file["tr"] == "receipt-7" && file["lty"] == 2024 &&
                     file["ltM"] == 3 && file["lpu"] == 2 && Json::parse(file["soc"].get<std::string>())["ik"] == "older-key" &&
                     Json::parse(file["sd"].get<std::string>())["c"] == Json::parse("[2, 3, -1, 4, 5]") &&
                     Json::parse(file["pd"].get<std::string>())["hl"] == 6 && Json::parse(file["tri"].get<std::string>())[0]["dr"] == 30;
  if (!older) return why = "values that are not the older player's", false;
  return true;
}

class OlderSaveMigrationTest : public SessionTest {};

TEST_F(OlderSaveMigrationTest, TheOlderPlayerIsTakenOverWholeAndTheOlderFilesStay) {
  Older::WriteFile("save.dat", Older::Bytes(80, 1));  // damaged: the first backup serves
  Older::WriteSave("save.backup1", Older::SevenLevelPlayer());
  // Taken before the start, so that whatever the start does to the older files shows up in the
  // comparison at the end.
  const auto before = OlderFiles();

  GameData* hub = StartHub();
  ASSERT_NE(hub, nullptr);
  EXPECT_FALSE(hub->NewSaveFileCreated);
  EXPECT_EQ(hub->playerData->HighestLevelCompleted(), 6);
  EXPECT_EQ(hub->playerData->overallWins, 7);
  EXPECT_EQ(hub->playerData->NumHammers(), 3);
  EXPECT_EQ(hub->dwimbletteData->Clothes, (std::vector<int32_t>{2, 3, -1, 4, 5}));
  EXPECT_EQ(hub->socialData->lastSocialInteractionKey, "older-key");
  EXPECT_TRUE(hub->boosterInfo->boosters[0].hasShownPopup);
  EXPECT_TRUE(hub->boosterInfo->boosters[2].hasShownPopup);
  EXPECT_EQ(hub->lastTransactionReceipt, std::optional<std::string>("receipt-7"));

  std::string bytes, why;
  ASSERT_TRUE(System::AtomicFile::Read(Engine::PlayerPrefs::FilePath(), bytes));
  EXPECT_TRUE(HoldsTheMigratedSave(Json::parse(bytes), why)) << why;

  auto after = OlderFiles();
  ASSERT_TRUE(after.contains("save.backup3"));
  EXPECT_EQ(after["save.backup3"], before.at("save.backup1"));  // the last good copy
  // save.backup3 is the one file the start may add; with it taken out, the rest must equal the
  // first snapshot byte for byte.
  after.erase("save.backup3");
  EXPECT_EQ(after, before);
}

// Two starts on one folder: the second reads the new save, and the older files are still there.
TEST(OlderSaveMigrationRestart, ASecondStartReadsTheNewSaveAndIgnoresTheOlderFiles) {
  Ports::Testing::ScopedNullPorts ports;
  // The process id keeps test runs at the same time out of each other's folder, and the removal
  // below clears what an earlier run may have left.
  const fs::path folder = fs::temp_directory_path() / ("dw-older-restart-" + std::to_string(getpid()));
  fs::remove_all(folder);
  auto boot = [&](std::optional<Engine::HeadlessRuntime>& runtime) { return StartSessionIn(runtime, folder.string()); };
  Harrowind::Utilities::Testing::TestLogCapture log;
  std::map<std::string, Older::Bytes> before;
  {
    std::optional<Engine::HeadlessRuntime> runtime;
    // Only the engine runtime is made here, not a session, so the older files can be written
    // before anything migrates them.
    runtime.emplace();
    Engine::Application::SetPersistentDataPath(folder.string());
    Older::WriteSave("save.dat", Older::SevenLevelPlayer());
    before = OlderFiles();
  }
  {
    // Each start has a runtime of its own that ends with its block, so the next one begins anew on
    // the same folder.
    std::optional<Engine::HeadlessRuntime> runtime;
    GameData* hub = boot(runtime);
    ASSERT_NE(hub, nullptr);
    EXPECT_EQ(hub->deviceTimeOffsetFromServer, 42);
    // The older files say 42, so a changed value marks the new save: if the next start migrated
    // again, it would read 42 and not 99.
    hub->deviceTimeOffsetFromServer = 99;
    hub->SaveEncryptedData();
  }
  {
    std::optional<Engine::HeadlessRuntime> runtime;
    GameData* hub = boot(runtime);
    ASSERT_NE(hub, nullptr);
    EXPECT_EQ(hub->Load(), GameData::FileVersion);
    EXPECT_EQ(hub->deviceTimeOffsetFromServer, 99);
    auto after = OlderFiles();
    // The first start may have added this copy, which is not part of the snapshot.
    after.erase("save.backup3");
    EXPECT_EQ(after, before);
  }
  fs::remove_all(folder);
}

// Starts killed at random moments of the migration: the older files stay whole, and the settings
// hold no save or the whole migrated one; a start after the kill always completes it.
TEST_F(OlderSaveMigrationTest, AStartKilledDuringTheMigrationLosesNothing) {
  using Clock = std::chrono::steady_clock;
  // One session serves all the rounds; only the data folder under it changes.
  GameData* hub = StartHub();
  ASSERT_NE(hub, nullptr);
  const std::string root = Engine::Application::persistentDataPath();
  // The fixed seed repeats the same random draws in every run, though the moments themselves still
  // depend on the measured window and the machine.
  std::mt19937 random(20261229);

  // One migration in this process first, to know how long one takes.
  const auto migrate = [&](const fs::path& folder) {
    // The folder has to be set before Initialize and Load, which then work on it. The settings are
    // written only when Load returns less than 0.
    Engine::Application::SetPersistentDataPath(folder.string());
    QuenlowSaveManager::Initialize();
    if (hub->Load() < 0) hub->SaveEncryptedData();
  };
  const auto author = [&](const fs::path& folder) {
    fs::remove_all(folder);
    fs::create_directories(folder);
    Engine::Application::SetPersistentDataPath(folder.string());
    // A damaged main file with two good backups makes the migration take the longer way, through
    // the first backup. The returned map is the state the older files must keep.
    Older::WriteFile("save.dat", Older::Bytes(80, 1));
    Older::WriteSave("save.backup1", Older::SevenLevelPlayer());
    Older::WriteSave("save.backup2", Older::SevenLevelPlayer());
    return OlderFiles();
  };
  const fs::path probe = fs::path(root) / "probe";
  author(probe);
  const auto t0 = Clock::now();
  migrate(probe);
  const auto took = std::chrono::duration_cast<std::chrono::microseconds>(Clock::now() - t0).count();
  // Kills are spread over one and a half times the measured duration, and over at least 2000
  // microseconds: 4000 measured gives 6000, while 1000 gives 2000. Some therefore fall before the
  // write and some after it.
  const int window = static_cast<int>(std::max<int64_t>(took * 3 / 2, 2000));

  int failures = 0, whole = 0, none = 0;
  // Up to 20 rounds of six lanes make 120 kills. The failure count is looked at between rounds, so
  // a round that has begun is finished.
  for (int round = 0; round < 20 && failures < 4; ++round) {
    // One child process with its own folder, the older files as written there, and the moment at
    // which it is to be killed.
    struct Lane {
      fs::path folder;
      std::map<std::string, Older::Bytes> older;
      pid_t child = -1;
      Clock::time_point killAt;
    };
    std::vector<Lane> lanes(6);
    for (size_t i = 0; i < lanes.size(); ++i) {
      Lane& lane = lanes[i];
      lane.folder = fs::path(root) / ("lane" + std::to_string(i));
      lane.older = author(lane.folder);
      Engine::Application::SetPersistentDataPath(root);
      // Fixed before the fork, so the time the fork takes counts towards the delay and the
      // earliest kills can hit a child that has hardly begun.
      lane.killAt = Clock::now() + std::chrono::microseconds(std::uniform_int_distribution<int>(0, window)(random));
      lane.child = fork();
      ASSERT_GE(lane.child, 0);
      if (lane.child == 0) {
        migrate(lane.folder);
        // Leaves without running exit handlers or flushing buffers copied from the parent, which
        // would otherwise repeat the parent's test output.
        _exit(0);
      }
    }
    KillAtTheirMoments(lanes, [&](Lane& lane) {
      Engine::Application::SetPersistentDataPath(lane.folder.string());
      auto older = OlderFiles();
      // The copy may be missing if the kill came before it was made. If it is there, it must equal
      // the first backup in full, as save.dat is damaged.
      const bool copyWhole = !older.contains("save.backup3") || older["save.backup3"] == lane.older.at("save.backup1");
      older.erase("save.backup3");
      std::string bytes, why;
      // A settings file that is absent leaves `why` empty, which the test below accepts as "no
      // save yet".
      const bool saved = System::AtomicFile::Read(Engine::PlayerPrefs::FilePath(), bytes) &&
                         HoldsTheMigratedSave(Json::parse(bytes, nullptr, false), why);
      // Three outcomes fail: an older file changed, the backup copy is partial, or a save is there
      // but incomplete. No save at all is allowed, since the older files can still be migrated.
      if (older != lane.older || !copyWhole || (!saved && !why.empty())) {
        ++failures;
        ADD_FAILURE() << lane.folder.filename() << ": " << (older != lane.older ? "an older file changed" : !copyWhole ? "a half copy" : why);
      }
      saved ? ++whole : ++none;
      // The next start migrates (again) and completes.
      if (!saved) {
        // Runs in the parent on what the killed child left behind, so any temporary remains must
        // not hinder it.
        migrate(lane.folder);
        ASSERT_TRUE(System::AtomicFile::Read(Engine::PlayerPrefs::FilePath(), bytes));
        EXPECT_TRUE(HoldsTheMigratedSave(Json::parse(bytes, nullptr, false), why)) << why;
      }
    });
  }
  // The lanes moved the data path, which is shared by the whole process, so it goes back to the
  // folder the session started with.
  Engine::Application::SetPersistentDataPath(root);
  // Recorded and not asserted, because how many kills land before or after the write depends on
  // timing.
  RecordProperty("whole", whole);
  RecordProperty("none", none);
}

}  // namespace
