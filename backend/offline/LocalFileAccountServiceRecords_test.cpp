// Progress records of the account file that no longer read: each is kept aside beside the file
// with one line, the levels are rebuilt from the level counts, and nothing else is touched.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "backend/offline/LocalFileAccountService.h"
#include "backend/offline/SaveFile.h"
#include "foundation/core/TestLogCapture.h"
#include "platform/engine/HeadlessRuntime.h"
#include "platform/system/AtomicFile.h"
#include "session/player/LevelInfo.h"
#include "testing/backend/LocalBackendServer.h"
#include "tuning/titledata/TuningData.h"
#include "tuning/tables/Collectibles.h"

namespace {

namespace fs = std::filesystem;
namespace CM = PlayFab::ClientModels;
using Harrowind::LocalFileService::LocalFileAccountService;
using Harrowind::LocalFileService::SaveFile;

// Each test stores an account through one service, then logs in with a fresh one, so that the
// records pass through the file on disk. The tests then compare three things: the data the login
// returned, the copies kept beside the file and the lines in the log.
class BrokenRecords : public ::testing::Test {
 protected:
  BrokenRecords() {
    Harrowind::TQV::TitleDataMap tables;
    // The Collectibles table matters here because the sticker books' record keys come from it;
    // without it the login check would not know those records and would leave a broken one in
    // place.
    for (const char* key : {"VirtualCurrency", "LevelList", "Collectibles"}) {
      std::ifstream in(fs::path(Testing::LocalBackendServer::BuiltInTablesFolder()) / (std::string(key) + ".json"));
      tables[key] = std::string(std::istreambuf_iterator<char>(in), {});
    }
    const auto loaded = Harrowind::TQV::TuningData::Instance().Load(tables, false);
    EXPECT_TRUE(loaded) << loaded.key << ": " << loaded.error;
  }
  // The tuning is a process-wide singleton, so the tables loaded here are dropped before another
  // test starts.
  ~BrokenRecords() override { Harrowind::TQV::TuningData::Destroy(); }

  // An account whose player data holds these records, written as the game writes them.
  static void Account(const std::map<std::string, std::string>& data) {
    // Both the account file and the copies of an earlier call go first. The level test calls this
    // once per case and expects exactly one copy each time, which leftovers would spoil.
    SaveFile::Delete();
    for (const auto& file : Kept()) fs::remove(file.first);
    LocalFileAccountService service;
    service.Login(nullptr);
    TQV::PlayFabService::UpdateUserDataRequestArgs args;
    args.PlayFabRequest.Data = data;
    service.UpdateUserData(args, nullptr);
  }
  static std::map<std::string, std::string> LogIn() {
    // A new service holds nothing in memory, so what it returns was read from the file and has
    // passed the record check at login.
    LocalFileAccountService service;
    std::optional<CM::LoginResult> result;
    service.Login([&](const CM::LoginResult& r) { result = r; });
    EXPECT_TRUE(result && result->InfoResultPayload);
    std::map<std::string, std::string> data;
    // EXPECT_TRUE does not stop the test, so the payload is tested again before it is read; a
    // failed login gives an empty map.
    if (result && result->InfoResultPayload)
      for (const auto& [key, record] : result->InfoResultPayload->UserData) data[key] = record.Value;
    return data;
  }
  // The records kept beside the account file, by path, decrypted.
  static std::map<std::string, std::string> Kept() {
    std::map<std::string, std::string> kept;
    std::error_code ec;
    // With an error code given, a folder that cannot be opened yields an empty range instead of an
    // exception.
    for (const auto& entry : fs::directory_iterator(SaveFile::FULL_PATH(), ec)) {
      if (entry.path().extension() != ".broken") continue;
      std::string bytes;
      EXPECT_TRUE(System::AtomicFile::Read(entry.path().string(), bytes));
      kept[entry.path().string()] = SaveFile::DecryptStringFromBytes_Aes(std::vector<uint8_t>(bytes.begin(), bytes.end()));
    }
    return kept;
  }
  size_t RecordLines() const {
    size_t n = 0;
    // Each comparison adds 0 or 1. Counting by prefix and type tells the record lines apart from
    // other errors, which the tests count separately.
    for (const auto& line : log.lines) n += line.type == Engine::LogType::Error && line.message.starts_with("Offline account record '");
    return n;
  }
  // The levels the game plays with, as the session reads them.
  static int32_t LevelsWon(const std::map<std::string, std::string>& data) {
    CM::GetPlayerCombinedInfoResultPayload payload;
    for (const auto& [key, value] : data) payload.UserData[key].Value = value;
    LevelInfo levels;
    levels.Load(payload);
    return levels.LevelsCompleted();
  }

  Engine::HeadlessRuntime runtime;
  Harrowind::Utilities::Testing::TestLogCapture log;
};

TEST_F(BrokenRecords, ABrokenLevelRecordIsKeptAsideAndRebuiltFromTheLevelCounts) {
  struct Case {
    const char* text;
    const char* levelsComplete;  // nullptr: not stored
    const char* lastCompleted;
    int32_t levels;
  };
  // The cases cover text that is no JSON, an array in place of an object, a level that is a
  // string, and a level whose count is text. The second has counts of 25 and 3 and must give 25.
  // The last has no counts, so it is rebuilt as zero levels won.
  for (const Case& c : {Case{"garbage{", nullptr, "25", 25}, Case{"[1, 2, 3]", "25", "3", 25},
                        Case{R"({"Level0001": "won"})", "7", nullptr, 7}, Case{R"({"Level0001": {"ltc": "x"}})", nullptr, nullptr, 0}}) {
    // TutorialStep is not among the checked keys, so it must come through unchanged beside the
    // broken record.
    std::map<std::string, std::string> data{{LevelInfo::DataKey_LevelProgress, c.text}, {"TutorialStep", "3"}};
    if (c.levelsComplete) data[LevelInfo::DataKey_LevelsComplete] = c.levelsComplete;
    if (c.lastCompleted) data[LevelInfo::DataKey_LevelNumberCompleted] = c.lastCompleted;
    Account(data);
    // Account logs in as well, so its lines are dropped here and the counts below belong to the
    // login under test.
    log.lines.clear();

    const auto read = LogIn();
    EXPECT_EQ(RecordLines(), 1u) << c.text;
    EXPECT_EQ(log.Count(Engine::LogType::Error), 1u) << c.text;  // and none from the session's reading
    EXPECT_EQ(LevelsWon(read), c.levels) << c.text;
    EXPECT_EQ(read.at("TutorialStep"), "3") << c.text;
    const auto kept = Kept();
    // This has to be an ASSERT, since the next lines read the first entry, which an empty map does
    // not have.
    ASSERT_EQ(kept.size(), 1u) << c.text;
    EXPECT_NE(kept.begin()->first.find("LevelProgress"), std::string::npos);
    EXPECT_EQ(kept.begin()->second, c.text);

    // The rebuilt record is the account's from now on: the next start finds nothing to mend.
    log.lines.clear();
    // This login reads the file the previous one wrote. If the rebuilt record had stayed in
    // memory, the broken text would be found again and a second copy and error line would appear.
    EXPECT_EQ(LevelsWon(LogIn()), c.levels) << c.text;
    EXPECT_EQ(log.Count(Engine::LogType::Error), 0u) << c.text;
    EXPECT_EQ(Kept().size(), 1u) << c.text;
  }
}

TEST_F(BrokenRecords, EachOtherBrokenProgressRecordIsKeptAsideWithOneLine) {
  const auto books = Harrowind::TQV::TuningData::Instance().Get<Harrowind::TQV::Collectibles>();
  // Taking the front of an empty list is undefined, and a book without a key is skipped by the
  // check, so both are ruled out before the key is used below.
  ASSERT_TRUE(books && !books->Collections.empty() && !books->Collections.front().userkey.empty());
  // Each value fails in its own way: no JSON, an array where a map is wanted, a cut-off object, or
  // an object where a list is wanted. The event parses, but its entry is the number 5 and not an
  // object with "val".
  const std::map<std::string, std::string> broken{{"TutorialProgress", "not json"},
                                                  {"StoryProgress", "[\"a\"]"},
                                                  {"MiniGameProgress", "[1]"},
                                                  {"HabitatProgress", "{"},
                                                  {"HabitatsCompleted", "{}"},
                                                  {"TQV-SeasonalEvent", R"({"id": 5})"},
                                                  {books->Collections.front().userkey, "garbage"}};
  // Two of these would not parse either, yet must stay: MiniGameKeys is not a checked key, and
  // HabitatsCompleted2 merely begins like one. Checked keys are matched whole; only the event head
  // is matched as a prefix.
  const std::map<std::string, std::string> sound{{LevelInfo::DataKey_LevelProgress, R"({"Level0001": {"ltp": 2, "ltc": 1}})"},
                                                 {"MiniGameKeys", "not a record of progress"},
                                                 {"TQV-TravelEvent", R"({"id": {"val": 4}})"},
                                                 {"HabitatsCompleted2", "{"}};
  std::map<std::string, std::string> data = broken;
  data.insert(sound.begin(), sound.end());
  Account(data);
  log.lines.clear();

  const auto read = LogIn();
  EXPECT_EQ(RecordLines(), broken.size());
  std::map<std::string, std::string> kept;
  for (const auto& [path, text] : Kept()) {
    const std::string name = fs::path(path).filename().string();
    // The copy's file name holds the key between dots. Searching with both dots keeps
    // HabitatsCompleted from matching a name made for HabitatsCompleted2.
    for (const auto& [key, value] : broken)
      if (name.find("." + key + ".") != std::string::npos) kept[key] = text;
  }
  // Comparing whole maps shows both that no broken record lacks its copy and that each copy holds
  // the exact text.
  EXPECT_EQ(kept, broken);
  for (const auto& [key, value] : broken) EXPECT_FALSE(read.contains(key)) << key;
  for (const auto& [key, value] : sound) EXPECT_EQ(read.at(key), value) << key;
  EXPECT_EQ(LevelsWon(read), 1);
}

}  // namespace
