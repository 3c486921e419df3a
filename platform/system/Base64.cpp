/*
 * Converts between raw bytes and Base64 text by packing three bytes into a 24-bit integer and
 * cutting it into four 6-bit values, or the reverse. The vector overload of Encode forwards to the
 * string_view one, and Decode wraps TryDecode, turning a false result into an exception. No state
 * is kept between calls.
 */
#include "platform/system/Base64.h"

#include "platform/system/Exceptions.h"

namespace System::Base64 {
namespace {

constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

int Value(char c) {
  if (c >= 'A' && c <= 'Z') return c - 'A';
  if (c >= 'a' && c <= 'z') return c - 'a' + 26;
  if (c >= '0' && c <= '9') return c - '0' + 52;
  if (c == '+') return 62;
  if (c == '/') return 63;
  return -1;
}

}  // namespace

std::string Encode(std::string_view bytes) {
  std::string out;
  out.reserve((bytes.size() + 2) / 3 * 4);
  size_t i = 0;
  for (; i + 2 < bytes.size(); i += 3) {
    // Going through uint8_t keeps a byte such as 0xFF from sign-extending where char is signed and
    // flooding the higher bits.
    const uint32_t v = (uint32_t(uint8_t(bytes[i])) << 16) | (uint32_t(uint8_t(bytes[i + 1])) << 8) | uint8_t(bytes[i + 2]);
    out += kAlphabet[(v >> 18) & 63];
    out += kAlphabet[(v >> 12) & 63];
    out += kAlphabet[(v >> 6) & 63];
    out += kAlphabet[v & 63];
  }
  const size_t rest = bytes.size() - i;
  if (rest == 1) {
    // One byte fills two characters, the second padded with four zero bits: "M" (0x4D) gives 19
    // and 16, so "TQ==".
    const uint32_t v = uint32_t(uint8_t(bytes[i])) << 16;
    out += kAlphabet[(v >> 18) & 63];
    out += kAlphabet[(v >> 12) & 63];
    out += "==";
  } else if (rest == 2) {
    const uint32_t v = (uint32_t(uint8_t(bytes[i])) << 16) | (uint32_t(uint8_t(bytes[i + 1])) << 8);
    out += kAlphabet[(v >> 18) & 63];
    out += kAlphabet[(v >> 12) & 63];
    out += kAlphabet[(v >> 6) & 63];
    out += '=';
  }
  return out;
}

std::string Encode(const std::vector<uint8_t>& bytes) {
  return Encode(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
}

bool TryDecode(std::string_view text, std::string& bytes) {
  std::string clean;
  for (char c : text)
    if (!(c == ' ' || c == '\t' || c == '\r' || c == '\n')) clean += c;
  if (clean.size() % 4 != 0) return false;
  // At most two '=' count as padding; one anywhere else stays in the body, where Value returns -1
  // and decoding fails.
  size_t pad = 0;
  while (pad < 2 && pad < clean.size() && clean[clean.size() - 1 - pad] == '=') ++pad;
  std::string out;
  uint32_t acc = 0;
  const size_t body = clean.size() - pad;
  for (size_t i = 0; i < body; ++i) {
    const int v = Value(clean[i]);
    if (v < 0) return false;
    acc = (acc << 6) | static_cast<uint32_t>(v);
    if (i % 4 == 3) {
      out += static_cast<char>((acc >> 16) & 0xFF);
      out += static_cast<char>((acc >> 8) & 0xFF);
      out += static_cast<char>(acc & 0xFF);
      acc = 0;
    }
  }
  if (pad == 1) {
    // Three characters leave 18 bits in acc, the lowest two being filler: "TWE=" yields 77 and 97,
    // "Ma".
    out += static_cast<char>((acc >> 10) & 0xFF);
    out += static_cast<char>((acc >> 2) & 0xFF);
  } else if (pad == 2) {
    out += static_cast<char>((acc >> 4) & 0xFF);
  }
  // Assigned only on success, so a failed call leaves the caller's string as it was.
  bytes = std::move(out);
  return true;
}

std::string Decode(std::string_view text) {
  std::string bytes;
  if (!TryDecode(text, bytes)) throw FormatException("The input is not a valid Base-64 string.");
  return bytes;
}

}  // namespace System::Base64
