#include "foundation/diagnostics/AesHelper.h"

#include <stdexcept>

#include "foundation/crypto/AesCbc.h"
#include "platform/system/Base64.h"
#include "platform/system/Exceptions.h"

namespace Harrowind::TQV {
namespace {

void CheckKey(std::string_view key) {
  if (!AesCbc::IsKeySize(key.size())) throw System::ArgumentException("Specified key is not a valid size for this algorithm.");
}

constexpr std::string_view ZeroIV("\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0", 16);

std::string& Key() {
  static std::string key = "7e03fd6c2a91b58e04d7c3f96a2e815b";
  return key;
}

}  // namespace

std::string AesHelper::EncryptString(std::string_view key, std::string_view plainText) {
  CheckKey(key);
  const auto cipher = AesCbc::Encrypt(key, ZeroIV, plainText);
  if (!cipher) throw std::runtime_error("AesHelper: cipher failed");
  return System::Base64::Encode(*cipher);
}

std::string AesHelper::DecryptString(std::string_view key, std::string_view cipherText) {
  CheckKey(key);
  const auto plain = AesCbc::Decrypt(key, ZeroIV, System::Base64::Decode(cipherText));
  if (!plain) throw std::runtime_error("Padding is invalid and cannot be removed.");
  return *plain;
}

bool AesHelper::Test() {
  const std::string sample = "Please enter a secret key for the symmetric algorithm.";
  return DecryptString(TestKey(), EncryptString(TestKey(), sample)) == sample;
}

const std::string& AesHelper::TestKey() { return Key(); }
void AesHelper::SetTestKey(std::string key) { Key() = std::move(key); }

}  // namespace Harrowind::TQV
