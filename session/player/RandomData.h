#pragma once
// The 4,096-byte key table from which the older save files and the older social client derive
// their keys and salts (the social server derives the same from the same bytes). The stored
// setting "key-table-file" may name a file that holds another table; without it, the build's data
// file (DW_SOCIAL_RANDOM_DATA, by default "Social/RandomData.bytes"), which every older save of
// real players needs. A setting whose file is missing or not 4,096 bytes is refused with one error
// line naming the setting, and the build's table serves. A missing build table gives an empty
// table, which gives no keys.
#include <cstddef>
#include <cstdint>
#include <vector>

class RandomData {
 public:
  static constexpr size_t Size = 4096;
  static constexpr const char* Setting_File = "key-table-file";

  // The table in use; read on first use when ReadSettings has not run.
  static const std::vector<uint8_t>& randomData();
  // Reads the table again as the stored setting now says.
  static void ReadSettings();
};
