#include "session/hub/EncryptedPlayerPrefs.h"

#include <gtest/gtest.h>

#include "platform/engine/HeadlessRuntime.h"
#include "platform/engine/PlayerPrefs.h"

namespace {

using Engine::PlayerPrefs;

class EncryptedPlayerPrefsTest : public ::testing::Test {
 protected:
  Engine::HeadlessRuntime runtime;
};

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
  EncryptedPlayerPrefs::keys = {"S", "S", "S", "S", "S"};
  EXPECT_EQ(EncryptedPlayerPrefs::Md5Check("string", 2, "v"), "7f132426d6027ba980c461761163c135");
  EncryptedPlayerPrefs::privateKey = savedPrivate;
  EncryptedPlayerPrefs::keys = savedKeys;
}

TEST_F(EncryptedPlayerPrefsTest, TamperedMissingOrUncheckedValuesReadAsTheDefault) {
  EXPECT_EQ(EncryptedPlayerPrefs::LoadString("absent", "dflt"), "dflt");
  EncryptedPlayerPrefs::SaveString("k", "value");
  PlayerPrefs::SetString("k", "other");
  EXPECT_EQ(EncryptedPlayerPrefs::LoadString("k", "dflt"), "dflt");
  PlayerPrefs::SetString("plain", "x");  // written without a check
  EXPECT_EQ(EncryptedPlayerPrefs::LoadString("plain", "dflt"), "dflt");
  EncryptedPlayerPrefs::SaveString("k2", "value");
  PlayerPrefs::SetInt("k2_used_key", 9);
  EXPECT_EQ(EncryptedPlayerPrefs::LoadString("k2", "dflt"), "dflt");
}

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
  EXPECT_TRUE(EncryptedPlayerPrefs::LoadBool("f", true));
  EXPECT_FALSE(EncryptedPlayerPrefs::LoadBool("f", false));  // false fails the check and gives the default
}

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
