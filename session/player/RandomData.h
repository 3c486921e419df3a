#pragma once
// The built-in table of 4,096 bytes from which the older social client derives the keys and salts
// of its requests; the session hub hands it over when it builds that client. One table per
// process, never changed.
#include <array>
#include <cstdint>

class RandomData {
 public:
  static const std::array<uint8_t, 4096> randomData;
};
