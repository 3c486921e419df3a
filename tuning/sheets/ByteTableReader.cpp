/*
 * Every read goes through Take, which checks the bytes left before it moves the position, and the
 * larger readers are built from the smaller ones.
 */
#include "tuning/sheets/ByteTableReader.h"

#include "platform/system/Exceptions.h"

namespace Harrowind::TQV {

std::string_view ByteTableReader::Take(size_t count) {
  // Subtracting cannot wrap, as the position never passes the size; adding a huge count to the
  // position could.
  if (bytes_.size() - position_ < count) throw EndOfDataException("Unable to read beyond the end of the stream.");
  const auto part = std::string_view(bytes_).substr(position_, count);
  position_ += count;
  return part;
}

uint8_t ByteTableReader::ReadByte() { return static_cast<uint8_t>(Take(1)[0]); }

int16_t ByteTableReader::ReadInt16() {
  const auto b = Take(2);
  // Each char goes through uint8_t first, or a byte of 0x80 and up could be sign-extended. Bytes
  // 34 12 give 0x1234.
  return static_cast<int16_t>(static_cast<uint16_t>(static_cast<uint8_t>(b[0]) | (static_cast<uint8_t>(b[1]) << 8)));
}

int32_t ByteTableReader::ReadInt32() {
  const auto b = Take(4);
  uint32_t v = 0;
  // Starts at the last byte, the highest.
  for (int i = 3; i >= 0; --i) v = (v << 8) | static_cast<uint8_t>(b[static_cast<size_t>(i)]);
  return static_cast<int32_t>(v);
}

std::string ByteTableReader::ReadText() {
  const int16_t length = ReadInt16();
  if (length < 0) throw System::ArgumentOutOfRangeException("negative text length in a byte table");
  return std::string(Take(static_cast<size_t>(length)));
}

std::vector<int16_t> ByteTableReader::ReadInt16Array() {
  const int16_t count = ReadInt16();
  if (count < 0) throw System::ArgumentOutOfRangeException("negative array length in a byte table");
  std::vector<int16_t> values;
  values.reserve(static_cast<size_t>(count));
  for (int16_t i = 0; i < count; ++i) values.push_back(ReadInt16());
  return values;
}

}  // namespace Harrowind::TQV
