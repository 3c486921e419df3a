#include "foundation/diagnostics/AesHelper.h"

#include <gtest/gtest.h>

#include "platform/system/Exceptions.h"

namespace {

using Harrowind::TQV::AesHelper;

TEST(AesHelper, RoundTripAndFixedOutput) {
  const std::string key = "0123456789abcdef0123456789abcdef";
  for (const char* text : {"", "short", "Please enter a secret key for the symmetric algorithm.", "caf\xC3\xA9"}) {
    const std::string cipher = AesHelper::EncryptString(key, text);
    EXPECT_EQ(AesHelper::DecryptString(key, cipher), text);
    EXPECT_EQ(AesHelper::EncryptString(key, text), cipher);  // fixed initialisation vector
  }
  EXPECT_EQ(AesHelper::EncryptString(key, "").size(), 24u);  // one block of padding
  EXPECT_EQ(AesHelper::DecryptString("0123456789abcdef", AesHelper::EncryptString("0123456789abcdef", "x")), "x");
  EXPECT_TRUE(AesHelper::Test());
  EXPECT_EQ(AesHelper::TestKey(), "7e03fd6c2a91b58e04d7c3f96a2e815b");
}

TEST(AesHelper, Refusals) {
  const std::string key = "0123456789abcdef0123456789abcdef";
  EXPECT_THROW(AesHelper::EncryptString("short key", "x"), System::ArgumentException);
  EXPECT_THROW(AesHelper::DecryptString(key, "not base64!"), System::FormatException);
  const std::string other = AesHelper::EncryptString("fedcba9876543210fedcba9876543210", "secret text");
  EXPECT_THROW(AesHelper::DecryptString(key, other), std::runtime_error);
}

}  // namespace
