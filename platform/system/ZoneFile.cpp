#include "platform/system/ZoneFile.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <limits>
#include <sstream>

namespace System {
namespace {

// The earliest instant the date library knows: 1 January of its first year, -32767.
constexpr int64_t kFirstInstant = -1096193779200;

class Bytes {
 public:
  explicit Bytes(std::string_view bytes) : bytes_(bytes) {}
  bool Skip(size_t n) {
    if (bytes_.size() - at_ < n) return false;
    at_ += n;
    return true;
  }
  bool Signed(size_t width, int64_t& value) {
    if (bytes_.size() - at_ < width) return false;
    uint64_t v = 0;
    for (size_t i = 0; i < width; ++i) v = (v << 8) | static_cast<unsigned char>(bytes_[at_ + i]);
    at_ += width;
    // Sign-extended from its own width.
    const unsigned shift = static_cast<unsigned>(64 - 8 * width);
    value = static_cast<int64_t>(v << shift) >> shift;
    return true;
  }
  size_t Left() const { return bytes_.size() - at_; }
  bool Byte(unsigned char& value) {
    if (at_ >= bytes_.size()) return false;
    value = static_cast<unsigned char>(bytes_[at_++]);
    return true;
  }
  bool Text(size_t n, std::string& value) {
    if (bytes_.size() - at_ < n) return false;
    value.assign(bytes_.substr(at_, n));
    at_ += n;
    return true;
  }

 private:
  std::string_view bytes_;
  size_t at_ = 0;
};

struct Counts {
  int64_t isUt = 0, isStd = 0, leaps = 0, times = 0, types = 0, chars = 0;
};

bool Header(Bytes& in, unsigned char& version, Counts& counts) {
  std::string magic;
  if (!in.Text(4, magic) || magic != "TZif" || !in.Byte(version) || !in.Skip(15)) return false;
  for (int64_t* count : {&counts.isUt, &counts.isStd, &counts.leaps, &counts.times, &counts.types, &counts.chars})
    if (!in.Signed(4, *count) || *count < 0) return false;
  return true;
}

}  // namespace

std::optional<ZoneFile> ZoneFile::Read(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  if (!file) return std::nullopt;
  std::ostringstream bytes;
  bytes << file.rdbuf();
  return Parse(bytes.str());
}

std::optional<ZoneFile> ZoneFile::Parse(std::string_view bytes) {
  Bytes in(bytes);
  unsigned char version = 0;
  Counts counts;
  if (!Header(in, version, counts)) return std::nullopt;
  size_t width = 4;
  if (version != 0) {
    // The 64-bit part after the 32-bit one, under a header of its own of the same version.
    if (!in.Skip(static_cast<size_t>(5 * counts.times + 6 * counts.types + counts.chars + 8 * counts.leaps + counts.isStd +
                                     counts.isUt)))
      return std::nullopt;
    unsigned char second = 0;
    if (!Header(in, second, counts) || second != version) return std::nullopt;
    width = 8;
  }
  // Leap seconds shift the changes' instants; such files are left to the library.
  if (counts.leaps != 0 || counts.types == 0) return std::nullopt;
  // Counts the file cannot hold are refused before anything is made for them.
  if (static_cast<uint64_t>(counts.times) * (width + 1) + static_cast<uint64_t>(counts.types) * 6 +
          static_cast<uint64_t>(counts.chars) >
      in.Left())
    return std::nullopt;

  std::vector<int64_t> instants(static_cast<size_t>(counts.times));
  for (int64_t& at : instants)
    if (!in.Signed(width, at)) return std::nullopt;
  std::vector<unsigned char> kinds(static_cast<size_t>(counts.times));
  for (unsigned char& kind : kinds)
    if (!in.Byte(kind) || kind >= counts.types) return std::nullopt;
  struct Type {
    int32_t offset;
    bool dst;
    unsigned char abbreviationAt;
  };
  std::vector<Type> types;
  for (int64_t i = 0; i < counts.types; ++i) {
    int64_t offset = 0;
    unsigned char dst = 0, at = 0;
    if (!in.Signed(4, offset) || !in.Byte(dst) || !in.Byte(at)) return std::nullopt;
    types.push_back({static_cast<int32_t>(offset), dst != 0, at});
  }
  std::string abbreviations;
  if (!in.Text(static_cast<size_t>(counts.chars), abbreviations)) return std::nullopt;
  const auto change = [&](int64_t at, const Type& type) {
    if (type.abbreviationAt > abbreviations.size()) return std::optional<Change>();
    const size_t end = abbreviations.find('\0', type.abbreviationAt);
    return std::optional<Change>(Change{at, type.offset, type.dst, abbreviations.substr(type.abbreviationAt, end - type.abbreviationAt)});
  };

  ZoneFile zone;
  // Before the first change: the first standard-time type, else the first type.
  if (instants.empty() || instants.front() != kFirstInstant) {
    const auto standard = std::find_if(types.begin(), types.end(), [](const Type& t) { return !t.dst; });
    auto first = change(kFirstInstant, standard != types.end() ? *standard : types.front());
    if (!first) return std::nullopt;
    zone.changes_.push_back(std::move(*first));
  }
  for (size_t i = 0; i < instants.size(); ++i) {
    auto next = change(instants[i], types[kinds[i]]);
    if (!next) return std::nullopt;
    zone.changes_.push_back(std::move(*next));
  }
  // A change to what was already in force is no change.
  std::vector<Change> kept;
  for (Change& c : zone.changes_) {
    if (!kept.empty() && kept.back().offset == c.offset && kept.back().dst == c.dst && kept.back().abbreviation == c.abbreviation)
      continue;
    kept.push_back(std::move(c));
  }
  zone.changes_ = std::move(kept);
  return zone;
}

size_t ZoneFile::InForce(int64_t utcSeconds) const {
  const auto after = std::upper_bound(changes_.begin(), changes_.end(), utcSeconds,
                                      [](int64_t t, const Change& c) { return t < c.at; });
  return after == changes_.begin() ? 0 : static_cast<size_t>(after - changes_.begin()) - 1;
}

int64_t ZoneFile::OffsetAtUtc(int64_t utcSeconds) const { return changes_[InForce(utcSeconds)].offset; }

int64_t ZoneFile::OffsetAtLocal(int64_t localSeconds) const {
  // The changes whose time span holds the reading once their offset is taken off: none in a gap,
  // two where the clocks went back. Offsets stay within a day and a bit, so the spans to look at
  // lie within two days of the reading.
  constexpr int64_t kReach = 2 * 86400;
  const size_t from = InForce(localSeconds - kReach);
  const size_t to = InForce(localSeconds + kReach);
  size_t holding[2] = {0, 0};
  size_t held = 0;
  size_t before = from;  // the last change whose local start is not after the reading
  for (size_t i = from; i <= to; ++i) {
    const Change& c = changes_[i];
    const int64_t utc = localSeconds - c.offset;
    const bool started = i == 0 || utc >= c.at;
    const bool ended = i + 1 < changes_.size() && utc >= changes_[i + 1].at;
    if (started && !ended && held < 2) holding[held++] = i;
    if (started) before = i;
  }
  if (held == 2) return changes_[holding[1]].offset;
  if (held == 1) return changes_[holding[0]].offset;
  return changes_[before].offset;
}

}  // namespace System
