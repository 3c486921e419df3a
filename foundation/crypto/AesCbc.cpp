// OpenSSL's AES block cipher and CBC mode themselves, not through its provider layer: the first
// cipher fetched there builds the provider's whole table of ciphers, which cost a start more than
// all its encryption. The padding is PKCS#7, checked on decryption as the cipher layer checks it.
#define OPENSSL_SUPPRESS_DEPRECATED
#include "foundation/crypto/AesCbc.h"

#include <openssl/aes.h>

#include <algorithm>
#include <array>

namespace Harrowind::TQV {
namespace {

using Block = std::array<unsigned char, AesCbc::BlockSize>;

bool Usable(std::string_view key, std::string_view iv) { return AesCbc::IsKeySize(key.size()) && iv.size() == AesCbc::BlockSize; }

int KeyBits(std::string_view key) { return static_cast<int>(key.size() * 8); }

const unsigned char* Bytes(std::string_view text) { return reinterpret_cast<const unsigned char*>(text.data()); }

Block Vector(std::string_view iv) {
  Block block{};
  std::copy(iv.begin(), iv.end(), block.begin());
  return block;
}

}  // namespace

std::optional<std::string> AesCbc::Encrypt(std::string_view key, std::string_view iv, std::string_view plain) {
  if (!Usable(key, iv)) return std::nullopt;
  AES_KEY schedule;
  if (AES_set_encrypt_key(Bytes(key), KeyBits(key), &schedule) != 0) return std::nullopt;
  // A whole block of padding when the text already ends on a block's edge.
  const size_t pad = BlockSize - plain.size() % BlockSize;
  std::string out(plain);
  out.append(pad, static_cast<char>(pad));
  Block chain = Vector(iv);
  auto* bytes = reinterpret_cast<unsigned char*>(out.data());
  AES_cbc_encrypt(bytes, bytes, out.size(), &schedule, chain.data(), AES_ENCRYPT);
  return out;
}

std::optional<std::string> AesCbc::Decrypt(std::string_view key, std::string_view iv, std::string_view cipher) {
  if (cipher.empty() || cipher.size() % BlockSize != 0 || !Usable(key, iv)) return std::nullopt;
  AES_KEY schedule;
  if (AES_set_decrypt_key(Bytes(key), KeyBits(key), &schedule) != 0) return std::nullopt;
  std::string out(cipher.size(), '\0');
  Block chain = Vector(iv);
  AES_cbc_encrypt(Bytes(cipher), reinterpret_cast<unsigned char*>(out.data()), cipher.size(), &schedule, chain.data(),
                  AES_DECRYPT);
  const size_t pad = static_cast<unsigned char>(out.back());
  if (pad == 0 || pad > BlockSize) return std::nullopt;
  for (size_t i = out.size() - pad; i < out.size(); ++i)
    if (static_cast<unsigned char>(out[i]) != pad) return std::nullopt;
  out.resize(out.size() - pad);
  return out;
}

}  // namespace Harrowind::TQV
