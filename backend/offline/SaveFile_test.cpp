/*
 * Exercises the account file from saving to loading: records and their JSON form, cipher lengths,
 * damaged files, foreign keys, skipped writes, stored settings, export, and a writer killed
 * halfway. The pair in use belongs to the whole process, so tests that change it return to the
 * built-in one before they end. Whether a save reached the disk is judged by AtomicFile's flush
 * counter, read before and after the call.
 */
#include "backend/offline/SaveFile.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <random>

#include "backend/offline/LocalSaveData.h"
#include "foundation/core/TestLogCapture.h"
#include "platform/engine/HeadlessRuntime.h"
#include "platform/engine/PlayerPrefs.h"
#include "platform/system/AtomicFile.h"
#include "platform/system/Base64.h"
#include "platform/system/Exceptions.h"

namespace {

using Harrowind::LocalFileService::SaveData;
using Harrowind::LocalFileService::SaveFile;

// The bytes as they lie on disk, still encrypted, so that files can be compared without going
// through the pair.
std::string ReadBytes(const std::string& path) {
  std::string bytes;
  System::AtomicFile::Read(path, bytes);
  return bytes;
}

TEST(SaveFile, RecordsComeBackUnchanged) {
  Engine::HeadlessRuntime runtime;
  SaveData empty;
  SaveFile::Save(System::ToJsonText(empty));
  EXPECT_EQ(System::ToJsonText(System::FromJsonText<SaveData>(*SaveFile::Load())), System::ToJsonText(empty));
  // The exact text pins field names, their order and the empty containers, so a renamed or moved
  // field fails here even if it would still survive a round trip.
  EXPECT_EQ(*SaveFile::Load(), R"({"FormatVersion":1,"UserData":{"DataVersion":0,"Data":{}},"ReadOnlyUserData":{"DataVersion":0,"Data":{}},"VirtualCurrency":{},"VirtualCurrencyRechargeTimes":{},"UserInventory":[]})");

  SaveData full;
  // Accents and an emoji take two to four bytes each in UTF-8, so a step that mangles such text
  // shows up.
  full.userData.Data["Name"] = {System::DateTime(2026, 1, 2, 3, 4, 5, System::DateTimeKind::Utc), "Zoë 🐝 ünïcode"};
  full.VirtualCurrencyRechargeTimes["HE"] = {5, System::DateTime(), 30};
  InventoryItem plain;
  plain.ItemId = "Hammer";
  plain.InstanceId = "i-1";
  plain.ItemClass = "HammerBooster";
  full.UserInventory.push_back(plain);
  SaveFile::Save(System::ToJsonText(full));
  const std::string text = *SaveFile::Load();
  // Fields left unset are written as null and not dropped, and the default DateTime below is
  // written out as year 1 without a zone mark.
  EXPECT_NE(text.find(R"("exp":null,"ct":null)"), std::string::npos) << text;
  EXPECT_NE(text.find(R"("RechargeTime":"0001-01-01T00:00:00")"), std::string::npos) << text;
  const SaveData back = System::FromJsonText<SaveData>(text);
  EXPECT_EQ(back.userData.Data.at("Name").Value, "Zoë 🐝 ünïcode");
  EXPECT_EQ(back.userData.Data.at("Name").LastUpdated, full.userData.Data.at("Name").LastUpdated);
  EXPECT_EQ(back.VirtualCurrencyRechargeTimes.at("HE").SecondsToRecharge, 30);
}

TEST(SaveFile, CipherLengthAndPadding) {
  for (const size_t n : {0u, 1u, 15u, 16u, 17u, 32u}) {
    SCOPED_TRACE(n);
    const std::string plain(n, 'x');
    const auto bytes = SaveFile::EncryptStringToBytes_Aes(plain);
    // Padding adds 1 to 16 bytes: 15 characters fill one block of 16, while 16 characters need a
    // second block and give 32. Even the empty text gives 16.
    EXPECT_EQ(bytes.size(), 16 * (n / 16 + 1));
    EXPECT_EQ(SaveFile::DecryptStringFromBytes_Aes(bytes), plain);
  }
  // Null is refused where the empty text above is accepted. Empty cipher bytes are refused because
  // even an empty text encrypts to a full block.
  EXPECT_THROW(SaveFile::EncryptStringToBytes_Aes(std::nullopt), System::ArgumentException);
  EXPECT_THROW(SaveFile::DecryptStringFromBytes_Aes({}), System::ArgumentException);
}

TEST(SaveFile, FilesThatDoNotReadWhole) {
  Engine::HeadlessRuntime runtime;
  EXPECT_FALSE(SaveFile::Load());  // no file
  std::ofstream(SaveFile::SAVE_FILENAME(), std::ios::binary).close();
  // Exists looks at the kind of file and not at its size, so it says yes while Load gives nothing.
  EXPECT_TRUE(SaveFile::Exists());
  EXPECT_FALSE(SaveFile::Load());  // zero bytes read as nothing

  SaveFile::Save(std::string(40, 'a'));
  const std::string whole = ReadBytes(SaveFile::SAVE_FILENAME());
  // 40 characters encrypt to 48 bytes; without the last one, 47 remain, which is no multiple of
  // the 16-byte block.
  System::AtomicFile::Write(SaveFile::SAVE_FILENAME(), whole.substr(0, whole.size() - 1));
  EXPECT_THROW(SaveFile::Load(), System::FormatException);

  // Another key: the file does not decrypt (or decrypts to garbage padding).
  System::AtomicFile::Write(SaveFile::SAVE_FILENAME(), whole);
  // Both lengths are right, so SetEncryption takes the pair and the failure comes from decrypting.
  SaveFile::SetEncryption(std::vector<uint8_t>(32, 7), std::vector<uint8_t>(16, 9));
  EXPECT_THROW(SaveFile::Load(), System::FormatException);
  SaveFile::ResetEncryption();
  // The failed load changed nothing on disk, so the right pair reads the file again.
  EXPECT_EQ(*SaveFile::Load(), std::string(40, 'a'));

  // 16 bytes would be a valid AES-128 key, but only the 32 bytes of AES-256 are accepted.
  EXPECT_THROW(SaveFile::SetEncryption(std::vector<uint8_t>(16, 1), std::vector<uint8_t>(16, 1)), System::ArgumentException);
  EXPECT_THROW(SaveFile::SetEncryption(std::vector<uint8_t>(32, 1), {}), System::ArgumentException);
}

// A save of what the file already holds costs no write; a changed record, or a file changed or
// removed since by anyone else, is written.
TEST(SaveFile, TheSameRecordAgainIsNotWrittenAgain) {
  Engine::HeadlessRuntime runtime;
  const std::string path = SaveFile::SAVE_FILENAME();
  SaveFile::Save("first");
  int64_t flushes = System::AtomicFile::Flushes();
  SaveFile::Save("first");
  EXPECT_EQ(System::AtomicFile::Flushes(), flushes);

  SaveFile::Save("second");
  EXPECT_GT(System::AtomicFile::Flushes(), flushes);
  EXPECT_EQ(*SaveFile::Load(), "second");

  // Replaced from outside with bytes of the same length: saved again over them.
  const std::string second = ReadBytes(path);
  SaveFile::Save("other!");
  // The last-write record now says "other!" while the file holds "second". Both are six characters
  // and encrypt to 16 bytes, so the size cannot give the swap away; the inode or change time has
  // to.
  System::AtomicFile::Write(path, second);
  SaveFile::Save("other!");
  EXPECT_EQ(*SaveFile::Load(), "other!");

  std::filesystem::remove(path);
  flushes = System::AtomicFile::Flushes();
  // Text and pair still match the record, but the file has no stamp any more, so the save must
  // write.
  SaveFile::Save("other!");
  EXPECT_GT(System::AtomicFile::Flushes(), flushes);
  EXPECT_EQ(*SaveFile::Load(), "other!");

  // The same record under a new key is written again, in that key.
  SaveFile::SetEncryption(std::vector<uint8_t>(32, 7), std::vector<uint8_t>(16, 9));
  flushes = System::AtomicFile::Flushes();
  // Here the file is untouched and only the pair differs from the record.
  SaveFile::Save("other!");
  EXPECT_GT(System::AtomicFile::Flushes(), flushes);
  EXPECT_EQ(*SaveFile::Load(), "other!");
  SaveFile::ResetEncryption();
}

// The pair is a stored setting: a set pair writes the new file, and without settings a file written
// with the built-in pair (made outside the game) still reads. A bad setting is refused in a line
// that does not show it.
TEST(SaveFile, ThePairComesFromTheStoredSettings) {
  Engine::HeadlessRuntime runtime;
  Harrowind::Utilities::Testing::TestLogCapture log;
  const std::string builtInFile =
      System::Base64::Decode("ctm0G0LR7PdaP+dCoZ1lQPw3LE8CQb2AjRQf2d7HDwHjcV6JTk2oPC5BE40LcpxSbMhnqsXMv9+XBER/aeFDTQ==");
  const std::string record = R"({"FormatVersion":1,"VirtualCurrency":{"CO":1234}})";
  SaveFile::ReadSettings();
  System::AtomicFile::Write(SaveFile::SAVE_FILENAME(), builtInFile);
  EXPECT_EQ(SaveFile::Load(), record);
  // Written afresh, the record is the same bytes again.
  std::filesystem::remove(SaveFile::SAVE_FILENAME());
  SaveFile::Save(record);
  // Equal bytes are possible because CBC with the same key, vector and text always gives the same
  // result; the check also pins that nothing is stored around the cipher bytes.
  EXPECT_EQ(ReadBytes(SaveFile::SAVE_FILENAME()), builtInFile);

  const std::string key(64, 'a');
  // Lower and upper case letters together cover both letter ranges of FromHex.
  const std::string iv = "0123456789abcdef0123456789ABCDEF";
  Engine::PlayerPrefs::SetString(SaveFile::Setting_Key, key);
  Engine::PlayerPrefs::SetString(SaveFile::Setting_IV, iv);
  SaveFile::ReadSettings();
  EXPECT_EQ(SaveFile::EncryptionKey(), SaveFile::FromHex(key));
  EXPECT_EQ(SaveFile::EncryptionIV(), SaveFile::FromHex(iv));
  // The file on disk is still in the built-in pair, which no longer serves.
  EXPECT_THROW(SaveFile::Load(), System::FormatException);
  SaveFile::Save(record);
  EXPECT_NE(ReadBytes(SaveFile::SAVE_FILENAME()), builtInFile);
  EXPECT_EQ(SaveFile::Load(), record);
  // Returns to the built-in pair although the settings are still stored; they count again only at
  // the next ReadSettings.
  SaveFile::ResetEncryption();
  EXPECT_THROW(SaveFile::Load(), System::FormatException);
  EXPECT_EQ(log.Count(Engine::LogType::Error), 0u);

  // The first text is valid hex but gives 2 bytes where 16 are needed; the second makes FromHex
  // throw. Both must end in the same single error line.
  for (const char* bad : {"abcd", "zz3456789abcdef0123456789ABCDEF"}) {
    SCOPED_TRACE(bad);
    log.lines.clear();
    Engine::PlayerPrefs::SetString(SaveFile::Setting_IV, bad);
    SaveFile::ReadSettings();
    // Only the vector is refused, so the stored key stays in use.
    EXPECT_EQ(SaveFile::EncryptionKey(), SaveFile::FromHex(key));
    ASSERT_EQ(log.Count(Engine::LogType::Error), 1u);
    EXPECT_NE(log.lines[0].message.find(SaveFile::Setting_IV), std::string::npos) << log.lines[0].message;
    EXPECT_EQ(log.lines[0].message.find(bad), std::string::npos) << log.lines[0].message;
  }
  Engine::PlayerPrefs::DeleteKey(SaveFile::Setting_Key);
  Engine::PlayerPrefs::DeleteKey(SaveFile::Setting_IV);
  SaveFile::ReadSettings();
  System::AtomicFile::Write(SaveFile::SAVE_FILENAME(), builtInFile);
  EXPECT_EQ(SaveFile::Load(), record);
}

TEST(SaveFile, ExportAndMoveAside) {
  Engine::HeadlessRuntime runtime;
  // Without an account file the export throws, while moving aside just returns nothing.
  EXPECT_THROW(SaveFile::CompressFile(), std::runtime_error);
  EXPECT_FALSE(SaveFile::MoveAside());
  SaveFile::Save("{}");
  const std::string bytes = ReadBytes(SaveFile::SAVE_FILENAME());
  const std::string zip = SaveFile::CompressFile();
  const std::string gz = ReadBytes(zip);
  ASSERT_GE(gz.size(), 2u);
  // 0x1f 0x8b are the two bytes that open every gzip stream.
  EXPECT_EQ(static_cast<unsigned char>(gz[0]), 0x1f);
  EXPECT_EQ(static_cast<unsigned char>(gz[1]), 0x8b);

  const auto aside = SaveFile::MoveAside();
  ASSERT_TRUE(aside);
  EXPECT_FALSE(SaveFile::Exists());
  // Moving aside is a rename, so the encrypted bytes must be the same under the new name.
  EXPECT_EQ(ReadBytes(*aside), bytes);
}

// A child writes the account in a loop and is killed at random moments: the file is always one
// whole record or the other.
TEST(SaveFile, KilledWhileWritingLeavesAWholeFile) {
  Engine::HeadlessRuntime runtime;
  const std::string a = System::ToJsonText(SaveData{});
  SaveData bigger;
  // 2000 entries make this record far longer than the empty one, so writes take longer and a mix
  // of the two would match neither text.
  for (int i = 0; i < 2000; ++i) bigger.userData.Data["k" + std::to_string(i)] = {System::DateTime(), std::string(50, 'v')};
  const std::string b = System::ToJsonText(bigger);
  SaveFile::Save(a);

  // The fixed seed repeats the same delays in each run, though where a kill lands still depends on
  // scheduling.
  std::mt19937 random(12345);
  for (int kill = 0; kill < 40; ++kill) {
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      // Switching between two texts keeps Unchanged from skipping a save. The loop has no end, so
      // the child does not go on into the rest of the test.
      for (int n = 0;; ++n) SaveFile::Save(n % 2 ? a : b);
    }
    // Waits from 1 to about 21 milliseconds.
    usleep(1000 + random() % 20000);
    ::kill(child, SIGKILL);
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status));
    const auto text = SaveFile::Load();
    ASSERT_TRUE(text);
    EXPECT_TRUE(*text == a || *text == b) << "kill " << kill;
    // Only the temporary of the write the kill stopped.
    size_t temporaries = 0;
    for (const auto& entry : std::filesystem::directory_iterator(SaveFile::FULL_PATH()))
      temporaries += System::AtomicFile::IsTemporaryName(entry.path().filename().string()) ? 1 : 0;
    // Checked after every kill, so leftovers must not add up: with 40 kills, a temporary that
    // later writes did not clear away would push the count past one.
    EXPECT_LE(temporaries, 1u) << "kill " << kill;
  }
}

}  // namespace
