/*
 * Makes random identifiers and converts them between sixteen bytes and hex text. Parse relies on
 * TryParse and turns its false into FormatException. ToString writes the bytes in the order
 * TryParse reads them, so each text form it offers reads back to an equal value.
 */
#include "platform/system/Guid.h"

#include <cstdint>
#include <random>

#include "platform/system/Exceptions.h"

namespace System {
namespace {

int Hex(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

}  // namespace

Guid Guid::NewGuid() {
  static thread_local std::random_device device;
  // Seeded once per thread, at its first call; two draws fill the high and low halves of the seed.
  static thread_local std::mt19937_64 gen(((uint64_t)device() << 32) ^ device());
  std::array<uint8_t, 16> b{};
  for (size_t i = 0; i < 16; i += 8) {
    const uint64_t r = gen();
    for (size_t k = 0; k < 8; ++k) b[i + k] = static_cast<uint8_t>(r >> (8 * k));
  }
  // Keeps the low nibble: 0xA7 becomes 0x47, so the third hyphenated group starts with 4.
  b[6] = static_cast<uint8_t>((b[6] & 0x0F) | 0x40);  // version 4
  b[8] = static_cast<uint8_t>((b[8] & 0x3F) | 0x80);  // variant
  return Guid(b);
}

bool Guid::TryParse(std::string_view text, Guid& result) {
  while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
  while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
  std::string_view body = text;
  // Brackets count only as a matching pair around the 36-character form.
  if (text.size() == 38 && ((text.front() == '{' && text.back() == '}') || (text.front() == '(' && text.back() == ')')))
    body = text.substr(1, 36);
  std::string digits;
  if (body.size() == 36) {
    for (size_t i = 0; i < 36; ++i) {
      const bool dash = i == 8 || i == 13 || i == 18 || i == 23;
      // Refuses both a missing hyphen and one out of place.
      if (dash != (body[i] == '-')) return false;
      if (!dash) digits += body[i];
    }
  } else if (body.size() == 32 && body.data() == text.data()) {
    digits = std::string(body);
  } else {
    return false;
  }
  std::array<uint8_t, 16> b{};
  for (size_t i = 0; i < 16; ++i) {
    // Both accepted lengths leave exactly 32 characters here, so the last index is 31.
    const int hi = Hex(digits[2 * i]), lo = Hex(digits[2 * i + 1]);
    if (hi < 0 || lo < 0) return false;
    b[i] = static_cast<uint8_t>(hi * 16 + lo);
  }
  // Assigned only once every pair has been read, so a failure leaves the caller's value as it was.
  result = Guid(b);
  return true;
}

Guid Guid::Parse(std::string_view text) {
  Guid g;
  if (!TryParse(text, g)) throw FormatException("Unrecognized Guid format: " + std::string(text));
  return g;
}

std::string Guid::ToString(std::string_view format) const {
  static const char* kHex = "0123456789abcdef";
  const bool dashes = format.empty() || format == "D" || format == "d" || format == "B" || format == "b" ||
                      format == "P" || format == "p";
  if (!dashes && format != "N" && format != "n") throw FormatException("Format string can be only \"D\", \"d\", \"N\", \"n\", \"P\", \"p\", \"B\" or \"b\".");
  std::string out;
  for (size_t i = 0; i < 16; ++i) {
    if (dashes && (i == 4 || i == 6 || i == 8 || i == 10)) out += '-';
    out += kHex[bytes_[i] >> 4];
    out += kHex[bytes_[i] & 15];
  }
  if (format == "B" || format == "b") return "{" + out + "}";
  if (format == "P" || format == "p") return "(" + out + ")";
  return out;
}

}  // namespace System
