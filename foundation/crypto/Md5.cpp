#include "foundation/crypto/Md5.h"

#include <openssl/evp.h>

#include <memory>

#include "foundation/crypto/OpenSslAlgorithms.h"

namespace Harrowind::TQV {

std::array<uint8_t, 16> Md5::Digest(std::string_view bytes) {
  std::array<uint8_t, 16> digest{};
  unsigned int length = 0;
  const std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> ctx(EVP_MD_CTX_new(), &EVP_MD_CTX_free);
  if (ctx && EVP_DigestInit_ex2(ctx.get(), OpenSslAlgorithms::Md5(), nullptr) == 1 &&
      EVP_DigestUpdate(ctx.get(), bytes.data(), bytes.size()) == 1)
    EVP_DigestFinal_ex(ctx.get(), digest.data(), &length);
  return digest;
}

std::string Md5::Hex(std::string_view bytes) {
  static constexpr char Digits[] = "0123456789abcdef";
  std::string hex;
  hex.reserve(32);
  for (const uint8_t b : Digest(bytes)) {
    hex += Digits[b >> 4];
    hex += Digits[b & 15];
  }
  return hex;
}

}  // namespace Harrowind::TQV
