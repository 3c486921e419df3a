// OpenSSL's MD5 itself, not through its provider layer: the first digest fetched there builds the
// provider's whole table of algorithms and names, which cost a start more than all its digests.
#define OPENSSL_SUPPRESS_DEPRECATED
#include "foundation/crypto/Md5.h"

#include <openssl/md5.h>

namespace Harrowind::TQV {

std::array<uint8_t, 16> Md5::Digest(std::string_view bytes) {
  static_assert(MD5_DIGEST_LENGTH == 16);
  std::array<uint8_t, 16> digest{};
  MD5_CTX ctx;
  if (MD5_Init(&ctx) == 1 && MD5_Update(&ctx, bytes.data(), bytes.size()) == 1) MD5_Final(digest.data(), &ctx);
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
