#pragma once
// A version number of two to four parts (major.minor[.build[.revision]]). A part that was not
// given reads as -1, so "1.2" ranks below "1.2.0".
#include <compare>
#include <cstdint>
#include <string>
#include <string_view>

namespace System {

class Version {
 public:
  constexpr Version() = default;
  Version(int32_t major, int32_t minor);
  Version(int32_t major, int32_t minor, int32_t build);
  Version(int32_t major, int32_t minor, int32_t build, int32_t revision);

  constexpr int32_t Major() const { return major_; }
  constexpr int32_t Minor() const { return minor_; }
  constexpr int32_t Build() const { return build_; }
  constexpr int32_t Revision() const { return revision_; }

  // Raises FormatException (or ArgumentException for a wrong number of parts) for a bad text.
  static Version Parse(std::string_view text);
  static bool TryParse(std::string_view text, Version& result);

  std::string ToString() const;
  std::string ToString(int32_t fieldCount) const;
  int CompareTo(const Version& other) const;

  constexpr bool operator==(const Version&) const = default;
  std::strong_ordering operator<=>(const Version& o) const { return CompareTo(o) <=> 0; }

 private:
  int32_t major_ = 0;
  int32_t minor_ = 0;
  int32_t build_ = -1;
  int32_t revision_ = -1;
};

}  // namespace System
