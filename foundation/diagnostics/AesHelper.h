#pragma once
// Text to AES-encrypted Base64 text and back with a text key (its UTF-8 bytes: 16, 24 or 32 of
// them), CBC with PKCS#7 padding and an all-zero initialisation vector, so one text and key always
// give the same cipher text.
#include <string>
#include <string_view>

namespace Harrowind::TQV {

class AesHelper {
 public:
  // Raise System::ArgumentException for a key of a length AES does not take,
  // System::FormatException for text that is not Base64, and std::runtime_error for cipher text
  // that does not decrypt.
  static std::string EncryptString(std::string_view key, std::string_view plainText);
  static std::string DecryptString(std::string_view key, std::string_view cipherText);

  // The self-test: encrypts a sample text with the test key and decrypts it again; returns whether
  // the text came back.
  static bool Test();

  // The self-test's key is a setting; its default is the key the self-test always used.
  static const std::string& TestKey();
  static void SetTestKey(std::string key);
};

}  // namespace Harrowind::TQV
