// AES through OpenSSL. A run's first kilobytes go through its AES block cipher and CBC mode
// themselves: the first cipher fetched from its provider layer builds the provider's whole table
// of ciphers, which costs a start more than all its encryption. Past them, the cipher is fetched
// once and its hardware path takes the rest of the run. Either way the padding is PKCS#7, checked
// on decryption as the cipher layer checks it, and the bytes are the same.
#define OPENSSL_SUPPRESS_DEPRECATED
#include "foundation/crypto/AesCbc.h"

#include <openssl/aes.h>
#include <openssl/crypto.h>
#include <openssl/evp.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <climits>
#include <memory>

namespace Harrowind::TQV {
namespace {

using Block = std::array<unsigned char, AesCbc::BlockSize>;

// About what the fetch costs, in bytes the block cipher takes in that time.
constexpr size_t kBlockCipherBytes = 32 * 1024;
std::atomic<size_t> blockCipherBytes{0};

// Whether these bytes still go through the block cipher itself.
bool ByBlockCipher(size_t bytes) { return blockCipherBytes.fetch_add(bytes, std::memory_order_relaxed) + bytes <= kBlockCipherBytes; }

bool Usable(std::string_view key, std::string_view iv) { return AesCbc::IsKeySize(key.size()) && iv.size() == AesCbc::BlockSize; }

const unsigned char* Bytes(std::string_view text) { return reinterpret_cast<const unsigned char*>(text.data()); }

Block Vector(std::string_view iv) {
  Block block{};
  std::copy(iv.begin(), iv.end(), block.begin());
  return block;
}

// The padding a decrypted text ends with, as the cipher layer checks it; 0 when it is wrong.
size_t Padding(const std::string& text) {
  const size_t pad = static_cast<unsigned char>(text.back());
  if (pad == 0 || pad > AesCbc::BlockSize) return 0;
  for (size_t i = text.size() - pad; i < text.size(); ++i)
    if (static_cast<unsigned char>(text[i]) != pad) return 0;
  return pad;
}

// Fetched once for the run, without the system's configuration and with nothing freed at exit.
// A fetch that fails leaves the old call's algorithm, looked up at each use.
const EVP_CIPHER* Fetched(const char* name, const EVP_CIPHER* fallback) {
  static const bool started = OPENSSL_init_crypto(OPENSSL_INIT_NO_LOAD_CONFIG | OPENSSL_INIT_NO_ATEXIT, nullptr) == 1;
  (void)started;
  const EVP_CIPHER* cipher = EVP_CIPHER_fetch(nullptr, name, nullptr);
  return cipher != nullptr ? cipher : fallback;
}

const EVP_CIPHER* Cipher(size_t keyBytes) {
  switch (keyBytes) {
    case 16: {
      static const EVP_CIPHER* const aes = Fetched("AES-128-CBC", EVP_aes_128_cbc());
      return aes;
    }
    case 24: {
      static const EVP_CIPHER* const aes = Fetched("AES-192-CBC", EVP_aes_192_cbc());
      return aes;
    }
    default: {
      static const EVP_CIPHER* const aes = Fetched("AES-256-CBC", EVP_aes_256_cbc());
      return aes;
    }
  }
}

std::optional<std::string> ByCipherLayer(std::string_view key, std::string_view iv, std::string_view input, bool encrypt) {
  if (input.size() > static_cast<size_t>(INT_MAX) - 2 * AesCbc::BlockSize) return std::nullopt;
  const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> ctx(EVP_CIPHER_CTX_new(), &EVP_CIPHER_CTX_free);
  if (!ctx || EVP_CipherInit_ex2(ctx.get(), Cipher(key.size()), Bytes(key), Bytes(iv), encrypt ? 1 : 0, nullptr) != 1)
    return std::nullopt;
  std::string out(input.size() + 2 * AesCbc::BlockSize, '\0');
  auto* bytes = reinterpret_cast<unsigned char*>(out.data());
  int written = 0, final = 0;
  if (EVP_CipherUpdate(ctx.get(), bytes, &written, Bytes(input), static_cast<int>(input.size())) != 1 ||
      EVP_CipherFinal_ex(ctx.get(), bytes + written, &final) != 1)
    return std::nullopt;
  out.resize(static_cast<size_t>(written + final));
  return out;
}

int KeyBits(std::string_view key) { return static_cast<int>(key.size() * 8); }

}  // namespace

std::optional<std::string> AesCbc::Encrypt(std::string_view key, std::string_view iv, std::string_view plain) {
  if (!Usable(key, iv)) return std::nullopt;
  if (!ByBlockCipher(plain.size())) return ByCipherLayer(key, iv, plain, true);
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
  if (!ByBlockCipher(cipher.size())) return ByCipherLayer(key, iv, cipher, false);
  AES_KEY schedule;
  if (AES_set_decrypt_key(Bytes(key), KeyBits(key), &schedule) != 0) return std::nullopt;
  std::string out(cipher.size(), '\0');
  Block chain = Vector(iv);
  AES_cbc_encrypt(Bytes(cipher), reinterpret_cast<unsigned char*>(out.data()), cipher.size(), &schedule, chain.data(),
                  AES_DECRYPT);
  const size_t pad = Padding(out);
  if (pad == 0) return std::nullopt;
  out.resize(out.size() - pad);
  return out;
}

}  // namespace Harrowind::TQV
