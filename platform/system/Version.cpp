/*
 * Builds, reads, writes and compares versions, with -1 in build_ or revision_ marking a part not
 * given. The constructors and TryParse both refuse negative parts, so the printing and ordering
 * code can rely on that mark.
 */
#include "platform/system/Version.h"

#include "platform/system/Exceptions.h"
#include "platform/system/Number.h"
#include "platform/system/String.h"

namespace System {
namespace {

void CheckPart(int32_t v) {
  if (v < 0) throw ArgumentOutOfRangeException("Version's parameters must be greater than or equal to zero.");
}

int Cmp(int32_t a, int32_t b) { return a < b ? -1 : (a > b ? 1 : 0); }

}  // namespace

Version::Version(int32_t major, int32_t minor) : major_(major), minor_(minor) {
  CheckPart(major);
  CheckPart(minor);
}
// The shorter constructor checks its parts first; build_ stays -1 until the new part has passed.
Version::Version(int32_t major, int32_t minor, int32_t build) : Version(major, minor) {
  CheckPart(build);
  build_ = build;
}
Version::Version(int32_t major, int32_t minor, int32_t build, int32_t revision) : Version(major, minor, build) {
  CheckPart(revision);
  revision_ = revision;
}

bool Version::TryParse(std::string_view text, Version& result) {
  const auto parts = String::Split(text, ".");
  if (parts.size() < 2 || parts.size() > 4) return false;
  int32_t v[4] = {0, 0, -1, -1};
  for (size_t i = 0; i < parts.size(); ++i) {
    if (!Number::TryParse(parts[i], NumberStyles::Integer, v[i]) || v[i] < 0) return false;
  }
  // Fields are set directly because the four-part constructor would throw on -1. The caller's
  // result changes only once every part has passed.
  Version out;
  out.major_ = v[0];
  out.minor_ = v[1];
  out.build_ = v[2];
  out.revision_ = v[3];
  result = out;
  return true;
}

Version Version::Parse(std::string_view text) {
  Version v;
  if (TryParse(text, v)) return v;
  // Split again only after a failure, to choose the exception: "1" has too few parts, "1.x" a bad
  // one.
  const auto parts = String::Split(text, ".");
  if (parts.size() < 2 || parts.size() > 4) throw ArgumentException("Version string portion was too short or too long.");
  throw FormatException("Input string was not in a correct format: '" + std::string(text) + "'");
}

std::string Version::ToString() const {
  return ToString(revision_ >= 0 ? 4 : (build_ >= 0 ? 3 : 2));
}

std::string Version::ToString(int32_t fieldCount) const {
  const int32_t parts[4] = {major_, minor_, build_, revision_};
  // Checking the last requested part is enough, as a revision never comes without a build. For
  // 1.2, a count of 3 throws and 0 gives an empty text.
  if (fieldCount < 0 || fieldCount > 4 || (fieldCount > 2 && parts[fieldCount - 1] < 0))
    throw ArgumentException("Version field count out of range");
  std::string out;
  for (int32_t i = 0; i < fieldCount; ++i) {
    if (i) out += '.';
    out += std::to_string(parts[i]);
  }
  return out;
}

int Version::CompareTo(const Version& o) const {
  // The first differing part decides, by number: 1.10 ranks above 1.9.
  if (int c = Cmp(major_, o.major_)) return c;
  if (int c = Cmp(minor_, o.minor_)) return c;
  if (int c = Cmp(build_, o.build_)) return c;
  return Cmp(revision_, o.revision_);
}

}  // namespace System
