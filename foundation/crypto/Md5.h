#pragma once
// The one MD5 of the game (RFC 1321), as the 16 digest bytes or as 32 lower-case hexadecimal
// digits. Only for the check values of older formats that are written this way; nothing new
// should rest its safety on it.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace Harrowind::TQV {

class Md5 {
 public:
  static std::array<uint8_t, 16> Digest(std::string_view bytes);
  static std::string Hex(std::string_view bytes);
};

}  // namespace Harrowind::TQV
