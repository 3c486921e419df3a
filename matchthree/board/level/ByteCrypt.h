#pragma once
// The keyless byte swap over a level file's deflate stream. It is its own inverse: for n >= 4 bytes
// and h = n / 4, every even i below h swaps byte i with byte i + h.
#include <cstdint>
#include <vector>

namespace Harrowind::TQV::MatchThree {

class ByteCrypt {
 public:
  static ByteCrypt& Instance();

  std::vector<uint8_t>& Encrypt(std::vector<uint8_t>& bytes) const;
  std::vector<uint8_t>& Decrypt(std::vector<uint8_t>& bytes) const { return Encrypt(bytes); }
};

}  // namespace Harrowind::TQV::MatchThree
