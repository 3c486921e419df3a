#pragma once
// The MD5 digest as the game's checks, the older save files and the older social server speak it:
// 32 lower-case hexadecimal digits.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

class Md5Util {
 public:
  // The digest of `count` bytes from `offset`; nothing (and "Md5 Error: " logged) for a range
  // outside the bytes.
  static std::optional<std::string> Md5(std::string_view bytes, size_t offset, size_t count);
  // The digest of the text's bytes; nothing for an absent text.
  static std::optional<std::string> Md5(const std::optional<std::string>& text);
  // The digest of a text that is always there.
  static std::string Md5Sum(std::string_view text);
};
