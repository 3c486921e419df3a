/*
 * Puts the older save format through whole round trips: files are written into the persistent data
 * folder, read or saved through the manager, and then judged by the returned text, the bytes on
 * disk and the logged warnings. The small numbered games tell which file a load was served from.
 * The damage cases break a file at several depths, from its header through cipher and check value
 * down to the JSON inside. The settings test swaps key table and vector and puts them back, since
 * that state is static, as are the global data and the JSON front's current object.
 */
#include "session/hub/QuenlowSaveManager.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

#include "foundation/core/TestLogCapture.h"
#include "platform/engine/Application.h"
#include "platform/engine/HeadlessRuntime.h"
#include "platform/engine/PlayerPrefs.h"
#include "platform/system/Clock.h"
#include "session/hub/CorvaneSaveManager.h"
#include "session/hub/Md5Util.h"
#include "session/player/RandomData.h"
#include "testing/saves/OlderSaveFiles.h"

namespace {

namespace Older = Testing::OlderSaves;
using Q = QuenlowSaveManager;
using Bytes = Q::Bytes;
using Json = nlohmann::ordered_json;

// The number marks the origin of a text: Game(1) dumps to {"gd":{"n":1}}, so a load that gives 1
// came from the file written with 1.
Json Game(int n) { return Json{{"gd", {{"n", n}}}}; }
std::string GameText(int n) { return Game(n).dump(); }

// The runtime is declared before the log capture, so it is built first and destroyed last.
class OlderSaveFilesTest : public ::testing::Test {
 protected:
  Engine::HeadlessRuntime runtime;
  Harrowind::Utilities::Testing::TestLogCapture log;

  static bool Exists(const std::string& name) { return std::filesystem::exists(Q::FilePath(name)); }
  // rfind with position 0 is a starts-with test. The reason after the colon is left open, so its
  // wording may change without breaking the tests.
  size_t Warnings(const std::string& name) const {
    size_t n = 0;
    for (const auto& line : log.lines)
      if (line.type == Engine::LogType::Warning && line.message.rfind("Older save file " + name + " is unreadable: ", 0) == 0) ++n;
    return n;
  }
};

TEST(Md5Util, GivesTheRfc1321TestVectors) {
  const std::pair<const char*, const char*> vectors[] = {
      {"", "d41d8cd98f00b204e9800998ecf8427e"},
      {"a", "0cc175b9c0f1b6a831c399e269772661"},
      {"abc", "900150983cd24fb0d6963f7d28e17f72"},
      {"message digest", "f96b697d7cb7938d525a2f31aaf161d0"},
      {"abcdefghijklmnopqrstuvwxyz", "c3fcd3d76192e4007dfb496cca67e13b"},
      {"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789", "d174ab98d277d9f5a5611c2c9f419d9f"},
      {"12345678901234567890123456789012345678901234567890123456789012345678901234567890", "57edf4a22be3c955ac49da2e2107b67a"},
  };
  for (const auto& [text, digest] : vectors) {
    EXPECT_EQ(Md5Util::Md5(std::optional<std::string>(text)), digest) << text;
    // The range form starts at offset 2 and takes the text's own length, so the padding on both
    // sides must not reach the digest. The empty text covers a length of zero.
    EXPECT_EQ(Md5Util::Md5(std::string("xx") + text + "yy", 2, std::char_traits<char>::length(text)), digest) << text;
  }
  EXPECT_EQ(Md5Util::Md5(std::nullopt), std::nullopt);
  Engine::HeadlessRuntime runtime;
  Harrowind::Utilities::Testing::TestLogCapture log;
  // Offset 2 plus length 2 ends at 4, past the three characters, so the result is null and one
  // error is logged.
  EXPECT_EQ(Md5Util::Md5("abc", 2, 2), std::nullopt);
  EXPECT_EQ(log.lines.size(), 1u);
  EXPECT_EQ(log.lines[0].message.rfind("Md5 Error: ", 0), 0u);
}

TEST_F(OlderSaveFilesTest, TheWrittenFormHasItsHeaderAndReadsBack) {
  const Bytes file = Older::FileBytes(Game(1));
  ASSERT_GT(file.size(), 12u);
  EXPECT_EQ(Bytes(file.begin(), file.begin() + 8), (Bytes{0x06, 0x43, 0x4D, 0x50, 0, 0, 0, 0}));
  // The last four header bytes hold the body's length, low byte first. The top byte is cast before
  // its shift because a byte of 0x80 or more moved 24 places would not fit a signed int.
  const uint32_t stated = file[8] | file[9] << 8 | file[10] << 16 | static_cast<uint32_t>(file[11]) << 24;
  EXPECT_EQ(stated, file.size() - 12);

  Older::WriteSave("save.dat", Game(1));
  EXPECT_EQ(Q::Load(true, true), GameText(1));
  // A good read is kept as the last good copy.
  EXPECT_EQ(Older::ReadFile("save.backup3"), Older::ReadFile("save.dat"));
  EXPECT_EQ(Q::Load(Older::FileBytes(Game(2)), false, true), GameText(2));

  // The form without compression: the encrypted body alone, no header.
  const Bytes plain = Q::Encrypt("{\"CorvaneSaveData\": \"{}\"}", true, false, Q::getSaveKey(32), Q::getSaveSalt(32));
  EXPECT_NE(Bytes(plain.begin(), plain.begin() + 4), (Bytes{0x06, 0x43, 0x4D, 0x50}));
  EXPECT_EQ(Q::Decrypt(plain, true, Q::getSaveKey(32), Q::getSaveSalt(32)), "{\"CorvaneSaveData\": \"{}\"}");
}

TEST_F(OlderSaveFilesTest, TheFallbackOrderTakesTheFirstReadableFileAndKeepsIt) {
  Older::WriteFile("save.dat", Bytes(100, 7));
  Older::WriteSave("save.backup1", Game(1));
  Older::WriteSave("save.backup2", Game(2));
  Older::WriteSave("save.backup3", Game(3));
  EXPECT_EQ(Q::Load(true, true), GameText(1));
  // save.backup3 held game 3 until this load. Equal bytes show that the copy is taken from the
  // file that served, here save.backup1.
  EXPECT_EQ(Older::ReadFile("save.backup3"), Older::ReadFile("save.backup1"));
  EXPECT_EQ(Warnings("save.dat"), 1u);
  EXPECT_EQ(Older::ReadFile("save.dat"), Bytes(100, 7));  // the damaged file stays as it was

  // Only the last good copy reads: its text, and no copy is made.
  Older::WriteFile("save.backup1", Bytes(3, 1));
  // Written again because the load above replaced it with the content of save.backup1.
  Older::WriteSave("save.backup3", Game(3));
  Older::WriteFile("save.backup2", Bytes());
  const Bytes third = Older::ReadFile("save.backup3");
  EXPECT_EQ(Q::Load(true, true), GameText(3));
  EXPECT_EQ(Older::ReadFile("save.backup3"), third);
  EXPECT_FALSE(Exists("save.backup3.new"));

  // Before the daily copy: "save.backup2" comes after "save.backup3".
  Older::WriteFile("save.backup3", Bytes(20, 0));
  // save.dat, save.backup1 and save.backup3 are all damaged by now, so text 2 can come from
  // nowhere else.
  Older::WriteSave("save.backup2", Game(2));
  EXPECT_EQ(Q::Load(false, true), GameText(2));

  std::filesystem::remove_all(Engine::Application::persistentDataPath());
  std::filesystem::create_directories(Engine::Application::persistentDataPath());
  EXPECT_EQ(Q::Load(true, true), std::nullopt);
  // The front's object is static. Dropping one that may still be held makes the null read below
  // prove that a failed start leaves nothing behind.
  CorvaneSaveManager::FinishCorvaneLoad();
  EXPECT_FALSE(CorvaneSaveManager::StartCorvaneLoad(true, true));
  EXPECT_EQ(CorvaneSaveManager::ReadJSONObject("gd"), std::nullopt);
}

// Each damaged file reads as unreadable, is logged, and the next file serves.
TEST_F(OlderSaveFilesTest, EveryDamagedFileIsUnreadableAndTheNextOneServes) {
  const Bytes good = Older::FileBytes(Game(1));
  // Overwrites header bytes 8 to 11, low byte first, and leaves the body alone: 0xFFFFFFF0 is
  // stored as F0 FF FF FF.
  const auto withSize = [&](uint32_t size) {
    Bytes file = good;
    for (int i = 0; i < 4; ++i) file[8 + i] = static_cast<uint8_t>(size >> (8 * i));
    return file;
  };
  // Changes the decrypted body and wraps it again, so header and cipher are right and the reader
  // gets as far as the changed content.
  const auto rewrapped = [&](const std::function<void(Bytes&)>& change) {
    Bytes plain = Older::PlainBody(good);
    change(plain);
    return Older::FileOfPlainBody(plain);
  };
  const auto checked = [](Bytes data) {
    // A plain body whose check value is right for its (damaged) data.
    std::string hashed(data.begin(), data.end());
    // The check value covers the data followed by the salt, while the body holds the check value
    // followed by the data; the salt itself is not written.
    const Bytes salt = *Q::getSaveSalt(32);
    hashed.append(salt.begin(), salt.end());
    const std::string check = Md5Util::Md5Sum(hashed);
    Bytes plain(check.begin(), check.end());
    plain.insert(plain.end(), data.begin(), data.end());
    return Older::FileOfPlainBody(plain);
  };
  // Compressed data starts with the text's length in four bytes, low byte first. Replacing them
  // sets the stated length against what the stream really yields, for example one byte more or one
  // less.
  const auto compressedText = [](const std::string& text, uint32_t statedLength) {
    Bytes data = Q::Compress(Bytes(text.begin(), text.end()));
    for (int i = 0; i < 4; ++i) data[i] = static_cast<uint8_t>(statedLength >> (8 * i));
    return data;
  };
  // Carries game 9, so a damaged file that was read after all would show as 9 and not as the 2 of
  // the backup.
  const std::string envelope = Json{{"CorvaneSaveData", GameText(9)}}.dump();
  // Two of the cases look alike but differ: "stated length too short" lowers the header's number
  // by 16 and keeps the whole body, while "cut short" drops 16 real bytes and keeps the number.
  // The changed check character becomes 'b' if it was 'a' and 'a' otherwise, so it differs
  // whatever the digest was.
  const struct {
    const char* name;
    Bytes file;
  } cases[] = {
      {"negative size field", withSize(0xFFFFFFF0u)},
      {"stated length of 2 GiB", withSize(0x7FFFFFFFu)},
      {"stated length just under 2 GiB", withSize(0x7FFFFFF0u)},
      {"stated length too short", withSize(static_cast<uint32_t>(good.size() - 12 - 16))},
      {"cut short", Bytes(good.begin(), good.end() - 16)},
      {"only a header", Bytes(good.begin(), good.begin() + 12)},
      {"shorter than the header", Bytes(good.begin(), good.begin() + 6)},
      {"one check character changed", rewrapped([](Bytes& p) { p[5] = p[5] == 'a' ? 'b' : 'a'; })},
      {"shorter than the check value", Older::FileOfPlainBody(Bytes(20, 'a'))},
      {"no gzip stream", checked(Bytes{5, 0, 0, 0, 'h', 'e', 'l', 'l', 'o'})},
      {"stated text of 2 GiB", checked(compressedText(envelope, 0x80000000u))},
      {"stated text longer than the stream", checked(compressedText(envelope, static_cast<uint32_t>(envelope.size() + 1)))},
      {"stated text shorter than the stream", checked(compressedText(envelope, static_cast<uint32_t>(envelope.size() - 1)))},
      {"envelope without CorvaneSaveData", Older::FileBytesOfEnvelope(R"({"SaveManagerAppVersion": "1.0"})")},
      {"body that is no JSON", Older::FileBytesOfEnvelope("this is no JSON")},
      {"game data that is no JSON", Older::FileBytesOfEnvelope(R"({"CorvaneSaveData": "{not json"})")},
      {"game data that is no object", Older::FileBytesOfEnvelope(R"({"CorvaneSaveData": "[1, 2]"})")},
      {"changed cipher block", [&] {
         Bytes file = good;
         // Index 40 is byte 28 of the body after the 12 header bytes, so it falls in the second
         // 16-byte block.
         file[40] ^= 0xFF;
         return file;
       }()},
      {"noise", Bytes(64, 0x33)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // A good read leaves a copy in save.backup3, so without a fresh folder the files of one case
    // would still be there in the next.
    std::filesystem::remove_all(Engine::Application::persistentDataPath());
    std::filesystem::create_directories(Engine::Application::persistentDataPath());
    // Cleared so that the count of one below belongs to this case alone.
    log.lines.clear();
    Older::WriteFile("save.dat", c.file);
    Older::WriteSave("save.backup1", Game(2));
    EXPECT_EQ(Q::Load(true, true), GameText(2));
    EXPECT_EQ(Warnings("save.dat"), 1u);
    // save.backup1 is readable in the folder, yet a failed load from bytes gives null and does not
    // turn to it.
    EXPECT_EQ(Q::Load(c.file, false, true), std::nullopt);  // the social client's download
  }
  // An older file above 64 MiB is not even read.
  std::filesystem::resize_file(Q::FilePath("save.dat"), Q::MaxReadBytes + 1);
  // Builds on the files of the last case: save.backup1 still holds game 2 and serves again.
  log.lines.clear();
  EXPECT_EQ(Q::Load(true, true), GameText(2));
  EXPECT_EQ(Warnings("save.dat"), 1u);
}

TEST_F(OlderSaveFilesTest, TheDownloadsBackupCopyNeedsNoMainFile) {
  EXPECT_EQ(Q::Load(Older::FileBytes(Game(4)), true, true), GameText(4));
  EXPECT_FALSE(Exists("save.backup3"));
  Older::WriteSave("save.dat", Game(5));
  EXPECT_EQ(Q::Load(Older::FileBytes(Game(4)), true, true), GameText(4));
  // The copy is made from the main file with game 5, not from the downloaded bytes with game 4,
  // whose text is what the load returns.
  EXPECT_EQ(Older::ReadFile("save.backup3"), Older::ReadFile("save.dat"));
  EXPECT_EQ(Q::Load(Bytes(), true, true), std::nullopt);
}

TEST_F(OlderSaveFilesTest, ADailySaveGoesToTheSecondBackupAndStampsTheGlobalFile) {
  // Ticks since the Unix epoch, cut to whole seconds, the unit of the daily stamp.
  const int64_t now = (System::Clock::UtcNowTicks() - System::Clock::UnixEpochTicks) / System::Clock::TicksPerSecond;
  Q::Initialize();
  EXPECT_TRUE(Q::globalData.empty());
  // A stamp 100 seconds old is less than a day back, so the replaced file goes to save.backup1 and
  // no daily copy appears.
  Q::globalData[Q::saveManagerLastDailySaveKey] = now - 100;
  Older::WriteSave("save.dat", Game(1));
  const Bytes first = Older::ReadFile("save.dat");
  ASSERT_TRUE(Q::Save(GameText(2), true, true, true, false));
  EXPECT_EQ(Older::ReadFile("save.backup1"), first);
  EXPECT_FALSE(Exists("save.backup2"));
  EXPECT_FALSE(Exists("globalsave.dat"));
  EXPECT_EQ(Q::Load(false, true), GameText(2));

  // A day has 86400 seconds; one more makes the daily copy due, and the replaced file goes to
  // save.backup2.
  Q::globalData[Q::saveManagerLastDailySaveKey] = now - 86401;
  const Bytes second = Older::ReadFile("save.dat");
  ASSERT_TRUE(Q::Save(GameText(3), true, true, true, true));
  EXPECT_EQ(Older::ReadFile("save.backup2"), second);
  // Emptied in memory first, so the stamp found after Initialize must have come from the disk.
  Q::globalData = Json::object();
  Q::Initialize();
  ASSERT_TRUE(Q::globalData.contains(Q::saveManagerLastDailySaveKey));
  // The save took its time after `now` was read, and both are whole seconds, so the stamp may be
  // equal but not smaller.
  EXPECT_GE(Q::globalData[Q::saveManagerLastDailySaveKey].get<int64_t>(), now);

  // An unreadable global file gives an empty object.
  Older::WriteFile("globalsave.dat", Bytes(64, 9));
  // The stamp is still in memory here, so an empty result shows that a failed read replaces the
  // old object and does not keep it.
  Q::Initialize();
  EXPECT_TRUE(Q::globalData.empty());
}

TEST_F(OlderSaveFilesTest, TheKeyTableAndVectorAreSettingsWithTheBuiltInDefaults) {
  const Bytes builtInIv = Q::AES_IV();
  const Bytes builtInKey = *Q::getSaveKey(32);
  EXPECT_EQ(RandomData::randomData().size(), RandomData::Size);
  EXPECT_NE(Q::getSaveKey(32), Q::getSaveSalt(32));
  const Bytes written = Older::FileBytes(Game(1));

  // Refused settings: one error line naming the setting, not its value; the built-in values serve.
  Engine::PlayerPrefs::SetString(Q::Setting_IV, "00ff");
  Engine::PlayerPrefs::SetString(RandomData::Setting_File, "/no/such/table");
  Q::ReadSettings();
  RandomData::ReadSettings();
  EXPECT_EQ(Q::AES_IV(), builtInIv);
  EXPECT_EQ(Q::getSaveKey(32), builtInKey);
  EXPECT_EQ(log.Count(Engine::LogType::Error), 2u);
  for (const auto& line : log.lines) EXPECT_EQ(line.message.find("/no/such/table"), std::string::npos);

  // Other values read only what they wrote.
  const std::string table = (std::filesystem::path(Engine::Application::persistentDataPath()) / "table.bytes").string();
  Older::WriteFile("table.bytes", Bytes(RandomData::Size, 0x5A));
  // 32 hex digits give the 16 bytes; the last pair, 0f, is what index 15 is checked for below.
  Engine::PlayerPrefs::SetString(Q::Setting_IV, "000102030405060708090a0b0c0d0e0f");
  Engine::PlayerPrefs::SetString(RandomData::Setting_File, table);
  Q::ReadSettings();
  RandomData::ReadSettings();
  EXPECT_NE(Q::getSaveKey(32), builtInKey);
  EXPECT_EQ(Q::AES_IV()[15], 0x0F);
  // `written` was made under the built-in values, so the new key and vector cannot read it, while
  // a file written now reads back.
  EXPECT_EQ(Q::Load(written, false, true), std::nullopt);
  EXPECT_EQ(Q::Load(Older::FileBytes(Game(2)), false, true), GameText(2));

  // The settings are taken up by the ReadSettings calls, so both must follow the deletions before
  // the first file reads again.
  Engine::PlayerPrefs::DeleteKey(Q::Setting_IV);
  Engine::PlayerPrefs::DeleteKey(RandomData::Setting_File);
  Q::ReadSettings();
  RandomData::ReadSettings();
  EXPECT_EQ(Q::Load(written, false, true), GameText(1));
}

TEST_F(OlderSaveFilesTest, TheJsonFrontKeepsOneObjectBetweenStartAndFinish) {
  EXPECT_FALSE(CorvaneSaveManager::WriteJSONObject("gd", 1));
  EXPECT_EQ(CorvaneSaveManager::ReadJSONObject("gd"), std::nullopt);
  ASSERT_TRUE(CorvaneSaveManager::StartCorvaneSave());
  EXPECT_TRUE(CorvaneSaveManager::WriteJSONObject("gd", Json{{"n", 3}}));
  EXPECT_TRUE(CorvaneSaveManager::FinishCorvaneSave(false, true, true, false));
  // The first finish already dropped the object, so a second one has nothing to save and fails.
  EXPECT_FALSE(CorvaneSaveManager::FinishCorvaneSave(false, true, true, false));
  ASSERT_TRUE(CorvaneSaveManager::StartCorvaneLoad(true, true));
  EXPECT_EQ(CorvaneSaveManager::ReadJSONObject("gd"), (Json{{"n", 3}}));
  EXPECT_EQ(CorvaneSaveManager::ReadJSONObject("other"), std::nullopt);
  EXPECT_TRUE(CorvaneSaveManager::FinishCorvaneLoad());
  EXPECT_EQ(CorvaneSaveManager::ReadJSONObject("gd"), std::nullopt);
}

}  // namespace
