#include "foundation/diagnostics/AesHelper.h"

#include <openssl/evp.h>

#include <memory>
#include <stdexcept>
#include <vector>

#include "platform/system/Base64.h"
#include "platform/system/Exceptions.h"

namespace Harrowind::TQV {
namespace {

const EVP_CIPHER* CipherFor(std::string_view key) {
  switch (key.size()) {
    case 16: return EVP_aes_128_cbc();
    case 24: return EVP_aes_192_cbc();
    case 32: return EVP_aes_256_cbc();
    default: throw System::ArgumentException("Specified key is not a valid size for this algorithm.");
  }
}

std::string Run(std::string_view key, std::string_view input, bool encrypt) {
  const EVP_CIPHER* cipher = CipherFor(key);
  const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> ctx(EVP_CIPHER_CTX_new(), &EVP_CIPHER_CTX_free);
  if (!ctx) throw std::runtime_error("AesHelper: no cipher context");
  const unsigned char iv[16] = {};
  if (EVP_CipherInit_ex(ctx.get(), cipher, nullptr, reinterpret_cast<const unsigned char*>(key.data()), iv, encrypt ? 1 : 0) != 1)
    throw std::runtime_error("AesHelper: cipher set-up failed");
  std::vector<unsigned char> out(input.size() + 32);
  int written = 0, final = 0;
  if (EVP_CipherUpdate(ctx.get(), out.data(), &written, reinterpret_cast<const unsigned char*>(input.data()),
                       static_cast<int>(input.size())) != 1)
    throw std::runtime_error("AesHelper: cipher failed");
  if (EVP_CipherFinal_ex(ctx.get(), out.data() + written, &final) != 1)
    throw std::runtime_error("Padding is invalid and cannot be removed.");
  return std::string(reinterpret_cast<const char*>(out.data()), static_cast<size_t>(written + final));
}

std::string& Key() {
  static std::string key = "7e03fd6c2a91b58e04d7c3f96a2e815b";
  return key;
}

}  // namespace

std::string AesHelper::EncryptString(std::string_view key, std::string_view plainText) {
  return System::Base64::Encode(Run(key, plainText, true));
}

std::string AesHelper::DecryptString(std::string_view key, std::string_view cipherText) {
  CipherFor(key);
  return Run(key, System::Base64::Decode(cipherText), false);
}

bool AesHelper::Test() {
  const std::string sample = "Please enter a secret key for the symmetric algorithm.";
  return DecryptString(TestKey(), EncryptString(TestKey(), sample)) == sample;
}

const std::string& AesHelper::TestKey() { return Key(); }
void AesHelper::SetTestKey(std::string key) { Key() = std::move(key); }

}  // namespace Harrowind::TQV
