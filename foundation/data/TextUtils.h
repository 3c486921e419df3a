#pragma once
// Text shaping helpers: a first-character test, the symmetric exclusive-or scramble of every
// 16-bit character, key/value parameter extraction and readable file sizes.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

class TextUtils {
 public:
  static bool StartsWithAny(std::string_view checkString, const std::vector<char>& checkCharacters);
  // Works on the UTF-16 units of the text; applying it twice with one character gives the text back.
  static std::string XOREncryptDecrypt(std::string_view text, char16_t encodeChar);
  // The UTF-16 units of a UTF-8 text, as the language's own texts hold them.
  static std::u16string ToUtf16(std::string_view text);
  // From the first occurrence of key to the end, split at every splitter character (empty pieces
  // kept); an empty list when the key does not occur.
  static std::vector<std::string> ExtractParams(std::string_view szString, std::string_view key,
                                                std::string_view splitter = "|");
  // "1023 bytes", "1.5 KB", "1.0 MB", "2.0 GB".
  static std::string GetReadableFileSize(int64_t bytes);
};
