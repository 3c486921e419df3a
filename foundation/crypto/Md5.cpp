#include "foundation/crypto/Md5.h"

#include <openssl/evp.h>

namespace Harrowind::TQV {

std::array<uint8_t, 16> Md5::Digest(std::string_view bytes) {
  std::array<uint8_t, 16> digest{};
  unsigned int length = 0;
  EVP_Digest(bytes.data(), bytes.size(), digest.data(), &length, EVP_md5(), nullptr);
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
