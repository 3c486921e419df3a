#include "platform/system/ZoneFile.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace {

using System::ZoneFile;

struct Type {
  int32_t offset;
  bool dst;
  const char* abbreviation;
};

void Put(std::string& out, int64_t value, int width) {
  for (int i = width - 1; i >= 0; --i) out.push_back(static_cast<char>((static_cast<uint64_t>(value) >> (8 * i)) & 0xFF));
}

// A zone file of the second version: an empty 32-bit part, then the changes in 64 bits.
std::string File(const std::vector<std::pair<int64_t, unsigned char>>& changes, const std::vector<Type>& types,
                 int32_t leaps = 0) {
  std::string names;
  std::vector<size_t> at;
  for (const Type& t : types) {
    at.push_back(names.size());
    names += t.abbreviation;
    names.push_back('\0');
  }
  const auto header = [](std::string& out, int64_t leapCount, int64_t times, int64_t typeCount, int64_t chars) {
    out += "TZif2";
    out.append(15, '\0');
    for (int64_t count : {int64_t{0}, int64_t{0}, leapCount, times, typeCount, chars}) Put(out, count, 4);
  };
  std::string out;
  header(out, 0, 0, 0, 0);
  header(out, leaps, static_cast<int64_t>(changes.size()), static_cast<int64_t>(types.size()), static_cast<int64_t>(names.size()));
  for (const auto& [instant, kind] : changes) Put(out, instant, 8);
  for (const auto& [instant, kind] : changes) out.push_back(static_cast<char>(kind));
  for (size_t i = 0; i < types.size(); ++i) {
    Put(out, types[i].offset, 4);
    out.push_back(types[i].dst ? 1 : 0);
    out.push_back(static_cast<char>(at[i]));
  }
  out += names;
  for (int32_t i = 0; i < leaps; ++i) {
    Put(out, 78796800 + i, 8);
    Put(out, i + 1, 4);
  }
  return out;
}

// Summer time from one change to the next: clocks go forward an hour at the first, back at the second.
TEST(ZoneFile, OffsetsAroundChangesTheGapAndTheOverlap) {
  constexpr int64_t on = 1000000, off = 2000000;
  const auto zone = ZoneFile::Parse(File({{on, 1}, {off, 0}}, {{3600, false, "CET"}, {7200, true, "CEST"}}));
  ASSERT_TRUE(zone);
  struct Case {
    int64_t at;
    int64_t utc, local;
  };
  const Case cases[] = {
      {-5000000000, 3600, 3600},        // long before: the first standard type
      {on - 1, 3600, 3600},
      {on, 7200, 3600},
      {on + 3600 - 1, 7200, 3600},      // local: the last second before the skipped hour
      {on + 3600, 7200, 3600},          // local: skipped, the offset before the gap
      {on + 7200 - 1, 7200, 3600},
      {on + 7200, 7200, 7200},          // local: the first second after the gap
      {off - 1, 7200, 7200},
      {off + 3600 - 1, 3600, 7200},     // local: the last second before the hour that comes twice
      {off + 3600, 3600, 3600},         // local: twice, the later (standard) offset
      {off + 7200 - 1, 3600, 3600},
      {off + 7200, 3600, 3600},
      {100000000000, 3600, 3600},       // long after: the last change stays in force
  };
  for (const Case& c : cases) {
    EXPECT_EQ(zone->OffsetAtUtc(c.at), c.utc) << c.at;
    EXPECT_EQ(zone->OffsetAtLocal(c.at), c.local) << c.at;
  }
  // Before the first change the first standard type holds, even when the file lists summer time first.
  const auto summerFirst = ZoneFile::Parse(File({{on, 0}}, {{7200, true, "S"}, {0, false, "W"}}));
  ASSERT_TRUE(summerFirst);
  EXPECT_EQ(summerFirst->OffsetAtUtc(0), 0);
  EXPECT_EQ(summerFirst->OffsetAtUtc(on), 7200);
  // No change at all: the one type for ever.
  const auto fixed = ZoneFile::Parse(File({}, {{-18000, false, "EST"}}));
  ASSERT_TRUE(fixed);
  EXPECT_EQ(fixed->OffsetAtUtc(0), -18000);
  EXPECT_EQ(fixed->OffsetAtLocal(0), -18000);
}

TEST(ZoneFile, RefusesWhatItDoesNotReadAsTheLibraryWould) {
  const std::vector<Type> types = {{3600, false, "CET"}, {7200, true, "CEST"}};
  const std::string good = File({{1000000, 1}}, types);
  ASSERT_TRUE(ZoneFile::Parse(good));
  EXPECT_FALSE(ZoneFile::Parse(File({{1000000, 1}}, types, 2)));  // leap seconds
  EXPECT_FALSE(ZoneFile::Parse(File({{1000000, 2}}, types)));     // a change to a type not listed
  EXPECT_FALSE(ZoneFile::Parse(File({}, {})));                    // no type at all
  EXPECT_FALSE(ZoneFile::Parse("Europe/Paris\n"));
  EXPECT_FALSE(ZoneFile::Parse(good.substr(0, good.size() - 3)));
  std::string hugeCount = good;
  for (int i = 0; i < 4; ++i) hugeCount[44 + 20 + 12 + i] = i == 0 ? '\x7f' : '\xff';  // changes: 2^31 - 1
  EXPECT_FALSE(ZoneFile::Parse(hugeCount));
  std::string otherVersion = good;
  otherVersion[44 + 4] = '3';  // the 64-bit part's header names another version
  EXPECT_FALSE(ZoneFile::Parse(otherVersion));
  EXPECT_FALSE(ZoneFile::Read("/nonexistent/zone"));
}

}  // namespace
