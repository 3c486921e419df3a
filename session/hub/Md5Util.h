#pragma once
// The MD5 digest as the game's checks and the older social server speak it: lower-case
// hexadecimal of the digest of the text's bytes.
#include <string>

class Md5Util {
 public:
  static std::string Md5Sum(const std::string& text);
};
