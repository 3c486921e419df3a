/*
 * Checks the AES, MD5 and gzip helpers against known values, by round trips and with damaged
 * input. Failure is expected as an empty optional, not as an exception.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "foundation/crypto/AesCbc.h"
#include "foundation/crypto/Gzip.h"
#include "foundation/crypto/Md5.h"

namespace {

using namespace Harrowind::TQV;

// Reads two digits per byte, so "6bc1" gives the bytes 0x6b and 0xc1.
std::string Unhex(const std::string& hex) {
  std::string out;
  for (size_t i = 0; i < hex.size(); i += 2) out.push_back(static_cast<char>(std::stoi(hex.substr(i, 2), nullptr, 16)));
  return out;
}

TEST(AesCbc, MatchesThePublishedVectorAndRefusesWhatItCannotTake) {
  // NIST SP 800-38A, CBC-AES256, first block; the padding block follows it.
  const std::string key = Unhex("603deb1015ca71be2b73aef0857d77811f352c073b6108d72d9810a30914dff4");
  const std::string iv = Unhex("000102030405060708090a0b0c0d0e0f");
  const std::string plain = Unhex("6bc1bee22e409f96e93d7e117393172a");
  const auto cipher = AesCbc::Encrypt(key, iv, plain);
  ASSERT_TRUE(cipher);
  // The text fills one block exactly, so a whole block of padding follows: 16 + 16.
  ASSERT_EQ(cipher->size(), 32u);
  EXPECT_EQ(cipher->substr(0, 16), Unhex("f58c4c04d6e5f1ba779eabfb5f7bfbd6"));
  EXPECT_EQ(AesCbc::Decrypt(key, iv, *cipher), plain);

  // The same first block under the other two key lengths.
  for (const auto& [otherKey, first] : {std::pair{"2b7e151628aed2a6abf7158809cf4f3c", "7649abac8119b246cee98e9b12e9197d"},
                                        std::pair{"8e73b0f7da0e6452c810f32b809079e562f8ead2522c6b7b",
                                                  "4f021db243bc633d7178183a9fa071e8"}}) {
    const auto other = AesCbc::Encrypt(Unhex(otherKey), iv, plain);
    ASSERT_TRUE(other) << otherKey;
    EXPECT_EQ(other->substr(0, 16), Unhex(first)) << otherKey;
    EXPECT_EQ(AesCbc::Decrypt(Unhex(otherKey), iv, *other), plain) << otherKey;
  }

  EXPECT_FALSE(AesCbc::Encrypt("short", iv, plain));
  EXPECT_FALSE(AesCbc::Encrypt(key, "short", plain));
  EXPECT_FALSE(AesCbc::Decrypt(key, iv, cipher->substr(0, 31)));  // not whole blocks
  EXPECT_FALSE(AesCbc::Decrypt(key, iv, ""));
  std::string wrong = key;
  wrong[0] ^= 1;
  // Compares with the text instead of expecting nothing, because a wrong key can by chance decrypt
  // to valid padding.
  EXPECT_FALSE(AesCbc::Decrypt(wrong, iv, *cipher) == plain);
}

TEST(AesCbc, PadsEveryLengthAndChecksThePaddingItStrips) {
  const std::string key(16, 'k');
  const std::string iv(16, 'v');
  // Lengths on both sides of the block edges: 15 bytes give 16, 16 give 32 and 33 give 48.
  for (size_t length : {0u, 1u, 15u, 16u, 17u, 31u, 32u, 33u}) {
    const std::string plain(length, 'p');
    const auto cipher = AesCbc::Encrypt(key, iv, plain);
    ASSERT_TRUE(cipher) << length;
    EXPECT_EQ(cipher->size(), (length / 16 + 1) * 16) << length;
    EXPECT_EQ(AesCbc::Decrypt(key, iv, *cipher), plain) << length;
  }
  // One block of text, then one of padding (sixteen 0x10): a change to the first cipher block
  // changes the same bytes of the padding.
  const auto cipher = AesCbc::Encrypt(key, iv, std::string(16, 'p'));
  ASSERT_TRUE(cipher);
  // `at` is the byte to change and `padding` the value it should decrypt to. 0x00 and 0x11 lie
  // outside 1 to 16. In the next two the last byte still claims sixteen, but byte 14 or byte 0
  // disagrees, and byte 0 shows that the check reaches the far end. 0x01 in the last place is
  // valid padding of one byte.
  const struct {
    size_t at;
    unsigned char padding;
    bool read;
  } cases[] = {{15, 0x00, false}, {15, 0x11, false}, {14, 0x0f, false}, {0, 0x0f, false}, {15, 0x01, true}};
  for (const auto& c : cases) {
    std::string changed = *cipher;
    // CBC XORs the previous cipher block into the decrypted one, so XOR with 0x10 cancels the old
    // padding byte and XOR with c.padding puts in the new: 0x10 ^ 0x10 ^ 0x01 is 0x01.
    changed[c.at] = static_cast<char>(changed[c.at] ^ 0x10 ^ c.padding);
    const auto read = AesCbc::Decrypt(key, iv, changed);
    EXPECT_EQ(read.has_value(), c.read) << c.at << " " << int(c.padding);
    if (read) {
      // Two blocks less one byte of padding. The contents are not compared, because changing the
      // first cipher block garbles its own text.
      EXPECT_EQ(read->size(), 31u);
    }
  }
}

TEST(Md5, GivesTheDigestAsHex) {
  EXPECT_EQ(Md5::Hex(""), "d41d8cd98f00b204e9800998ecf8427e");
  // Digest gives raw bytes, where Hex gives text; 0x90 is the first byte for "abc".
  EXPECT_EQ(Md5::Digest("abc")[0], 0x90);
}

TEST(Gzip, RoundTripsAndRefusesStreamsPastTheirBoundOrDamaged) {
  const std::string text(100000, 'x');
  const std::string stream = Gzip::Compress(text);
  ASSERT_GE(stream.size(), 2u);
  EXPECT_EQ(static_cast<unsigned char>(stream[0]), 0x1f);
  // A bound equal to the text's length is enough; one byte less is refused below.
  EXPECT_EQ(Gzip::Decompress(stream, text.size()), text);
  EXPECT_EQ(Gzip::Decompress(Gzip::Compress(""), 0), "");
  EXPECT_FALSE(Gzip::Decompress(stream, text.size() - 1));                 // inflates past the bound
  // The gzip trailer is 8 bytes, so losing 5 leaves the compressed data whole and only the closing
  // check incomplete.
  EXPECT_FALSE(Gzip::Decompress(stream.substr(0, stream.size() - 5), text.size()));  // cut short
  EXPECT_FALSE(Gzip::Decompress(stream + "tail", text.size()));            // bytes after the end
  EXPECT_FALSE(Gzip::Decompress("not a gzip stream", 1000));
  EXPECT_FALSE(Gzip::Decompress("", 1000));
}

}  // namespace
