#pragma once
// The table of bytes from which the older social client derives the keys and salts of its
// requests; the session hub hands it over when it builds that client. The build names its data
// file (DW_SOCIAL_RANDOM_DATA, by default "Social/RandomData.bytes", 4,096 bytes); it is read once
// and never changed. A missing file gives an empty table, which gives empty salts.
#include <cstdint>
#include <vector>

class RandomData {
 public:
  static const std::vector<uint8_t>& randomData();
};
