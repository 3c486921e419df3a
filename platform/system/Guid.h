#pragma once
// Globally unique identifiers: random new ones, the 36-character "D" text (lower-case hex with
// hyphens), "N" (32 digits), "B" and "P" (braces, parentheses), and the empty one.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace System {

class Guid {
 public:
  constexpr Guid() = default;
  explicit Guid(const std::array<uint8_t, 16>& bytes) : bytes_(bytes) {}

  static const Guid Empty;
  static Guid NewGuid();
  // Reads the "D", "N", "B" and "P" forms in either letter case; raises FormatException.
  static Guid Parse(std::string_view text);
  static bool TryParse(std::string_view text, Guid& result);

  std::string ToString(std::string_view format = "D") const;
  const std::array<uint8_t, 16>& Bytes() const { return bytes_; }
  bool operator==(const Guid&) const = default;
  auto operator<=>(const Guid&) const = default;

 private:
  // In text order (the first byte is the first two hex digits).
  std::array<uint8_t, 16> bytes_{};
};

inline const Guid Guid::Empty{};

}  // namespace System
