#include "social/legacy/ServerTest.h"

#include <algorithm>

#include "session/player/RandomData.h"

ServerTest::ServerTest() {
  const std::vector<uint8_t>& table = RandomData::randomData();
  randomData.assign(table.begin(), table.begin() + std::min<size_t>(100, table.size()));
}
