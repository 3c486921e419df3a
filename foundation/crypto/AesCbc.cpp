// On a processor with the AES instructions the rounds run on them, with the key schedule expanded
// here; elsewhere OpenSSL's AES block cipher and CBC mode serve, used directly rather than through
// its provider layer: the first cipher fetched there builds the provider's whole table of ciphers,
// which cost a start more than all its encryption. Both give the same bytes. The padding is PKCS#7,
// checked on decryption as the cipher layer checks it.
#define OPENSSL_SUPPRESS_DEPRECATED
#include "foundation/crypto/AesCbc.h"

#include <openssl/aes.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>

#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
#include <cpuid.h>
#include <immintrin.h>
#define DW_AES_INSTRUCTIONS 1
#endif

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

#ifdef DW_AES_INSTRUCTIONS

bool HasAesInstructions() {
  static const bool has = [] {
    unsigned a = 0, b = 0, c = 0, d = 0;
    return __get_cpuid(1, &a, &b, &c, &d) != 0 && (c & bit_AES) != 0;
  }();
  return has;
}

// Round keys of AES-128/192/256 (11, 13 or 15), as the instructions take them.
struct Schedule {
  __m128i keys[15];
  int rounds = 0;
};

// The key expansion word by word; SubWord comes from the key-assist instruction, which gives
// RotWord(SubWord(w)) in its second word and SubWord(w) in its first for w in its second.
__attribute__((target("aes,sse2"))) void Expand(std::string_view key, Schedule& schedule) {
  const size_t nk = key.size() / 4;
  schedule.rounds = static_cast<int>(nk) + 6;
  const size_t total = 4 * (schedule.rounds + 1);
  std::array<uint32_t, 60> w{};
  std::memcpy(w.data(), key.data(), key.size());
  uint32_t rcon = 1;
  for (size_t i = nk; i < total; ++i) {
    uint32_t t = w[i - 1];
    if (i % nk == 0 || (nk > 6 && i % nk == 4)) {
      const __m128i assist = _mm_aeskeygenassist_si128(_mm_set_epi32(0, 0, static_cast<int>(t), 0), 0);
      if (i % nk == 0) {
        t = static_cast<uint32_t>(_mm_cvtsi128_si32(_mm_shuffle_epi32(assist, 0x55))) ^ rcon;
        rcon = (rcon << 1) ^ ((rcon & 0x80) ? 0x11b : 0);
      } else {
        t = static_cast<uint32_t>(_mm_cvtsi128_si32(assist));
      }
    }
    w[i] = w[i - nk] ^ t;
  }
  for (int r = 0; r <= schedule.rounds; ++r)
    schedule.keys[r] = _mm_loadu_si128(reinterpret_cast<const __m128i*>(w.data() + 4 * r));
}

__attribute__((target("aes,sse2"))) void EncryptCbc(const Schedule& s, const unsigned char* iv, unsigned char* bytes, size_t size) {
  __m128i chain = _mm_loadu_si128(reinterpret_cast<const __m128i*>(iv));
  for (size_t at = 0; at < size; at += AesCbc::BlockSize) {
    auto* block = reinterpret_cast<__m128i*>(bytes + at);
    chain = _mm_xor_si128(_mm_xor_si128(_mm_loadu_si128(block), chain), s.keys[0]);
    for (int r = 1; r < s.rounds; ++r) chain = _mm_aesenc_si128(chain, s.keys[r]);
    chain = _mm_aesenclast_si128(chain, s.keys[s.rounds]);
    _mm_storeu_si128(block, chain);
  }
}

__attribute__((target("aes,sse2"))) void DecryptCbc(const Schedule& s, const unsigned char* iv, const unsigned char* in,
                                                     unsigned char* out, size_t size) {
  // The inverse cipher's keys: the schedule backwards, its middle ones through InvMixColumns.
  __m128i keys[15];
  keys[0] = s.keys[s.rounds];
  for (int r = 1; r < s.rounds; ++r) keys[r] = _mm_aesimc_si128(s.keys[s.rounds - r]);
  keys[s.rounds] = s.keys[0];
  __m128i previous = _mm_loadu_si128(reinterpret_cast<const __m128i*>(iv));
  for (size_t at = 0; at < size; at += AesCbc::BlockSize) {
    const __m128i cipher = _mm_loadu_si128(reinterpret_cast<const __m128i*>(in + at));
    __m128i x = _mm_xor_si128(cipher, keys[0]);
    for (int r = 1; r < s.rounds; ++r) x = _mm_aesdec_si128(x, keys[r]);
    x = _mm_aesdeclast_si128(x, keys[s.rounds]);
    _mm_storeu_si128(reinterpret_cast<__m128i*>(out + at), _mm_xor_si128(x, previous));
    previous = cipher;
  }
}

#endif

// CBC over whole blocks, in place for encryption; false when the cipher refuses the key.
bool Encipher(std::string_view key, std::string_view iv, unsigned char* bytes, size_t size) {
#ifdef DW_AES_INSTRUCTIONS
  if (HasAesInstructions()) {
    Schedule schedule;
    Expand(key, schedule);
    EncryptCbc(schedule, Bytes(iv), bytes, size);
    return true;
  }
#endif
  AES_KEY schedule;
  if (AES_set_encrypt_key(Bytes(key), KeyBits(key), &schedule) != 0) return false;
  Block chain = Vector(iv);
  AES_cbc_encrypt(bytes, bytes, size, &schedule, chain.data(), AES_ENCRYPT);
  return true;
}

bool Decipher(std::string_view key, std::string_view iv, std::string_view cipher, unsigned char* out) {
#ifdef DW_AES_INSTRUCTIONS
  if (HasAesInstructions()) {
    Schedule schedule;
    Expand(key, schedule);
    DecryptCbc(schedule, Bytes(iv), Bytes(cipher), out, cipher.size());
    return true;
  }
#endif
  AES_KEY schedule;
  if (AES_set_decrypt_key(Bytes(key), KeyBits(key), &schedule) != 0) return false;
  Block chain = Vector(iv);
  AES_cbc_encrypt(Bytes(cipher), out, cipher.size(), &schedule, chain.data(), AES_DECRYPT);
  return true;
}

}  // namespace

std::optional<std::string> AesCbc::Encrypt(std::string_view key, std::string_view iv, std::string_view plain) {
  if (!Usable(key, iv)) return std::nullopt;
  // A whole block of padding when the text already ends on a block's edge.
  const size_t pad = BlockSize - plain.size() % BlockSize;
  std::string out;
  out.reserve(plain.size() + pad);
  out.append(plain);
  out.append(pad, static_cast<char>(pad));
  if (!Encipher(key, iv, reinterpret_cast<unsigned char*>(out.data()), out.size())) return std::nullopt;
  return out;
}

std::optional<std::string> AesCbc::Decrypt(std::string_view key, std::string_view iv, std::string_view cipher) {
  if (cipher.empty() || cipher.size() % BlockSize != 0 || !Usable(key, iv)) return std::nullopt;
  std::string out(cipher.size(), '\0');
  if (!Decipher(key, iv, cipher, reinterpret_cast<unsigned char*>(out.data()))) return std::nullopt;
  const size_t pad = static_cast<unsigned char>(out.back());
  if (pad == 0 || pad > BlockSize) return std::nullopt;
  for (size_t i = out.size() - pad; i < out.size(); ++i)
    if (static_cast<unsigned char>(out[i]) != pad) return std::nullopt;
  out.resize(out.size() - pad);
  return out;
}

}  // namespace Harrowind::TQV
