#pragma once
// One time zone read from its compiled file (the zone folder's binary format), giving the offset
// from UTC in force at an instant or at a local reading. It reads the file as the date library
// does, so that both answer alike: the changes the file lists, the time before the first of them
// in the first standard-time type, and the last one in force for ever after (the file's closing
// rule text is not read). A file with leap seconds, or one that is not read cleanly, is refused,
// and the caller asks the library.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace System {

class ZoneFile {
 public:
  static std::optional<ZoneFile> Read(const std::string& path);
  static std::optional<ZoneFile> Parse(std::string_view bytes);

  // Seconds east of UTC at a UTC instant, in seconds since 1970.
  int64_t OffsetAtUtc(int64_t utcSeconds) const;
  // Seconds east of UTC at a local reading: a reading that comes twice takes the later offset
  // (standard time, as the clocks go back), one that is skipped the offset before the gap.
  int64_t OffsetAtLocal(int64_t localSeconds) const;

 private:
  struct Change {
    int64_t at;  // seconds since 1970, UTC
    int32_t offset;
    bool dst;
    std::string abbreviation;
  };
  // The index of the change in force at a UTC instant.
  size_t InForce(int64_t utcSeconds) const;

  std::vector<Change> changes_;  // the first from the earliest time on
};

}  // namespace System
