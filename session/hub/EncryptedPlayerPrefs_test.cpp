/*
 * Checks that saved values come back, that a change to the value, its check entry or its key index
 * gives the default, and that the keys follow the stored settings. The tests save through
 * EncryptedPlayerPrefs and then alter or inspect the raw entries through PlayerPrefs. Because the
 * short key is picked at random, they read the stored index before forming an expected digest. The
 * keys are static, so a test that changes them puts them back.
 */
#include "session/hub/EncryptedPlayerPrefs.h"

#include <gtest/gtest.h>

#include <optional>

#include "foundation/core/TestLogCapture.h"
#include "platform/engine/HeadlessRuntime.h"
#include "platform/engine/PlayerPrefs.h"

namespace {

using Engine::PlayerPrefs;

class EncryptedPlayerPrefsTest : public ::testing::Test {
 protected:
  Engine::HeadlessRuntime runtime;
};

// The index must be within the five keys before it is used to form the expected digest, hence the
// two assertions ahead of the comparison.
TEST_F(EncryptedPlayerPrefsTest, RoundTripsBesideItsCheckEntries) {
  EncryptedPlayerPrefs::SaveString("None history", "[1,2]");
  EXPECT_EQ(EncryptedPlayerPrefs::LoadString("None history", "dflt"), "[1,2]");
  const std::string check = PlayerPrefs::GetString("None history_encryption_check");
  const int32_t used = PlayerPrefs::GetInt("None history_used_key", -1);
  ASSERT_GE(used, 0);
  ASSERT_LT(used, 5);
  EXPECT_EQ(check.size(), 32u);
  EXPECT_EQ(check, EncryptedPlayerPrefs::Md5Check("string", used, "[1,2]"));
  EXPECT_EQ(check.find_first_not_of("0123456789abcdef"), std::string::npos);
}

TEST_F(EncryptedPlayerPrefsTest, CheckValueIsTheDigestOfTheJoinedText) {
  // md5("string_P_S_v") with a private key "P" and short key "S".
  const auto savedPrivate = EncryptedPlayerPrefs::privateKey;
  const auto savedKeys = EncryptedPlayerPrefs::keys;
  EncryptedPlayerPrefs::privateKey = "P";
  // With a fixed private key and known short keys the digest can be compared with a constant,
  // which also pins the order and the separators of the joined text.
  EncryptedPlayerPrefs::keys = {"S", "S", "S", "S", "S"};
  EXPECT_EQ(EncryptedPlayerPrefs::Md5Check("string", 2, "v"), "7f132426d6027ba980c461761163c135");
  EncryptedPlayerPrefs::privateKey = savedPrivate;
  EncryptedPlayerPrefs::keys = savedKeys;
}

// The keys are stored settings: without them the built-in keys, so that saves written before still
// read; a bad setting is refused with a line that does not show it.
TEST_F(EncryptedPlayerPrefsTest, KeysComeFromTheStoredSettings) {
  Harrowind::Utilities::Testing::TestLogCapture log;
  // An empty optional leaves the setting absent, which differs from storing an empty text: the
  // first is accepted quietly, the second refused with an error.
  struct Case {
    const char* name;
    std::optional<std::string> privateKey;
    std::optional<std::string> shortKeys;
    const char* digest;  // md5 of "string_<private>_<short key 2>_v"
    const char* refused;
  };
  // Refused rows expect the same digest as the built-in row, proving that the fallback is
  // complete. In the "set" row, index 2 picks "c", so the digested text is "string_P_c_v".
  const Case cases[] = {
      {"built-in", std::nullopt, std::nullopt, "d4001e584eb703d197a903b3536bdc4c", nullptr},
      {"set", "P", "a,b,c,d,e", "f5bd3329be108f1ebbc9a35a434ab04c", nullptr},
      {"empty private key", "", std::nullopt, "d4001e584eb703d197a903b3536bdc4c", "save-check-key"},
      {"four short keys", std::nullopt, "secret1,b,c,d", "d4001e584eb703d197a903b3536bdc4c", "save-check-short-keys"},
      {"an empty short key", std::nullopt, "secret1,b,,d,e", "d4001e584eb703d197a903b3536bdc4c", "save-check-short-keys"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    log.lines.clear();
    // Clears the settings of the case before, which would otherwise still be read.
    PlayerPrefs::DeleteAll();
    if (c.privateKey) PlayerPrefs::SetString(EncryptedPlayerPrefs::Setting_PrivateKey, *c.privateKey);
    if (c.shortKeys) PlayerPrefs::SetString(EncryptedPlayerPrefs::Setting_Keys, *c.shortKeys);
    EncryptedPlayerPrefs::ReadSettings();
    EXPECT_EQ(EncryptedPlayerPrefs::Md5Check("string", 2, "v"), c.digest);
    ASSERT_EQ(log.Count(Engine::LogType::Error), c.refused ? 1u : 0u);
    if (c.refused) {
      EXPECT_NE(log.lines[0].message.find(c.refused), std::string::npos) << log.lines[0].message;
      // The short key lists that get refused begin with "secret1", so finding it in the message
      // would mean that the setting's value was logged.
      EXPECT_EQ(log.lines[0].message.find("secret1"), std::string::npos) << log.lines[0].message;
    }
  }
  // Reading again with no settings stored brings the built-in keys back for the tests that follow.
  PlayerPrefs::DeleteAll();
  EncryptedPlayerPrefs::ReadSettings();
}

TEST_F(EncryptedPlayerPrefsTest, TamperedMissingOrUncheckedValuesReadAsTheDefault) {
  EXPECT_EQ(EncryptedPlayerPrefs::LoadString("absent", "dflt"), "dflt");
  EncryptedPlayerPrefs::SaveString("k", "value");
  // Changes only the value, so the check entry still belongs to "value" and no longer matches.
  PlayerPrefs::SetString("k", "other");
  EXPECT_EQ(EncryptedPlayerPrefs::LoadString("k", "dflt"), "dflt");
  PlayerPrefs::SetString("plain", "x");  // written without a check
  EXPECT_EQ(EncryptedPlayerPrefs::LoadString("plain", "dflt"), "dflt");
  EncryptedPlayerPrefs::SaveString("k2", "value");
  // Index 9 lies outside the five keys. The value and its digest are untouched, so the index alone
  // causes the default.
  PlayerPrefs::SetInt("k2_used_key", 9);
  EXPECT_EQ(EncryptedPlayerPrefs::LoadString("k2", "dflt"), "dflt");
}

// The digest covers the decimal text for a number and "True" or "False" for a flag, even though
// the flag is stored as 1. A stored 5 is thus checked as "5" against the digest of "-42", and the
// default 7 comes back.
TEST_F(EncryptedPlayerPrefsTest, NumbersAndFlagsCheckTheirTextForm) {
  EncryptedPlayerPrefs::SaveInt("n", -42);
  EncryptedPlayerPrefs::SaveBool("f", true);
  EXPECT_EQ(EncryptedPlayerPrefs::LoadInt("n", 7), -42);
  EXPECT_TRUE(EncryptedPlayerPrefs::LoadBool("f", false));
  EXPECT_EQ(PlayerPrefs::GetInt("f"), 1);
  EXPECT_EQ(PlayerPrefs::GetString("n_encryption_check"),
            EncryptedPlayerPrefs::Md5Check("int", PlayerPrefs::GetInt("n_used_key"), "-42"));
  EXPECT_EQ(PlayerPrefs::GetString("f_encryption_check"),
            EncryptedPlayerPrefs::Md5Check("bool", PlayerPrefs::GetInt("f_used_key"), "True"));
  PlayerPrefs::SetInt("n", 5);
  EXPECT_EQ(EncryptedPlayerPrefs::LoadInt("n", 7), 7);
  EXPECT_EQ(EncryptedPlayerPrefs::LoadInt("absent", -1), -1);
  EXPECT_FALSE(EncryptedPlayerPrefs::LoadBool("absent", false));
}

TEST_F(EncryptedPlayerPrefsTest, ASwappedKeyIndexFailsItsCheck) {
  EncryptedPlayerPrefs::SaveInt("n", 12);
  EncryptedPlayerPrefs::SaveBool("f", true);
  EncryptedPlayerPrefs::SaveString("s", "text");
  for (const char* key : {"n", "f", "s"}) {
    const std::string usedKey = std::string(key) + "_used_key";
    // Moves to the next key and wraps from 4 to 0. The index stays valid but is always a different
    // one, so it is the digest comparison that fails here, not the range check.
    PlayerPrefs::SetInt(usedKey, (PlayerPrefs::GetInt(usedKey) + 1) % 5);
  }
  EXPECT_EQ(EncryptedPlayerPrefs::LoadInt("n", -1), -1);
  EXPECT_FALSE(EncryptedPlayerPrefs::LoadBool("f", false));
  EXPECT_EQ(EncryptedPlayerPrefs::LoadString("s", "dflt"), "dflt");
}

TEST_F(EncryptedPlayerPrefsTest, AnyNumberAboveZeroIsTrue) {
  EncryptedPlayerPrefs::SaveBool("f", true);
  PlayerPrefs::SetInt("f", 2);
  EXPECT_TRUE(EncryptedPlayerPrefs::LoadBool("f", false));  // read as true, which its check was made from
  PlayerPrefs::SetInt("f", 0);
  // The stored 0 reads as false, whose text does not match the digest made from "True". The result
  // is then whatever default is passed, which the two calls with opposite defaults show.
  EXPECT_TRUE(EncryptedPlayerPrefs::LoadBool("f", true));
  EXPECT_FALSE(EncryptedPlayerPrefs::LoadBool("f", false));  // false fails the check and gives the default
}

// The defaults passed after Commit differ from the saved values, so a failed check could not look
// like a success. For "rp" that means asking with true and expecting the stored false.
TEST_F(EncryptedPlayerPrefsTest, ABatchSetsNothingBeforeCommit) {
  EncryptedPlayerPrefs::Batch batch;
  batch.SaveInt("GameDataVer", 100);
  batch.SaveBool("rp", false);
  batch.SaveString("pd", "{}");
  EXPECT_FALSE(PlayerPrefs::HasKey("GameDataVer"));
  batch.Commit();
  EXPECT_EQ(EncryptedPlayerPrefs::LoadInt("GameDataVer", -1), 100);
  EXPECT_FALSE(EncryptedPlayerPrefs::LoadBool("rp", true));
  EXPECT_EQ(EncryptedPlayerPrefs::LoadString("pd", "x"), "{}");
}

}  // namespace
