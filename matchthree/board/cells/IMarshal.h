#pragma once
// The compact byte form that coordinates, pieces and the level's fence, cloud and path records
// share inside a level file.
#include <cstddef>
#include <cstdint>
#include <span>
#include <stdexcept>
#include <vector>

namespace Harrowind::TQV::MatchThree {

using ByteList = std::vector<uint8_t>;
using ByteSpan = std::span<const uint8_t>;

class IMarshal {
 public:
  virtual ~IMarshal() = default;
  // Appends the marshal form; returns the number of bytes appended.
  virtual int32_t Marshal(ByteList& builder) const = 0;
  // Reads the marshal form at idx; returns the number of bytes consumed. Throws
  // std::out_of_range when the bytes end early.
  virtual int32_t Unmarshal(ByteSpan bytes, int32_t idx) = 0;
};

// Bounds-checked byte access for the readers: a short array is a malformed file, not a crash.
inline uint8_t ByteAt(ByteSpan bytes, int64_t idx) {
  if (idx < 0 || static_cast<size_t>(idx) >= bytes.size()) throw std::out_of_range("level bytes end early");
  return bytes[static_cast<size_t>(idx)];
}

inline int16_t Int16At(ByteSpan bytes, int64_t idx) {
  return static_cast<int16_t>(static_cast<uint16_t>(ByteAt(bytes, idx) | (ByteAt(bytes, idx + 1) << 8)));
}

inline void PutInt16(ByteList& builder, int32_t value) {
  builder.push_back(static_cast<uint8_t>(value & 0xFF));
  builder.push_back(static_cast<uint8_t>((value >> 8) & 0xFF));
}

}  // namespace Harrowind::TQV::MatchThree
