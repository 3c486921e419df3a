/*
 * Swaps bytes in place within the first half of a buffer and returns the caller's own vector.
 */
#include "matchthree/board/level/ByteCrypt.h"

#include <cstddef>
#include <utility>

namespace Harrowind::TQV::MatchThree {

ByteCrypt& ByteCrypt::Instance() {
  static ByteCrypt instance;
  return instance;
}

std::vector<uint8_t>& ByteCrypt::Encrypt(std::vector<uint8_t>& bytes) const {
  if (bytes.size() < 4) return bytes;
  // For 16 bytes this is 4, so bytes 0 and 2 trade places with 4 and 6.
  const size_t half = bytes.size() / 4;
  for (size_t i = 0; i < half; i += 2) std::swap(bytes[i], bytes[i + half]);
  return bytes;
}

}  // namespace Harrowind::TQV::MatchThree
