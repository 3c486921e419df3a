#pragma once
// Reads the built-in ".bytes" tables: little-endian, no header or padding; bytes, 16- and 32-bit
// whole numbers, texts as a 16-bit byte count and UTF-8, and 16-bit arrays as a count and values.
// Running out of data raises an end-of-data error; a negative count or length raises too.
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Harrowind::TQV {

class EndOfDataException : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class ByteTableReader {
 public:
  explicit ByteTableReader(std::string bytes) : bytes_(std::move(bytes)) {}

  uint8_t ReadByte();
  int16_t ReadInt16();
  int32_t ReadInt32();
  std::string ReadText();
  std::vector<int16_t> ReadInt16Array();

  size_t Position() const { return position_; }

 private:
  std::string_view Take(size_t count);

  std::string bytes_;
  size_t position_ = 0;
};

}  // namespace Harrowind::TQV
